/*
 * Checks how a class name such as "10-A" yields a number, and how that number decides which names
 * a ClassBound keeps. The first cases need no database: they run small tables of names or numbers
 * through the functions and print the entry that fails. The ClassList cases declare a TestDatabase
 * before they call classList, which takes no connection and reads the ClassDetails rows of that
 * database.
 */
#include "data/class_numbers.h"

#include "data/database.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace quenlo::classes {
namespace {

// Halves go to the even neighbour, so 6.5 gives 6 and 7.5 gives 8. A part that is no number, an
// empty name and the too large 99999 give 0.
TEST(ClassNumber, FromTheClassPart) {
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"10-A", 10}, {"9-B", 9}, {"6-A", 6}, {"1-A", 1},  {" 7-C", 7}, {"X-A", 0},
        {"-A", 0},    {"A", 0},   {"", 0},    {"6.5-A", 6}, {"7.5-A", 8}, {"99999-A", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(classNumber(QString::fromLatin1(c.name)), c.expected) << c.name;
    EXPECT_TRUE(isPrimary(QStringLiteral("5-A")));
    // A name without a number counts as 0, which is below 6, so a nursery class is primary.
    EXPECT_TRUE(isPrimary(QStringLiteral("Nursery-A")));
    EXPECT_FALSE(isPrimary(QStringLiteral("6-A")));
    EXPECT_FALSE(isPrimary(QStringLiteral("10-B")));
}

TEST(ClassFilter, KeepsTheClassesOfTheBoundInOrder) {
    const QStringList mixed = {"10-A", "5-A", "6-A", "9-A"};
    const struct {
        QStringList list;
        ClassBound bound;
        QStringList expected;
    } cases[] = {
        {mixed, ClassBound::Above5, {"10-A", "6-A", "9-A"}},
        {mixed, ClassBound::Below6, {"5-A"}},
        {mixed, ClassBound::Above8, {"10-A", "9-A"}},
        {mixed, ClassBound::Any, mixed},
        {{"5-A", "6-A", "7-B", "8-C", "9-A"}, ClassBound::SixToEight, {"6-A", "7-B", "8-C"}},
        // Neighbours that fail are both removed, at the front, middle and end.
        {{"1-A", "2-A", "6-A", "3-A", "4-B", "7-A", "4-A", "5-B"}, ClassBound::Above5, {"6-A", "7-A"}},
        {{"6-A", "7-A", "8-A"}, ClassBound::Below6, {}},
        {{}, ClassBound::Above5, {}},
        {{"X-A", "10-A", "KG-B"}, ClassBound::Below6, {"X-A", "KG-B"}},
        {{"X-A", "10-A", "KG-B"}, ClassBound::Above5, {"10-A"}},
    };
    for (const auto& c : cases) {
        // classFilter removes names in place, so each case works on a copy and the message can
        // still print the input.
        QStringList list = c.list;
        classFilter(list, c.bound);
        EXPECT_EQ(list, c.expected) << c.list.join(u',').toStdString() << " bound " << int(c.bound);
    }
}

// Each bound is tried on both sides of its limit. 0, the number of a name without one, passes
// Below6 and Any.
TEST(MeetsBound, Edges) {
    const struct {
        int number;
        ClassBound bound;
        bool expected;
    } cases[] = {
        {5, ClassBound::Above5, false}, {6, ClassBound::Above5, true},      {5, ClassBound::SixToEight, false},
        {6, ClassBound::SixToEight, true}, {8, ClassBound::SixToEight, true}, {9, ClassBound::SixToEight, false},
        {8, ClassBound::Above8, false}, {9, ClassBound::Above8, true},      {5, ClassBound::Below6, true},
        {6, ClassBound::Below6, false}, {0, ClassBound::Below6, true},      {0, ClassBound::Any, true},
    };
    for (const auto& c : cases) EXPECT_EQ(meetsBound(c.number, c.bound), c.expected) << c.number << " " << int(c.bound);
}

// In text order 10-A comes after 1-B and before 2-A, since '-' sorts before '0'.
TEST(ClassList, DeliveredClassesSortedAsTextThenTrimmed) {
    testing::TestDatabase db;
    const QStringList all = classList(ClassBound::Any);
    ASSERT_EQ(all.size(), 20);
    EXPECT_EQ(all.first(), "1-A");
    EXPECT_EQ(all.mid(0, 5), QStringList({"1-A", "1-B", "10-A", "10-B", "2-A"}));

    EXPECT_EQ(classList(ClassBound::Above8), QStringList({"10-A", "10-B", "9-A", "9-B"}));
    EXPECT_EQ(classList(ClassBound::SixToEight), QStringList({"6-A", "6-B", "7-A", "7-B", "8-A", "8-B"}));
    EXPECT_EQ(classList(ClassBound::Below6),
              QStringList({"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "4-A", "4-B", "5-A", "5-B"}));
    // Classes 6 to 10 with two sections each: 5 * 2 = 10.
    EXPECT_EQ(classList(ClassBound::Above5).size(), 10);
}

TEST(ClassList, EmptyWhenTheTableHasNoRows) {
    testing::TestDatabase db;
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM ClassDetails")));
    EXPECT_TRUE(classList(ClassBound::Any).isEmpty());
}

}  // namespace
}  // namespace quenlo::classes
