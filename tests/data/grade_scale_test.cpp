/*
 * Checks how marks and points become grade names and grade points, first on scales held in memory,
 * then on the Settings1 row of a test database. The in-memory tests fix the rules of the lookups:
 * gaps, overlaps, the "--" answer and unknown names. The Settings1Test fixture opens that row
 * through a DataControl; its tests overwrite single columns with store() and load again, to show
 * how rounding and failed reads reach the scale. The two default scales tie the halves together,
 * since the loaded scales must equal them.
 */
#include "data/grade_scale.h"
#include "support/default_scales.h"

#include "data/data_control.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace quenlo::grades {
namespace {

using quenlo::testing::defaultGradeScale;

// Must equal what loadFivePointScale reads from the untouched database, as LoadsTheDeliveredScales
// compares the two. Neighbouring rows leave a gap of a tenth: 1.05 is above E's 1.0 and below D's
// 1.1, so it belongs to no row.
FivePointScale defaultFivePointScale() {
    FivePointScale s;
    s.rows = {{{4.1, 5.0, "A"}, {3.1, 4.0, "B"}, {2.1, 3.0, "C"}, {1.1, 2.0, "D"}, {0, 1.0, "E"}}};
    return s;
}

// An expected "" means that no row matched; "--" is the lookup's own answer for points outside the
// scale.
struct PointsCase {
    double points;
    const char* expected;
};

TEST(MakeGrade9, DefaultScaleBounds) {
    const GradeScale s = defaultGradeScale();
    // Zero gives "--" although the E2 row starts at 0, and so does anything above 100. A negative
    // value gets the empty name instead. Points are not rounded before the lookup: 32.5 lies
    // between E1's 32 and D's 33 and finds nothing.
    const PointsCase cases[] = {
        {0, "--"},    {0.5, "E2"},  {20, "E2"}, {20.5, "E1"}, {32, "E1"}, {32.5, ""},  {33, "D"},
        {40, "D"},    {41, "C2"},   {60, "C1"}, {61, "B2"},   {80, "B1"}, {81, "A2"},  {90, "A2"},
        {90.4, ""},   {90.5, ""},   {91, "A1"}, {100, "A1"},  {100.5, "--"}, {101, "--"}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(makeGrade9(s, c.points), QString::fromLatin1(c.expected)) << c.points;
}

TEST(MakeGrade5, DefaultScaleBounds) {
    const FivePointScale s = defaultFivePointScale();
    // The same rules on a scale that ends at 5: 0 and 5.1 give "--", -0.5 gives nothing, and 4.05
    // falls between B's 4.0 and A's 4.1.
    const PointsCase cases[] = {
        {0, "--"}, {0.1, "E"}, {1.0, "E"}, {1.05, ""}, {1.1, "D"}, {2.0, "D"}, {3.1, "B"},
        {4.05, ""}, {4.1, "A"}, {5.0, "A"}, {5.1, "--"}, {-0.5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(makeGrade5(s, c.points), QString::fromLatin1(c.expected)) << c.points;
}

// Unlike makeGrade9, this lookup takes whole marks and goes by the rows alone: 0 is an E2, and 101
// is simply unmatched.
TEST(Grade, DefaultScaleHasNoDashRule) {
    const GradeScale s = defaultGradeScale();
    const struct {
        qint16 marks;
        const char* expected;
    } cases[] = {{0, "E2"}, {20, "E2"}, {21, "E1"}, {33, "D"}, {100, "A1"}, {101, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(grade(s, c.marks), QString::fromLatin1(c.expected)) << c.marks;
}

// The limits behind "--" do not come from the rows. All upper bounds are 0 here, so a limit taken
// from them would turn 50 into "--" as well; it stays empty, while 100.5 and 5.5 still give "--".
TEST(Lookups, NeverLoadedScale) {
    const GradeScale s;
    const FivePointScale f;
    EXPECT_EQ(makeGrade9(s, 0), "--");
    EXPECT_EQ(makeGrade9(s, 100.5), "--");
    EXPECT_EQ(makeGrade9(s, 50), "");
    EXPECT_EQ(makeGrade5(f, 0), "--");
    EXPECT_EQ(makeGrade5(f, 5.5), "--");
    EXPECT_EQ(makeGrade5(f, 3), "");
    // Every bound is 0, yet the "--" rule does not hold for Grade and no name matches.
    EXPECT_EQ(grade(s, 0), "");
    EXPECT_EQ(grade(s, 50), "");
    EXPECT_EQ(makeGP(s, QStringLiteral("A1")), 0);
    EXPECT_EQ(makeGP(s, QString()), 0);
}

TEST(Lookups, LastMatchingRowWinsAndReversedRowNeverMatches) {
    GradeScale s = defaultGradeScale();
    s.rows[1] = {90, 81, QStringLiteral("A2"), 9};  // Min above Max
    // 53 now lies both in rows[4] (51 to 60) and in this row, and the later one names it. 55 is
    // past this row's 54 and falls back to C1.
    s.rows[5] = {52, 54, QStringLiteral("Y"), 1};   // inside row 5's 51-60
    EXPECT_EQ(makeGrade9(s, 85), "");
    EXPECT_EQ(grade(s, 85), "");
    EXPECT_EQ(makeGrade9(s, 53), "Y");
    EXPECT_EQ(grade(s, 54), "Y");
    EXPECT_EQ(grade(s, 55), "C1");

    GradeScale nested = defaultGradeScale();
    // 85 also lies in the earlier A2 row, which loses to this one; 65 also lies in rows[3], which
    // comes later and wins with B2. Position decides, not how narrow a row is.
    nested.rows[2] = {60, 90, QStringLiteral("B1"), 8};  // holds the later rows 4 and 5 entirely
    EXPECT_EQ(makeGrade9(nested, 85), "B1");
    EXPECT_EQ(makeGrade9(nested, 65), "B2");
}

// The name is compared whole and without regard to case: "d" finds D's 4, but "A1 " with its
// trailing blank finds nothing. An unknown name gives 0, not an error.
TEST(MakeGP, ArrayForm) {
    GradeScale s = defaultGradeScale();
    const struct {
        const char* name;
        qint16 expected;
    } cases[] = {{"A1", 10}, {"a1", 10}, {"E2", 2}, {"d", 4}, {"--", 0}, {"F", 0}, {"", 0}, {"A1 ", 0}};
    for (const auto& c : cases) EXPECT_EQ(makeGP(s, QString::fromLatin1(c.name)), c.expected) << c.name;

    // Case is ignored on the stored side too, which the row form of makeGP does not do.
    s.rows[0].name = QStringLiteral("a1");
    EXPECT_EQ(makeGP(s, QStringLiteral("A1")), 10);
    // No rule of its own for "--": a row so named gives its point.
    s.rows[8].name = QStringLiteral("--");
    EXPECT_EQ(makeGP(s, QStringLiteral("--")), 2);
    // Two rows of one name: the later row's point.
    s.rows[3].name = QStringLiteral("A2");
    EXPECT_EQ(makeGP(s, QStringLiteral("A2")), 7);
}

// Only the grade decides whether an entry is offered: "E" stays in the list although its
// descriptive name is empty.
TEST(PrimaryGrades, OffersNonEmptyInOrder) {
    const QVector<PrimaryGrade> list = {{"A*", "Outstanding"}, {"", ""}, {"B", "Very Good"}, {"", ""},
                                        {"D", "Average"},      {"", ""}, {"", ""},          {"", ""},
                                        {"E", ""}};
    EXPECT_EQ(offeredPrimaryGrades(list), QStringList({"A*", "B", "D", "E"}));
    EXPECT_TRUE(offeredPrimaryGrades({}).isEmpty());
}

// With the delivered database.
class Settings1Test : public ::testing::Test {
protected:
    // The record source has to be set before refresh(), and store() needs the current row checked
    // here. A fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        settings1.setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
        ASSERT_TRUE(settings1.refresh()) << settings1.lastError().toStdString();
        ASSERT_TRUE(settings1.hasCurrentRow());
    }
    // Writes one column and saves the row, so that a later load reads the new value. A failed
    // ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    void store(const char* column, const QVariant& value) {
        ASSERT_TRUE(settings1.setValue(QString::fromLatin1(column), value)) << column;
        ASSERT_TRUE(settings1.update()) << settings1.lastError().toStdString();
    }

    // Declared before settings1 so that the database is built first and destroyed last, after the
    // control that reads it. Inside quenlo, plain "testing" means quenlo::testing, which is why
    // the GoogleTest base class is written with leading colons.
    testing::TestDatabase db;
    data::DataControl settings1;
};

// Rows are numbered from 1 in the messages, as in the column names: rows[0] is 9P1.
void expectSameScale(const GradeScale& a, const GradeScale& b) {
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(a.rows[i].lower, b.rows[i].lower) << "row " << i + 1;
        EXPECT_EQ(a.rows[i].upper, b.rows[i].upper) << "row " << i + 1;
        EXPECT_EQ(a.rows[i].name, b.rows[i].name) << "row " << i + 1;
        EXPECT_EQ(a.rows[i].point, b.rows[i].point) << "row " << i + 1;
    }
}

TEST_F(Settings1Test, LoadsTheDeliveredScales) {
    expectSameScale(loadGradeScale(settings1), defaultGradeScale());
    expectSameScale(loadGradeScale(), defaultGradeScale());

    const FivePointScale expected = defaultFivePointScale();
    // Both forms of the loader, with a control passed in and without one, must give the same
    // scale.
    for (const FivePointScale& f : {loadFivePointScale(settings1), loadFivePointScale()}) {
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_DOUBLE_EQ(f.rows[i].lower, expected.rows[i].lower) << "row " << i + 1;
            EXPECT_DOUBLE_EQ(f.rows[i].upper, expected.rows[i].upper) << "row " << i + 1;
            EXPECT_EQ(f.rows[i].grade, expected.rows[i].grade) << "row " << i + 1;
        }
    }

    const auto primary = loadPrimaryGrades(settings1);
    // Fatal, because the lines below index up to primary[8].
    ASSERT_EQ(primary.size(), 9);
    EXPECT_EQ(primary[0].grade, "A*");
    EXPECT_EQ(primary[0].name, "Outstanding");
    EXPECT_EQ(primary[4].name, "Average");
    EXPECT_TRUE(primary[8].grade.isEmpty());
    EXPECT_EQ(offeredPrimaryGrades(primary), QStringList({"A*", "A", "B", "C", "D"}));
}

// Rounding halves upwards would give 91 for the first bound; the even neighbour of 90.5 is 90.
// 89.5 also becomes 90, and a point of 7.5 becomes 8.
TEST_F(Settings1Test, FractionalBoundsRoundHalfToEven) {
    store("9P1Min", 90.5);
    store("9P2Max", 89.5);
    store("9P3GP", 7.5);
    const GradeScale s = loadGradeScale(settings1);
    EXPECT_EQ(s.rows[0].lower, 90);
    EXPECT_EQ(s.rows[1].upper, 90);
    EXPECT_EQ(s.rows[2].point, 8);
}

// Three ways for a read to fail: an empty number, an empty text, and 40000, which is beyond the
// 32767 a qint16 holds. Each failure must touch only its own element.
TEST_F(Settings1Test, FailedReadsLeaveEachElementAsItWas) {
    store("9P1Min", QVariant());
    store("9P2GP", 40000.0);
    store("9P3Grade", QVariant());
    store("5P1Max", QVariant());

    GradeScale earlier;
    // These starting values differ both from the default and from the delivered data, so finding
    // them afterwards proves that the element was neither reset nor loaded.
    earlier.rows[0].lower = 77;
    earlier.rows[1].point = 5;
    earlier.rows[2].name = QStringLiteral("old");
    loadGradeScale(settings1, earlier);
    EXPECT_EQ(earlier.rows[0].lower, 77);
    EXPECT_EQ(earlier.rows[1].point, 5);
    EXPECT_EQ(earlier.rows[2].name, "old");
    // The reads around them still happened.
    EXPECT_EQ(earlier.rows[0].upper, 100);
    EXPECT_EQ(earlier.rows[2].point, 8);

    // The form that returns a scale starts from an empty one, so the same failed reads show up as
    // 0.
    const GradeScale fresh = loadGradeScale(settings1);
    EXPECT_EQ(fresh.rows[0].lower, 0);
    EXPECT_EQ(fresh.rows[1].point, 0);

    FivePointScale f;
    f.rows[0].upper = 9.5;
    loadFivePointScale(settings1, f);
    EXPECT_DOUBLE_EQ(f.rows[0].upper, 9.5);
    EXPECT_DOUBLE_EQ(f.rows[0].lower, 4.1);
}

// This form searches the database row directly and returns an optional: 0 means that no name
// matched, an empty optional that a read failed.
TEST_F(Settings1Test, MakeGPRowFormMatchesStoredNamesAsStored) {
    const struct {
        const char* name;
        qint16 expected;
    } cases[] = {{"A1", 10}, {"a1", 10}, {"E2", 2}, {"--", 0}, {"F", 0}};
    for (const auto& c : cases) {
        const auto gp = makeGP(settings1, QString::fromLatin1(c.name));
        ASSERT_TRUE(gp.has_value()) << c.name;
        EXPECT_EQ(*gp, c.expected) << c.name;
    }

    // With "a1" stored, neither spelling is found, although "a1" found the stored "A1" above. Case
    // is forgiven in the name asked for but not in the stored one; the array form forgives both
    // and gives 10.
    store("9P1Grade", QStringLiteral("a1"));
    EXPECT_EQ(makeGP(settings1, QStringLiteral("A1")), std::optional<qint16>(0));
    EXPECT_EQ(makeGP(settings1, QStringLiteral("a1")), std::optional<qint16>(0));
    EXPECT_EQ(makeGP(loadGradeScale(settings1), QStringLiteral("A1")), 10);

    // A row named "--" still gives 0.
    store("9P9Grade", QStringLiteral("--"));
    // Here "--" is answered with 0 whatever the rows hold, while the array form treats it as an
    // ordinary name and returns the ninth row's 2.
    EXPECT_EQ(makeGP(settings1, QStringLiteral("--")), std::optional<qint16>(0));
    EXPECT_EQ(makeGP(loadGradeScale(settings1), QStringLiteral("--")), 2);
}

// The point is read only once its row's name has matched. With A2's point empty, A1 still gives
// 10, and only asking for A2 fails.
TEST_F(Settings1Test, MakeGPRowFormFailsOnAFailedRead) {
    // An empty point on a row that does not match is never read.
    store("9P2GP", QVariant());
    EXPECT_EQ(makeGP(settings1, QStringLiteral("A1")), std::optional<qint16>(10));
    EXPECT_EQ(makeGP(settings1, QStringLiteral("A2")), std::nullopt);

    // A control with no record source and no refresh has no row to read, so even the name lookup
    // fails rather than giving 0.
    data::DataControl closed;
    EXPECT_EQ(makeGP(closed, QStringLiteral("A1")), std::nullopt);
    // And loading from it leaves the scale empty.
    EXPECT_EQ(makeGrade9(loadGradeScale(closed), 50), "");
}

}  // namespace
}  // namespace quenlo::grades
