#include "conversion/grade_making.h"
#include "support/default_scales.h"

#include <gtest/gtest.h>

namespace quenlo::conversion {
namespace {

using quenlo::testing::defaultGradeScale;

constexpr SlotMask kFiveSubjects{true, true, true, true, true, false, false};

TEST(GradeMaking, EveryScopeTakesTheGradeOfItsValue) {
    ConvertedRow row;
    // FA-1 of the seven slots at the bounds of the scale.
    const qint16 fa1[kSlots] = {91, 90, 81, 33, 32, 0, 101};
    const char* expected[kSlots] = {"A1", "A2", "A2", "D", "E1", "--", "--"};
    for (int s = 0; s < kSlots; ++s) row.at(Scope::FA1, s) = fa1[s];
    const SlotMask all{true, true, true, true, true, true, true};
    const GradeRow g = makeGrades(row, all, defaultGradeScale());
    for (int s = 0; s < kSlots; ++s) EXPECT_EQ(g.at(Scope::FA1, s), QString::fromLatin1(expected[s])) << s;
    // Further bounds, through Term 2 and the averages.
    const qint16 term2[kSlots] = {100, 80, 71, 61, 21, 20, 1};
    const char* term2Grades[kSlots] = {"A1", "B1", "B1", "B2", "E1", "E2", "E2"};
    for (int s = 0; s < kSlots; ++s) row.at(Scope::Term2, s) = term2[s];
    row.average[size_t(index(Scope::SA2))] = 41;
    const GradeRow h = makeGrades(row, all, defaultGradeScale());
    for (int s = 0; s < kSlots; ++s) EXPECT_EQ(h.at(Scope::Term2, s), QString::fromLatin1(term2Grades[s])) << s;
    EXPECT_EQ(h.average[size_t(index(Scope::SA2))], "C2");
    EXPECT_EQ(h.average[size_t(index(Scope::FA3))], "--");
}

TEST(GradeMaking, PointsCgpaAndOverallGradeOverTheUsedSlots) {
    const struct {
        qint16 overall[kSlots];
        qint16 points[kSlots];
        double cgpa;
        const char* cgpaGrade;
    } cases[] = {
        // Grade points 10, 9, 8, 8, 7 over five subjects: 42 / 5.
        {{95, 85, 75, 72, 65, 0, 0}, {10, 9, 8, 8, 7, 0, 0}, 8.4, "A2"},
        // An unused slot's overall counts neither in the sum nor in the divisor.
        {{95, 85, 75, 72, 65, 100, 55}, {10, 9, 8, 8, 7, 0, 0}, 8.4, "A2"},
        // A used subject at 0 has "--" and point 0, and still divides.
        {{95, 85, 75, 72, 0, 0, 0}, {10, 9, 8, 8, 0, 0, 0}, 7.0, "B2"},
        // 33 / 5 = 6.6; 38 / 5 = 7.6.
        {{77, 100, 66, 51, 17, 0, 0}, {8, 10, 7, 6, 2, 0, 0}, 6.6, "B2"},
        {{95, 75, 75, 65, 45, 0, 0}, {10, 8, 8, 7, 5, 0, 0}, 7.6, "B1"},
    };
    for (const auto& c : cases) {
        ConvertedRow row;
        for (int s = 0; s < kSlots; ++s) row.at(Scope::Overall, s) = c.overall[s];
        row.average[size_t(index(Scope::Overall))] = 85;
        const GradeRow g = makeGrades(row, kFiveSubjects, defaultGradeScale());
        for (int s = 0; s < kSlots; ++s) EXPECT_EQ(g.points[size_t(s)], c.points[s]) << s;
        EXPECT_DOUBLE_EQ(g.cgpa, c.cgpa);
        EXPECT_EQ(g.average[size_t(index(Scope::Overall))], QString::fromLatin1(c.cgpaGrade)) << c.cgpa;
        // Overall is the grade of the overall average mark, not of the CGPA.
        EXPECT_EQ(g.overall, "A2");
    }
}

TEST(GradeMaking, CgpaRoundsToTwoDecimalsHalvesToEven) {
    const struct {
        int sum, subjects;
        double expected;
    } cases[] = {{42, 5, 8.4}, {47, 6, 7.83}, {33, 5, 6.6}, {50, 6, 8.33}, {41, 6, 6.83}, {57, 8, 7.12},
                 {55, 8, 6.88}, {0, 5, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(cgpaOf(c.sum, c.subjects), c.expected) << c.sum << "/" << c.subjects;
}

TEST(GradeMaking, GradeOfTheCgpa) {
    const struct {
        double cgpa;
        const char* expected;
    } cases[] = {
        {7.45, "B1"}, {7.83, "B1"}, {8.4, "A2"}, {9.1, "A1"}, {10, "A1"}, {0, "--"},
        {9.05, "A2"},  // 90.5 lies between 81-90 and 91-100: it has not reached A1
        {3.25, "E1"},  // 32.5 between 20-32 and 33-40
        {8.1, "A2"},   {5.1, "C1"},   {5.05, "C2"},
    };
    for (const auto& c : cases) EXPECT_EQ(cgpaGrade(defaultGradeScale(), c.cgpa), QString::fromLatin1(c.expected)) << c.cgpa;
}

}  // namespace
}  // namespace quenlo::conversion
