/*
 * Writes the parts of a report card through one WordReportWriter, each function typing its block
 * at the cursor. A table block creates its table at the top level or nested in an outer one,
 * shapes it, fills its cells by 1-based row and column, and usually ends with leaveTable so that
 * the next block starts outside it. Bold, underline, alignment and font size are switched on the
 * shared writer and carry over from block to block, so the order of calls matters. Only
 * resultStatus writes nothing: it works out a verdict from the grade table.
 */
#include "reports/report_card_blocks.h"

#include "data/app_paths.h"

namespace quenlo::reports {

using namespace documents;

namespace {

// Typed as text, this ends the paragraph; two in a row leave an empty line.
const QString kMark = QStringLiteral("\r");

// An unset value becomes the null text. A caller that adds kMark still types the mark, so an unset
// address line prints as an empty line.
QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

// Lets one block serve both nested and top-level layouts: a set `outer` nests the table, an unset
// one puts it at the cursor. Empty `widths` means that the caller sets the columns afterwards, if
// at all.
TableRef addAt(WordReportWriter& w, const std::optional<TableRef>& outer, int rows, int columns,
               TableBehaviour behaviour, AutoFit fit, const QList<double>& widths = {}) {
    return outer ? w.addNestedTable(*outer, rows, columns, behaviour, fit, widths)
                 : w.addTableAtCursor(rows, columns, behaviour, fit, widths);
}

// When the cell can't be reached the text is dropped, because typing it anyway would put it
// wherever the cursor happens to stand.
void typeInto(WordReportWriter& w, TableRef t, int row, int column, const QString& value) {
    if (w.goToCell(t, row, column)) w.typeText(value);
}

// Fills from column 1, so cells[0] lands in column 1. A list shorter than the row leaves the
// remaining cells untouched.
void typeRow(WordReportWriter& w, TableRef t, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) typeInto(w, t, row, c + 1, cells[c]);
}

// Bounds "91" and "100" give "91 - 100". The stored texts are joined as they are, without being
// read as numbers.
QString range(const ScaleRowTexts& r) { return r.lower + QStringLiteral(" - ") + r.upper; }

// Bold and underline go off only after both marks are typed, so the table that follows starts
// plain.
void scaleHeading(WordReportWriter& w, const QString& heading) {
    w.setBold(true);
    w.setUnderline(true);
    w.typeText(heading + kMark + kMark);
    w.setBold(false);
    w.setUnderline(false);
}

// The column count comes from `widths`: {50, 75, 70} makes three columns. The cursor is not taken
// out of the table, so the caller must call leaveTable after filling it.
TableRef scaleTable(WordReportWriter& w, TableRef outer, int rows, const QList<double>& widths) {
    const TableRef t = w.addNestedTable(outer, rows, int(widths.size()), TableBehaviour::Word9, AutoFit::Window);
    w.shadeRow(t, ShadeForm::Shading);
    w.setColumnWidths(t, widths);
    w.alignTable(t, Alignment::Centre);
    return t;
}

}  // namespace

// The document has to be started first, since every later call sets something on it. A school
// without a name gives a null author.
void setUpCardDocument(WordReportWriter& w, const CardClass& cls, PageLayout page, double baseSize) {
    w.startDocument();
    w.setDocumentAuthor(cls.school.name.value_or(QString()));
    w.setPageLayout(page);
    w.setBaseFont(baseSize);
    w.resetParagraphSpacing();
    w.setAlignment(Alignment::Centre);
}

// Needed because blocks leave their format behind: upscaledResultLines, for one, ends left-aligned
// and bold, and the next student's card would begin that way.
void cardStartingFormat(WordReportWriter& w, double size) {
    w.setAlignment(Alignment::Centre);
    w.setLineSpacing(LineSpacing::Single);
    w.setBold(false);
    w.setUnderline(false);
    w.setFontSize(size);
}

// There is no leaveTable here: the caller fills the three cells through the returned table and
// leaves it when the page is done.
TableRef bookletSpread(WordReportWriter& w, const QList<double>& widths) {
    const TableRef t = w.addTableAtCursor(1, 3, TableBehaviour::Default, AutoFit::Window, widths);
    w.setRowHeight(t, 7);
    return t;
}

