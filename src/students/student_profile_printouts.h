#pragma once
// The three printouts of the student profile screen: the profile of the
// student shown, the profiles of the whole class two to a page, and the class
// register on Legal paper. The screen loads their content (students/student_rows.h,
// documents/school_row.h) and delivers the document (ui/printout_delivery.h).

#include "documents/printout_frame.h"

#include <QStringList>
#include <QVector>

namespace quenlo::students {

inline constexpr const char* kEmptyClassText = "Empty Database. No record found to print.";
inline constexpr const char* kEmptyClassTitle = "Record Print : Error";

void writeStudentProfile(documents::WordReportWriter& w, const documents::StudentValues& s,
                         const documents::SchoolInfo& school);
// First to last, two profiles to a page.
void writeClassProfiles(documents::WordReportWriter& w, const QVector<documents::StudentValues>& students,
                        const documents::SchoolInfo& school);
// One table row per student, the cells in the order of registerColumns().
void writeClassRegister(documents::WordReportWriter& w, const QVector<QStringList>& rows,
                        const documents::SchoolInfo& school);

QString studentProfileName(const documents::StudentValues& s);
QString classProfilesName(const QString& className);
QString classRegisterName(const QString& className);

}  // namespace quenlo::students
