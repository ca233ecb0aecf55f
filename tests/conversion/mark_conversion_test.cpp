/*
 * Checks the arithmetic that turns raw marks into converted marks, totals and averages, first one
 * function at a time and then chained for a whole student. Fractions go up to the next whole
 * number at each stage, and later stages work on the rounded values, so the order of steps shows
 * in the results. Slots outside the mask must affect neither sums nor divisors, and a result that
 * cannot be formed comes back empty.
 */
#include "conversion/mark_conversion.h"

#include <gtest/gtest.h>

#include <optional>

namespace quenlo::conversion {
namespace {

constexpr SlotMask kFiveSubjects{true, true, true, true, true, false, false};
constexpr SlotMask kSixSubjects{true, true, true, true, true, true, false};
constexpr SlotMask kAllSeven{true, true, true, true, true, true, true};

// The scale need not be 100: 17 of 30 on a scale of 50 is 28.33, up to 29. A missing maximum and a
// result too large for qint16 both give no value.
TEST(ConvertMark, DividesFirstAndRoundsUpOnTheFifteenDigitText) {
    const struct {
        double mark, maximum, scale;
        std::optional<qint16> expected;
    } cases[] = {
        {11, 20, 100, 55},  // 55.00000000000001 counts as 55
        {7, 25, 100, 28},   {17, 30, 100, 57}, {33, 80, 100, 42}, {80, 80, 100, 100},
        {13, 20, 100, 65},  {20, 20, 100, 100}, {0, 20, 100, 0},  {22, 20, 100, 110},  // no bound on the result
        {29, 50, 100, 58},  {56, 60, 100, 94},  {7.5, 12.5, 100, 60}, {17, 30, 50, 29},
        {1, 0, 100, std::nullopt},       // no maximum
        {1e6, 1, 100, std::nullopt},     // beyond 16 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertMark(c.mark, c.maximum, c.scale), c.expected) << c.mark << " of " << c.maximum;
}

// Rounding comes once, after the sum: 7.5 + 8 + 9 + 10 + 6 = 40.5, up to 41.
TEST(ExamGrandTotal, AddsTheUsedSlotsAndRoundsUp) {
    const struct {
        std::array<double, kSlots> marks;
        SlotMask used;
        qint16 expected;
    } cases[] = {
        {{12, 15, 9, 14, 18, 0, 0}, kFiveSubjects, 68},
        {{7.5, 8, 9, 10, 6, 0, 0}, kFiveSubjects, 41},
        // A mark left in a slot the class does not use adds nothing.
        {{12, 15, 9, 14, 18, 30, 40}, kFiveSubjects, 68},
        {{12, 0, 9, 14, 18, 30, 0}, {true, false, true, true, true, true, false}, 83},
    };
    for (const auto& c : cases) EXPECT_EQ(examGrandTotal(c.marks, c.used), c.expected);
}

// The overall adds the FA and SA parts after each is rounded. In the first case that is 35 + 42 =
// 77, where the unrounded 34.5 + 41.4 = 75.9 would give 76. The stored FA and SA totals are those
// rounded parts rescaled from 40 and 60 to 100, so 35 becomes 87.5, up to 88.
TEST(SubjectTotals, WeightsAndRescalingRoundUp) {
    // Exam order: FA-1, FA-2, SA-1, FA-3, FA-4, SA-2.
    const struct {
        std::array<qint16, kExams> exams;
        qint16 term1, term2, faTotal, saTotal, overall;
    } cases[] = {
        {{85, 90, 67, 78, 92, 71}, 76, 77, 88, 70, 77},  // 75.2, 76.6; FA 34.5 -> 35, SA 41.4 -> 42
        {{41, 96, 56, 0, 0, 0}, 61, 0, 35, 29, 31},      // 61.000000000000007 is 61; FA 14 + SA 17
        {{55, 55, 55, 55, 55, 55}, 55, 55, 55, 55, 55},  // FA total 22 and SA total 33 rescale to 55
        {{100, 100, 100, 100, 100, 100}, 100, 100, 100, 100, 100},
        {{0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        {{110, 100, 100, 100, 100, 100}, 102, 100, 103, 100, 101},  // above the scale stays above
    };
    for (const auto& c : cases) {
        const auto t = subjectTotals(c.exams);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->term1, c.term1) << c.exams[0];
        EXPECT_EQ(t->term2, c.term2) << c.exams[0];
        EXPECT_EQ(t->faTotal, c.faTotal) << c.exams[0];
        EXPECT_EQ(t->saTotal, c.saTotal) << c.exams[0];
        EXPECT_EQ(t->overall, c.overall) << c.exams[0];
    }
    // The FA part 13106.8 goes up to 13107 and the SA part 19660.2 to 19661; their sum 32768 is
    // one more than qint16 holds.
    EXPECT_FALSE(subjectTotals({32767, 32767, 32767, 32767, 32767, 32767}));  // the overall leaves 16 bits
}

TEST(SubjectAverage, DividesByTheUsedSlotsAndRoundsUp) {
    const struct {
        std::array<qint16, kSlots> values;
        SlotMask used;
        qint16 expected;
    } cases[] = {
        {{90, 85, 77, 64, 58, 71, 0}, kSixSubjects, 75},   // 445 / 6 = 74.17
        {{80, 80, 80, 80, 80, 80, 0}, kSixSubjects, 80},   // a whole quotient stays
        {{100, 100, 100, 100, 100, 100, 100}, kAllSeven, 100},
        {{90, 90, 90, 90, 80, 80, 80}, kAllSeven, 86},     // 600 / 7 = 85.71
        {{90, 85, 77, 64, 58, 71, 50}, kSixSubjects, 75},  // the unused slot's 50 is left out
        {{10, 0, 90, 0, 0, 0, 20}, {true, false, true, false, false, false, true}, 40},
    };
    for (const auto& c : cases) EXPECT_EQ(subjectAverage(c.values, c.used), c.expected);
    // With no slot in use the divisor would be zero, so there is no average.
    EXPECT_FALSE(subjectAverage({}, SlotMask{}));
}

TEST(ConvertedRow, TotalsOfAStudentAndTheOverallAverage) {
    RawMarks marks{};
    const ExamScales scales{{40, 100, 60, 40, 100, 60}, {100, 100, 100, 100, 100, 100}};
    // Slot 1 and slot 3 in use; slot 2 holds marks left from an earlier use.
    const SlotMask used{true, false, true, false, false, false, false};
    // These follow exam order, which has no terms or totals; the expected rows below follow the
    // longer scope order.
    const std::array<double, kExams> first{34, 90, 40, 31, 92, 43}, leftover{40, 100, 60, 40, 100, 60},
        third{16.5, 41, 33, 12, 96, 56};
    for (Exam e : kAllExams) {
        marks[size_t(index(e))][0] = first[size_t(index(e))];
        marks[size_t(index(e))][1] = leftover[size_t(index(e))];
        marks[size_t(index(e))][2] = third[size_t(index(e))];
    }
    auto row = convertExams(marks, scales, used);
    ASSERT_TRUE(row);
    // Totals are built from the converted exam marks already in the row, so convertExams has to
    // come first and succeed.
    ASSERT_TRUE(addTotals(*row, used));
    const std::array<Scope, kScopes> order = kAllScopes;
    const qint16 slot1[kScopes] = {85, 90, 67, 76, 78, 92, 72, 78, 88, 70, 77};
    const qint16 slot3[kScopes] = {42, 41, 55, 50, 30, 96, 94, 82, 53, 75, 66};
    const qint16 averages[kScopes] = {64, 66, 61, 63, 54, 94, 83, 80, 71, 73, 72};
    for (size_t i = 0; i < kScopes; ++i) {
        EXPECT_EQ(row->at(order[i], 0), slot1[i]) << i;
        // Slot 2 has full marks in every exam yet must stay 0. Counted in, it would make the FA-1
        // average (85 + 100 + 42) / 3, up to 76, instead of 127 / 2 = 63.5, up to 64.
        EXPECT_EQ(row->at(order[i], 1), 0) << i;
        EXPECT_EQ(row->at(order[i], 2), slot3[i]) << i;
        // Averages are read by position, so kAllScopes must list the scopes in index order. They
        // use the rounded slot values: the FA total gives (88 + 53) / 2 = 70.5, up to 71.
        EXPECT_EQ(row->average[i], averages[i]) << i;
    }
}

}  // namespace
}  // namespace quenlo::conversion
