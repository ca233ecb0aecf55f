#pragma once
// The roll-number search of the record screens that show one student at a time.

#include "data/data_control.h"

namespace quenlo::data {

// From the first row, makes current the first row whose Roll equals the number
// the typed text begins with (07, 7 and 7.0 all find roll 7). False, with the
// first row current, when no row has it.
bool findByRoll(DataControl& rows, const QString& typed);

}  // namespace quenlo::data
