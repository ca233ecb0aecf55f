// The grade slip of one evaluation: a page for each student with the seven
// sections in the two cells of a layout table.
#include "primary/primary_documents.h"
#include "primary/primary_sections.h"

namespace quenlo::primary {
namespace {

using documents::Alignment;
using documents::AutoFit;
using documents::CellRef;
using documents::TableBehaviour;
using documents::TableRef;
using documents::WordReportWriter;
using schema::PrimaryArea;

// The slip's letters are its own, not the card's.
const SlipSection kLeftSections[] = {
    {PrimaryArea::English, "A] ENGLISH", "Grade", 3},
    {PrimaryArea::Hindi, "B] HINDI / MOTHER TONGUE", "Grade", 3},
    {PrimaryArea::EvsComputer, "C] ENVIRONMENTAL SCIENCE / COMPUTER", "Grade", 1}};
// The array's order is the order on the page. The letters are part of the titles and carry on from
// C] in the left cell, so adding or moving a section means relettering both arrays by hand.
const SlipSection kRightSections[] = {
    {PrimaryArea::Mathematics, "D] MATHEMATICS", "Grade", 3},
    {PrimaryArea::Cca, "E] CO-CURRICULAR ACTIVITIES", "Grade", 3},
    {PrimaryArea::Personality, "F] PERSONALITY DEVELOPMENT", "Grade", 3},
    {PrimaryArea::HealthAttendance, "G] HEALTH / ATTENDANCE", "Value", 1}};

// Each part that the school's row lacks is left out together with its line ends, so the lines
// below move up. Bold is still on at the end, and slipStudentLine turns it off.
void slipHeader(WordReportWriter& w, const documents::SchoolInfo& school, int evaluation) {
    w.setFontSize(14);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    if (school.name) w.typeText(*school.name + u'\r');
    w.setBold(false);
    w.setFontSize(9);
    if (school.address1 && school.address2 && school.address3)
        w.typeText(*school.address1 + QStringLiteral(", ") + *school.address2 + QStringLiteral(", ") +
                   *school.address3 + QStringLiteral("\r\r"));
    w.setFontSize(12);
    w.setBold(true);
    if (school.session)
        w.typeText(QStringLiteral("ACHIEVEMENT RECORD : EVALUATION - %1 [").arg(evaluation) + *school.session +
                   QStringLiteral("]\r\r"));
}

// Sets its own bold, alignment and size first, so it does not depend on which header parts were
// typed. Only the name is bold, and it is put in capitals.
void slipStudentLine(WordReportWriter& w, const documents::StudentValues& s) {
    w.setBold(false);
    w.setAlignment(Alignment::Centre);
    w.setFontSize(10);
    w.typeText(QStringLiteral("Name: "));
    w.setBold(true);
    w.typeText(s.name.toUpper());
    w.setBold(false);
    w.typeText(QStringLiteral("      Class: ") + s.classSec);
    w.typeText(QStringLiteral("      Roll No: ") + s.roll);
    w.typeText(QStringLiteral("      Admission No: ") + s.admNo + QStringLiteral("\r\r"));
}

// A] to C] in the left cell, D] to G] in the right; the cursor ends below the table.
void sectionsTable(WordReportWriter& w, const EvaluationRow& row) {
    const TableRef outer = w.addTableAtCursor(1, 2, TableBehaviour::Default, AutoFit::Window, {250, 250});
    w.styleTable(outer);
    w.alignTable(outer, Alignment::Centre);
    // No cell is chosen first: these sections start where addTableAtCursor leaves the cursor. The
    // right cell has to be entered explicitly below.
    for (const SlipSection& s : kLeftSections) drawSlipSection(w, s, row);
    if (w.goToCell(outer, 1, 2)) {
        w.typeText(QString());
        w.setAlignment(Alignment::Left);
    }
    for (const SlipSection& s : kRightSections) drawSlipSection(w, s, row);
    // The table is left from its right cell, where the last section was drawn, before the line end
    // is typed, so that this lands below the table and not in the cell.
    w.leaveTable(CellRef{outer, 1, 2}, documents::LeaveForm::DownFromCell, 3);
    w.typeText(QStringLiteral("\r"));
}

// `evaluation` must be the number the students were picked for by slipStudents. That call fills
// only this slot, so evaluation 2 reads evaluations[1], and another number would find a default
// row with no values.
void slipPage(WordReportWriter& w, const PrimaryDocumentContent& c, const PrimaryStudent& s, int evaluation) {
    const EvaluationRow& row = s.evaluations[size_t(evaluation - 1)];
    slipHeader(w, c.school, evaluation);
    slipStudentLine(w, s.profile);
    // Undoes the centring and size 10 left by slipStudentLine before the layout table is added.
    w.setAlignment(Alignment::Left);
    w.setFontSize(9);
    sectionsTable(w, row);
    // A remark that is Null or missing reads as empty, so its label is still printed and the page
    // keeps its shape.
    w.typeText(QStringLiteral("Specific Participation: ") + row.value(schema::primaryParticipationColumn()) +
               QStringLiteral("\r\r"));
    w.typeText(QStringLiteral("General Remarks: ") + row.value(schema::primaryRemarksColumn()) +
               QStringLiteral("\r\r"));
    // The three line ends close the legend line and leave room above the signatures, whose table
    // is added at the cursor.
    gradeLegend(w, c.legend, QStringLiteral("\r\r\r"));
    primarySignatures(w, c.classTeacher, c.school.principal);
    w.typeText(QStringLiteral("\r"));
}

}  // namespace

// Settings for the whole document come first, then one slipPage for each student in the order
// given. With no students the document is started and laid out but gets no pages.
void writeGradeSlips(WordReportWriter& w, const PrimaryDocumentContent& c, int evaluation) {
    w.startDocument();
    w.setDocumentAuthor(c.school.name.value_or(QString()));
    w.setPageLayout(documents::PageLayout::A4Report);
    w.setBaseFont(11);
    w.resetParagraphSpacing();
    w.setAlignment(Alignment::Centre);
    for (int i = 0; i < c.students.size(); ++i) {
        // Counts from 1 for the writer: of 30 students the first is announced as 1 of 30. A list
        // of three gets two page breaks, before the second and the third.
        w.beginStudent(i + 1, int(c.students.size()));
        // The last page ends the document: no empty page follows it.
        if (i > 0) w.pageBreak();
        slipPage(w, c, c.students[i], evaluation);
    }
}

}  // namespace quenlo::primary
