#include "ui/input_shield.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace quenlo::ui {
namespace {

int g_holding = 0;

// A press by an assistive tool clicks this long after it (QAbstractButton::animateClick).
constexpr int kDelayedClickBound = 500;  // ms

// What starts something when pressed or chosen: a button, a menu's or a
// toolbar's action, and their groups. The controls that show values are left
// alone: the work itself may show another row in them.
bool startsSomething(const QObject* object) {
    return qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QAction*>(object) ||
           qobject_cast<const QActionGroup*>(object) || qobject_cast<const QButtonGroup*>(object);
}

// A check a click left changed: a button's or an action's.
std::optional<bool> checked(const QObject* object) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(object); button && button->isCheckable())
        return button->isChecked();
    if (const auto* action = qobject_cast<const QAction*>(object); action && action->isCheckable())
        return action->isChecked();
    return std::nullopt;
}

void setChecked(QObject* object, bool on) {
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setChecked(on);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setChecked(on);
}

}  // namespace

InputShield::InputShield()
    : modalAtStart_(QApplication::activeModalWidget()), popupAtStart_(QApplication::activePopupWidget()) {
    ++g_holding;
    QSet<QObject*> seen;
    const auto once = [&](QObject* object) {
        if (!seen.contains(object)) {
            seen.insert(object);
            hold(object);
        }
    };
    for (QWidget* widget : QApplication::allWidgets()) {
        if (startsSomething(widget)) once(widget);
        for (QAction* action : widget->actions()) once(action);
        for (QObject* child : widget->children())
            if (startsSomething(child)) once(child);
    }
    qApp->installEventFilter(this);
}

InputShield::~InputShield() {
    QCoreApplication::processEvents();
    release();
    qApp->removeEventFilter(this);
    --g_holding;
}

bool InputShield::holding() { return g_holding > 0; }

void InputShield::hold(QObject* object) {
    const auto* button = qobject_cast<const QAbstractButton*>(object);
    held_.push_back({object, object->signalsBlocked(), checked(object), button && button->isDown()});
    object->blockSignals(true);
}

void InputShield::release() {
    // A list opened meanwhile is closed, not left for the clerk's next click.
    for (QWidget* popup = QApplication::activePopupWidget(); popup && popup != popupAtStart_;) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        popup = next == popup ? nullptr : next;
    }
    // A click an assistive tool's press left due comes while nothing is told of it.
    const auto clickDue = [this] {
        for (const Held& held : held_)
            if (auto* button = qobject_cast<QAbstractButton*>(held.object.data());
                button && button->isDown() && !held.down)
                return true;
        return false;
    };
    if (clickDue()) {
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!clickDue() || waited.elapsed() > kDelayedClickBound) loop.quit();
        });
        poll.start(10);
        loop.exec();
    }
    for (const Held& held : held_)
        if (held.object && held.checked && checked(held.object) != held.checked) setChecked(held.object, *held.checked);
    for (const Held& held : held_)
        if (held.object) held.object->blockSignals(held.wasBlocked);
    held_.clear();
}

bool InputShield::eventFilter(QObject* target, QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        if (!event->spontaneous()) return false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    if (inBoxOfTheWork(target)) return false;
    event->accept();  // a close swallowed is no close refused: nothing asks again
    return true;
}

bool InputShield::inBoxOfTheWork(QObject* target) const {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == modalAtStart_) return false;
    if (auto* window = qobject_cast<QWindow*>(target)) return window == modal->windowHandle();
    auto* widget = qobject_cast<QWidget*>(target);
    return widget && (widget == modal || modal->isAncestorOf(widget));
}

}  // namespace quenlo::ui
