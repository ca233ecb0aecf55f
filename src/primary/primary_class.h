#pragma once
// The class that the primary report window prints: its ClassDetails row and
// its rows of PrimaryEva1 to PrimaryEva3 and StudentProfile, each table read
// once at Go in ClassRowOrder. A document takes a student's rows of the other
// tables by AdmNo, never by position.

#include "data/result.h"
#include "documents/printout_frame.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace quenlo::data {
class Database;
}

namespace quenlo::primary {

inline constexpr int kEvaluations = 3;

// One student's row of an evaluation table, every value as stored, made text.
struct EvaluationRow {
    qint64 admNo = 0;
    QString studentName;
    QHash<QString, QString> values;  // by column name in lower case

    // Empty for a Null value and for a column the row does not have.
    QString value(const QString& column) const { return values.value(column.toLower()); }
};

struct PrimaryClass {
    QString className;
    QString classTeacher;  // of the class's own ClassDetails row
    std::array<QVector<EvaluationRow>, kEvaluations> evaluations;
    QVector<documents::StudentValues> profiles;
};

enum class PrimaryLoad {
    Loaded,
    NoStudents,  // outside 1 to 5, no ClassDetails row, or no PrimaryEva1 row
    ReadFailed,
};

struct LoadedPrimaryClass {
    PrimaryLoad outcome = PrimaryLoad::ReadFailed;
    PrimaryClass cls;  // filled only when Loaded
};

// The class as typed; with no database given, the shared connection.
LoadedPrimaryClass loadPrimaryClass(const QString& typedClass, data::Database* db = nullptr);

// A student as a document prints them: the profile and the three evaluations' rows.
struct PrimaryStudent {
    documents::StudentValues profile;
    std::array<EvaluationRow, kEvaluations> evaluations;
};

// The report cards: the students of evaluation 1's rows in their order, or
// only the one of `admNo`; each must have a row in every other table, and
// every student of the class one of evaluation 1, else the reason names the
// first who has not.
data::Result<QVector<PrimaryStudent>> cardStudents(const PrimaryClass& cls, std::optional<qint64> admNo = {});

// The grade slips of one evaluation: the students of its rows in their
// order, each with their profile (the other evaluations are left empty).
// Every student of the class must have a row of the evaluation and a profile,
// else the reason names the first who has not, or the table when the class
// has no row of it at all. Empty only for a class without students.
data::Result<QVector<PrimaryStudent>> slipStudents(const PrimaryClass& cls, int evaluation);

}  // namespace quenlo::primary