// The cells are filled in the order 1, 3, 2, so the cursor ends in the middle cell, the one the
// table is left from. The logo heights are derived from the same 70 that sets the outer columns'
// width. Bold and size 10 are not switched back here, so whatever follows must set its own format.
TableRef bookletLogoHeader(WordReportWriter& w, CellRef outerCell, const SchoolInfo& school) {
    const TableRef t = w.addNestedTable(outerCell, 1, 3, TableBehaviour::Default, AutoFit::Window,
                                        NestedAnchor::WholeCell, {70, 200, 70});
    w.selectTable(t);
    w.alignTable(t, Alignment::Centre);
    if (w.goToCell(t, 1, 1)) w.insertPicture(paths::schoolLogoFile(), logoBoxHeight(70));
    if (w.goToCell(t, 1, 3)) {
        w.typeText(QString());
        w.insertPicture(paths::schemeLogoFile(), logoBoxHeight(70));
    }
    if (w.goToCell(t, 1, 2)) {
        w.setBold(true);
        w.setFontSize(12);
        w.goToCell(t, 1, 2);
        w.typeText(text(school.name));
        w.setFontSize(10);
        w.typeText(kMark + kMark);
        w.typeText(text(school.address1) + kMark);
        w.typeText(text(school.address2) + kMark);
        w.typeText(text(school.address3));
    }
    w.leaveTable(CellRef{t, 1, 2}, LeaveForm::DownFromCell);
    return t;
}

// Filled from left to right and left from cell 3, unlike the booklet's header. The name is printed
// in capitals, and the third address line shares its paragraph with the affiliation number, so
// that number still prints when the address line is unset.
TableRef profileLogoHeader(WordReportWriter& w, const SchoolInfo& school) {
    const TableRef t = w.addTableAtCursor(1, 3, TableBehaviour::Default, AutoFit::Window, {100, 300, 100});
    w.alignTable(t, Alignment::Centre);
    if (w.goToCell(t, 1, 1)) w.insertPicture(paths::schoolLogoFile(), logoBoxHeight(100));
    if (w.goToCell(t, 1, 2)) {
        w.setBold(true);
        w.setFontSize(12);
        w.goToCell(t, 1, 2);
        w.typeText(text(school.name).toUpper() + kMark);
        w.setFontSize(10);
        w.typeText(kMark);
        w.typeText(text(school.address1) + kMark);
        w.typeText(text(school.address2) + kMark);
        w.typeText(text(school.address3) + QStringLiteral(",  Affiliation No: ") + school.affiliationNo + kMark);
        w.typeText(QStringLiteral("Email: ") + school.email + kMark);
        w.typeText(QStringLiteral("Website: ") + school.website + kMark);
    }
    if (w.goToCell(t, 1, 3)) {
        w.typeText(QStringLiteral(" "));
        w.insertPicture(paths::schemeLogoFile(), logoBoxHeight(100));
    }
    w.leaveTable(CellRef{t, 1, 3}, LeaveForm::DownFromCell);
    return t;
}

// Each table has one row more than its scale for the header, so entry i goes to row i + 2: of the
// nine points, entry 0 is in row 2 and entry 8 in row 10. The five-point table has no third column
// because its entries carry no point.
void gradeScaleTables(WordReportWriter& w, TableRef outer, const CardClass& cls) {
    w.setAlignment(Alignment::Centre);
    scaleHeading(w, QStringLiteral("9 Point Grade Scale - Scholastic Area"));
    TableRef t = scaleTable(w, outer, 10, {50, 75, 70});
    typeRow(w, t, 1, {QStringLiteral("Grade"), QStringLiteral("Marks Range"), QStringLiteral("Grade Point")});
    for (int i = 0; i < 9; ++i) {
        const ScaleRowTexts& r = cls.ninePoint[size_t(i)];
        typeRow(w, t, i + 2, {r.grade, range(r), r.point});
    }
    // The first table must be left before the second heading is typed, or the heading would land
    // in its last cell. `t` is then reused for the second table.
    w.leaveTable(CellRef{t, 10, 3}, LeaveForm::DownFromCell);
    w.typeText(kMark);

    scaleHeading(w, QStringLiteral("5 Point Grade Scale - Co Scholastic Area"));
    t = scaleTable(w, outer, 6, {50, 75});
    typeRow(w, t, 1, {QStringLiteral("Grade"), QStringLiteral("Marks Range")});
    for (int i = 0; i < 5; ++i) {
        const ScaleRowTexts& r = cls.fivePoint[size_t(i)];
        typeRow(w, t, i + 2, {r.grade, range(r)});
    }
    w.leaveTable(CellRef{t, 6, 2}, LeaveForm::DownFromCell);
    w.typeText(kMark);
}

