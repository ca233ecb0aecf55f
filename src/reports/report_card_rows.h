#pragma once
// The report cards' content from the loaded class of the report window: what
// the class shares and each student's card, as the rows read at Go hold them.

#include "data/grade_scale.h"
#include "data/result.h"
#include "reports/report_card_content.h"
#include "reports/secondary_class.h"

#include <QVector>
#include <optional>

namespace quenlo::reports {

enum class CardKind {
    Booklet,  // classes 6-8, from Grades
    Profile,  // classes 9-10, from UpscaledGrades
};

// The classes a kind of card, and the teachers' record over it, is printed for.
bool printsForClass(CardKind kind, int classNumber);

CardClass cardClassOf(const SecondaryClass& cls);
StudentCard studentCardOf(const SecondaryClass& cls, const SecondaryStudent& student);

// The grade of a stored miscellaneous mark: its whole mark (halves to even)
// on the nine-point scale; the null text for a null or out-of-range mark.
QString miscGrade(const QVariant& mark, const grades::GradeScale& scale);

struct ReportCards {
    CardClass cls;
    QVector<StudentCard> cards;  // by roll, then admission number
};

// The cards of one student (by AdmNo) or, without one, of the whole class.
// Refuses a class outside the kind's classes and a class with a student
// without a row of the tables the cards read, with the reason to show.
data::Result<ReportCards> reportCardsOf(const SecondaryClass& cls, CardKind kind,
                                        std::optional<qint64> only = std::nullopt);

}  // namespace quenlo::reports
