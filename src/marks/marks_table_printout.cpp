/*
 * Prints a marks grid as one table whose column count follows the captions it is given. The widths
 * are worked out from those captions and the page's text width before the table is added, then the
 * headings and student rows are typed into it. The writer has to leave the table before the
 * signature row is added below it.
 */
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
    // The marks columns share what is left of the text width.
    const int nameColumn = int(headers.indexOf(QStringLiteral("Student Name")));
    // The first two columns have widths of their own, so a name column counts from index 2 on;
    // indexOf gives -1 when there is none.
    const bool hasName = nameColumn >= 2;
    const int open = int(headers.size()) - 2 - (hasName ? 1 : 0);
    double admNo = kAdmNoColumnWidth;
    double name = hasName ? kNameColumnWidth : 0;
    // Captures by reference, so each call sees the widths as already reduced.
    auto left = [&] { return textWidth - kRollColumnWidth - admNo - name; };
    if (open > 0 && left() < open * kMarkColumnMinWidth) {
        double lacking = open * kMarkColumnMinWidth - left();
        // With 500 points, a name column and 7 mark columns, 230 are left where 322 are needed. Of
        // the 92 lacking, admNo gives 50 and the name 42, so each mark column gets 322 / 7 = 46.
        const double fromAdmNo = std::clamp(lacking, 0.0, std::max(admNo - kAdmNoColumnMinWidth, 0.0));
        admNo -= fromAdmNo;
        lacking -= fromAdmNo;
        if (hasName) name -= std::clamp(lacking, 0.0, std::max(name - kNameColumnMinWidth, 0.0));
    }
    const double share = open > 0 ? std::max(left() / open, 0.0) : 0;
    QList<double> widths{kRollColumnWidth, admNo};
    for (int k = 2; k < headers.size(); ++k) widths << (k == nameColumn ? name : share);
    // Cuts the list when there are fewer than two headers, so there is never a width without a
    // column.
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
    // Without a document the width is 0, and the mark columns then get a share of 0.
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
