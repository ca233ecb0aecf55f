/*
 * Builds the status lines, titles and refusal messages of a conversion from fixed pieces and the
 * names passed in. The steps lie in a table whose position is the value of Step, which is how
 * statusOf finds its line. Every refusal except noStudents ends with the same sentence that
 * nothing was changed, so these texts fit only a run that has not committed.
 */
#include "conversion/conversion_texts.h"

namespace quenlo::conversion {
namespace {

// Starts with a space because it is appended directly after a full stop. It is set up during
// static initialization, so a static object of another source file should not build a refusal.
const QString kNotConverted = QStringLiteral(" The marks were not converted and nothing was changed.");

QString quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

// The rows must stay in the order of the Step values: Step::AddTotals is 2 and picks the third
// row. The table is built on the first call and lives until the program ends, so the reference
// stays valid.
const std::array<StepText, 4>& conversionSteps() {
    static const std::array<StepText, 4> steps{{
        {Step::Prepare, "Putting Zero", "Preparing for conversion of marks and grades ..."},
        {Step::ConvertMarks, "Convert Marks", "Converting original marks into grades ..."},
        {Step::AddTotals, "Add Totals", "Calculating totals for FAs, SAs, Term1 and Term2 ..."},
        {Step::MakeGrades, "Make Grade", "Converting marks into grades ..."},
    }};
    return steps;
}

// Reads the text as Latin-1, so a status line with characters outside that set would come out
// garbled.
QString statusOf(Step step) { return QString::fromLatin1(conversionSteps()[size_t(step)].status); }

QString completedStatus() { return QStringLiteral("Conversion completed."); }

QString successTitle() { return QStringLiteral("Congratulation!"); }

QString successMessage() { return QStringLiteral("Marks were converted and grades were made successfully."); }

QString refusalTitle() { return QStringLiteral("Attention"); }

namespace refusal {

QString noClassChosen() { return QStringLiteral("No class was chosen.") + kNotConverted; }

QString unknownClass(const QString& className) {
    return QStringLiteral("Class ") + quoted(className) + QStringLiteral(" has no class details.") + kNotConverted;
}

QString noStudents() {
    return QStringLiteral("No student record found. Please enter name of students in the Student Profile.");
}

// The exam comes first in the sentence but second in the parameters; both are strings, so swapped
// arguments would compile and only the message would be wrong.
QString badMaximum(const QString& className, const QString& examName) {
    return QStringLiteral("The maximum marks of ") + examName + QStringLiteral(" in the class details of class ") +
           className + QStringLiteral(" are 0 or missing.") + kNotConverted;
}

QString badScale(const QString& className, const QString& examName) {
    return QStringLiteral("The conversion scale of ") + examName + QStringLiteral(" in the class details of class ") +
           className + QStringLiteral(" is 0 or missing.") + kNotConverted;
}

QString noSubjects(const QString& className) {
    return QStringLiteral("Class ") + className + QStringLiteral(" has no subjects in its class details.") +
           kNotConverted;
}

QString noGradeScale() {
    return QStringLiteral("The grading system holds no grades: enter them under Setting, Grade Value and Point.") +
           kNotConverted;
}

QString rowCountsDiffer(const QString& className, const QString& table) {
    return QStringLiteral("The students of class ") + className + QStringLiteral(" in ") + table +
           QStringLiteral(" are not the students of its original marks.") + kNotConverted;
}

// Joined with + and not with arg(), so a percent sign in a name or roll is shown as it stands.
QString rowsDoNotMatch(const QString& studentName, const QString& roll, const QString& table) {
    return QStringLiteral("The row of ") + studentName + QStringLiteral(" (roll ") + roll + QStringLiteral(") in ") +
           table + QStringLiteral(" belongs to another student.") + kNotConverted;
}

QString markTooLarge(const QString& studentName, const QString& roll) {
    return QStringLiteral("A mark of ") + studentName + QStringLiteral(" (roll ") + roll +
           QStringLiteral(") is too large to be converted.") + kNotConverted;
}

QString notRead() { return QStringLiteral("The class's tables could not be read.") + kNotConverted; }

// Serves alike for a transaction that did not start, a row that was not written and a commit that
// failed.
QString notSaved() {
    return QStringLiteral("The converted marks and grades could not be saved.") + kNotConverted;
}

}  // namespace refusal
}  // namespace quenlo::conversion
