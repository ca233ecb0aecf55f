#include "marks/screens/mark_boxes.h"

#include "data/numbers.h"
#include "ui/messages.h"

#include <QLineEdit>

namespace quenlo::marks {

void makeMarkBox(QLineEdit* box, double maximum, const QString& message) {
    box->setAlignment(Qt::AlignCenter);
    QObject::connect(box, &QLineEdit::textEdited, box, [box, maximum, message](const QString& text) {
        if (numbers::numericValue(text) <= maximum) return;
        box->clear();
        ui::message(box->window(), message, QStringLiteral("Attention"));
        box->setFocus();
    });
}

}  // namespace quenlo::marks
