#include "data/find_by_roll.h"

#include "data/numbers.h"

namespace quenlo::data {

bool findByRoll(DataControl& rows, const QString& typed) {
    const double wanted = numbers::numericValue(typed);
    // Each move is an ordinary one: it writes what was typed into the row left.
    for (bool on = rows.moveFirst(); on && !rows.eof(); on = rows.moveNext()) {
        if (numbers::numericValue(rows.value(QStringLiteral("Roll"))) == wanted) return true;
    }
    rows.moveFirst();
    return false;
}

}  // namespace quenlo::data
