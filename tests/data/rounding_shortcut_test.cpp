// The roundings skip the decimal text for most values; whatever they skip it
// for must give what the 15-digit text gives. The expected results here come
// from textForm alone, by the text rules written out again.
#include "data/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace quenlo::numbers;

namespace {

// The ceiling on the text: a text with a point gives its whole part plus one;
// one without is the value, but 0 below 1E-04 and nothing from 1E+15 up.
std::optional<qint16> ceilingByText(double value) {
    const std::string t = textForm(value).toStdString();
    const auto point = t.find('.');
    const auto exponent = t.find('E');
    double r = 0;
    if (point != std::string::npos) {
        r = QString::fromStdString(t.substr(0, point)).toDouble() + 1;
    } else if (exponent != std::string::npos) {
        if (t[exponent + 1] == '+') return std::nullopt;
    } else {
        r = QString::fromStdString(t).toDouble();
    }
    if (r < -32768 || r > 32767) return std::nullopt;
    return qint16(r);
}

// Halves to even on the plain text of a value from 1E-04 to below 1E+15.
double halfEvenByText(double value, int decimals) {
    std::string t = textForm(value).toStdString();
    const bool negative = t[0] == '-';
    if (negative) t.erase(0, 1);
    const auto point = t.find('.');
    std::string whole = point == std::string::npos ? t : t.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : t.substr(point + 1);
    if (int(fraction.size()) <= decimals) {
        // Kept as it is when the digits asked for reach past the fifteenth.
        const int leadingZeros = whole == "0" ? int(fraction.find_first_not_of('0')) : 0;
        const int kept = (whole == "0" ? -leadingZeros : int(whole.size())) + decimals;
        return kept >= 15 ? value : textForm(value).toDouble();
    }
    std::string digits = whole + fraction.substr(0, size_t(decimals));
    const char next = fraction[size_t(decimals)];
    const bool restZero = fraction.find_first_not_of('0', size_t(decimals) + 1) == std::string::npos;
    const bool up = next > '5' || (next == '5' && (!restZero || (digits.back() - '0') % 2 == 1));
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[size_t(i)];
    }
    const std::string text = (negative ? "-" : "") + digits + "e-" + std::to_string(decimals);
    return QString::fromStdString(text).toDouble();
}

// Values on and next to every edge of the rules: wholes, halves, exact binary
// fractions, fractions at half a unit of the 15th digit of numbers of 1 to 14
// whole digits, and the limits of the ranges.
std::vector<double> edgeValues() {
    std::vector<double> v = {0,    -0.0,  0.5,   2.5,   3.5,   -2.5, 0.125, 0.375, 8.75,  6.25,
                             7.5,  45,    0.1,   0.001, 0.0001, 39.49999999999999, 55.00000000000001,
                             54.99999999999999, 93.3333333333333, 1e15 + 0.5, 1e15, 1e14, 1e14 - 0.5,
                             99999999999999.99, 32766.5, 32767, 32767.5, -32768, -32768.5, -32769};
    for (double n : {1.0, 7.0, 10.0, 55.0, 99.0, 100.0, 999.0, 32766.0, 123456.0, 9999999.0, 12345678901.0,
                     99999999999999.0}) {
        const int wholeDigits = int(std::floor(std::log10(n))) + 1;
        const double halfUnit = 5 * std::pow(10.0, wholeDigits - 16);
        for (double edge : {n + halfUnit, n + 1 - halfUnit, n + 0.5, n}) {
            double x = edge;
            for (int k = 0; k < 4; ++k) x = std::nextafter(x, -INFINITY);
            for (int k = 0; k < 9; ++k, x = std::nextafter(x, INFINITY)) v.push_back(x);
        }
    }
    // The conversion's own divisions: marks of a maximum on a scale, averages of subjects.
    for (int mark = 0; mark <= 100; ++mark)
        for (double maximum : {20.0, 25.0, 30.0, 40.0, 60.0, 80.0, 100.0})
            for (double scale : {10.0, 20.0, 40.0, 60.0, 100.0}) v.push_back(mark / maximum * scale);
    for (int sum = 0; sum <= 700; ++sum)
        for (int n = 1; n <= 7; ++n) v.push_back(double(sum) / n);
    for (int points = 0; points <= 70; ++points)
        for (int n = 1; n <= 7; ++n) v.push_back(double(points) / n * 10);
    return v;
}

}  // namespace

TEST(RoundingShortcut, TrickyValuesKeepTheirTextResults) {
    const struct {
        double value;
        std::optional<qint16> ceiling;
        double halfEven0, halfEven1, halfEven2;
    } cases[] = {
        {2.5, 3, 2, 2.5, 2.5},
        {0.125, 1, 0, 0.1, 0.12},
        {39.49999999999999, 40, 40, 39.5, 39.5},  // 39.5000000000000 to 15 digits
        {55.00000000000001, 55, 55, 55, 55},
        {54.99999999999999, 55, 55, 55, 55},
        {1e15 + 0.5, std::nullopt, 1e15 + 0.5, 1e15 + 0.5, 1e15 + 0.5},  // past 15 digits: as it is
        {8.75, 9, 9, 8.8, 8.75},
        {-2.5, -1, -2, -2.5, -2.5},
        {2.675, 3, 3, 2.7, 2.68},  // stored as 2.67499999..., a half to 15 digits
        {0.001, 1, 0, 0, 0},
        {32767, 32767, 32767, 32767, 32767},
        {32767.25, std::nullopt, 32767, 32767.2, 32767.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundUp(c.value), c.ceiling);
        EXPECT_EQ(roundHalfEven(c.value, 0), c.halfEven0);
        EXPECT_EQ(roundHalfEven(c.value, 1), c.halfEven1);
        EXPECT_EQ(roundHalfEven(c.value, 2), c.halfEven2);
    }
}

TEST(RoundingShortcut, AgreesWithTheTextRulesOnEveryEdge) {
    for (double value : edgeValues()) {
        SCOPED_TRACE(textForm(value).toStdString());
        EXPECT_EQ(roundUp(value), ceilingByText(value));
        EXPECT_EQ(roundUp(-value), ceilingByText(-value));
        const double a = std::fabs(value);
        if (a != 0 && (a < 1e-4 || a >= 1e15)) continue;  // texts with an exponent
        for (int decimals = 0; decimals <= 3; ++decimals) {
            EXPECT_EQ(roundHalfEven(value, decimals), halfEvenByText(value, decimals)) << decimals;
            EXPECT_EQ(roundHalfEven(-value, decimals), halfEvenByText(-value, decimals)) << decimals;
        }
    }
}
