/*
 * Holds the fixed description of the eight sheets and the arithmetic that turns a cell number into
 * its block, row and column name. Cells count from 1 and run down one block before the next
 * begins. The summary functions do the same for the FinalGrade pairs, whose number depends on the
 * area's rule.
 */
#include "coscholastic/sheet_area.h"

#include "data/school_schema.h"

namespace quenlo::coscholastic {
namespace {

using classes::ClassBound;

// The braces fill SheetArea by position, so its members and this list must keep the same order.
SheetArea area(AreaId id, const char* form, const char16_t* caption, const char16_t* title, const char* table,
               int firstColumn, int blocks, int marks, ClassBound classes, const char* summary, int firstPair,
               SummaryRule rule, bool refusesEmptyClass = false) {
    return {id,
            QString::fromLatin1(form),
            QString::fromUtf16(caption),
            QString::fromUtf16(title),
            QString::fromLatin1(table),
            firstColumn,
            blocks,
            marks,
            classes,
            QString::fromLatin1(summary),
            firstPair,
            rule,
            refusesEmptyClass};
}

const std::array<SheetArea, 8>& areas() {
    namespace t = schema::table;
    // Entries stand in the order of AreaId, which sheetArea uses as index. A sheet takes blocks *
    // (marks + 2) columns: Attitude has 3 * 12 = 36, from 107 to 142, and ValueSystem goes on at
    // 143. The two life skills sheets both start at column 1 of the same table and differ in their
    // classes, so raising a block or mark count can run into a neighbour's columns.
    static const std::array<SheetArea, 8> all{
        area(AreaId::LifeSkills68, "Form29", u"Life Skills", u"2A : Life Skills [Class: 6-8]", t::kSheet1, 1, 10, 5,
             ClassBound::SixToEight, "LS", 1, SummaryRule::EachBlock, true),
        area(AreaId::LifeSkills910, "Form6", u"Life Skills [Class: 9-10]", u"2A : Life Skills [Class: 9-10]",
             t::kSheet1, 1, 3, 10, ClassBound::Above8, "LS", 1, SummaryRule::EachBlock, true),
        area(AreaId::WorkEducation, "Form30", u"2B - Work Education", u"2B : Work Education", t::kSheet1, 71, 1, 10,
             ClassBound::Above5, "WE", 1, SummaryRule::EachBlock),
        area(AreaId::Arts, "Form31", u"2C - Visual and Performing Arts", u"2C : Visual and Performing Arts",
             t::kSheet1, 83, 2, 10, ClassBound::Above5, "VPA", 1, SummaryRule::MeanOfBlocks),
        area(AreaId::Attitude, "Form32", u"2D - [1] Attitude", u"2D(1) : Attitude and Values", t::kSheet2, 107, 3, 10,
             ClassBound::Above5, "AV", 1, SummaryRule::EachBlock),
        area(AreaId::ValueSystem, "Form33", u"2D - [2] Value System", u"2D(2) : Attitude and Values", t::kSheet2, 143,
             10, 4, ClassBound::Above5, "AV", 4, SummaryRule::MeanOfBlocks),
        area(AreaId::CoCurricular, "Form34", u"3A - Co-Curricular Activities", u"3A : Co-Curricular Activities",
             t::kSheet3, 203, 4, 10, ClassBound::Above5, "CSA", 1, SummaryRule::FirstTwoFilled),
        area(AreaId::Health, "Form35", u"3B - Health and Physical Education", u"3B : Health & Physical Education",
             t::kSheet3, 251, 1, 10, ClassBound::Above5, "HPE", 1, SummaryRule::OneBlockTwice),
    };
    return all;
}

}  // namespace

const SheetArea& sheetArea(AreaId id) { return areas()[size_t(id)]; }

// Cell 1 of Attitude is indicator 107 and cell 36 is 142; the range is the caller's to keep.
QString SheetArea::cellColumn(int cell) const { return schema::indicatorColumn(firstColumn + cell - 1); }

QStringList SheetArea::cellColumns() const {
    QStringList out;
    for (int cell = 1; cell <= cellCount(); ++cell) out << cellColumn(cell);
    return out;
}

// With five marks a block has seven cells: cell 7 gives 6 / 7 + 1 = 1 and cell 8 gives 7 / 7 + 1 =
// 2.
int SheetArea::blockOf(int cell) const {
    if (cell < 1 || cell > cellCount()) return 0;
    return (cell - 1) / cellsPerBlock() + 1;
}

// In the same sheet cell 7 is row 7, the grade, and cell 8 is row 1 of the second block.
int SheetArea::rowOf(int cell) const {
    if (blockOf(cell) == 0) return 0;
    return (cell - 1) % cellsPerBlock() + 1;
}

// Cells outside the grid have row 0 and so fail the test, as do the average and grade rows.
bool SheetArea::isMarkCell(int cell) const {
    const int row = rowOf(cell);
    return row >= 1 && row <= marksPerBlock;
}

int SheetArea::pairCount() const {
    switch (rule) {
        case SummaryRule::EachBlock: return blocks;
        case SummaryRule::MeanOfBlocks: return 1;
        case SummaryRule::FirstTwoFilled:
        case SummaryRule::OneBlockTwice: return 2;
    }
    return 0;
}

// ValueSystem has firstPair 4, so its pair 1 becomes number 4, behind the three that Attitude uses
// under the same "AV".
QString SheetArea::pointsColumn(int pair) const {
    return schema::coScholasticPointsColumn(summaryArea, firstPair + pair - 1);
}

QString SheetArea::gradeColumn(int pair) const {
    return schema::coScholasticGradeColumn(summaryArea, firstPair + pair - 1);
}

// Points and grade alternate, pair by pair; LifeSkills68 yields 20 names, from its ten blocks.
QStringList SheetArea::summaryColumns() const {
    QStringList out;
    for (int pair = 1; pair <= pairCount(); ++pair) out << pointsColumn(pair) << gradeColumn(pair);
    return out;
}

}  // namespace quenlo::coscholastic
