// The marks rules that need no window: which slots a class offers and the
// grids they lead to.

#include "data/data_control.h"
#include "data/student_table_set.h"
#include "marks/asl_marks.h"
#include "marks/class_marks_details.h"
#include "marks/clear_marks.h"
#include "marks/marks_grid_plan.h"
#include "support/default_scales.h"
#include "support/test_database.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace quenlo::marks {
namespace {

// Slots are numbered from 1 in the marks code but stored from index 0, so the third subject sits
// at index 2 and the loop from index 3 marks the fourth slot onwards as unused. Two slots are
// therefore in use besides the one under test.
ClassMarksDetails classWith(const QString& thirdSubject) {
    ClassMarksDetails d;
    d.className = QStringLiteral("6-A");
    d.subjects = {QStringLiteral("Hindi"), QStringLiteral("English"), thirdSubject};
    for (int s = 3; s < schema::kSlotCount; ++s) d.subjects[size_t(s)] = QStringLiteral("--");
    d.examMaxima.fill(40);
    return d;
}

// A slot named with blanks or a dash mark only is the conversion's unused slot:
// never offered, never a grid, never a summative column.
TEST(MarksSlots, TheUsedSlotRuleIsTheConversionsOne) {
    // Blanks around the name are ignored before it is judged, so " -- " is unused and " Science "
    // is used. A single "-" is an ordinary name.
    const struct {
        const char* name;
        bool used;
    } cases[] = {{"Science", true}, {" Science ", true}, {"", false}, {" ", false},
                 {"   ", false},     {"--", false},       {" -- ", false}, {"-", true}};
    for (const auto& c : cases) {
        const ClassMarksDetails d = classWith(QString::fromLatin1(c.name));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d.usesSlot(3), c.used);
        EXPECT_EQ(subjectEntries(d).size(), c.used ? 3 : 2);
        // The slot name alone is enough to choose a subject; the " : Science" part of a list entry
        // is not required. An unused slot gives a refusal and no plan.
        const GridChoice formative = planGrid(d, QStringLiteral("FA1"), QStringLiteral("Sub3"));
        EXPECT_EQ(formative.plan.has_value(), c.used);
        EXPECT_EQ(formative.refusal, c.used ? GridRefusal::None : GridRefusal::Subject);
        const GridChoice summative = planGrid(d, QStringLiteral("SA1"), QStringLiteral("All Subjects"));
        ASSERT_TRUE(summative.plan);
        // Roll, admission number and name come first, then one column for each used slot: 6
        // columns when the third slot is used, 5 when it is not.
        EXPECT_EQ(summative.plan->columns.size(), 3 + (c.used ? 3 : 2));
    }
}

TEST(MarksSlots, GridsNameTheSchemasColumns) {
    ClassMarksDetails d = classWith(QStringLiteral("Science"));
    // The five maxima belong to activities A1 to A5. Those with 0 keep their column in the plan
    // but are not shown, so A3 stays at index 5 and the total stays last.
    d.activityMaxima[size_t(schema::indexOf(schema::Exam::FA3))] = {10, 10, 0, 0, 0};
    const GridChoice fa3 = planGrid(d, QStringLiteral("FA3"), QStringLiteral("Sub3 : Science"));
    ASSERT_TRUE(fa3.plan);
    QStringList fields;
    for (const MarksGridColumn& c : fa3.plan->columns) fields << c.field;
    EXPECT_EQ(fields, QStringList({"Roll", "AdmNo", "StudentName", "FA3Sub3A1", "FA3Sub3A2", "FA3Sub3A3", "FA3Sub3A4",
                                   "FA3Sub3A5", "FA3Sub3Total"}));
    EXPECT_EQ(fa3.plan->columns[3].maximum, 10);
    EXPECT_EQ(fa3.plan->columns[5].shown, false);
    // A summative exam takes each used slot, so it needs no subject and an empty one is accepted.
    const GridChoice sa2 = planGrid(d, QStringLiteral("SA2"), QString());
    ASSERT_TRUE(sa2.plan);
    EXPECT_EQ(sa2.plan->columns.back().field, QStringLiteral("SA2Sub3"));
}

