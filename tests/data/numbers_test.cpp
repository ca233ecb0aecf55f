/*
 * Checks the conversions between text and numbers and the roundings built on them. numericValue
 * takes whatever number a text begins with, while isNumber accepts only a text that is a number as
 * a whole. textForm writes a double to 15 significant digits, and the roundings are judged on that
 * text rather than on the binary value, so the noise of a division does not tip a result. The
 * range tests show which values toInt16 and roundUp answer with an empty optional.
 */
#include "data/numbers.h"

#include <gtest/gtest.h>

using namespace quenlo::numbers;

// Blanks are dropped even between digits, so "1 2 3" reads as 123. Reading stops at the first
// character that cannot continue the number: the second point in "12.5.6", or the "e" of "1e",
// which has no digits after it. A text without a number gives 0, the same as a real zero, so a
// caller who must tell them apart needs isNumber.
TEST(NumericValue, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"45", 45},        {" 45 days", 45}, {"1 2 3", 123},  {"\t7\n", 7},     {"-2.5", -2.5},
        {"+3", 3},         {"12.5.6", 12.5}, {".5", 0.5},     {"1E2", 100},     {"2e-1x", 0.2},
        {"1e", 1},         {"abc", 0},       {"", 0},         {"-", 0},         {"7abc", 7},
        {"10-B", 10},      {"6", 6},
    };
    // The view points into a temporary QString, which lives until the whole expression is done.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(QStringView(QString::fromLatin1(c.text))), c.value) << c.text;
}

