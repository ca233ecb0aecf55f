/*
 * Describes the signature rows as data, and writes either one into a document as a table of one
 * row at the cursor. A form gives the empty paragraphs before it, whether it is centred on the
 * page, and each cell's width and text.
 */
#include "marks/signature_row.h"

namespace quenlo::marks {

using documents::Alignment;

SignatureRowForm firstSignatureRow() {
    return {3,
            false,
            {{125, QStringLiteral("[ClassTeacher]")},
             {125, QString()},
             {125, QStringLiteral("[Exam. I/C]")},
             {125, QStringLiteral("[Principal]")}}};
}

SignatureRowForm secondSignatureRow(const QString& classTeacher, const QString& principal) {
    // The \r puts the name in a paragraph of its own under its label. With an empty name the label
    // is still written.
    return {6,
            true,
            {{150, QStringLiteral("[Class Teacher]\r") + classTeacher},
             {100, QString()},
             {150, QStringLiteral("[Principal]\r") + principal}}};
}

void addSignatureRow(documents::WordReportWriter& w, const SignatureRowForm& form) {
    w.TypeText(QString(form.emptyParagraphsBefore, u'\r'));
    w.SetAlignment(Alignment::Centre);
    w.SetBold(false);
    QList<double> widths;
    for (const SignatureCell& c : form.cells) widths << c.width;
    const documents::TableRef table = w.AddTableAtCursor(1, int(form.cells.size()), documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted, widths);
    if (form.centredOnPage) w.AlignTable(table, Alignment::Centre);
    for (int i = 0; i < form.cells.size(); ++i) {
        // An empty cell is a gap between signatures: nothing is typed, but it keeps its column and
        // width. Columns count from 1, so in the second form [Principal] still goes to column 3.
        if (form.cells[i].text.isEmpty()) continue;
        w.GoToCell(table, 1, i + 1);
        w.TypeText(form.cells[i].text);
    }
    w.LeaveTable(table, documents::LeaveForm::B);
}

}  // namespace quenlo::marks
