/*
 * Types the printed sheets into a Word document: a static table holds a design for each area and
 * way of printing, and one routine turns a design and a student's cells into a header, the blocks
 * and an ending. Data rows first become SheetStudent records in sheetStudents; writeSheetPrintout
 * then walks those records and hands each to writeSheet. Cells, blocks and table rows are numbered
 * from 1 while the lists behind them start at 0, hence the many subtractions. The writer carries
 * its cursor, font and alignment from one call to the next, so the order of the calls decides how
 * the page looks.
 */
#include "coscholastic/sheet_printout.h"

#include "coscholastic/sheet_print_texts.h"
#include "coscholastic/sheet_texts.h"
#include "data/data_control.h"
#include "data/numbers.h"
#include "documents/field_text.h"
#include "documents/printout_frame.h"
#include "documents/word_report_writer.h"

#include <array>

namespace quenlo::coscholastic {
namespace {

using documents::Alignment;

const QString kCr = QStringLiteral("\r");

QString marks(int count) { return kCr.repeated(count); }

// Gives all headings the same number of marks and no page break; a design with exceptions changes
// single entries afterwards, as lifeSkills68 does.
QVector<SheetBlockPrint> blocks(std::initializer_list<const char16_t*> headings, int marksAfter = 1) {
    QVector<SheetBlockPrint> out;
    for (const char16_t* h : headings) out.push_back({QString::fromUtf16(h), marksAfter, false});
    return out;
}

// Leaves addressSize, sheetsPerPage and onlyBlocksAboveZero at the struct's defaults (10, 1 and
// false) for the caller to change. The row texts are looked up by area, so the headings passed in
// must be that area's, in its block order.
SheetPrintDesign design(const char16_t* title, double nameSize, QVector<SheetBlockPrint> printed, AreaId area,
                        const char16_t* ending) {
    SheetPrintDesign d;
    d.title = QString::fromUtf16(title);
    d.nameSize = nameSize;
    d.blocks = std::move(printed);
    d.rowTexts = printRowTexts(area);
    d.ending = QString::fromUtf16(ending);
    return d;
}

constexpr char16_t kLifeSkillsEnd[] = u"************** End of Life Skills ****************";

SheetPrintDesign lifeSkills68() {
    SheetPrintDesign d = design(u"2A] LIFE SKILLS", 12,
                                blocks({u"[Self Awareness]", u"[Problem Solving]", u"[Decision Making]",
                                        u"[Critical Thinking]", u"[Creative Thinking]", u"[Interpersonal Relationship]",
                                        u"[Effective Communication]", u"[Empathy]", u"[Managing Emotions]",
                                        u"[Dealing with Stress]"},
                                       2),
                                AreaId::LifeSkills68, kLifeSkillsEnd);
    d.addressSize = 11;
    // The index starts at 0: blocks 1 to 4 get three marks, while blocks 5 to 10 keep the two
    // given above.
    for (int b = 0; b < 4; ++b) d.blocks[b].marksAfter = 3;
    // Indexes 2 and 6 are the third and seventh blocks, which splits the sheet into groups of 3, 4
    // and 3. The breaks go by position, so reordering the headings does not move them along.
    d.blocks[2].pageBreakAfter = d.blocks[6].pageBreakAfter = true;
    return d;
}

SheetPrintDesign workEducation(SheetRun run) {
    SheetPrintDesign d = design(u"2B] WORK EDUCATION", 12, blocks({u"[Work Education]"}, 3), AreaId::WorkEducation, u"");
    if (run == SheetRun::WholeClass) {
        // With an empty heading writeSheet types no heading line at all. As this area's ending is
        // empty too, the two marks here are what separates the first sheet on a page from the
        // second.
        d.blocks[0] = {QString(), 2, false};
        d.sheetsPerPage = 2;
    }
    return d;
}

// The ending is typed after every sheet, so the class run swaps the closing text for spacing: the
// block's own single mark and the ending's four add up to the five empty lines.
SheetPrintDesign health(SheetRun run) {
    SheetPrintDesign d = design(u"3B] HEALTH AND PHYSICAL EDUCATION", 12, blocks({u"[Health and Physical Education]"}),
                                AreaId::Health, u"******** End of Health and Physical Education ********");
    if (run == SheetRun::WholeClass) {
        // Two sheets to a page, the second five empty lines below the first table.
        d.ending = marks(4);
        d.sheetsPerPage = 2;
    }
    return d;
}

// Builds a design from scratch for the table in designs(). Only work education and health look at
// the run; the other areas give equal designs for both.
SheetPrintDesign make(AreaId area, SheetRun run) {
    switch (area) {
    case AreaId::LifeSkills68: return lifeSkills68();
    case AreaId::LifeSkills910:
        return design(u"2A] LIFE SKILLS", 14, blocks({u"[Thinking Skills]", u"[Social Skills]", u"[Emotional Skills]"}),
                      AreaId::LifeSkills910, kLifeSkillsEnd);
    case AreaId::WorkEducation: return workEducation(run);
    case AreaId::Arts:
        return design(u"2C] VISUAL AND PERFORMING ARTS", 12, blocks({u"[Visual Arts]", u"[Performing Arts]"}, 3),
                      AreaId::Arts, u"************** End of Visual and Performing Arts ****************");
    case AreaId::Attitude:
        return design(u"2D-1] ATTITUDE AND VALUE", 14,
                      blocks({u"[Attitude Towards Teachers]", u"[Attitude Towards Schoolmates]",
                              u"[Attitude Towards School Programs]"}),
                      AreaId::Attitude, u"******************************");
    case AreaId::ValueSystem: {
        QVector<SheetBlockPrint> printed;
        // These headings are taken from sheetTexts and put in brackets, so a block renamed there
        // changes on paper too; the other areas spell their headings out here.
        for (const QString& name : sheetTexts(AreaId::ValueSystem).blockNames)
            printed.push_back({u'[' + name + u']', 1, false});
        return design(u"2D-2] VALUE SYSTEM", 12, printed, AreaId::ValueSystem,
                      u"************** End of Value System ****************");
    }
    case AreaId::CoCurricular: {
        SheetPrintDesign d = design(u"3A] CO-CURRICULAR ACTIVITIES", 12,
                                    blocks({u"[Literary and Creative Skills]", u"[Scientific Skills]",
                                            u"[Information and Communication Technology]",
                                            u"[Organisational and Leadership Skills]"}),
                                    AreaId::CoCurricular,
                                    u"************** End of Co-Curricular Activities ****************");
        d.onlyBlocksAboveZero = true;
        return d;
    }
    case AreaId::Health: return health(run);
    }
    return {};
}

// Built on the first call and kept until the program ends, so the references that sheetPrintDesign
// returns stay valid. The outer index is the AreaId's numeric value, which must lie between 0 and
// 7; the inner one is 0 for one student and 1 for the whole class.
const std::array<std::array<SheetPrintDesign, 2>, 8>& designs() {
    static const std::array<std::array<SheetPrintDesign, 2>, 8> all = [] {
        std::array<std::array<SheetPrintDesign, 2>, 8> out;
        for (AreaId area : kAreas)
            out[size_t(area)] = {make(area, SheetRun::OneStudent), make(area, SheetRun::WholeClass)};
        return out;
    }();
    return all;
}

// The name line, the address lines and the student line; a school value that
// cannot be read leaves its whole line out, marks and label included.
void typeHeader(documents::WordReportWriter& w, const SheetPrintDesign& d, const documents::SchoolInfo& school,
                const SheetStudent& s) {
    w.setBaseFont(d.nameSize);
    w.setBold(true);
    w.setAlignment(Alignment::Centre);
    documents::SchoolHeaderStyle style;
    style.upperCaseName = false;
    style.addressSize = d.addressSize;
    style.titleSize = std::nullopt;
    style.joinedLines = true;
    // The title goes in empty because the area's title belongs further down, below the student
    // line, where this function types it itself.
    documents::schoolHeader(w, school, QString(), style);
    w.setAlignment(Alignment::Centre);
    w.setBold(false);
    documents::studentLine(w, {{QStringLiteral("Name: "), s.name},
                               {QStringLiteral("    Class: "), s.classSec},
                               {QStringLiteral("    Roll No: "), s.roll},
                               {QStringLiteral("    Adm. No: "), s.admNo}});
    if (school.session) w.typeText(QStringLiteral("    Session: ") + *school.session + marks(2));
    w.setBold(true);
    w.typeText(d.title);
    w.setBold(false);
    // Typed with bold already off: the first mark ends the title's paragraph, the second leaves an
    // empty line above what follows.
    w.typeText(kCr);
    w.typeText(kCr);
}

// The block's grid: the header row, then each row's text beside the cell as shown.
void indicatorTable(documents::WordReportWriter& w, const QStringList& rowTexts, const QStringList& values) {
    // The values alone decide the table's size. The header takes table row 1, so value n goes to
    // row n + 1: five values make a table of six rows.
    const int rows = int(values.size());
    const documents::TableRef t = w.addTableAtCursor(rows + 1, 2, documents::TableBehaviour::Default,
                                                     documents::AutoFit::Window, {400, 75});
    w.selectTable(t);
    w.alignTable(t, Alignment::Centre);
    w.styleTable(t);
    // Left alignment is set once for the whole first column; the cells of the second are centred
    // one by one as they are filled.
    w.selectColumn(t, 1);
    w.setAlignment(Alignment::Left);
    w.goToCell(t, 1, 1);
    w.typeText(QStringLiteral("Descriptive Indicator"));
    w.goToCell(t, 1, 2);
    w.typeText(QStringLiteral("Marks"));
    w.goToCell(t, 1, 2);
    w.setAlignment(Alignment::Centre);
    for (int n = 1; n <= rows; ++n) {
        w.goToCell(t, n + 1, 1);
        // A block with fewer texts than values gets an empty left cell here, and the value is
        // still printed.
        w.typeText(rowTexts.value(n - 1));
        w.goToCell(t, n + 1, 2);
        w.typeText(values[n - 1]);
        w.goToCell(t, n + 1, 2);
        w.setAlignment(Alignment::Centre);
    }
    // The cursor has to leave the table before the caller types its marks or the next heading, or
    // that text would land in the last cell.
    w.leaveTable(documents::CellRef{t, rows + 1, 2}, documents::LeaveForm::DownFromCell);
}

// The design's own texts win. Otherwise the database texts, one per cell of the area, are cut with
// the same start and length that writeSheet uses for the values, which keeps each text beside its
// own value.
QStringList blockRowTexts(const SheetArea& a, const SheetPrintDesign& d, const SheetContent& c, int block) {
    if (!d.rowTexts.isEmpty()) return d.rowTexts.value(block - 1);
    return c.indicatorTexts.mid(a.markCell(block, 1) - 1, a.cellsPerBlock());
}

// The design must hold an entry for each block of the area, because the loop runs to the area's
// count and indexes the design's blocks without a check.
void writeSheet(documents::WordReportWriter& w, const SheetArea& a, const SheetPrintDesign& d, const SheetContent& c,
                const SheetStudent& s) {
    typeHeader(w, d, c.school, s);
    for (int b = 1; b <= a.blocks; ++b) {
        const SheetBlockPrint& block = d.blocks[b - 1];
        // Decided before anything is typed, so heading, table, marks and page break are dropped
        // together: an average of 0 leaves no gap, one of 0.4 prints the block.
        if (d.onlyBlocksAboveZero && !(numbers::numericValue(s.cells.value(a.averageCell(b) - 1)) > 0)) continue;
        w.setAlignment(Alignment::Centre);
        if (!block.heading.isEmpty()) {
            w.setBold(true);
            w.typeText(block.heading + kCr);
            w.setBold(false);
        }
        // The slice comes out short when the student has too few cells. It is filled up with empty
        // strings because indicatorTable takes its number of rows from this list.
        QStringList values = s.cells.mid(a.markCell(b, 1) - 1, a.cellsPerBlock());
        while (values.size() < a.cellsPerBlock()) values << QString();
        indicatorTable(w, blockRowTexts(a, d, c, b), values);
        w.typeText(marks(block.marksAfter));
        // The break follows the marks, so the next heading starts at the top of the new page and
        // not below empty lines.
        if (block.pageBreakAfter) w.pageBreak();
    }
    w.typeText(d.ending);
}

}  // namespace

// Looks the column numbers up once, then reads each row through them. The four keys take places 0
// to 3 of the list and the cells follow from place 4 in the area's order, which is what makes
// cells[0] the area's cell 1.
QVector<SheetStudent> sheetStudents(const data::DataControl& rows, const SheetArea& area) {
    QList<int> columns;
    for (const char* key : {"StudentName", "ClassSec", "Roll", "AdmNo"})
        columns << rows.columnIndex(QString::fromLatin1(key));
    for (const QString& column : area.cellColumns()) columns << rows.columnIndex(column);
    QVector<SheetStudent> out;
    out.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        auto text = [&](int k) { return documents::fieldText(rows.valueAt(row, columns[k])); };
        SheetStudent s{text(0), text(1), text(2), text(3), {}};
        s.cells.reserve(area.cellCount());
        for (int k = 4; k < columns.size(); ++k) s.cells << text(k);
        out << s;
    }
    return out;
}