// Blanks around the number are allowed, but nothing may be left over: "7abc" and "1E" are refused
// here although numericValue would read a number from such texts.
TEST(IsNumber, WholeTextOnly) {
    for (const char* yes : {"45", " 45 ", "-2.5", "0.5", ".5", "1E2", "+7"}) EXPECT_TRUE(isNumber(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", " ", "7abc", "45 days", "1.2.3", "-", "1E", "abc"}) EXPECT_FALSE(isNumber(QString::fromLatin1(no))) << no;
}

// Fifteen digits hide the error of a division: 11.0 / 20 * 100 is slightly off 55 as a double but
// prints as "55". The exponent form starts at 1E+15 and below 0.0001, so 0.00012 is still written
// out.
TEST(TextForm, ShortestDecimalToFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {75, "75"},
        {66.66666666666667, "66.6666666666667"},
        {12.5, "12.5"},
        {11.0 / 20 * 100, "55"},
        {29.0 / 50 * 100, "58"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {250.5, "250.5"},
        {0, "0"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& c : cases) EXPECT_EQ(textForm(c.value).toStdString(), c.text) << c.value;
}

// A tie is a tie in the decimal text: (3.3 + 3.0) / 2 reads 3.15, which no double holds exactly,
// and goes to the even 3.2. Likewise 6.25 goes down to 6.2 and 18.75 up to 18.8, while 2.51 is
// past the half and goes to 3.
TEST(RoundHalfEven, JudgedOnTheFifteenDigitText) {
    const struct {
        double value;
        int decimals;
        double result;
    } cases[] = {
        {6.25, 1, 6.2},   {18.75, 1, 18.8}, {23.0 / 80 * 100, 1, 28.8}, {(3.3 + 3.0) / 2, 1, 3.2},
        {2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2},             {2.51, 0, 3},
        {75, 1, 75},      {66.666, 1, 66.7}, {0.04, 1, 0},             {9.95, 1, 10},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.result) << c.value;
}

// One decimal, halves to even, and no ".0" on a whole result: 1 of 16 is 6.25 and gives "6.2%", 23
// of 80 is 28.75 and gives "28.8%".
TEST(PercentText, AttendancePercentages) {
    EXPECT_EQ(percentText(45, 60), QStringLiteral("75%"));
    EXPECT_EQ(percentText(50, 75), QStringLiteral("66.7%"));
    EXPECT_EQ(percentText(1, 16), QStringLiteral("6.2%"));
    EXPECT_EQ(percentText(3, 16), QStringLiteral("18.8%"));
    EXPECT_EQ(percentText(23, 80), QStringLiteral("28.8%"));
    EXPECT_EQ(percentText(60, 60), QStringLiteral("100%"));
    EXPECT_EQ(percentText(0, 60), QStringLiteral("0%"));
}

// The range is checked after rounding: 32767.4 rounds to 32767 and fits, 32767.5 rounds to the
// even 32768 and does not. A text must be a number as a whole, though blanks around it are
// accepted.
TEST(ToInt16, RoundsHalvesToEvenWithinRange) {
    EXPECT_EQ(toInt16(2.5), qint16(2));
    EXPECT_EQ(toInt16(3.5), qint16(4));
    EXPECT_EQ(toInt16(-32768.0), qint16(-32768));
    EXPECT_EQ(toInt16(32767.4), qint16(32767));
    EXPECT_FALSE(toInt16(32767.5).has_value());
    EXPECT_FALSE(toInt16(QVariant(QStringLiteral("7abc"))).has_value());
    EXPECT_FALSE(toInt16(QVariant()).has_value());
    EXPECT_EQ(toInt16(QVariant(QStringLiteral(" 91 "))), qint16(91));
}

TEST(RoundUp, CeilingOnTheTextForm) {
    // A text with a point gives its whole part plus one, and one without gives its value. So -2.5
    // gives -2 + 1 = -1, and "-0.5" gives 0 + 1 = 1. In the exponent form the digits before the
    // point count alone: "1.5E+20" gives 2 and "1.5E-05" gives 2, whereas "1E-05" has no point and
    // gives 0.
    const struct {
        double value;
        std::optional<qint16> result;
    } cases[] = {
        {7.5, 8},          {45, 45},           {11.0 / 20 * 100, 55}, {29.0 / 50 * 100, 58},
        {56.0 / 60 * 100, 94}, {0.1, 1},       {0, 0},                {-2.5, -1},
        {-0.5, 1},         {0.0001, 1},        {0.00001, 0},          {0.000015, 2},
        {-0.00001, 0},     {-0.000015, 0},     {1.5e20, 2},           {1e20, std::nullopt},
        {32766.5, 32767},  {32767.5, std::nullopt}, {-32768.5, -32767}, {-32769, std::nullopt},
        // The conversion's own examples: marks out of their maxima on a scale of 100.
        {11.0 / 20 * 100, 55}, {7.0 / 25 * 100, 28}, {17.0 / 30 * 100, 57}, {33.0 / 80 * 100, 42},
    };
    for (const auto& c : cases) EXPECT_EQ(roundUp(c.value), c.result) << c.value;
}

// A mark pasted from another program may carry any kind of blank; the test and
// the reader take it alike, and a number a double cannot hold is no number.
TEST(IsNumber, AgreesWithTheReader) {
    const struct {
        const char16_t* text;
        std::optional<double> value;  // nothing: not a number
    } cases[] = {
        {u"\u00A045", 45},     {u"\u202F12.5", 12.5},  {u"\u300075\u3000", 75}, {u"\v0.75", 0.75},
        {u"\f33", 33},         {u"\r\n8\t", 8},        {u"1e308", 1e308},       {u"-1.5E+2", -150},
        {u"1e309", std::nullopt},  {u"-1e309", std::nullopt}, {u"1E400", std::nullopt},
        {u"\u00A0", std::nullopt}, {u"4\u00A05x", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(isNumber(text), c.value.has_value()) << text.toStdString();
        // Only texts accepted as numbers carry a value to compare; the refused ones are read
        // below.
        if (c.value) {
            EXPECT_DOUBLE_EQ(numericValue(text), *c.value) << text.toStdString();
        }
    }
    // Too large for a double, so the reader gives 0 instead of infinity. The second text is
    // refused as a number because of its "x", yet the reader skips both no-break spaces and still
    // gets 45.
    EXPECT_DOUBLE_EQ(numericValue(u"1e309"), 0);
    EXPECT_DOUBLE_EQ(numericValue(u"\u00A04\u00A05x"), 45);
}
