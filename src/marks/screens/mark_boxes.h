#pragma once
// The mark boxes of the screens that show one student at a time. A box takes
// only digits and one decimal point, so a mark is never negative or garbled;
// a typed mark above the box's maximum is refused with the screen's message
// and the box is emptied. Only typing is checked: a stored mark shown by a
// move to another row is never touched.

#include <QString>

class QLineEdit;
class QWidget;

namespace quenlo::marks {

void makeMarkBox(QLineEdit* box, double maximum, const QString& message);

}  // namespace quenlo::marks
