#pragma once
// The 69 boxes of the grading system screen: which Settings1 field each
// shows, the order in which they are bound, and their default texts.

#include <QString>
#include <QVector>

namespace quenlo::grading {

inline constexpr int kBoxCount = 69;  // Text1(0) to Text1(68)

// The field of box Text1(index): 9P1Min ... PG9GName. Text1(0) is PG8Grade.
QString fieldOfBox(int index);

// The boxes in the order of their fields (9P1Min first, PG9GName last).
QVector<int> boxesInFieldOrder();

// The text "Default Value" puts into the box.
QString defaultTextOfBox(int index);

}  // namespace quenlo::grading
