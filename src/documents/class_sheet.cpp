/*
 * Builds a class sheet through the shared report writer: startClassSheet opens the document and
 * types the school header, then the table helpers style a marks table and fill its header and body
 * cells.
 */
#include "documents/class_sheet.h"

namespace quenlo::documents {

SchoolHeaderStyle classSheetHeader() {
    SchoolHeaderStyle header;
    header.upperCaseName = false;
    header.addressSize = 10;
    header.titleSize = 12;
    return header;
}

void startClassSheet(WordReportWriter& w, PageLayout layout, const SchoolInfo& school,
                     const QString& title, const SchoolHeaderStyle& header) {
    w.startDocument();
    w.setPageLayout(layout);
    w.resetParagraphSpacing();
    w.setBaseFont(14);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    schoolHeader(w, school, title, header);
}

void styleMarksTable(WordReportWriter& w, TableRef table, bool centred) {
    w.styleTable(table);
    w.keepRowsTogether(table);
    if (centred) w.alignTable(table, Alignment::Centre);
    // The next alignment acts on this selection, so the table's own alignment comes before it.
    w.selectColumn(table, 2);
    w.setAlignment(Alignment::Left);
}

void typeHeaderRow(WordReportWriter& w, TableRef table, const QStringList& headers) {
    for (int k = 0; k < headers.size(); ++k) {
        w.goToCell(table, 1, k + 1);
        w.typeText(headers[k]);
    }
}

void typeBodyRows(WordReportWriter& w, TableRef table, const QVector<QStringList>& rows,
                  int columns) {
    for (int r = 0; r < rows.size(); ++r) {
        for (int k = 0; k < columns && k < rows[r].size(); ++k) {
            // Cells count from 1 and row 1 holds the headers, so rows[0][0] goes to row 2, column
            // 1. A row shorter than `columns` leaves its remaining cells untouched.
            w.goToCell(table, r + 2, k + 1);
            w.typeText(rows[r][k]);
        }
    }
}

}  // namespace quenlo::documents
