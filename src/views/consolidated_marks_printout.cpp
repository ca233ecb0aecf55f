/*
 * Types the consolidated document through the Word writer, one block per student and a page break
 * after every second block if more follow. A block is the school header, the student line, the
 * marks table and the signatures, in that order. The writer's cursor and its current font and
 * alignment are shared by all the steps, so moving one changes where and how the next ones type.
 */
#include "views/consolidated_marks_printout.h"

#include "documents/word_report_writer.h"
#include "documents/printout_frame.h"
#include "documents/signature_row.h"

namespace quenlo::views {

using documents::Alignment;
using documents::WordReportWriter;

namespace {

// A count of zero types nothing, which is how a form leaves out the extra lines.
void typeLines(WordReportWriter& w, int count) {
    for (int i = 0; i < count; ++i) w.typeText(QStringLiteral("\r"));
}

// The two line ends passed to studentLine come first and the form's lines are added to them: a
// form with 2 leaves four in all.
void writeStudentLine(WordReportWriter& w, const ConsolidatedMarks& doc, const ConsolidatedStudent& s) {
    documents::StudentValues values;
    values.name = s.name;
    values.classSec = s.classSec;
    values.roll = s.roll;
    values.admNo = s.admNo;
    w.setAlignment(Alignment::Centre);
    documents::studentLine(w, documents::fullStudentLine(values, doc.school.session, true),
                           QStringLiteral("\r\r"), true);
    typeLines(w, doc.form.linesAfterStudentLine);
}

// The table has a header row, a row per subject and a totals row: five subjects make seven rows,
// with subject i in row i + 2 because table rows count from 1.
void writeTable(WordReportWriter& w, const ConsolidatedMarks& doc, const ConsolidatedStudent& s) {
    const int columns = int(doc.headers.size());
    const int rows = int(doc.subjects.size()) + 2;
    w.setAlignment(Alignment::Centre);
    w.setFontSize(10);
    w.setBold(false);
    const documents::TableRef table = w.addTableAtCursor(rows, columns, documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted, doc.form.widths);
    w.styleTable(table);
    auto put = [&](int row, int column, const QString& text) {
        w.goToCell(table, row, column);
        w.typeText(text);
    };
    for (int c = 0; c < columns; ++c) put(1, c + 1, doc.headers[c]);
    w.setBold(false);
    for (qsizetype i = 0; i < doc.subjects.size(); ++i) {
        put(int(i) + 2, 1, doc.subjects[i]);
        // value() returns an empty list when the student has no cells for this subject, so the row
        // keeps its name and blank marks instead of reading past the end.
        const QStringList cells = s.cells.value(i);
        for (qsizetype c = 0; c < cells.size(); ++c) put(int(i) + 2, int(c) + 2, cells[c]);
    }
    put(rows, 1, doc.form.totalLabel);
    for (qsizetype c = 0; c < s.totals.size(); ++c) put(rows, int(c) + 2, s.totals[c]);
    if (doc.form.fitToWindow) w.fitTableToWindow(table);
    // The cells were typed centred; selecting column 1 afterwards turns just the subject names and
    // the total label to the left. The cursor must then leave the table, or the signatures would
    // be typed into it.
    w.selectColumn(table, 1);
    w.setAlignment(Alignment::Left);
    w.leaveTable(table, documents::LeaveForm::NextLineFromLastCell);
}

void writeSignatures(WordReportWriter& w, const ConsolidatedMarks& doc) {
    auto signatory = [](const QString& name, const char* role) {
        return QLatin1Char('[') + name + QStringLiteral("]\r") + QString::fromLatin1(role);
    };
    // Four columns of 125 points; the empty second one keeps a gap between the class teacher and
    // the examination signature. The "\r" in each text puts the role below the bracketed name.
    documents::SignatureRowForm form{doc.form.linesBeforeSignatures,
                                 false,
                                 {{125, signatory(doc.classTeacher, "Class Teacher")},
                                  {125, QString()},
                                  {125, signatory(doc.school.examIncharge, "Exam I/C")},
                                  {125, signatory(doc.school.principal, "Principal")}}};
    documents::addSignatureRow(w, form);
    w.setAlignment(Alignment::Left);
}

// Font size, bold and alignment are set anew for each student because the table of the block
// before switched to size 10 without bold and its signatures ended left-aligned.
void writeBlock(WordReportWriter& w, const ConsolidatedMarks& doc, const ConsolidatedStudent& s) {
    w.setBaseFont(12);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle header;
    header.addressSize = 10;
    header.titleSize = 10;
    documents::schoolHeader(w, doc.school, doc.form.title, header);
    writeStudentLine(w, doc, s);
    writeTable(w, doc, s);
    writeSignatures(w, doc);
}

}  // namespace

void writeConsolidatedMarks(WordReportWriter& w, const ConsolidatedMarks& doc) {
    w.startDocument();
    w.setPageLayout(documents::PageLayout::A4Standard);
    w.resetParagraphSpacing();
    int onPage = 0;
    for (qsizetype i = 0; i < doc.students.size(); ++i) {
        writeBlock(w, doc, doc.students[i]);
        ++onPage;
        const bool last = i + 1 == doc.students.size();
        // With three students, the original marks get five lines after block 1, only a page break
        // after block 2, and five lines after block 3. The other forms type four lines after each
        // block, before the break too.
        if (onPage < 2 || doc.form.linesAfterSecondBlock) typeLines(w, doc.form.linesAfterBlock);
        if (onPage == 2) {
            // No break after the last block: a document never ends on an empty page.
            if (!last) w.pageBreak();
            onPage = 0;
        }
    }
}

}  // namespace quenlo::views
