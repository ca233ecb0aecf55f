/*
 * Builds and prints a class list with an empty column for handwritten marks. blankMarkSlip first
 * copies what is needed out of the loaded class, and writeBlankMarkSlip then types that content
 * through the writer, from the school header down to the teacher's signature line.
 */
#include "reports/blank_mark_slip.h"

#include "documents/class_sheet.h"

namespace quenlo::reports {

using documents::Alignment;

BlankMarkSlipContent blankMarkSlip(const SecondaryClass& cls) {
    BlankMarkSlipContent c{cls.school, {}};
    for (const SecondaryStudent& s : cls.students)
        c.rows << QStringList{s.roll(), s.profile.text(QStringLiteral("AdmNo")), s.name()};
    return c;
}

void writeBlankMarkSlip(documents::WordReportWriter& w, const BlankMarkSlipContent& c) {
    w.startDocument();
    w.setPageLayout(documents::PageLayout::A4Standard);
    w.setBaseFont(14);
    w.resetParagraphSpacing();
    w.setAlignment(Alignment::Centre);
    w.setBold(true);
    documents::SchoolHeaderStyle style;
    style.form = documents::HeaderForm::Plain;
    style.upperCaseName = false;
    documents::schoolHeader(w, c.school, QString(), style);
    w.typeText(QStringLiteral("Name of Exam:...........................        Subject: ....................      "
                              "Max. Marks:........\r\r"));
    // One row more than there are students, for the headings: 30 students give 31 rows, and an
    // empty class still gets a table of one row.
    const int rows = int(c.rows.size()) + 1;
    const documents::TableRef table = w.addTableAtCursor(rows, 4, documents::TableBehaviour::Default,
                                                         documents::AutoFit::Window, {40, 65, 150, 75});
    w.styleTable(table);
    w.keepRowsTogether(table);
    w.alignTable(table, Alignment::Centre);
    w.selectColumn(table, 3);
    w.setAlignment(Alignment::Left);
    documents::typeHeaderRow(w, table, {QStringLiteral("Roll"), QStringLiteral("Adm. No."),
                                        QStringLiteral("Student Name"), QStringLiteral("Marks")});
    // Each content row holds three texts for a table of four columns, so nothing is typed under
    // Marks.
    documents::typeBodyRows(w, table, c.rows, 3);
    // The last cell of the table, which is in the heading row when there are no students.
    w.leaveTable(documents::CellRef{table, rows, 4}, documents::LeaveForm::DownFromCell);
    w.typeText(QStringLiteral("\r\r\r"));
    w.typeText(QStringLiteral("Name of Sub. Teacher: .................................           "
                              "Signature:......................"));
}

}  // namespace quenlo::reports