// The better total as typed, SA-2's when they are equal.
TEST(BestAslEntry, TakesTheBetterTotalAsTyped) {
    const grades::GradeScale scale = quenlo::testing::defaultGradeScale();
    // The text itself is kept, not the number read from it: 80.0 stays "80.0". For 70 and 70.0 the
    // second is returned, which shows that the tie went to SA-2. A blank total loses to a typed
    // one.
    const struct {
        const char *sa1, *sa2, *mark;
    } cases[] = {{"80", "60", "80"}, {"60", "80.0", "80.0"}, {"70", "70.0", "70.0"}, {"", "45", "45"}, {"95", "", "95"}};
    for (const auto& c : cases) {
        const BestAslEntry best = bestAslEntry(scale, QString::fromLatin1(c.sa1), QString::fromLatin1(c.sa2));
        EXPECT_EQ(best.mark, QString::fromLatin1(c.mark)) << c.sa1 << " " << c.sa2;
        // Passing the chosen mark as both totals makes it the best whichever is taken, so this
        // compares the grade alone.
        EXPECT_EQ(best.grade, bestAsl(scale, best.mark.toDouble(), best.mark.toDouble()).grade);
    }
}

class ClearMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        for (int i = 1; i <= 3; ++i)
            ASSERT_EQ(set.add(QStringLiteral("S%1").arg(i), QStringLiteral("6-A"), QString::number(100 + i),
                              QString::number(i)),
                      data::AddOutcome::Added);
        // Without a WHERE clause each of the three students gets 7, so a column sum starts at 21.
        // This must run before the rows are opened, or they would hold the older values.
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE OriginalMarks SET FA1Sub1A1 = 7, FA1Sub1Total = 7")));
        ASSERT_TRUE(data::openClassRows(rows, QStringLiteral("OriginalMarks"), QStringLiteral("6-A"),
                                        QStringLiteral("Roll, AdmNo, FA1Sub1A1, FA1Sub1Total")));
    }
    double sum(const char* column) {
        // The sum is read from the table, not from the open rows, so an edit still waiting in the
        // rows does not count. A failed query gives -1, which cannot pass for a cleared sum of 0.
        const auto r = db.db().select(QStringLiteral("SELECT sum(%1) FROM OriginalMarks WHERE AdmNo > 0")
                                          .arg(QString::fromLatin1(column)));
        return r ? r->first().first().toDouble() : -1;
    }
    quenlo::testing::TestDatabase db;
    data::DataControl rows;
};

TEST_F(ClearMarksTest, ClearsEveryRowOrNone) {
    const data::Outcome done = clearMarks(rows, {QStringLiteral("FA1Sub1A1"), QStringLiteral("FA1Sub1Total")});
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(sum("FA1Sub1A1"), 0);
    EXPECT_EQ(sum("FA1Sub1Total"), 0);
    EXPECT_EQ(rows.position(), 0);
}

TEST_F(ClearMarksTest, AFailedRowLeavesEveryRowAndTheEditsAsTheyWere) {
    // The edit to 5 is left unsaved on the second row, so the failed clear has a position and a
    // pending change to lose.
    rows.moveTo(1);
    ASSERT_TRUE(rows.setValue(QStringLiteral("FA1Sub1A1"), 5));
    // A field the rows lack fails on the first row, after nothing was written.
    const data::Outcome done = clearMarks(rows, {QStringLiteral("FA1Sub1A1"), QStringLiteral("NoSuchColumn")});
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.reason, QStringLiteral("The marks were not cleared."));
    // Still 3 x 7. Had the pending 5 been written on the way, the sum would be 19.
    EXPECT_EQ(sum("FA1Sub1A1"), 21);
    EXPECT_EQ(rows.position(), 1);
    EXPECT_TRUE(rows.isDirty());
    EXPECT_EQ(rows.value(QStringLiteral("FA1Sub1A1")).toDouble(), 5);
}

}  // namespace
}  // namespace quenlo::marks
