#include "ui/default_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace quenlo::ui {
namespace {

constexpr const char* kWatcherName = "quenloDefaultButton";

class DefaultButtonWatcher : public QObject {
public:
    explicit DefaultButtonWatcher(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QString::fromLatin1(kWatcherName));
        window->installEventFilter(this);
    }

    QPointer<QAbstractButton> button;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Key presses a control leaves unaccepted reach its window.
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
        // An option button or a check box passes Enter on to the default button.
        if (auto* focused = qobject_cast<QPushButton*>(window_->focusWidget());
            focused && focused->isEnabled() && focused->isVisible()) {
            focused->click();
            return true;
        }
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        button->click();
        return true;
    }

private:
    QWidget* window_;
};

DefaultButtonWatcher* watcherOf(QWidget* window) {
    return window->findChild<DefaultButtonWatcher*>(QString::fromLatin1(kWatcherName), Qt::FindDirectChildrenOnly);
}

}  // namespace

void setDefaultButton(QWidget* window, QAbstractButton* button) {
    if (!window) return;
    auto* watcher = watcherOf(window);
    if (!watcher) watcher = new DefaultButtonWatcher(window);
    if (auto* old = qobject_cast<QPushButton*>(watcher->button.data())) old->setDefault(false);
    watcher->button = button;
    // The look of a default button; the press itself comes from the watcher.
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(true);
}

QAbstractButton* defaultButton(QWidget* window) {
    auto* watcher = window ? watcherOf(window) : nullptr;
    return watcher ? watcher->button.data() : nullptr;
}

}  // namespace quenlo::ui
