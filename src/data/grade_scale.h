#pragma once
// The grading scales of Settings1 as a grading screen loads them, and the
// lookups every grading screen runs on its own loaded copy.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace quenlo::data {
class DataControl;
class Database;
}

namespace quenlo::grades {

// The nine-point scale; row 0 here is the scale's row 1 (the highest grade).
struct GradeScale {
    struct Row {
        qint16 lower = 0;
        qint16 upper = 0;
        QString name;
        qint16 point = 0;
    };
    std::array<Row, 9> rows{};
};

// The five-point scale of the co-scholastic areas.
struct FivePointScale {
    struct Row {
        double lower = 0;
        double upper = 0;
        QString grade;
    };
    std::array<Row, 5> rows{};
};

// One entry of the primary section's grade list; empty when not used.
struct PrimaryGrade {
    QString grade;
    QString name;
};

// From the current row of an open Settings1 control. Each field is read on
// its own: one that cannot be read leaves its element as it was, so loading
// into an earlier copy keeps that copy's value there.
void loadGradeScale(const data::DataControl& settings1, GradeScale& scale);
GradeScale loadGradeScale(const data::DataControl& settings1);
void loadFivePointScale(const data::DataControl& settings1, FivePointScale& scale);
FivePointScale loadFivePointScale(const data::DataControl& settings1);

// The same from the first Settings1 row of the database, read afresh; without
// one, of the shared connection.
GradeScale loadGradeScale(data::Database& db);
FivePointScale loadFivePointScale(data::Database& db);
GradeScale loadGradeScale();
FivePointScale loadFivePointScale();

// Grade of converted marks or points; "--" for 0 and above 100, empty when
// no row holds the value.
QString makeGrade9(const GradeScale& scale, double points);
// Grade of average points; "--" for 0 and above 5.
QString makeGrade5(const FivePointScale& scale, double points);
// Grade of whole marks, with no "--" rule.
QString grade(const GradeScale& scale, qint16 marks);

// How a grade name is matched against the scale's names.
enum class StoredNames {
    UpperCased,  // both sides upper-cased
    AsStored,    // the stored names as they stand against the upper-cased name; "--" gives 0
};

// Grade point of a grade name; 0 when no row has it. The last matching row wins.
qint16 makeGP(const GradeScale& scale, const QString& name, StoredNames match = StoredNames::UpperCased);
// The same on the open Settings1 row, read at each call: stored names are
// compared as stored, and "--" gives 0. Nothing when a read fails, so the
// caller skips its statement.
std::optional<qint16> makeGP(const data::DataControl& settings1, const QString& name);

// All nine entries in order.
QVector<PrimaryGrade> loadPrimaryGrades(const data::DataControl& settings1);
// The grades the primary entry screens offer: the non-empty ones, in order.
QStringList offeredPrimaryGrades(const QVector<PrimaryGrade>& grades);

}  // namespace quenlo::grades
