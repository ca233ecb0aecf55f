/*
 * Checks the calculations of a sheet without a database, following the order in which a save uses
 * them. Marks of a block become an average and a grade, computedCells puts these into the sheet's
 * cells, and summaryOf turns stored averages and grades into FinalGrade fields. The area table
 * that says where each cell and column lies is checked as well, because the other steps find their
 * cells through it. The tests share one constant grading scale and otherwise keep no state.
 */
#include "coscholastic/sheet_summary.h"

#include "support/default_scales.h"

#include <gtest/gtest.h>

// Lives in the global namespace so that GoogleTest finds it through QString's own namespace when a
// comparison fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quenlo::coscholastic {
namespace {

const grades::FivePointScale kScale = quenlo::testing::defaultFivePointScale();

QStringList list(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

// The sum is divided by the area's number of marks, not by how many were filled in: 4 and 4 with
// two blanks give 8 / 4 = 2. Rounding to one decimal comes before grading, so 0.05 becomes 0 and
// gets "--", not E. A tie goes to the even digit: 3.25 gives 3.2 and 3.75 gives 3.8.
TEST(BlockResult, AveragesOverTheFixedDivisorWithHalvesToEven) {
    const struct {
        // May be shorter than the divisor; the marks left out count 0. A negative mark is not
        // dropped here: 5 and -2 over 10 give 0.3.
        QStringList marks;
        int divisor;
        const char *average, *grade;
    } cases[] = {
        {list({"5", "4", "3", "4", "1"}), 5, "3.4", "B"},
        {list({"1", "1", "1", "1", "2"}), 5, "1.2", "D"},
        {list({"", "", "", "", "", "", "", "", "", ""}), 10, "0", "--"},
        {list({}), 10, "0", "--"},
        {list({"5", "4", "4", "3", "5", "4", "3", "4", "5", "4"}), 10, "4.1", "A"},
        {list({"5", "5", "5", "5", "5", "5", "5", "5", "5", ""}), 10, "4.5", "A"},
        {list({"5", "5", "5", "5", "5", "5", "2.5"}), 10, "3.2", "B"},          // 3.25
        {list({"4.5", "4.5", "4.5", "4.5", "4.5", "4", "4", "4", "4", "4"}), 10, "4.2", "A"},  // 4.25
        {list({"5", "5", "5", "5", "5", "5", "5", "2.5"}), 10, "3.8", "B"},     // 3.75
        {list({"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"}), 10, "5", "A"},
        {list({"4", "4", "5", "0"}), 4, "3.2", "B"},  // 3.25
        {list({"5", "5", "5", "0"}), 4, "3.8", "B"},  // 3.75
        {list({"1", "0", "0", "0"}), 4, "0.2", "E"},  // 0.25
        {list({"4", "4", "", ""}), 4, "2", "D"},
        {list({"abc", "4x", " 3"}), 10, "0.7", "E"},  // text counts 0, a leading number counts
        {list({"5", "-2"}), 10, "0.3", "E"},
        {list({"0.5"}), 10, "0", "--"},  // 0.05 rounds to 0
    };
    for (const auto& c : cases) {
        const BlockResult r = blockResult(c.marks, c.divisor, kScale);
        // The joined marks are printed on failure because the cases have no names of their own.
        EXPECT_EQ(r.average, QString::fromLatin1(c.average)) << c.marks.join(u',').toStdString();
        EXPECT_EQ(r.grade, QString::fromLatin1(c.grade)) << c.marks.join(u',').toStdString();
    }
}

TEST(ComputedCells, FillsEveryBlocksAverageAndGradeAndKeepsTheMarks) {
    const SheetArea& ls = sheetArea(AreaId::LifeSkills68);
    QStringList cells(ls.cellCount());
    // Block 4 has its marks in cells 22 to 26, its average in 27 and its grade in 28. The marks
    // add up to 21, and 21 / 5 = 4.2, grade A.
    cells[ls.markCell(4, 1) - 1] = QStringLiteral("4");
    cells[ls.markCell(4, 2) - 1] = QStringLiteral("4");
    cells[ls.markCell(4, 3) - 1] = QStringLiteral("5");
    cells[ls.markCell(4, 4) - 1] = QStringLiteral("3");
    cells[ls.markCell(4, 5) - 1] = QStringLiteral("5");
    // An average already in the list must be overwritten, never taken as input; with no marks in
    // block 1 it becomes 0.
    cells[ls.averageCell(1) - 1] = QStringLiteral("stale");
    const QStringList out = computedCells(ls, cells, kScale);
    ASSERT_EQ(out.size(), 70);
    EXPECT_EQ(out[26], "4.2");  // cell 27
    EXPECT_EQ(out[27], "A");
    EXPECT_EQ(out[21], "4");
    EXPECT_EQ(out[ls.averageCell(1) - 1], "0");
    EXPECT_EQ(out[ls.gradeCell(10) - 1], "--");
}

// These positions decide which database columns are read and written, so a shift by one cell would
// put marks under another indicator. Both Life Skills areas start at DI1 of the same table but cut
// it differently: seven cells a block against twelve.
TEST(SheetAreas, PlaceEveryCellInItsColumnsAndBlocks) {
    const struct {
        AreaId id;
        const char *table, *first, *last;
        int cells;
        const char* summary;
    } cases[] = {
        {AreaId::LifeSkills68, "N2DI2ABC", "DI1", "DI70", 70, "LS1P LS1G LS2P LS2G LS3P LS3G LS4P LS4G LS5P LS5G LS6P LS6G LS7P LS7G LS8P LS8G LS9P LS9G LS10P LS10G"},
        {AreaId::LifeSkills910, "N2DI2ABC", "DI1", "DI36", 36, "LS1P LS1G LS2P LS2G LS3P LS3G"},
        {AreaId::WorkEducation, "N2DI2ABC", "DI71", "DI82", 12, "WE1P WE1G"},
        {AreaId::Arts, "N2DI2ABC", "DI83", "DI106", 24, "VPA1P VPA1G"},
        {AreaId::Attitude, "N3DI2D", "DI107", "DI142", 36, "AV1P AV1G AV2P AV2G AV3P AV3G"},
        {AreaId::ValueSystem, "N3DI2D", "DI143", "DI202", 60, "AV4P AV4G"},
        {AreaId::CoCurricular, "N4DI3AB", "DI203", "DI250", 48, "CSA1P CSA1G CSA2P CSA2G"},
        {AreaId::Health, "N4DI3AB", "DI251", "DI262", 12, "HPE1P HPE1G HPE2P HPE2G"},
    };
    for (const auto& c : cases) {
        const SheetArea& a = sheetArea(c.id);
        EXPECT_EQ(a.table, QString::fromLatin1(c.table)) << a.form.toStdString();
        EXPECT_EQ(a.cellCount(), c.cells) << a.form.toStdString();
        EXPECT_EQ(a.cellColumn(1), QString::fromLatin1(c.first)) << a.form.toStdString();
        EXPECT_EQ(a.cellColumn(a.cellCount()), QString::fromLatin1(c.last)) << a.form.toStdString();
        EXPECT_EQ(a.summaryColumns().join(u' '), QString::fromLatin1(c.summary)) << a.form.toStdString();
    }
    const SheetArea& values = sheetArea(AreaId::ValueSystem);
    // A block here has four marks, an average and a grade, so block 4 covers cells 19 to 24. Its
    // average is cell 23, and counting from DI143 that is DI165.
    EXPECT_EQ(values.averageCell(4), 23);
    EXPECT_EQ(values.cellColumn(values.averageCell(4)), "DI165");
    EXPECT_TRUE(values.isMarkCell(19));
    EXPECT_FALSE(values.isMarkCell(23));
    // The area ends at cell 60; a number past the end is answered with false.
    EXPECT_FALSE(values.isMarkCell(61));
    const SheetArea& ls = sheetArea(AreaId::LifeSkills68);
    // With seven cells a block, block 6 covers cells 36 to 42. Cell 41 is its sixth, the average;
    // 42 is the grade and 43 the first mark of block 7.
    EXPECT_EQ(ls.blockOf(41), 6);
    EXPECT_EQ(ls.rowOf(41), 6);
    EXPECT_TRUE(ls.isMarkCell(43));
    EXPECT_FALSE(ls.isMarkCell(42));
}

// The stored cells of one student with the given average and grade texts per block.
QStringList storedWith(const SheetArea& area, const QStringList& averages, const QStringList& gradesOf) {
    QStringList cells(area.cellCount());
    for (int b = 1; b <= area.blocks; ++b) {
        cells[area.averageCell(b) - 1] = averages.value(b - 1);
        cells[area.gradeCell(b) - 1] = gradesOf.value(b - 1);
    }
    return cells;
}

// A refusal hides any fields, so a refused case compares as the single word "refused".
QString fieldsText(const Summary& s) {
    QStringList out;
    for (const auto& f : s.fields) out << f.first + u'=' + f.second;
    return s.refused ? QStringLiteral("refused") : out.join(u' ');
}

// A rule that copies a block keeps blanks blank, while a rule that takes a mean turns them into 0
// and "--". The mean is graded anew: Arts averages 4.5 and 4 give 4.25, rounded to 4.2 and graded
// A, and the Value System cases pass no grades at all. For Co-Curricular a block counts as filled
// from 0.1 up, and a third filled block refuses the summary.
TEST(SummaryOf, EachAreaWritesItsPairsByItsRule) {
    const struct {
        AreaId id;
        QStringList averages, grades;
        const char* expected;
    } cases[] = {
        {AreaId::LifeSkills910, list({"3.4", "0", ""}), list({"B", "--", ""}),
         "LS1P=3.4 LS1G=B LS2P=0 LS2G=-- LS3P= LS3G="},
        {AreaId::WorkEducation, list({""}), list({""}), "WE1P= WE1G="},  // never saved: the empty cells
        {AreaId::Arts, list({"4.5", "0"}), list({"A", "--"}), "VPA1P=2.2 VPA1G=C"},  // 2.25
        {AreaId::Arts, list({"4.5", "4"}), list({"A", "B"}), "VPA1P=4.2 VPA1G=A"},   // 4.25
        {AreaId::Arts, list({"", ""}), list({"", ""}), "VPA1P=0 VPA1G=--"},
        {AreaId::Attitude, list({"3.2", "5", "0"}), list({"B", "A", "--"}),
         "AV1P=3.2 AV1G=B AV2P=5 AV2G=A AV3P=0 AV3G=--"},
        {AreaId::ValueSystem, list({"3.2", "3.2", "3.2", "3.2", "3.2", "3.2", "3.2", "3.2", "3.2", "3.2"}), {},
         "AV4P=3.2 AV4G=B"},
        {AreaId::ValueSystem, list({"", "", "", "4"}), {}, "AV4P=0.4 AV4G=E"},
        {AreaId::ValueSystem, list({}), {}, "AV4P=0 AV4G=--"},
        {AreaId::CoCurricular, list({"0", "4", "0", "0"}), list({"--", "B", "--", "--"}),
         "CSA1P=4 CSA1G=B CSA2P= CSA2G="},
        {AreaId::CoCurricular, list({"2", "0", "3", "0"}), list({"D", "--", "C", "--"}),
         "CSA1P=2 CSA1G=D CSA2P=3 CSA2G=C"},
        {AreaId::CoCurricular, list({"0", "0", "0.1", "1"}), list({"--", "--", "E", "E"}),
         "CSA1P=0.1 CSA1G=E CSA2P=1 CSA2G=E"},
        {AreaId::CoCurricular, list({"0", "0", "0", "0"}), list({"--", "--", "--", "--"}),
         "CSA1P= CSA1G= CSA2P= CSA2G="},
        {AreaId::CoCurricular, list({"1", "2", "3", "0"}), list({"E", "D", "C", "--"}), "refused"},
        {AreaId::CoCurricular, list({"1", "2", "3", "4"}), list({"E", "D", "C", "B"}), "refused"},
        {AreaId::Health, list({"3.2"}), list({"B"}), "HPE1P=3.2 HPE1G=B HPE2P=3.2 HPE2G=B"},
    };
    for (const auto& c : cases) {
        const SheetArea& a = sheetArea(c.id);
        EXPECT_EQ(fieldsText(summaryOf(a, storedWith(a, c.averages, c.grades), kScale)), QString::fromLatin1(c.expected))
            << a.form.toStdString() << " " << c.averages.join(u',').toStdString();
    }
}

}  // namespace
}  // namespace quenlo::coscholastic
