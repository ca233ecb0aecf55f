#include "ui/input_shield.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace quenlo::ui {

InputShield::InputShield() : modalAtStart_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }

InputShield::~InputShield() {
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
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
