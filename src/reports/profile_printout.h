#pragma once
// The performance profile of classes 9-10: two portrait pages, the student's
// profile on page 1 and the upscaled grades, the co-scholastic areas and the
// result on page 2.

#include "reports/report_card_content.h"

#include <QVector>

namespace quenlo::reports {

// One student's two pages at the cursor of a document set up by a frame
// below; the cursor ends at the end of the result line.
void writeProfilePages(documents::WordReportWriter& w, const CardClass& cls, const StudentCard& card);

void writeProfile(documents::WordReportWriter& w, const CardClass& cls, const StudentCard& card);
// Every student's profile, in the order given, in one document set up once.
void writeClassProfiles(documents::WordReportWriter& w, const CardClass& cls, const QVector<StudentCard>& cards);

QString profileName(const StudentCard& card);
QString classProfilesName(const CardClass& cls);

}  // namespace quenlo::reports
