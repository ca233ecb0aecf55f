#include "marks/marks_table_printout.h"

#include "documents/class_sheet.h"
#include "documents/document_model.h"
#include "documents/signature_row.h"

#include <algorithm>

namespace quenlo::marks {

using documents::addSignatureRow;
using documents::startClassSheet;
using documents::styleMarksTable;
using documents::typeBodyRows;
using documents::typeHeaderRow;

using documents::Alignment;

QList<double> marksTableWidths(const QStringList& headers, double textWidth) {
    // Roll and admission number as designed; the name what a name needs; the
    // marks columns share what is left of the text width.
    QList<double> widths{40, 100};
    const int nameColumn = int(headers.indexOf(QStringLiteral("Student Name")));
    const int open = int(headers.size()) - 2 - (nameColumn >= 2 ? 1 : 0);
    double rest = textWidth - 140;
    if (nameColumn >= 2) rest -= kNameColumnWidth;
    const double share = open > 0 ? std::max(rest / open, 0.0) : 0;
    for (int k = 2; k < headers.size(); ++k) widths << (k == nameColumn ? kNameColumnWidth : share);
    return widths.mid(0, headers.size());
}

void writeMarksTable(documents::WordReportWriter& w, const MarksTableContent& c) {
    documents::SchoolHeaderStyle header;
    header.titleSize = 14;
    startClassSheet(w, documents::PageLayout::A4Standard, c.school, QStringLiteral("CONSOLIDATED MARKS"), header);
    w.setFontSize(12);
    w.typeText(c.classLine + QStringLiteral("   Session: ") + c.school.session.value_or(QString()) + u'\r');
    w.setFontSize(10);
    w.typeText(QStringLiteral("\r"));
    w.setBold(false);

    const int columns = int(c.headers.size());
    const double textWidth = w.document() ? w.document()->page.textWidth() : 0;
    const documents::TableRef table = w.addTableAtCursor(int(c.rows.size()) + 1, columns, documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted, marksTableWidths(c.headers, textWidth));
    styleMarksTable(w, table, false);
    typeHeaderRow(w, table, c.headers);
    typeBodyRows(w, table, c.rows, columns);
    w.leaveTable(table, documents::LeaveForm::NextLineFromLastCell);
    addSignatureRow(w, documents::firstSignatureRow());
    w.setAlignment(Alignment::Left);
}

}  // namespace quenlo::marks
