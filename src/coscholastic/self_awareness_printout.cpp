/*
 * Writes one titled block with a four-row table per student through a WordReportWriter. The writer
 * keeps a cursor and current formatting between calls, so the order of the calls is the order of
 * the document, and each student's block sets font, weight and alignment afresh.
 */
#include "coscholastic/self_awareness_printout.h"

#include "documents/printout_frame.h"
#include "documents/word_report_writer.h"

namespace quenlo::coscholastic {
namespace {

using documents::Alignment;

void writeStudent(documents::WordReportWriter& w, const SelfAwarenessStudent& s) {
    w.setBaseFont(14);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    w.typeText(QStringLiteral("SELF AWARENESS\r\r"));
    w.setAlignment(Alignment::Centre);
    documents::studentLine(w, {{QStringLiteral("Name: "), s.name}, {QStringLiteral("    Roll No: "), s.roll}});
    w.setFontSize(12);
    w.typeText(QStringLiteral("\r\r"));
    w.setAlignment(Alignment::Left);
    const documents::TableRef table =
        w.addTableAtCursor(4, 2, documents::TableBehaviour::Default, documents::AutoFit::Window, {180, 300});
    w.selectTable(table);
    w.alignTable(table, Alignment::Centre);
    w.styleTable(table);
    const QString labels[4] = {QStringLiteral("Goal:"), QStringLiteral("Strength:"),
                               QStringLiteral("Interest / Hobbies:"), QStringLiteral("Responsibility / Achievement:")};
    // Same order as the labels above: row n pairs labels[n - 1] with values[n - 1].
    const QString values[4] = {s.goal, s.strength, s.interest, s.responsibility};
    for (int row = 1; row <= 4; ++row) {
        w.goToCell(table, row, 1);
        w.typeText(labels[row - 1]);
    }
    for (int row = 1; row <= 4; ++row) {
        w.goToCell(table, row, 2);
        w.typeText(values[row - 1]);
    }
    // The cursor leaves from the last cell, so the blank lines and the next student land below the
    // table.
    w.leaveTable(w.goToCell(table, 4, 2), documents::LeaveForm::DownFromCell);
    w.typeText(QStringLiteral("\r\r\r"));
    w.setLineSpacing(documents::LineSpacing::Single);
}

}  // namespace

void writeSelfAwareness(documents::WordReportWriter& w, const QVector<SelfAwarenessStudent>& students) {
    w.startDocument();
    w.setPageLayout(documents::PageLayout::A4Standard);
    w.resetParagraphSpacing();
    // An empty list still gets the document set up, with no student in it.
    for (int i = 0; i < students.size(); ++i) {
        w.beginStudent(i + 1, int(students.size()));
        writeStudent(w, students[i]);
        const bool last = i + 1 == students.size();
        // Seven students give breaks after the third and the sixth; six give one, after the third.
        if ((i + 1) % kSelfAwarenessPerPage == 0 && !last) w.pageBreak();
    }
}

}  // namespace quenlo::coscholastic
