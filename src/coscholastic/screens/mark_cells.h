#pragma once
// The mark cells of a sheet. Only what the user types is checked: a mark is
// empty or a number from 0 to 5, and a refused text gives its message and
// leaves the cell with the text it had before. A stored mark above 5 that a
// move brings on screen is shown and flagged in red, never emptied and never
// written back; Save refuses while the sheet shows one.

class QLineEdit;

namespace quenlo::coscholastic {

void makeMarkCell(QLineEdit* cell);

// Whether the cell shows a stored mark that no typing could give.
bool isFlagged(const QLineEdit* cell);

}  // namespace quenlo::coscholastic
