#pragma once
// What the upscaling window shows: its class messages, the closing message
// of a run and why a run wrote nothing.

#include <QString>

namespace quenlo::upscaling {

QString windowCaption();  // "Upscaling Grades"

QString selectClassText();   // "Go" with an empty class box
QString selectClassTitle();  // "Select Class"
QString noStudentsText();    // the class text follows
QString informationTitle();
// "Go" on a class that is not a class 9 or 10 of the class details.
QString classRefusedText();

QString successMessage();
QString successTitle();
// The title of every message of a run that wrote nothing.
QString refusalTitle();

namespace refusal {
QString notUpscalingClass(const QString& className);
QString unknownClass(const QString& className);
QString totalSubjectsNotANumber(const QString& className);
QString noSubjects(const QString& className);
QString noGradeScale();
QString scalePointNotWhole(const QString& grade);
QString raisedGradeNotOnScale(const QString& grade);
QString noStudents(const QString& className);
QString missingRow(const QString& studentName, const QString& roll, const QString& table);
QString strayRows(const QString& className, const QString& table);
QString markNotANumber(const QString& what, const QString& subject, const QString& studentName, const QString& roll);
QString gradePointNotWhole(const QString& subject, const QString& studentName, const QString& roll);
QString gradeNotRaisable(const QString& grade, const QString& subject, const QString& studentName,
                         const QString& roll);
QString workTableDamaged();
QString notRead();
QString notSaved();
}  // namespace refusal

}  // namespace quenlo::upscaling
