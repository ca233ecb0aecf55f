#pragma once
// Answers the next message box once it is open, as the clerk would, noting
// what it showed and the pointer it was shown with.

#include "support/pointer_sink.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace quenlo::testing {

class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box that comes unasked is no modal one.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (!box && window->isVisible()) box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) return;
            timer_.stop();
            seen = true;
            modal = box->isModal();
            active = box->isActiveWindow();
            pointer = overridePointer();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                labelInteraction = label->textInteractionFlags();
            box->button(answer)->click();
        });
        timer_.start();
    }
    bool seen = false;
    bool modal = false, active = false;  // as it was shown
    std::optional<Qt::CursorShape> pointer;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextInteractionFlags labelInteraction;

private:
    QTimer timer_;
};

}  // namespace quenlo::testing
