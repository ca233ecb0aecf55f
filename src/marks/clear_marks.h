#pragma once
// Clear All of the marks-entry grid: every mark of every loaded row set to 0.

#include "data/result.h"

#include <QStringList>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::marks {

// Writes 0 into the fields of every row of the open control in one
// transaction of the control's database: every row or none. On failure the
// control is back where it stood, with its edits, and the reason is the
// screen's message.
data::Outcome clearMarks(data::DataControl& rows, const QStringList& fields);

}  // namespace quenlo::marks
