/*
 * Builds the content of grade slips as data, without printing it. Both public builders start from
 * a common frame of school, title and footer values, set the columns, and then add one slip per
 * student with a row for each subject slot in use. What differs between them is the column
 * headings and the callback that fetches a subject's cells, and these two have to agree.
 */
#include "reports/grade_slips.h"

namespace quenlo::reports {
namespace {

using schema::Exam;
using schema::Scope;

// Adds the session in brackets straight after the subtitle, so the caller supplies any space
// between them. A missing session leaves "[]".
SlipDocument frame(const SecondaryClass& cls, const QString& title, const QString& subtitle) {
    SlipDocument d;
    d.school = cls.school;
    d.title = title;
    d.subtitle = subtitle + QStringLiteral("[") + cls.school.session.value_or(QString()) + QStringLiteral("]");
    d.classTeacher = cls.classTeacher();
    d.gradeRange = cls.gradeRangeText();
    d.footerSize = 8.5;
    return d;
}

// The values are matched to the fields by position, and the rows start empty for the caller to
// fill.
SlipStudent slipStudent(const SecondaryStudent& s) { return {s.name(), s.roll(), s.classSec(), s.admNo, {}}; }

// Each used subject numbered in turn, then its cells.
template <class Cells>
QVector<QStringList> subjectRows(const SecondaryClass& cls, Cells cells) {
    // The number comes from the rows collected so far, not from the slot: used slots 1, 3 and 6
    // are numbered 1, 2 and 3.
    QVector<QStringList> rows;
    for (int slot : cls.usedSlots())
        rows << (QStringList{QString::number(rows.size() + 1), cls.subject(slot)} + cells(slot));
    return rows;
}

}  // namespace

SlipDocument termGradeSlips(const SecondaryClass& cls) {
    SlipDocument d = frame(cls, QStringLiteral("GRADE SLIP"), QStringLiteral("TERM - 1  "));
    d.table = {{50, 85, 50, 50, 50, 60},
               {QStringLiteral("S. No."), QStringLiteral("Subjects"), QStringLiteral("FA-1"), QStringLiteral("FA-2"),
                QStringLiteral("SA-1"), QStringLiteral("Term-1")},
               true};
    for (const SecondaryStudent& s : cls.students) {
        SlipStudent slip = slipStudent(s);
        // The scopes are listed in the order of the last four headings. Number and subject come
        // from subjectRows, which makes six cells for six columns.
        slip.rows = subjectRows(cls, [&](int slot) {
            QStringList cells;
            for (Scope scope : {Scope::FA1, Scope::FA2, Scope::SA1, Scope::Term1})
                cells << s.grades.text(schema::resultColumn(scope, slot));
            return cells;
        });
        d.students << slip;
    }
    return d;
}

// Returns the bracketed name without the session. The SA-1 text already ends in a space, so with
// the one assessmentSlips adds it has two before the session.
QString assessmentSubtitle(Exam exam) {
    switch (exam) {
    case Exam::FA1: return QStringLiteral("[Formative Assessment  - 1]");
    case Exam::FA2: return QStringLiteral("[Formative Assessment  - 2]");
    case Exam::FA3: return QStringLiteral("[Formative Assessment  - 3]");
    case Exam::FA4: return QStringLiteral("[Formative Assessment  - 4]");
    case Exam::SA1: return QStringLiteral("[Summative Assessment - 1] ");
    case Exam::SA2: return QStringLiteral("[Summative Assessment - 2]");
    }
    // Reached only for a value outside the six cases, which then gets an empty subtitle.
    return {};
}

SlipDocument assessmentSlips(const SecondaryClass& cls, Exam exam, SlipLayout layout) {
    SlipDocument d = frame(cls, QStringLiteral("MARK / GRADE SLIP"), assessmentSubtitle(exam) + QStringLiteral(" "));
    // The FA-4 footer keeps the signatures' size.
    if (exam == Exam::FA4) d.footerSize.reset();
    const bool marks = layout == SlipLayout::MarkAndGrade;
    // Starts a second heading line for the maximum: a maximum of 50 gives "Original Marks" with
    // "[MM = 50]" below it.
    const QString mm = QStringLiteral("\r[MM = ");
    if (marks)
        d.table = {{50, 100, 100, 125, 75},
                   {QStringLiteral("S. No."), QStringLiteral("Subjects"),
                    QStringLiteral("Original Marks") + mm + cls.classDetails.text(schema::examMaximumColumn(exam)) +
                        QStringLiteral("]"),
                    QStringLiteral("Converted Marks") + mm +
                        cls.classDetails.text(schema::conversionScaleColumn(exam)) + QStringLiteral("]"),
                    QStringLiteral("Grades")}};
    else
        d.table = {{50, 125, 75}, {QStringLiteral("S. No."), QStringLiteral("Subjects"), QStringLiteral("Grades")}};
    // Converted marks and grades are looked up by scope, while original marks are looked up by the
    // exam itself.
    const Scope scope = schema::scopeOf(exam);
    for (const SecondaryStudent& s : cls.students) {
        SlipStudent slip = slipStudent(s);
        // Gives three cells after number and subject when marks are shown, and otherwise the grade
        // alone, to match the five or three columns set above.
        slip.rows = subjectRows(cls, [&](int slot) {
            const QString result = schema::resultColumn(scope, slot);
            QStringList cells;
            if (marks)
                cells << s.originalMarks.text(schema::rawMarkColumn(exam, slot)) << s.convertedMarks.text(result);
            return cells << s.grades.text(result);
        });
        d.students << slip;
    }
    return d;
}

}  // namespace quenlo::reports
