#include "ui/input_shield.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quenlo::ui {
namespace {

int g_holding = 0;

// A press by an assistive tool clicks this long after it (QAbstractButton::animateClick).
constexpr int kDelayedClickBound = 500;  // ms

// The property that holds what the user sees as the control's value: the
// text of a box, a check, a spin box's number, a list's choice, a tab.
QMetaProperty valueProperty(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    QMetaProperty property = meta->userProperty();
    if (!property.isValid() || !property.isWritable()) {
        const int index = meta->indexOfProperty("currentIndex");
        property = index >= 0 ? meta->property(index) : QMetaProperty();
    }
    if (const auto* action = qobject_cast<const QAction*>(object); action && action->isCheckable())
        property = meta->property(meta->indexOfProperty("checked"));
    return property.isValid() && property.isWritable() ? property : QMetaProperty();
}

// The plumbing between a scroll area and its bars, a view and its header, the
// child windows and their area: no action of the clerk's, and signals between
// them keep what is painted true while the windows resize or repaint meanwhile.
bool plumbing(const QWidget* widget) {
    return qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QHeaderView*>(widget) ||
           qobject_cast<const QMdiArea*>(widget) || qobject_cast<const QMdiSubWindow*>(widget);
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
        if (plumbing(widget)) continue;
        once(widget);
        for (QAction* action : widget->actions()) once(action);
        for (QObject* child : widget->children())
            if (qobject_cast<QAction*>(child) || qobject_cast<QActionGroup*>(child) || qobject_cast<QButtonGroup*>(child))
                once(child);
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
    Held held{object, object->signalsBlocked(), {}};
    if (const QMetaProperty property = valueProperty(object); property.isValid()) held.value = property.read(object);
    held_.push_back(held);
    object->blockSignals(true);
}

void InputShield::release() {
    // A list opened meanwhile is closed, not left for the clerk's next click.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == popupAtStart_) break;
        popup->close();
    }
    // A click an assistive tool's press left due comes while nothing is told of it.
    const auto clickDue = [this] {
        for (const Held& held : held_)
            if (auto* button = qobject_cast<QAbstractButton*>(held.object.data()); button && button->isDown())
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
    for (const Held& held : held_) {
        if (!held.object || !held.value.isValid()) continue;
        const QMetaProperty property = valueProperty(held.object);
        if (property.isValid() && property.read(held.object) != held.value) property.write(held.object, held.value);
    }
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
