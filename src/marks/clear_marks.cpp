/*
 * Sets the given fields to 0 row by row inside one transaction, and puts the control back if any
 * step fails.
 */
#include "marks/clear_marks.h"

#include "data/data_control.h"
#include "data/database.h"
#include "marks/marks_texts.h"

namespace quenlo::marks {

data::Outcome clearMarks(data::DataControl& rows, const QStringList& fields) {
    // Saved before the loop moves the current row, so a failure can restore position and edits.
    const data::DataControl::State before = rows.saveState();
    data::Transaction transaction(rows.database());
    bool ok = transaction.isActive();
    // The first failure ends both loops; with no rows, only the commit remains.
    for (int row = 0; ok && row < rows.recordCount(); ++row) {
        ok = rows.moveTo(row);
        for (int c = 0; ok && c < fields.size(); ++c) ok = rows.setValue(fields[c], 0.0);
        ok = ok && rows.update();
    }
    ok = ok && transaction.commit();
    if (!ok) {
        transaction.rollback();
        rows.restoreState(before);
        return data::Outcome::failure(texts::marksNotCleared());
    }
    rows.moveFirst();
    return data::Outcome::success();
}

}  // namespace quenlo::marks
