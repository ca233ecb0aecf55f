/*
 * Prints the slips of the form's loaded class. The term and assessment slips first ask the form
 * whether the students have the table rows required, and stop if one is missing; the blank slip
 * makes no such check. Each then gives deliver a document name and a callback that composes the
 * slips and writes them.
 */
#include "reports/screens/slip_printouts.h"

#include "documents/word_report_writer.h"
#include "reports/blank_mark_slip.h"
#include "reports/grade_slips.h"
#include "reports/screens/report_window.h"

namespace quenlo::reports {
namespace {

// Takes the class name from the loaded record, not from the class box: a class stored as VI A
// gives "Blank Mark Slip - VI A".
QString named(const QString& printout, const Form41& form) {
    return printout + QStringLiteral(" - ") + form.loadedClass().className;
}

}  // namespace

void printTermGradeSlips(Form41& form) {
    if (!form.studentsHaveRows({StudentTable::Grades})) return;
    form.deliver(named(QStringLiteral("Grade Slip Term 1"), form), [&](documents::WordReportWriter& writer) {
        writeSlips(writer, termGradeSlips(form.loadedClass()));
    });
}

void printBlankMarkSlip(Form41& form) {
    form.deliver(named(QStringLiteral("Blank Mark Slip"), form), [&](documents::WordReportWriter& writer) {
        writeBlankMarkSlip(writer, blankMarkSlip(form.loadedClass()));
    });
}

void printAssessmentSlips(Form41& form, schema::Exam exam) {
    // Read once, so that the rows checked and the layout written follow the same choice.
    const bool marks = form.marksAndGrades();
    // Grade-only slips ask for the grade rows alone, so a student without marks rows does not stop
    // them.
    if (marks ? !form.studentsHaveRows({StudentTable::OriginalMarks, StudentTable::ConvertedMarks, StudentTable::Grades})
              : !form.studentsHaveRows({StudentTable::Grades}))
        return;
    form.deliver(named(QStringLiteral("Mark Grade Slip ") + schema::examName(exam), form),
                 [&](documents::WordReportWriter& writer) {
                     writeSlips(writer, assessmentSlips(form.loadedClass(), exam,
                                                        marks ? SlipLayout::MarkAndGrade : SlipLayout::GradeOnly));
                 });
}

}  // namespace quenlo::reports
