/*
 * Runs saveSheet against a test database and reads the tables back to see what was and was not
 * written. A test adds students, may plant cells with direct SQL, then passes one student's cells
 * to save. The cells go to the area's own table and the summary goes to FinalGrade, so both are
 * checked, along with the outcome and reason returned. The shared db holds the state between
 * calls, so a later save in a test meets what earlier ones left behind.
 */
#include "coscholastic/sheet_save.h"

#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/sheet_summary.h"
#include "data/student_table_set.h"
#include "support/default_scales.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the global namespace
// beside QString. Without it a failed comparison would not print the text readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quenlo::coscholastic {
namespace {

using Outcome = SaveResult::Outcome;

class SheetSaveTest : public ::testing::Test {
protected:
    // The ASSERT macros return from this helper, not from the calling test; a failed add is
    // reported, but the test runs on.
    void addStudent(const char* name, const char* cls, int admNo, int roll) {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        ASSERT_EQ(set.add(QString::fromLatin1(name), QString::fromLatin1(cls), QString::number(admNo),
                          QString::number(roll)),
                  data::AddOutcome::Added);
    }
    // Editing a student never tests the roll, so two students of a class can share one.
    void giveRoll(int admNo, int roll) {
        for (const QString& t : data::studentTables())
            ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET Roll = ? WHERE AdmNo = ?").arg(data::quoteIdentifier(t)),
                                     {roll, admNo}));
    }
    // A missing row or a failed query gives "<no row>", while a NULL or empty value gives "". A
    // check against "" therefore also proves that the row exists.
    QString stored(const QString& table, int admNo, const QString& column) {
        const auto r = db.db().select(QStringLiteral("SELECT %1 FROM %2 WHERE AdmNo = ?")
                                          .arg(data::quoteIdentifier(column), data::quoteIdentifier(table)),
                                      {admNo});
        return r && !r->isEmpty() ? r->first().value(0).toString() : QStringLiteral("<no row>");
    }
    QString finalGrade(int admNo, const char* column) {
        return stored(QStringLiteral("FinalGrade"), admNo, QString::fromLatin1(column));
    }
    // Plants a stored value directly, without any averaging, so a test can make marks and averages
    // disagree. Cells count from 1.
    void setCell(const SheetArea& a, int admNo, int cell, const char* text) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(data::quoteIdentifier(a.table), data::quoteIdentifier(a.cellColumn(cell))),
                                 {QString::fromLatin1(text), admNo}));
    }
    SaveResult save(AreaId id, const char* cls, int admNo, const QStringList& cells) {
        return saveSheet(db.db(), {&sheetArea(id), QString::fromLatin1(cls), admNo, cells, scale});
    }
    // Marks of the listed blocks, every mark of a block the same.
    static QStringList marksIn(const SheetArea& a, std::initializer_list<std::pair<int, const char*>> blocks) {
        // The list is indexed from 0 and cell numbers start at 1, hence the - 1. Average and grade
        // cells stay blank, as do blocks not listed, so saveSheet has to fill them in.
        QStringList cells(a.cellCount());
        for (const auto& [b, mark] : blocks)
            for (int r = 1; r <= a.marksPerBlock; ++r) cells[a.markCell(b, r) - 1] = QString::fromLatin1(mark);
        return cells;
    }

    quenlo::testing::TestDatabase db;
    grades::FivePointScale scale = quenlo::testing::defaultFivePointScale();
};

