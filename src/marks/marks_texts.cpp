/*
 * Holds the wording of the marks screens' messages and their titles in one place, so that the
 * screens need no literals of their own. Each function builds its text on call and keeps no state;
 * the one with parameters fills in a box's name and its maximum.
 */
#include "marks/marks_texts.h"

#include "data/numbers.h"

namespace quenlo::marks::texts {

QString attention() { return QStringLiteral("Attention"); }
QString selectionError() { return QStringLiteral("Selection Error"); }
QString selectClass() { return QStringLiteral("Select Class"); }
QString selectExam() { return QStringLiteral("Select Exam"); }
QString selectSubject() { return QStringLiteral("Select Subject"); }
QString noRows() { return QStringLiteral("No student record found as per above criteria."); }
// The title as the screen has always shown it.
QString noRowsTitle() { return QStringLiteral("Information'"); }
QString rowNotSaved() { return QStringLiteral("The marks of the current row could not be saved."); }
QString marksNotRead() { return QStringLiteral("The marks of this class could not be read."); }
QString confirmClearAll() { return QStringLiteral("Clear all cells. Are you sure....?"); }
QString confirmClearAllTitle() { return QStringLiteral("Attention!"); }
QString marksNotCleared() { return QStringLiteral("The marks were not cleared."); }
// The grid's words for a mark that is not one, naming the box.
QString negativeMark(const QString& boxName, double maximum) {
    // Both values go into one arg call, which replaces the markers in a single pass, so a "%2"
    // inside a box name stays as text.
    return QStringLiteral("%1 must be a number from 0 to the Maximum Marks [%2]. Nothing was saved.")
        .arg(boxName, numbers::textForm(maximum));
}

}  // namespace quenlo::marks::texts
