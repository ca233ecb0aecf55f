#pragma once
// What the conversion window shows: the steps in their order with their status
// lines, and the messages that end a run.

#include <QString>
#include <array>

namespace quenlo::conversion {

enum class Step { Prepare, ConvertMarks, AddTotals, MakeGrades };

struct StepText {
    Step step;
    const char* caption;  // of the step's hidden button
    const char* status;   // the status line while the step runs
};

// In the order the run takes them.
const std::array<StepText, 4>& conversionSteps();
QString statusOf(Step step);
// The status line once everything is saved.
QString completedStatus();

QString successTitle();
QString successMessage();
// The title of every message of a run that wrote nothing.
QString refusalTitle();

namespace refusal {
QString noClassChosen();
QString unknownClass(const QString& className);
QString noStudents();
QString badMaximum(const QString& className, const QString& examName);
QString badScale(const QString& className, const QString& examName);
QString noSubjects(const QString& className);
QString noGradeScale();
QString rowCountsDiffer(const QString& className, const QString& table);
QString rowsDoNotMatch(const QString& studentName, const QString& roll, const QString& table);
QString markTooLarge(const QString& studentName, const QString& roll);
QString notRead();
QString notSaved();
}  // namespace refusal

}  // namespace quenlo::conversion