const SheetPrintDesign& sheetPrintDesign(AreaId area, SheetRun run) {
    return designs()[size_t(area)][run == SheetRun::WholeClass ? 1 : 0];
}

// Layout and spacing are set once, before the first sheet, and hold for the whole document. An
// empty student list gives a document that is set up but has no sheet in it.
void writeSheetPrintout(documents::WordReportWriter& w, AreaId area, SheetRun run, const SheetContent& content) {
    const SheetArea& a = sheetArea(area);
    const SheetPrintDesign& d = sheetPrintDesign(area, run);
    w.startDocument();
    w.setPageLayout(documents::PageLayout::A4Standard);
    w.resetParagraphSpacing();
    const qsizetype count = content.students.size();
    for (qsizetype i = 0; i < count; ++i) {
        w.beginStudent(int(i + 1), int(count));
        writeSheet(w, a, d, content, content.students[i]);
        const bool last = i + 1 == count;
        // With two sheets to a page and five students, breaks follow sheets 2 and 4; with four
        // students only sheet 2 gets one, as the fourth is the last.
        if (!last && (i + 1) % d.sheetsPerPage == 0) w.pageBreak();
    }
}

QString sheetPrintoutName(AreaId area, SheetRun run, const SheetContent& content) {
    // An empty student list falls back to the class name, which also keeps first() from being
    // called on an empty list.
    const QString who = run == SheetRun::WholeClass || content.students.isEmpty() ? content.className
                                                                                 : content.students.first().name;
    return printoutName(area) + QStringLiteral(" - ") + who;
}

}  // namespace quenlo::coscholastic