// The weights are fixed texts, not computed from any setting, and have to agree with each other:
// each term is 10 + 10 + 30 = 50%, and FA 4 x 10 = 40% with SA 2 x 30 = 60% makes 100%.
void qualifyingGradeAndWeights(WordReportWriter& w, TableRef outer) {
    w.setBold(true);
    w.setAlignment(Alignment::Left);
    w.typeText(QStringLiteral("Minimum Qualifying Grade: D"));
    w.setBold(false);
    w.typeText(QStringLiteral(" [In all subjects under scholastics and co-scholastic domain.]"));
    w.typeText(kMark);
    w.typeText(kMark);
    w.setBold(false);
    // Size 9 is for the table alone. The block sets 10 on its way out, whatever size the caller
    // had before.
    w.setFontSize(9);
    w.setUnderline(false);
    const TableRef t = w.addNestedTable(outer, 4, 2, TableBehaviour::Word9, AutoFit::Window);
    w.setColumnWidths(t, {55, 240});
    w.alignTable(t, Alignment::Centre);
    const QStringList terms{QStringLiteral("1st Term"), QStringLiteral("2nd Term"), QStringLiteral("FA"),
                            QStringLiteral("SA")};
    const QStringList weights{QStringLiteral("FA1[10%]+FA2[10%]+SA1[30%]=50%"),
                              QStringLiteral("FA3[10%]+FA4[10%]+SA2[30%]=50%"),
                              QStringLiteral("FA1[10%]+FA2[10%]+FA3[10%]+FA4[10%]=40%"),
                              QStringLiteral("SA1[30%]+SA2[30%]=60%")};
    for (int r = 0; r < 4; ++r) typeInto(w, t, r + 1, 1, terms[r]);
    for (int r = 0; r < 4; ++r) typeInto(w, t, r + 1, 2, weights[r]);
    w.leaveTable(CellRef{t, 4, 2}, LeaveForm::DownFromCell);
    w.setFontSize(10);
    w.typeText(kMark);
}

// Row 1 is the header, so terms[0] fills row 2 and terms[1] row 3. The values are typed as stored;
// the percentage is not recomputed from attendance and meetings.
TableRef attendanceTable(WordReportWriter& w, TableRef outer, const std::array<TermAttendance, 2>& terms) {
    const TableRef t = w.addNestedTable(outer, 3, 4, TableBehaviour::Word9, AutoFit::Window, {40, 90, 90, 50});
    w.selectTable(t);
    w.alignTable(t, Alignment::Centre);
    w.shadeRow(t, ShadeForm::Shading);
    typeRow(w, t, 1,
            {QStringLiteral("Term"), QStringLiteral("Total Attendance"), QStringLiteral("Total Meetings"),
             QStringLiteral("Percent")});
    const QStringList names{QStringLiteral("1st"), QStringLiteral("2nd")};
    for (int i = 0; i < 2; ++i) {
        const TermAttendance& a = terms[size_t(i)];
        typeRow(w, t, i + 2, {names[i], a.attendance, a.meetings, a.percent});
    }
    w.leaveTable(CellRef{t, 3, 4}, LeaveForm::DownFromCell);
    return t;
}

// One subject column of 60, eleven of 23 for the scopes and one of 33 for the grade point: 13
// columns, 346 in all. Setting `outer` is what makes scholasticGradeTable nest the table.
GradeTableForm bookletGradeTableForm(TableRef outer) {
    QList<double> widths{60};
    for (int c = 2; c <= 12; ++c) widths << 23;
    widths << 33;
    return {widths,
            {QStringLiteral("Subject"), QStringLiteral("FA-1"), QStringLiteral("FA-2"), QStringLiteral("SA-1"),
             QStringLiteral("Term-1"), QStringLiteral("FA-3"), QStringLiteral("FA-4"), QStringLiteral("SA-2"),
             QStringLiteral("Term-2"), QStringLiteral("All FA"), QStringLiteral("All SA"), QStringLiteral("Overall"),
             QStringLiteral("GP")},
            QStringLiteral("Total"),
            outer};
}

