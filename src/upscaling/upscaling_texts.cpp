/*
 * Builds the wording for an upscaling run and its window. The refusal texts are assembled from a
 * sentence about the class, grade, table or student and one shared ending which says that nothing
 * was written; noStudents alone goes without that ending. Nothing here checks or changes data, so
 * a caller must pick a refusal only when the run really left the tables as they were.
 */
#include "upscaling/upscaling_texts.h"

namespace quenlo::upscaling {
namespace {

// Starts with a space because it is joined directly to the full stop of the sentence before it.
const QString kNothingChanged = QStringLiteral(" Nothing was upscaled and nothing was changed.");

// The marks keep an empty or blank value visible in the sentence: an empty grade shows as ""
// instead of leaving a gap.
QString quoted(const QString& text) { return u'"' + text + u'"'; }
// Brings its own leading space and no trailing one, so the text before it must end without a space
// and the text after it must start with one or with punctuation. Name N and roll 7 give " of N
// (roll 7)".
QString ofStudent(const QString& studentName, const QString& roll) {
    return QStringLiteral(" of ") + studentName + QStringLiteral(" (roll ") + roll + u')';
}

}  // namespace

QString windowCaption() { return QStringLiteral("Upscaling Grades"); }
QString selectClassText() { return QStringLiteral("Select the class first."); }
QString selectClassTitle() { return QStringLiteral("Select Class"); }
// Ends in a space because the class name is appended as it stands.
QString noStudentsText() { return QStringLiteral("No student record found for the Class : "); }
QString informationTitle() { return QStringLiteral("Information"); }
QString classRefusedText() {
    return QStringLiteral("Upscaling is done for the classes 9 and 10 only: choose one from the list.");
}
QString successMessage() { return QStringLiteral("Upscaling completed sucessfully."); }
QString successTitle() { return QStringLiteral("Congratulation"); }
QString refusalTitle() { return QStringLiteral("Attention"); }

namespace refusal {

QString notUpscalingClass(const QString& className) {
    return QStringLiteral("Only a class 9 or 10 is upscaled; ") + quoted(className) +
           QStringLiteral(" is not one.") + kNothingChanged;
}

QString unknownClass(const QString& className) {
    return QStringLiteral("Class ") + quoted(className) + QStringLiteral(" has no class details.") + kNothingChanged;
}

// The class name stands without quotes here, unlike in the two texts above, so an empty name would
// leave only a double space.
QString totalSubjectsNotANumber(const QString& className) {
    return QStringLiteral("The number of subjects in the class details of class ") + className +
           QStringLiteral(" is not a number.") + kNothingChanged;
}

QString noSubjects(const QString& className) {
    return QStringLiteral("Class ") + className + QStringLiteral(" has no subjects in its class details.") +
           kNothingChanged;
}

QString noGradeScale() {
    return QStringLiteral("The grading system holds no grades: enter them under Setting, Grade Value and Point.") +
           kNothingChanged;
}

QString scalePointNotWhole(const QString& grade) {
    return QStringLiteral("The grade point of ") + quoted(grade) +
           QStringLiteral(" in the grading system is not a whole number.") + kNothingChanged;
}

QString raisedGradeNotOnScale(const QString& grade) {
    return QStringLiteral("The grading system has no grade ") + quoted(grade) + u'.' + kNothingChanged;
}

// Reuses the window's own text, so both places show the same wording: class 9A gives "No student
// record found for the Class : 9A".
QString noStudents(const QString& className) { return noStudentsText() + className; }

// With roll 7 and the table Grades this reads "The row of N (roll 7) is missing in Grades." The
// table name is shown exactly as the caller passes it.
QString missingRow(const QString& studentName, const QString& roll, const QString& table) {
    return QStringLiteral("The row") + ofStudent(studentName, roll) + QStringLiteral(" is missing in ") + table +
           u'.' + kNothingChanged;
}

QString strayRows(const QString& className, const QString& table) {
    return QStringLiteral("The students of class ") + className + QStringLiteral(" in ") + table +
           QStringLiteral(" are not the students of its co-scholastic grades.") + kNothingChanged;
}

// The argument what lands in mid-sentence after "The ", so it has to be a noun phrase without an
// article: "mark" gives "The mark of ...".
QString markNotANumber(const QString& what, const QString& subject, const QString& studentName, const QString& roll) {
    return QStringLiteral("The ") + what + QStringLiteral(" of ") + subject + ofStudent(studentName, roll) +
           QStringLiteral(" is not a number. Run Update Database for the class first.") + kNothingChanged;
}

QString gradePointNotWhole(const QString& subject, const QString& studentName, const QString& roll) {
    return QStringLiteral("The grade point of ") + subject + ofStudent(studentName, roll) +
           QStringLiteral(" is not a whole number. Run Update Database for the class first.") + kNothingChanged;
}

QString gradeNotRaisable(const QString& grade, const QString& subject, const QString& studentName,
                         const QString& roll) {
    return QStringLiteral("The grade ") + quoted(grade) + QStringLiteral(" of ") + subject +
           ofStudent(studentName, roll) + QStringLiteral(" cannot be raised by one step.") + kNothingChanged;
}

QString workTableDamaged() {
    return QStringLiteral("The upscaling work table does not hold its seven rows.") + kNothingChanged;
}

QString notRead() { return QStringLiteral("The class's tables could not be read.") + kNothingChanged; }

QString notSaved() { return QStringLiteral("The upscaled grades could not be saved.") + kNothingChanged; }

}  // namespace refusal
}  // namespace quenlo::upscaling
