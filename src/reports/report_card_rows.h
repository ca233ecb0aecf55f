#pragma once
// The report cards' content read from a loaded class: what the class shares
// and each student's card, every table read once for the class and its rows
// paired by admission number.

#include "data/grade_scale.h"
#include "data/result.h"
#include "reports/report_card_content.h"

#include <QVector>

namespace quenlo::data {
class Database;
class DataControl;
}

namespace quenlo::reports {

enum class CardKind {
    Booklet,  // classes 6-8, from Grades
    Profile,  // classes 9-10, from UpscaledGrades
};

// The class's subjects as its ClassDetails row names them.
struct ClassSubjects {
    QVector<int> usedSlots;  // the used slots, in slot order
    QStringList names;   // their names
    std::array<QString, 3> misc;  // "" or null for a slot not used
};

ClassSubjects classSubjectsFrom(const data::DataControl& classDetails);
// Settings, Settings1 and ClassDetails, each on its row.
CardClass cardClassFrom(const documents::SchoolInfo& school, const data::DataControl& settings1,
                        const data::DataControl& classDetails);

// One student's card from the rows of the three tables; a null row index
// (below 0) is a table without the student's row.
struct StudentRows {
    data::DataControl* profile = nullptr;  // moved to the row, to read the student as stored
    int profileRow = -1;
    const data::DataControl* grades = nullptr;
    int gradesRow = -1;
    const data::DataControl* finalGrade = nullptr;
    int finalGradeRow = -1;
};
StudentCard studentCardFrom(const StudentRows& rows, const ClassSubjects& subjects, const grades::GradeScale& scale);

// The grade of a stored miscellaneous mark: its whole mark (halves to even)
// on the nine-point scale; the null text for a null or out-of-range mark.
QString miscGrade(const QVariant& mark, const grades::GradeScale& scale);

struct ReportCards {
    CardClass cls;
    QVector<StudentCard> cards;  // by roll, then admission number
};

// Refuses a class outside the kind's range, a class without grade rows and a
// student without a row in a table the cards need, with the reason to show.
data::Result<ReportCards> loadReportCards(data::Database& db, const QString& className, CardKind kind);

}  // namespace quenlo::reports
