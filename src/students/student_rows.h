#pragma once
// What the profile printouts type, read from a class's StudentProfile rows.

#include "documents/printout_frame.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::students {

// The current row, each field as stored.
documents::StudentValues studentValuesFrom(const data::DataControl& profile);
// The same from a row read some other way: the stored value of a column, Null when
// there is none; `hasRow` false for a student without the row.
using StoredField = std::function<QVariant(const QString& column)>;
documents::StudentValues studentValuesFrom(const StoredField& field, bool hasRow);

// How the screen reads the student it shows after a move (its boxes); by
// default the fields of the current row, as stored.
using ShownStudent = std::function<documents::StudentValues(const data::DataControl& rows)>;

// Every row first to last, as the walk meets it; afterwards the rows stand
// past the last one. A row whose edits cannot be written ends the walk.
QVector<documents::StudentValues> loadClassStudents(data::DataControl& rows, const ShownStudent& shown = {});

// The register's cells of every row, in its column order; afterwards the
// rows stand on the first one.
QVector<QStringList> loadRegisterRows(data::DataControl& rows);

// The register's columns: heading, width in points, stored column.
struct RegisterColumn {
    const char* heading;
    double width;
    const char* field;
};
const std::vector<RegisterColumn>& registerColumns();

}  // namespace quenlo::students
