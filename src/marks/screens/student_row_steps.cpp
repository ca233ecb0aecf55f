/*
 * Moves what was typed in a form's boxes into the current row, writes the row and tells the user
 * how it went. A save takes two calls with the screen's totals between them: marksTakenForSave
 * first, then finishSave with whether the totals were set.
 */
#include "marks/screens/student_row_steps.h"

#include "data/data_control.h"
#include "data/find_by_roll.h"
#include "marks/screens/failed_writes.h"
#include "marks/screens/mark_boxes.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"

#include <QLineEdit>

namespace quenlo::marks {

bool writePendingRow(QWidget* form, data::DataControl& rows) {
    // Handed over before isDirty is asked, since the edits may be what makes the row dirty. A
    // refused box does not stop the write here, as it does in marksTakenForSave.
    handOverBoxes(form);
    return !rows.isDirty() || rows.update();
}

bool pendingRowWritten(QWidget* form, data::DataControl& rows) {
    return rowWritten(form, writePendingRow(form, rows), kRecordNotSaved);
}

void findStudent(QWidget* form, data::DataControl& rows, const QString& roll) {
    if (!rows.hasCurrentRow()) return;
    if (!data::findByRoll(rows, roll)) ui::message(form, QStringLiteral("Record not found."), QStringLiteral("Information"));
}

bool marksTakenForSave(QWidget* form, const data::DataControl& rows) {
    // Without a current row the save ends silently; only a refused mark brings a message.
    if (!rows.hasCurrentRow()) return false;
    if (handOverBoxes(form)) return true;
    ui::message(form, QStringLiteral("A mark is not a number. The current record was not saved."),
                QStringLiteral("Attention"));
    return false;
}

void finishSave(QWidget* form, data::DataControl& rows, bool set) {
    // With `set` false, update() is not called at all, and the outcome is handled as a failed
    // write.
    if (!rowWritten(form, set && rows.update(), kRecordNotSaved)) return;
    ui::message(form, QStringLiteral("Current record saved successfully."), QStringLiteral("Record Saved"));
}

void sayNoStudents(QWidget* form, const QString& typedClass) {
    ui::message(form, QStringLiteral("No student record found for the Class : ") + typedClass,
                QStringLiteral("Information"));
}

// Boxes and columns pair by position, so `columns` needs at least as many entries as `boxes`; the
// loop checks only the latter.
void bindBoxes(std::span<QLineEdit* const> boxes, data::DataControl* rows, std::span<const char* const> columns) {
    for (size_t i = 0; i < boxes.size(); ++i) ui::bind(boxes[i], rows, QString::fromLatin1(columns[i]));
}

}  // namespace quenlo::marks
