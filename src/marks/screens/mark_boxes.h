#pragma once
// The mark boxes of the screens that show one student at a time. A box keeps
// whatever is typed (a text that is not a number, or a negative number, is
// named by Save, the moves, Find and the close, and written nowhere); a typed
// mark above the box's maximum is refused with the screen's message and the
// box is emptied. Only typing is checked: a stored mark shown by a move to
// another row is never touched.

#include <QString>

class QLineEdit;
class QWidget;

namespace quenlo::marks {

void makeMarkBox(QLineEdit* box, double maximum, const QString& message);

}  // namespace quenlo::marks