TEST_F(SheetSaveTest, WritesTheStudentsCellsAndEveryStudentsSummaryFromTheirOwnStoredCells) {
    addStudent("Asha", "9-A", 101, 1);
    addStudent("Bela", "9-A", 102, 2);
    addStudent("Chand", "9-A", 103, 3);
    addStudent("Dev", "7-A", 104, 1);
    const SheetArea& ls = sheetArea(AreaId::LifeSkills910);
    setCell(ls, 103, 11, "2.5");  // Chand's last Save
    setCell(ls, 103, 12, "C");
    // Recomputing would give 5 / 10 = 0.5, so the 2.5 expected for Chand below shows that the
    // stored average was used.
    setCell(ls, 103, 1, "5");     // a mark changed since, not saved: not recomputed
    // Both Life Skills areas keep their cells in the same table from DI1 on. A save for 9-A has to
    // leave the 7-A row alone although the column DI6 belongs to both.
    setCell(sheetArea(AreaId::LifeSkills68), 104, 6, "7-A keeps");

    QStringList cells = marksIn(ls, {{1, "4"}});
    // Index 12 is cell 13, the first mark of block 2, since a block here has ten marks, an average
    // and a grade. One mark of 4.5 over the fixed ten gives 0.45, which rounds to 0.4.
    cells[12] = QStringLiteral("4.5");  // block 2: one mark
    const SaveResult r = save(AreaId::LifeSkills910, "9-A", 102, cells);
    ASSERT_TRUE(r.saved()) << r.reason.toStdString();
    EXPECT_EQ(r.cells[10], "4");
    EXPECT_EQ(r.cells[22], "0.4");  // 0.45 to even
    EXPECT_EQ(stored(ls.table, 102, "DI11"), "4");
    EXPECT_EQ(stored(ls.table, 102, "DI12"), "B");
    EXPECT_EQ(stored(ls.table, 102, "DI36"), "--");
    EXPECT_EQ(finalGrade(102, "LS1P"), "4");
    EXPECT_EQ(finalGrade(102, "LS2P"), "0.4");
    EXPECT_EQ(finalGrade(102, "LS2G"), "E");
    EXPECT_EQ(finalGrade(102, "LS3G"), "--");
    EXPECT_EQ(finalGrade(103, "LS1P"), "2.5") << "another student's summary comes from the stored average";
    EXPECT_EQ(finalGrade(103, "LS1G"), "C");
    EXPECT_EQ(stored(ls.table, 103, "DI11"), "2.5") << "no other student's cells change";
    EXPECT_EQ(finalGrade(101, "LS1P"), "") << "never saved: the empty stored cells";
    EXPECT_EQ(finalGrade(104, "LS1P"), "") << "another class is not touched";
    EXPECT_EQ(stored(ls.table, 104, "DI6"), "7-A keeps");

    // Only what changed is written: a second Save of the same cells writes nothing.
    ASSERT_TRUE(db.db().exec("UPDATE FinalGrade SET LS4P = 'other screen' WHERE AdmNo = 102"));
    // LS4P lies outside the three blocks this area summarises, so the planted text has to survive
    // as well as the row count being 0.
    const SaveResult again = save(AreaId::LifeSkills910, "9-A", 102, cells);
    EXPECT_TRUE(again.saved());
    EXPECT_EQ(again.rowsWritten, 0);
    EXPECT_EQ(finalGrade(102, "LS4P"), "other screen");
}

TEST_F(SheetSaveTest, CombinedAreasGradeTheMeanAndStudentsNeverSavedGetZero) {
    addStudent("Asha", "6-A", 101, 1);
    addStudent("Bela", "6-A", 102, 2);
    // The mean covers both blocks even when one is empty: (5 + 0) / 2 = 2.5, grade C. Bela has no
    // stored averages, yet gets 0 and "--" instead of blanks.
    const SaveResult r = save(AreaId::Arts, "6-A", 101,
                              marksIn(sheetArea(AreaId::Arts), {{1, "5"}}) /* visual 5, performing none */);
    ASSERT_TRUE(r.saved());
    EXPECT_EQ(finalGrade(101, "VPA1P"), "2.5");
    EXPECT_EQ(finalGrade(101, "VPA1G"), "C");
    EXPECT_EQ(finalGrade(102, "VPA1P"), "0");
    EXPECT_EQ(finalGrade(102, "VPA1G"), "--");

    // Ten blocks share this mean, so one block averaging 4 gives 4 / 10 = 0.4.
    ASSERT_TRUE(save(AreaId::ValueSystem, "6-A", 102, marksIn(sheetArea(AreaId::ValueSystem), {{3, "4"}})).saved());
    EXPECT_EQ(finalGrade(102, "AV4P"), "0.4");
    EXPECT_EQ(finalGrade(102, "AV4G"), "E");
    EXPECT_EQ(finalGrade(101, "AV4P"), "0");

    // One block feeds two pairs of summary columns, so both must hold the same 3 and C.
    ASSERT_TRUE(save(AreaId::Health, "6-A", 102, marksIn(sheetArea(AreaId::Health), {{1, "3"}})).saved());
    for (const char* c : {"HPE1P", "HPE2P"}) EXPECT_EQ(finalGrade(102, c), "3");
    for (const char* c : {"HPE1G", "HPE2G"}) EXPECT_EQ(finalGrade(102, c), "C");
}

