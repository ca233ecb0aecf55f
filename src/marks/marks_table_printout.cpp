#include "marks/marks_table_printout.h"

#include "marks/marks_sheet.h"
#include "marks/signature_row.h"

namespace quenlo::marks {

using documents::Alignment;

void writeMarksTable(documents::WordReportWriter& w, const MarksTableContent& c) {
    w.StartDocument();
    w.SetPageLayout(documents::PageLayout::A4Standard);
    w.SetBaseFont();
    w.ResetParagraphSpacing();
    w.SetFontSize(14);
    w.SetBold(true);
    w.SetAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.upperCaseName = true;
    header.addressSize = 12;
    header.titleSize = 14;
    documents::SchoolHeader(w, c.school, QStringLiteral("CONSOLIDATED MARKS"), header);
    w.SetFontSize(12);
    w.TypeText(c.classLine + QStringLiteral("   Session: ") + c.school.session.value_or(QString()) + u'\r');
    w.SetFontSize(10);
    w.TypeText(QStringLiteral("\r"));
    w.SetBold(false);

    const int columns = int(c.headers.size());
    const documents::TableRef table = w.AddTableAtCursor(int(c.rows.size()) + 1, columns, documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted);
    w.SetColumnWidth(table, 1, 40);
    w.SetColumnWidth(table, 2, 100);
    styleMarksTable(w, table, false);
    typeHeaderRow(w, table, c.headers);
    typeBodyRows(w, table, c.rows, columns);
    w.LeaveTable(table, documents::LeaveForm::B);
    addSignatureRow(w, firstSignatureRow());
    w.SetAlignment(Alignment::Left);
}

}  // namespace quenlo::marks
