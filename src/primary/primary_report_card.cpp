// The report card of a primary student: page 1 (school, profile with photo,
// sections A] to C]) and page 2 (sections D] to H], legend, signatures).
#include "data/app_paths.h"
#include "primary/primary_documents.h"
#include "primary/primary_sections.h"

namespace quenlo::primary {
namespace {

using documents::Alignment;
using documents::AutoFit;
using documents::CellRef;
using documents::StudentValues;
using documents::TableBehaviour;
using documents::TableRef;
using documents::WordReportWriter;
using schema::PrimaryArea;

// Drawn in array order by page1. The section letters are plain text inside the titles, so adding
// or moving a section means relettering here, in kPage2Sections and in the H] title that
// remarksTable types.
const CardSection kPage1Sections[] = {{PrimaryArea::English, "A] ENGLISH", 2},
                                      {PrimaryArea::Hindi, "B] HINDI / MOTHER TONGUE", 2},
                                      {PrimaryArea::HealthAttendance, "C] HEALTH / ATTENDANCE", 1}};
// D] needs no lead-in because page2 has just typed two paragraph marks after the student's name
// line; each later section types one mark to stand apart from the table above it.
const CardSection kPage2Sections[] = {{PrimaryArea::Mathematics, "D] MATHEMATICS", 0},
                                      {PrimaryArea::EvsComputer, "E] ENVIRONMENTAL SCIENCE / COMPUTER", 1},
                                      {PrimaryArea::Cca, "F] CO-CURRICULAR ACTIVITIES", 1},
                                      {PrimaryArea::Personality, "G] PERSONALITY DEVELOPMENT", 1}};

// A missing value types nothing, not even its paragraph mark, so an absent address line leaves no
// gap. A value that is present but empty still takes up a line.
void typeLine(WordReportWriter& w, const std::optional<QString>& value, const QString& before = {}) {
    if (value) w.typeText(before + *value + u'\r');
}

// School logo | name, address, e-mail and website | scheme logo.
void logoHeader(WordReportWriter& w, const documents::SchoolInfo& school) {
    // The widths of columns 1 and 3, 100 and 80, are given again to logoBoxHeight for the two
    // pictures, so change them in both places.
    const TableRef t = w.addTableAtCursor(1, 3, TableBehaviour::Default, AutoFit::Window, {100, 300, 80});
    w.alignTable(t, Alignment::Centre);
    if (w.goToCell(t, 1, 1)) w.insertPicture(paths::schoolLogoFile(), documents::logoBoxHeight(100));
    if (w.goToCell(t, 1, 2)) {
        w.setBold(true);
        w.setFontSize(12);
        w.goToCell(t, 1, 2);
        typeLine(w, school.name ? std::optional(school.name->toUpper()) : std::nullopt);
        w.setFontSize(10);
        w.typeText(QStringLiteral("\r"));
        typeLine(w, school.address1);
        typeLine(w, school.address2);
        typeLine(w, school.address3);
        w.typeText(QStringLiteral("Email: ") + school.email + u'\r');
        w.typeText(QStringLiteral("Website: ") + school.website + u'\r');
    }
    if (w.goToCell(t, 1, 3)) {
        w.typeText(QStringLiteral(" "));
        w.insertPicture(paths::schemeLogoFile(), documents::logoBoxHeight(80));
    }
    // The cursor must be out of the table before titleLine types, or the session line would land
    // inside the scheme logo's cell.
    w.leaveTable(CellRef{t, 1, 3});
}

// The session line takes the alignment in force at the cursor, since left is set only after it has
// been typed. Without a session no text is typed, but size, alignment and bold are still set for
// what follows.
void titleLine(WordReportWriter& w, const std::optional<QString>& session) {
    w.setFontSize(9);
    w.setBold(true);
    if (session) w.typeText(QStringLiteral("ACHIEVEMENT RECORD : ") + *session + QStringLiteral("\r\r"));
    w.setAlignment(Alignment::Left);
    w.setBold(false);
}

// Relies on the cursor standing in the left cell of profileBlock's outer table, which is what
// nests this table. It does not leave its own table; profileBlock moves on by addressing the outer
// one.
void profileTable(WordReportWriter& w, const StudentValues& s) {
    const TableRef t = w.addTableAtCursor(12, 2, TableBehaviour::Default, AutoFit::Window, {100, 200});
    // Row 1 is typed separately because the name is bold and in capitals. Row 2 gets no text and
    // stays as a gap. The numbers are table rows counted from 1 and must stay within the 12
    // requested above. The Mrs. and Mr. prefixes are typed even when the name is empty.
    const std::pair<int, std::pair<const char*, QString>> rows[] = {
        {3, {"Class:", s.classSec}},
        {4, {"Admission No:", s.admNo}},
        {5, {"Roll No:", s.roll}},
        {6, {"Gender:", s.sex}},
        {7, {"House:", s.house}},
        {8, {"Date of Birth:", s.dob}},
        {9, {"Mother's Name:", QStringLiteral("Mrs. ") + s.motherName}},
        {10, {"Father's Name:", QStringLiteral("Mr. ") + s.fatherName}},
        {11, {"Address:", s.address}},
        {12, {"Mobile:", s.mobile}},
    };
    if (w.goToCell(t, 1, 1)) w.typeText(QStringLiteral("Name:"));
    if (w.goToCell(t, 1, 2)) {
        w.setBold(true);
        w.goToCell(t, 1, 2);
        w.typeText(s.name.toUpper());
    }
    for (const auto& [row, cell] : rows) {
        if (w.goToCell(t, row, 1)) w.typeText(QString::fromLatin1(cell.first));
        if (w.goToCell(t, row, 2)) w.typeText(cell.second);
    }
}

// The details table nested in the left cell, the photo in the right.
void profileBlock(WordReportWriter& w, const StudentValues& s) {
    const TableRef outer = w.addTableAtCursor(1, 2, TableBehaviour::Default, AutoFit::Window, {375, 125});
    w.alignTable(outer, Alignment::Centre);
    profileTable(w, s);
    if (w.goToCell(outer, 1, 2)) {
        w.setAlignment(Alignment::Centre);
        w.setFontSize(8);
        // The photo is looked up by admissionNumber, a separate field from the admNo that
        // profileTable prints. The 125 repeats the width of the outer table's second column.
        documents::studentPhoto(w, s.admissionNumber, documents::photoBoxHeight(125));
    }
    w.leaveTable(CellRef{outer, 1, 2});
}

// Each step types where the one before left the cursor, so the calls stand in print order. The
// page number is literal text and therefore 01 for every student.
void page1(WordReportWriter& w, const PrimaryDocumentContent& c, const PrimaryStudent& s) {
    logoHeader(w, c.school);
    titleLine(w, c.school.session);
    profileBlock(w, s.profile);
    for (const CardSection& section : kPage1Sections) drawCardSection(w, section, s.evaluations);
    w.typeText(QStringLiteral("\r"));
    w.setAlignment(Alignment::Centre);
    w.typeText(QStringLiteral("[Page: 01]\r"));
}

void remarksTable(WordReportWriter& w, const PrimaryStudent& s) {
    w.setBold(true);
    w.typeText(QStringLiteral("H] SPECIFIC PARTICIPATION AND REMARKS\r\r"));
    w.setBold(false);
    // Four rows are the heading and one for each of the three evaluations. The 4 is repeated in
    // the leaveTable call, and both must grow with kEvaluations.
    const TableRef t = w.addTableAtCursor(4, 3, TableBehaviour::Default, AutoFit::Window, {75, 200, 200});
    w.alignTable(t, Alignment::Centre);
    w.styleTable(t);
    w.selectRow(t, 1);
    w.setBold(true);
    w.selectRow(t, 1);
    w.setAlignment(Alignment::Centre);
    auto cell = [&](int row, int column, const QString& text) {
        if (w.goToCell(t, row, column)) w.typeText(text);
    };
    cell(1, 1, QString());
    cell(1, 2, QStringLiteral("Specific Participation"));
    cell(1, 3, QStringLiteral("General Remarks"));
    // Evaluation e is stored at index e - 1 and printed in row e + 1, below the heading:
    // evaluation 3 reads evaluations[2] and fills row 4.
    for (int e = 1; e <= kEvaluations; ++e) {
        const EvaluationRow& row = s.evaluations[size_t(e - 1)];
        cell(e + 1, 1, QStringLiteral("Evaluation-%1").arg(e));
        cell(e + 1, 2, row.value(schema::primaryParticipationColumn()));
        cell(e + 1, 3, row.value(schema::primaryRemarksColumn()));
    }
    w.leaveTable(CellRef{t, 4, 3});
    w.typeText(QStringLiteral("\r"));
}

// Starts with its own page break, so page1 must not end with one. The name line is repeated so
// that this sheet can be matched to its student without page 1.
void page2(WordReportWriter& w, const PrimaryDocumentContent& c, const PrimaryStudent& s) {
    const StudentValues& p = s.profile;
    w.pageBreak();
    w.setBold(true);
    w.typeText(QStringLiteral("Name: ") + p.name + QStringLiteral("        Class: ") + p.classSec);
    w.typeText(QStringLiteral("         Roll: ") + p.roll + QStringLiteral("        Adm. No: ") + p.admNo +
               QStringLiteral("\r\r"));
    // page1 ends centred for its page number, so left alignment has to be restored before the
    // sections are drawn.
    w.setAlignment(Alignment::Left);
    for (const CardSection& section : kPage2Sections) drawCardSection(w, section, s.evaluations);
    w.typeText(QStringLiteral("\r"));
    remarksTable(w, s);
    gradeLegend(w, c.legend, QString());
    w.setBold(true);
    w.typeText(QStringLiteral("\r\r\r\r\r"));
    w.setBold(false);
    primarySignatures(w, c.classTeacher, c.school.principal);
    w.typeText(QStringLiteral("\r\r"));
    w.setAlignment(Alignment::Centre);
    w.typeText(QStringLiteral("[Page: 02]"));
}

}  // namespace

// Author, layout, base font and spacing are set once for the whole document, before any student is
// written. An empty student list still starts a document, but no page content is typed.
void writeReportCards(WordReportWriter& w, const PrimaryDocumentContent& c) {
    w.startDocument();
    w.setDocumentAuthor(c.school.name.value_or(QString()));
    w.setPageLayout(documents::PageLayout::A4Report);
    w.setBaseFont(11);
    w.resetParagraphSpacing();
    for (int i = 0; i < c.students.size(); ++i) {
        w.beginStudent(i + 1, int(c.students.size()));
        // The break comes before every student but the first, which avoids an empty page at either
        // end. With page2's own break, two students give four pages.
        if (i > 0) w.pageBreak();
        // Every student starts from the formatting the first starts from.
        w.setAlignment(Alignment::Centre);
        w.setBold(false);
        w.setFontSize(11);
        page1(w, c, c.students[i]);
        page2(w, c, c.students[i]);
    }
}

}  // namespace quenlo::primary
