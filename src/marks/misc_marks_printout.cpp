#include "marks/misc_marks_printout.h"

#include "marks/signature_row.h"

namespace quenlo::marks {

using documents::Alignment;

void writeMiscMarks(documents::WordReportWriter& w, const MiscMarksContent& c) {
    w.StartDocument();
    w.SetPageLayout(documents::PageLayout::A4Standard);
    w.ResetParagraphSpacing();
    w.SetBaseFont(14);
    w.SetBold(true);
    w.SetAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.upperCaseName = false;
    header.addressSize = 10;
    documents::SchoolHeader(w, c.school, QString(), header);
    w.TypeText(QStringLiteral("Marks for Misc. Subjects\r"));
    w.TypeText(QStringLiteral("Class: ") + c.className + QStringLiteral("  [") + c.school.session.value_or(QString()) +
               QStringLiteral("]\r"));
    w.TypeText(QStringLiteral("[Max. Marks : 100]\r\r"));
    w.SetBold(false);

    const documents::TableRef table =
        w.AddTableAtCursor(int(c.rows.size()) + 1, 8, documents::TableBehaviour::Default, documents::AutoFit::Omitted,
                           {40, 130, 55, 55, 55, 55, 55, 55});
    w.StyleTable(table);
    w.AlignTable(table, Alignment::Centre);
    w.SelectColumn(table, 2);
    w.SetAlignment(Alignment::Left);
    QStringList headers{QStringLiteral("Roll"), QStringLiteral("Student Name")};
    for (const QString& subject : c.subjects)
        headers << subject + QStringLiteral("\r[Term-1]") << subject + QStringLiteral("\r[Term-2]");
    for (int k = 0; k < headers.size(); ++k) {
        w.GoToCell(table, 1, k + 1);
        w.TypeText(headers[k]);
    }
    w.SetBold(false);
    for (int r = 0; r < c.rows.size(); ++r) {
        const MiscMarksRow& row = c.rows[r];
        QStringList cells{row.roll, row.name};
        for (const QString& mark : row.marks) cells << mark;
        for (int k = 0; k < cells.size(); ++k) {
            w.GoToCell(table, r + 2, k + 1);
            w.TypeText(cells[k]);
        }
    }
    w.LeaveTable(table, documents::LeaveForm::B);
    addSignatureRow(w, secondSignatureRow(c.classTeacher, c.principal));
    w.TypeText(QStringLiteral("\r"));
}

}  // namespace quenlo::marks
