/*
 * Lays out the parts of a class's marks sheet through one writer, whose current format carries
 * from step to step. The sheet is opened first; a table the caller has added is then styled, its
 * first row takes the headings and the rows below take the students. No rows are added here, so
 * the table must already be big enough.
 */
#include "marks/marks_sheet.h"

namespace quenlo::marks {

using documents::Alignment;

void startClassSheet(documents::WordReportWriter& w, documents::PageLayout layout, const documents::SchoolInfo& school,
                     const QString& title) {
    w.StartDocument();
    w.SetPageLayout(layout);
    w.ResetParagraphSpacing();
    w.SetBaseFont(14);
    w.SetBold(true);
    w.SetAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.upperCaseName = false;
    header.addressSize = 10;
    header.titleSize = 12;
    documents::SchoolHeader(w, school, title, header);
}

void styleMarksTable(documents::WordReportWriter& w, documents::TableRef table, bool centred) {
    w.StyleTable(table);
    if (centred) w.AlignTable(table, Alignment::Centre);
    // The alignment that follows acts on the selection, so the column has to be selected first.
    w.SelectColumn(table, 2);
    w.SetAlignment(Alignment::Left);
}

void typeHeaderRow(documents::WordReportWriter& w, documents::TableRef table, const QStringList& headers) {
    for (int k = 0; k < headers.size(); ++k) {
        w.GoToCell(table, 1, k + 1);
        w.TypeText(headers[k]);
    }
}

void typeBodyRows(documents::WordReportWriter& w, documents::TableRef table, const QVector<QStringList>& rows,
                  int columns) {
    for (int r = 0; r < rows.size(); ++r) {
        // A short row leaves its last cells untouched, and cells past `columns` are dropped.
        for (int k = 0; k < columns && k < rows[r].size(); ++k) {
            // Table cells count from 1 and row 1 holds the headings, so rows[0][0] goes to cell
            // (2, 1).
            w.GoToCell(table, r + 2, k + 1);
            w.TypeText(rows[r][k]);
        }
    }
}

}  // namespace quenlo::marks
