#pragma once
// The consolidated marks document: for each student a block of the school
// header, the title, the student line, the marks table and the signature
// row; two blocks to a page.

#include "views/consolidated_marks.h"

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::views {

void writeConsolidatedMarks(documents::WordReportWriter& w, const ConsolidatedMarks& doc);

}  // namespace quenlo::views
