#include "marks/marks_table_printout.h"

#include "documents/class_sheet.h"
#include "documents/signature_row.h"

namespace quenlo::marks {

using documents::addSignatureRow;
using documents::startClassSheet;
using documents::styleMarksTable;
using documents::typeBodyRows;
using documents::typeHeaderRow;

using documents::Alignment;

void writeMarksTable(documents::WordReportWriter& w, const MarksTableContent& c) {
    w.startDocument();
    w.setPageLayout(documents::PageLayout::A4Standard);
    w.setBaseFont();
    w.resetParagraphSpacing();
    w.setFontSize(14);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.upperCaseName = true;
    header.addressSize = 12;
    header.titleSize = 14;
    documents::schoolHeader(w, c.school, QStringLiteral("CONSOLIDATED MARKS"), header);
    w.setFontSize(12);
    w.typeText(c.classLine + QStringLiteral("   Session: ") + c.school.session.value_or(QString()) + u'\r');
    w.setFontSize(10);
    w.typeText(QStringLiteral("\r"));
    w.setBold(false);

    const int columns = int(c.headers.size());
    const documents::TableRef table = w.addTableAtCursor(int(c.rows.size()) + 1, columns, documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted);
    w.setColumnWidth(table, 1, 40);
    w.setColumnWidth(table, 2, 100);
    styleMarksTable(w, table, false);
    typeHeaderRow(w, table, c.headers);
    typeBodyRows(w, table, c.rows, columns);
    w.leaveTable(table, documents::LeaveForm::NextLineFromLastCell);
    addSignatureRow(w, documents::firstSignatureRow());
    w.setAlignment(Alignment::Left);
}

}  // namespace quenlo::marks
