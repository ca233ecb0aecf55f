#pragma once
// The report card booklet of classes 6-8: two landscape pages, each a layout
// table of a left half, an empty gutter and a right half. Page 1 holds the back
// cover (health, grading scales) and the front cover; page 2 the scholastic
// part and the co-scholastic part.

#include "reports/report_card_content.h"

#include <QVector>

namespace quenlo::reports {

// The two pages of one student at the cursor, which stands on an empty
// paragraph at the top of a page of a document set up by a frame below. The
// cursor ends on the paragraph below page 2.
void writeBookletPages(documents::WordReportWriter& w, const CardClass& cls, const StudentCard& card);

// One student's booklet as a document of its own.
void writeBooklet(documents::WordReportWriter& w, const CardClass& cls, const StudentCard& card);
// Every student's booklet, in the order given, in one document set up once.
void writeClassBooklets(documents::WordReportWriter& w, const CardClass& cls, const QVector<StudentCard>& cards);

QString bookletName(const StudentCard& card);
QString classBookletsName(const CardClass& cls);

}  // namespace quenlo::reports
