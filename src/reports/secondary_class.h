#pragma once
// The class that the secondary report window loads at Go and every document
// of that window prints from: the class's details, the school's rows, the
// grade scale and each student's rows of the five per-student tables it
// reads, read once and joined by AdmNo.

#include "data/result.h"
#include "data/grade_scale.h"
#include "documents/school_row.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

namespace quenlo::data {
class Database;
class DataControl;
}  // namespace quenlo::data

namespace quenlo::reports {

// One stored row as plain values, found by column name without regard to
// case. An absent row (a student without a row in that table) has no columns.
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const QHash<QString, int>> columns, QVector<QVariant> values);

    bool exists() const { return columns_ != nullptr; }
    bool has(const QString& column) const;
    // Null when the row or the column is absent.
    QVariant value(const QString& column) const;
    // As a printout types it (documents::fieldText): Null gives the null text.
    QString text(const QString& column) const;

private:
    std::shared_ptr<const QHash<QString, int>> columns_;  // lower-case name -> index
    QVector<QVariant> values_;
};

struct SecondaryStudent {
    qint64 admNo = 0;
    Record profile;         // StudentProfile
    Record originalMarks;   // OriginalMarks
    Record convertedMarks;  // ConvertedMarks
    Record finalGrade;      // FinalGrade
    Record grades;          // Grades (classes 6-8) or UpscaledGrades (9-10)

    QString name() const { return profile.text(QStringLiteral("StudentName")); }
    QString roll() const { return profile.text(QStringLiteral("Roll")); }
    QString classSec() const { return profile.text(QStringLiteral("ClassSec")); }
};

// The per-student tables of the class, in the order the window reads them.
enum class StudentTable { Profile, OriginalMarks, ConvertedMarks, FinalGrade, Grades };

struct SecondaryClass {
    QString className;   // as ClassDetails spells it
    int classNumber = 0; // 6 to 10
    Record classDetails;
    Record settings;     // the Settings row
    Record settings1;    // the Settings1 row
    documents::SchoolInfo school;
    grades::GradeScale scale;
    QVector<SecondaryStudent> students;  // ClassRowOrder of StudentProfile

    // Classes 9 and 10 print the upscaled grades.
    bool upscaled() const { return classNumber >= 9; }
    // "Grades" or "UpscaledGrades".
    QString gradeTable() const;

    QString classTeacher() const { return classDetails.text(QStringLiteral("ClassTeacher")); }
    QString subject(int slot) const;
    // The used slots (a name other than "--"), in slot order.
    QList<int> usedSlots() const;

    const SecondaryStudent* student(qint64 admNo) const;
    // The one student of that name (compared upper-cased, nothing trimmed);
    // nothing when none or several carry it.
    std::optional<qint64> studentNamed(const QString& name) const;
    // The first student without a row in the table, for the message that
    // stops a printout which needs it.
    const SecondaryStudent* firstWithoutRow(StudentTable table) const;

    // Whole marks to a grade name on the loaded scale.
    QString grade(qint16 marks) const;
    // A grade name to its grade point: names as stored in Settings1 against
    // the upper-cased name, "--" gives 0.
    qint16 makeGP(const QString& gradeName) const;
    // "[Grade Range: 91-100=A1, ...]" from the Settings1 row; nothing when
    // that row could not be read.
    std::optional<QString> gradeRangeText() const;
};

// Reads the class as typed: refused (with the window's class message) when it
// lies outside 6 to 10, has no ClassDetails row, no students or no row in its
// grade table; a read that fails says so.
data::Result<SecondaryClass> loadSecondaryClass(data::Database& db, const QString& classSec);

// The table's rows of an open control as plain values.
QVector<Record> recordsOf(const data::DataControl& control);

}  // namespace quenlo::reports
