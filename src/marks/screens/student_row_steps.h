#pragma once
// The steps on the loaded rows that the one-student screens share: writing
// what was typed, finding a roll number, saving, and a Go that found no one.

#include <QString>
#include <span>

class QLineEdit;
class QWidget;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::marks {

inline const QString kRecordNotSaved = QStringLiteral("The current record could not be saved.");

// Hands the boxes' edits to the current row and writes it; false when it could not be written.
bool writePendingRow(QWidget* form, data::DataControl& rows);
// Writes as above; when it could not, the user is told kRecordNotSaved.
bool pendingRowWritten(QWidget* form, data::DataControl& rows);

void findStudent(QWidget* form, data::DataControl& rows, const QString& roll);

// Save goes on only with a current row whose typed marks were all taken; the user is told when not.
bool marksTakenForSave(QWidget* form, const data::DataControl& rows);
// Writes the row whose totals Save has `set` and says how it went.
void finishSave(QWidget* form, data::DataControl& rows, bool set);

void sayNoStudents(QWidget* form, const QString& typedClass);

void bindBoxes(std::span<QLineEdit* const> boxes, data::DataControl* rows, std::span<const char* const> columns);

}  // namespace quenlo::marks
