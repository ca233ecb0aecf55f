#include "marks/asl_marks_printout.h"

namespace quenlo::marks {

using documents::Alignment;

const QStringList& aslPrintColumns() {
    static const QStringList columns{
        QStringLiteral("Roll"),           QStringLiteral("StudentName"),     QStringLiteral("SA1ASLSpeaking"),
        QStringLiteral("SA1ASLListening"), QStringLiteral("SA1ASLTotal"),     QStringLiteral("SA2ASLSpeaking"),
        QStringLiteral("SA2ASLListening"), QStringLiteral("SA2ASLTotal"),     QStringLiteral("BestASLMark"),
        QStringLiteral("BestASLGrade")};
    return columns;
}

void writeAslMarks(documents::WordReportWriter& w, const AslMarksContent& c) {
    w.StartDocument();
    w.SetPageLayout(documents::PageLayout::A4StandardWide);
    w.ResetParagraphSpacing();
    w.SetBaseFont(14);
    w.SetBold(true);
    w.SetAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.upperCaseName = false;
    header.addressSize = 10;
    header.titleSize = 12;
    documents::SchoolHeader(w, c.school,
                            QStringLiteral("English ASL Marks for Class: ") + c.className + QStringLiteral(" [") +
                                c.school.session.value_or(QString()) + u']',
                            header);
    w.SetBold(false);
    w.SetFontSize(9);

    const documents::TableRef table =
        w.AddTableAtCursor(int(c.rows.size()) + 1, 10, documents::TableBehaviour::Default, documents::AutoFit::Window,
                           {45, 110, 75, 75, 75, 75, 75, 75, 75, 60});
    w.StyleTable(table);
    w.AlignTable(table, Alignment::Centre);
    w.SelectColumn(table, 2);
    w.SetAlignment(Alignment::Left);
    static const QStringList headers{QStringLiteral("Roll"),
                                     QStringLiteral("Student Name"),
                                     QStringLiteral("SA-1\rSpeaking Skill\r[MM: 20]"),
                                     QStringLiteral("SA-1\rListening Skill\r[MM: 20]"),
                                     QStringLiteral("SA-1\rTotal\r[MM: 100]"),
                                     QStringLiteral("SA-2\rSpeaking Skill\r[MM: 20]"),
                                     QStringLiteral("SA-2\rListening Skill\r[MM: 20]"),
                                     QStringLiteral("SA-2\rTotal\r[MM: 100]"),
                                     QStringLiteral("SA-1/SA-2\rBest ASL\r[MM: 100]"),
                                     QStringLiteral("Best ASL\rGrade")};
    for (int k = 0; k < headers.size(); ++k) {
        w.GoToCell(table, 1, k + 1);
        w.TypeText(headers[k]);
    }
    for (int r = 0; r < c.rows.size(); ++r) {
        for (int k = 0; k < 10 && k < c.rows[r].size(); ++k) {
            w.GoToCell(table, r + 2, k + 1);
            w.TypeText(c.rows[r][k]);
        }
    }
    const documents::CellRef last{table, int(c.rows.size()) + 1, 10};
    w.LeaveTable(last, documents::LeaveForm::A1);
    w.TypeText(QStringLiteral("\r\r[Note: Total = ") + c.formula + QStringLiteral("]\r\r"));
    w.TypeText(QStringLiteral("********** End of ASL Table ***********"));
}

}  // namespace quenlo::marks