TEST_F(SheetSaveTest, CoCurricularWritesTheCurrentStudentOnlyAndRefusesMoreThanTwoBlocks) {
    addStudent("Asha", "8-A", 101, 4);
    addStudent("Bela", "8-A", 102, 5);
    giveRoll(102, 4);  // the same roll: found by admission number
    const SheetArea& csa = sheetArea(AreaId::CoCurricular);
    // The filled blocks 2 and 4 move up into the first and second pair of columns, in block order.
    SaveResult r = save(AreaId::CoCurricular, "8-A", 102, marksIn(csa, {{2, "4"}, {4, "3"}}));
    ASSERT_TRUE(r.saved());
    EXPECT_EQ(finalGrade(102, "CSA1P"), "4");
    EXPECT_EQ(finalGrade(102, "CSA2G"), "C");
    EXPECT_EQ(finalGrade(101, "CSA1P"), "") << "the other student of roll 4 keeps nothing written";

    // Three filled blocks refuse the summary but not the cells. DI237 is cell 35, the average of
    // block 3, and its 5 shows that the cells were committed, while FinalGrade still holds 4 and 3
    // from before.
    r = save(AreaId::CoCurricular, "8-A", 102, marksIn(csa, {{1, "1"}, {2, "4"}, {3, "5"}}));
    EXPECT_EQ(r.outcome, Outcome::SummaryRefused);
    EXPECT_EQ(r.reason, texts::kTooManyBlocks);
    EXPECT_EQ(stored(csa.table, 102, "DI237"), "5") << "the cells are stored all the same";
    EXPECT_EQ(finalGrade(102, "CSA1P"), "4") << "FinalGrade keeps the last accepted Save";
    EXPECT_EQ(finalGrade(102, "CSA2P"), "3");

    // An empty list counts as a sheet of blank marks: the averages become 0 and the summary
    // columns are emptied, which also removes the earlier 4.
    ASSERT_TRUE(save(AreaId::CoCurricular, "8-A", 102, QStringList()).saved());
    EXPECT_EQ(finalGrade(102, "CSA1P"), "");
    EXPECT_EQ(stored(csa.table, 102, "DI213"), "0");
}

TEST_F(SheetSaveTest, AFailureWritesNothingAndSaysWhy) {
    addStudent("Asha", "6-A", 101, 1);
    addStudent("Bela", "6-A", 102, 2);
    const SheetArea& we = sheetArea(AreaId::WorkEducation);
    // The save is for Asha, but the summary covers the whole class, so Bela's missing row has to
    // fail it and undo Asha's cells too.
    ASSERT_TRUE(db.db().exec("DELETE FROM FinalGrade WHERE AdmNo = 102"));
    SaveResult r = save(AreaId::WorkEducation, "6-A", 101, marksIn(we, {{1, "4"}}));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.reason, texts::kNoFinalGradeRow.arg(QStringLiteral("Bela")).arg(102));
    EXPECT_EQ(stored(we.table, 101, "DI71"), "") << "the current student's cells were rolled back";
    EXPECT_EQ(finalGrade(101, "WE1P"), "");

    // The row is put back so that the next failure can come only from the trigger, not from the
    // missing row again.
    ASSERT_TRUE(db.db().exec("INSERT INTO FinalGrade (StudentName, ClassSec, AdmNo, Roll) VALUES ('Bela', '6-A', 102, 2)"));
    ASSERT_TRUE(db.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON FinalGrade BEGIN SELECT RAISE(ABORT, 'no'); END"));
    r = save(AreaId::WorkEducation, "6-A", 101, marksIn(we, {{1, "4"}}));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.reason, texts::kSheetNotSaved);
    EXPECT_EQ(stored(we.table, 101, "DI81"), "");

    // The trigger is still in place, so getting kStudentGone means that the unknown admission
    // number is reported ahead of the refused summary update.
    r = save(AreaId::WorkEducation, "6-A", 999, marksIn(we, {{1, "4"}}));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.reason, texts::kStudentGone);
}

}  // namespace
}  // namespace quenlo::coscholastic
