#include "ui/default_button.h"

#include "ui/navigation_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace quenlo::ui {
namespace {

constexpr const char* kWatcherName = "quenloDefaultButton";

bool isReturn(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier));
}

// What Return presses itself when it has the focus: a push button or an arrow of a navigator.
QAbstractButton* pressedByReturn(QObject* o) {
    if (auto* push = qobject_cast<QPushButton*>(o)) return push;
    auto* arrow = qobject_cast<QToolButton*>(o);
    return arrow && qobject_cast<NavigationBar*>(arrow->parentWidget()) ? arrow : nullptr;
}

class ReturnKeyWatcher : public QObject {
public:
    explicit ReturnKeyWatcher(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QString::fromLatin1(kWatcherName));
        window->installEventFilter(this);
        // A button takes the key before its window sees it: a default button
        // would press itself on the press, and again on every repeat.
        connect(qApp, &QApplication::focusChanged, this, &ReturnKeyWatcher::follow);
        follow(nullptr, window->focusWidget());
    }

    QPointer<QAbstractButton> button;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isReturn(key)) return false;
        if (watched != window_) return pressAsSpace(watched, key);
        // Key presses a control leaves unaccepted reach its window.
        if (!press) return false;
        // A focused button has taken the key itself; the default button waits.
        if (pressedByReturn(window_->focusWidget())) return true;
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        button->click();
        return true;
    }

private:
    void follow(QWidget* old, QWidget* now) {
        if (old && old != now && pressedByReturn(old)) old->removeEventFilter(this);
        if (now && window_->isAncestorOf(now) && pressedByReturn(now)) now->installEventFilter(this);
    }

    // Space's own steps: down on the press, pressed on the release; a held key repeats nothing.
    static bool pressAsSpace(QObject* watched, const QKeyEvent* key) {
        QAbstractButton* b = pressedByReturn(watched);
        if (!b) return false;
        if (!key->isAutoRepeat()) {
            QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(b, &space);
        }
        return true;
    }

    QWidget* window_;
};

ReturnKeyWatcher* watcherOf(QWidget* window) {
    return window->findChild<ReturnKeyWatcher*>(QString::fromLatin1(kWatcherName), Qt::FindDirectChildrenOnly);
}

ReturnKeyWatcher* ensureWatcher(QWidget* window) {
    auto* watcher = watcherOf(window);
    return watcher ? watcher : new ReturnKeyWatcher(window);
}

}  // namespace

void watchReturnKey(QWidget* window) {
    if (window) ensureWatcher(window);
}

void setDefaultButton(QWidget* window, QAbstractButton* button) {
    if (!window) return;
    auto* watcher = ensureWatcher(window);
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
