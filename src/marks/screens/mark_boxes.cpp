/*
 * Gives a mark box two checks: one while the user types, one on the text the box holds.
 */
#include "marks/screens/mark_boxes.h"

#include "data/numbers.h"
#include "marks/marks_texts.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"

#include <QLineEdit>

namespace quenlo::marks {

void makeMarkBox(QLineEdit* box, double maximum, const QString& message) {
    box->setAlignment(Qt::AlignCenter);
    // textEdited is not emitted by setText() or clear(), so loaded marks are not tested and
    // emptying the box does not start the handler again; a maximum of 100 keeps 100 and refuses
    // 101.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, maximum, message](const QString& text) {
        if (numbers::numericValue(text) <= maximum) return;
        box->clear();
        ui::message(box->window(), message, QStringLiteral("Attention"));
        box->setFocus();
    });
    // A negative number is never a mark, though its column would take it.
    ui::setTypedTextRule(box, [maximum](const QString& text, const QString& boxName) {
        const bool negative = numbers::isNumber(text) && numbers::numericValue(text) < 0;
        return negative ? texts::negativeMark(boxName, maximum) : QString();
    });
}

}  // namespace quenlo::marks