GradeTableForm profileGradeTableForm() {
    QList<double> widths{75};
    // Columns 7 and 12, the headers "FA-4 /PSA" and "Overall", get 42 and the other ten 32, so the
    // table is 75 + 84 + 320 = 479 wide. Moving a header means moving its width too.
    for (int c = 2; c <= 13; ++c) widths << (c == 7 || c == 12 ? 42 : 32);
    return {widths,
            {QStringLiteral("Subject"), QStringLiteral("FA-1"), QStringLiteral("FA-2"), QStringLiteral("SA-1"),
             QStringLiteral("Term-1"), QStringLiteral("FA-3"), QStringLiteral("FA-4\r/PSA"), QStringLiteral("SA-2"),
             QStringLiteral("Term-2"), QStringLiteral("All FAs"), QStringLiteral("All SAs"), QStringLiteral("Overall"),
             QStringLiteral("G. P.")},
            QStringLiteral("Total:"),
            std::nullopt};
}

// Two rows are added for the header and the totals: five subjects make seven rows, with subjects
// in 2 to 6 and totals in 7. The 13 columns are the name, kScopeColumns grades and the point, so a
// change to kScopeColumns must also reach this number, the widths and the headers. Without
// subjects the header and totals still print.
TableRef scholasticGradeTable(WordReportWriter& w, const GradeTableForm& form, const GradeTable& grades) {
    const int rows = int(grades.subjects.size()) + 2;
    const TableRef t = addAt(w, form.outer, rows, 13, TableBehaviour::Default, AutoFit::Omitted);
    w.alignTable(t, Alignment::Centre);
    w.styleTable(t);
    if (form.oneAndHalfLines && w.selectTable(t)) w.setLineSpacing(LineSpacing::OneAndHalf);
    w.setColumnWidth(t, 1, form.widths.value(0));
    w.shadeRow(t, ShadeForm::Heading);
    // The whole table is centred before column 1 is set to the left; the other way round, the
    // centring would undo the left column.
    if (w.selectTable(t)) w.setAlignment(Alignment::Centre);
    if (w.selectColumn(t, 1)) w.setAlignment(Alignment::Left);
    w.setColumnWidths(t, form.widths);
    typeRow(w, t, 1, form.headers);
    int row = 1;
    for (const SubjectGrades& s : grades.subjects) {
        QStringList cells{s.name};
        for (const QString& g : s.scopes) cells << g;
        cells << s.point;
        typeRow(w, t, ++row, cells);
    }
    // Built in the same order as a subject's row, so each total stands under its own scope and the
    // CGPA under the grade points.
    QStringList total{form.totalLabel};
    for (const QString& g : grades.totals) total << g;
    total << grades.cgpa;
    typeRow(w, t, ++row, total);
    w.leaveTable(CellRef{t, rows, 13}, LeaveForm::DownFromCell);
    return t;
}

// The return on an empty list comes before any call on the writer, so neither cursor nor format
// changes. Otherwise the table has a header and one row for each subject, with grades[0] to
// grades[2] under Term-1, Term-2 and Overall.
void miscSubjectTable(WordReportWriter& w, const MiscTableForm& form, const QVector<MiscSubjectRow>& rows) {
    if (rows.isEmpty()) return;
    w.setAlignment(Alignment::Centre);
    const int count = int(rows.size()) + 1;
    const TableRef t = addAt(w, form.outer, count, 4, TableBehaviour::Default, AutoFit::Window);
    w.styleTable(t);
    w.setColumnWidths(t, {65, 50, 50, 50});
    w.selectTable(t);
    w.alignTable(t, Alignment::Centre);
    typeRow(w, t, 1,
            {QStringLiteral("Subjects"), QStringLiteral("Term-1"), QStringLiteral("Term-2"), QStringLiteral("Overall")});
    if (w.selectColumn(t, 1)) w.setAlignment(Alignment::Left);
    if (form.shadedHeader) w.shadeRow(t, ShadeForm::Shading);
    int row = 1;
    for (const MiscSubjectRow& r : rows) typeRow(w, t, ++row, {r.name, r.grades[0], r.grades[1], r.grades[2]});
    w.leaveTable(CellRef{t, count, 4}, LeaveForm::DownFromCell);
}

