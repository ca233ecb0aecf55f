/*
 * Builds the forms of signature rows and types them through a WordReportWriter. The three form
 * functions only fill in a SignatureRowForm; addSignatureRow turns it into blank paragraphs and a
 * one-row table. Alignment and weight are set before the table is made, because the writer hands
 * the cursor's formats to a new table.
 */
#include "documents/signature_row.h"

namespace quenlo::documents {

SignatureRowForm firstSignatureRow() {
    return {3,
            false,
            {{125, QStringLiteral("[ClassTeacher]")},
             {125, QString()},
             {125, QStringLiteral("[Exam. I/C]")},
             {125, QStringLiteral("[Principal]")}}};
}

SignatureRowForm secondSignatureRow(const QString& classTeacher, const QString& principal) {
    return {6,
            true,
            {{150, QStringLiteral("[Class Teacher]\r") + classTeacher},
             {100, QString()},
             {150, QStringLiteral("[Principal]\r") + principal}}};
}

SignatureRowForm slipSignatureRow(const QString& classTeacher, const QString& examIncharge, const QString& principal) {
    auto cell = [](const QString& name, const char* role) {
        return SignatureCell{160, QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromLatin1(role)};
    };
    return {0, false, {cell(classTeacher, "Class Teacher"), cell(examIncharge, "Exam In-Charge"), cell(principal, "Principal")}};
}

void addSignatureRow(WordReportWriter& w, const SignatureRowForm& form) {
    // With 0 the text is empty and nothing is typed; with 3, typed in an empty paragraph, three
    // blank ones stand above the table and the cursor's own stays below it.
    w.typeText(QString(form.emptyParagraphsBefore, u'\r'));
    w.setAlignment(Alignment::Centre);
    w.setBold(false);
    QList<double> widths;
    for (const SignatureCell& c : form.cells) widths << c.width;
    const TableRef table = w.addTableAtCursor(1, int(form.cells.size()), TableBehaviour::Default,
                                                         AutoFit::Omitted, widths);
    if (form.centredOnPage) w.alignTable(table, Alignment::Centre);
    for (int i = 0; i < form.cells.size(); ++i) {
        if (form.cells[i].text.isEmpty()) continue;
        w.goToCell(table, 1, i + 1);
        w.typeText(form.cells[i].text);
    }
    w.leaveTable(table, LeaveForm::NextLineFromLastCell);
}

}  // namespace quenlo::documents
