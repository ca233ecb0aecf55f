#include "coscholastic/self_awareness_printout.h"

#include "documents/printout_frame.h"
#include "documents/word_report_writer.h"

namespace quenlo::coscholastic {
namespace {

using documents::Alignment;

void writeStudent(documents::WordReportWriter& w, const SelfAwarenessStudent& s) {
    w.SetBaseFont(14);
    w.SetBold(true);
    w.SetAlignment(Alignment::Centre);
    w.TypeText(QStringLiteral("SELF AWARENESS\r\r"));
    w.SetAlignment(Alignment::Centre);
    documents::StudentLine(w, {{QStringLiteral("Name: "), s.name}, {QStringLiteral("    Roll No: "), s.roll}});
    w.SetFontSize(12);
    w.TypeText(QStringLiteral("\r\r"));
    w.SetAlignment(Alignment::Left);
    const documents::TableRef table =
        w.AddTableAtCursor(4, 2, documents::TableBehaviour::Default, documents::AutoFit::Window, {180, 300});
    w.SelectTable(table);
    w.AlignTable(table, Alignment::Centre);
    w.StyleTable(table);
    const QString labels[4] = {QStringLiteral("Goal:"), QStringLiteral("Strength:"),
                               QStringLiteral("Interest / Hobbies:"), QStringLiteral("Responsibility / Achievement:")};
    const QString values[4] = {s.goal, s.strength, s.interest, s.responsibility};
    for (int row = 1; row <= 4; ++row) {
        w.GoToCell(table, row, 1);
        w.TypeText(labels[row - 1]);
    }
    for (int row = 1; row <= 4; ++row) {
        w.GoToCell(table, row, 2);
        w.TypeText(values[row - 1]);
    }
    w.LeaveTable(w.GoToCell(table, 4, 2), documents::LeaveForm::A1);
    w.TypeText(QStringLiteral("\r\r\r"));
    w.SetLineSpacing(documents::LineSpacing::Single);
}

}  // namespace

void writeSelfAwareness(documents::WordReportWriter& w, const QVector<SelfAwarenessStudent>& students) {
    w.StartDocument();
    w.SetPageLayout(documents::PageLayout::A4Standard);
    w.ResetParagraphSpacing();
    for (int i = 0; i < students.size(); ++i) {
        writeStudent(w, students[i]);
        const bool last = i + 1 == students.size();
        if ((i + 1) % kSelfAwarenessPerPage == 0 && !last) w.PageBreak();
    }
}

}  // namespace quenlo::coscholastic