// Texts run row by row: with three columns, texts[4] goes to row 4 / 3 + 1 = 2, column 4 % 3 + 1 =
// 2. An empty text keeps its place but leaves the cell untouched. `widths` must not be empty,
// since its size is the divisor, and `rows` must be large enough for all the texts.
TableRef signatureCells(WordReportWriter& w, std::optional<TableRef> outer, const QList<double>& widths,
                        const QStringList& texts, int rows) {
    w.setAlignment(Alignment::Centre);
    const int columns = int(widths.size());
    const TableRef t = addAt(w, outer, rows, columns, TableBehaviour::Default, AutoFit::Window);
    w.setColumnWidths(t, widths);
    w.selectTable(t);
    w.alignTable(t, Alignment::Centre);
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty()) typeInto(w, t, i / columns + 1, i % columns + 1, texts[i]);
    w.leaveTable(CellRef{t, rows, columns}, LeaveForm::DownFromCell);
    return t;
}

void upscaledResultLines(WordReportWriter& w, const StudentCard& card) {
    w.setAlignment(Alignment::Left);
    w.typeText(QStringLiteral("Grade in Assessment of Speaking and Listening Skills in English (ASL): ") +
               card.bestAslGrade + kMark);
    w.typeText(QStringLiteral("*Up Scaled in ") + card.upscale.count + QStringLiteral(" Subject(s)   "));
    w.typeText(card.upscale.firstSubject + QStringLiteral("   ") + card.upscale.secondSubject + kMark);
    w.typeText(QStringLiteral("E1@ or E2@ indicates that candidate obtained less than 25% marks in SA.") + kMark);
    w.setBold(true);
    // Indexes 8, 9 and 10 are the totals that the grade table prints in columns 10, 11 and 12,
    // under All FA, All SA and Overall. The CGPA label is thus followed by the overall grade, with
    // the stored CGPA in brackets.
    const auto& t = card.grades.totals;
    w.typeText(QStringLiteral("Overall FA: ") + t[8] + QStringLiteral("     Overall SA: ") + t[9] +
               QStringLiteral("     CGPA: ") + t[10] + QStringLiteral("  [") + card.grades.cgpa +
               QStringLiteral("]") + kMark + kMark);
}

// The box is a one-cell table, so its border and shading come from the table style and the row
// shading, not from paragraph format.
void boxedHeading(WordReportWriter& w, const QString& heading, double width) {
    const TableRef t = w.addTableAtCursor(1, 1, TableBehaviour::Default, AutoFit::Window, {width});
    w.alignTable(t, Alignment::Centre);
    w.styleTable(t);
    typeInto(w, t, 1, 1, heading);
    w.shadeRow(t, ShadeForm::ShadingAndBold);
    if (w.selectColumn(t, 1)) w.setAlignment(Alignment::Centre);
    w.leaveTable(CellRef{t, 1, 1}, LeaveForm::DownFromCell);
}

// `firstRow` counts from 1: with 2, rows[0] goes to row 2 and rows[2] to row 4. The table is not
// left, so the caller can go on filling it.
void typeCells(WordReportWriter& w, TableRef table, const QVector<QStringList>& rows, int firstRow) {
    for (int i = 0; i < rows.size(); ++i) typeRow(w, table, firstRow + i, rows[i]);
}

// The failing grades are compared as whole texts, which is why the forms with "@" are listed
// separately. With no subjects the loop never runs and the result is "Qualified".
QString resultStatus(const GradeTable& grades) {
    static const QStringList failing{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E1@"),
                                     QStringLiteral("E2@")};
    bool failed = false;
    for (const SubjectGrades& s : grades.subjects) {
        // "--" stands for no marks at all: no verdict can rest on it.
        const QString& overall = s.scopes[kScopeColumns - 1];
        if (overall.trimmed().isEmpty() || overall == QLatin1String("--")) return QString();
        // A failing grade doesn't end the loop, because a later subject without a grade must still
        // withdraw the verdict: "E1" followed by "--" gives the null text, not "EIOP".
        failed = failed || failing.contains(overall);
    }
    return failed ? QStringLiteral("EIOP") : QStringLiteral("Qualified");
}

}  // namespace quenlo::reports
