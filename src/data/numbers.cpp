#include "data/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quenlo::numbers {
namespace {

// The blanks a pasted or typed number may carry (tabs, line and page breaks,
// no-break and ideographic spaces): the text reader skips them, the whole-text
// test allows them around the number.
bool isBlank(QChar c) { return c.isSpace(); }

// Parsing and printing below go through <charconv>, which never looks at the
// C library's locale: a decimal-comma desktop still reads "12.5" as 12.5.
std::optional<double> parseDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The leading number of a text already stripped of blanks: its value and how
// many characters it takes. Nothing when the text does not begin with a number
// or the number lies beyond the range of a double.
struct Leading {
    std::optional<double> value;
    size_t length = 0;
};

Leading leadingNumber(std::string_view s) {
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool digits = false, point = false;
    while (i < s.size()) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        num.push_back(c);
        ++i;
    }
    if (!digits) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        const size_t start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp.push_back(s[j++]);
        if (j > start) {
            num += exp;
            i = j;
        }
    }
    return {parseDecimal(num), i};
}

std::string asciiForm(QStringView text) {
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text) s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    return s;
}

// Digits of |value| to 15 significant digits and the decimal exponent of the first.
struct Decimal15 {
    bool negative = false;
    std::string digits;  // exactly 15 digits, or "0"
    int exponent = 0;    // value = 0.d1d2... * 10^(exponent+1)
};

Decimal15 toDecimal15(double value) {
    Decimal15 d;
    if (value == 0 || !std::isfinite(value)) {
        d.digits = "0";
        return d;
    }
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string s(buf, written.ptr);
    if (s[0] == '-') {
        d.negative = true;
        s.erase(0, 1);
    }
    const auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    size_t expStart = e + 1;
    if (s[expStart] == '+') ++expStart;
    std::from_chars(s.data() + expStart, s.data() + s.size(), d.exponent);
    return d;
}

std::string stripTrailingZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

// The results the decimal text would give, foreseen without making it. Only
// values well inside the range of 15 digits qualify; any other value, and a
// fraction on the very edge, is left to the text.
constexpr double kPowersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A value below 1e15 with no more decimals than asked is its own rounding:
// the product by the power of ten is exact and whole.
bool hasAtMostDecimals(double value, int decimals) {
    if (decimals < 0 || decimals > 15) return false;
    const double scaled = value * kPowersOfTen[decimals];
    return scaled == std::trunc(scaled) && std::fabs(scaled) < 1e15 &&
           std::fma(value, kPowersOfTen[decimals], -scaled) == 0;
}

// The ceiling rule: a whole value is its own text. A positive value below 1e14
// with w whole digits shows a point unless its fraction is below half a unit
// of the 15th digit (5 x 10^(w-16)); either way, when it shows one or rounds up
// to the next whole, the result is the next whole. Below 1 (from 0.001) it is 1.
bool ceilingWithoutText(double value, double& result) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        result = value;
        return true;
    }
    if (!(value >= 1e-3 && value < 1e14)) return false;
    if (value < 1) {
        result = 1;
        return true;
    }
    const double whole = std::floor(value);
    const double fraction = value - whole;  // exact
    int e = 0;
    while (e < 13 && whole >= kPowersOfTen[e + 1]) ++e;
    // Each the double nearest to 5 x 10^-k; a binary fraction never equals
    // 5 x 10^-k (k >= 2), so only that nearest double is undecided.
    static constexpr double kHalfUnits[14] = {5e-15, 5e-14, 5e-13, 5e-12, 5e-11, 5e-10, 5e-9,
                                              5e-8,  5e-7,  5e-6,  5e-5,  5e-4,  5e-3,  5e-2};
    const double halfUnit = kHalfUnits[e];
    if (fraction == halfUnit) return false;
    result = fraction < halfUnit ? whole : whole + 1;
    return true;
}

}  // namespace

double numericValue(QStringView text) {
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (!isBlank(c)) s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    }
    return leadingNumber(s).value.value_or(0);
}

double numericValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        return numericValue(QStringView(value.toString()));
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    default:
        return value.toDouble();
    }
}

bool isNumber(QStringView text) {
    qsizetype first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    const std::string s = asciiForm(text.sliced(first, last - first));
    if (s.empty()) return false;
    const Leading n = leadingNumber(s);
    return n.value.has_value() && n.length == s.size();
}

QString textForm(double value) {
    const Decimal15 d = toDecimal15(value);
    if (d.digits == "0") return QStringLiteral("0");
    const std::string digits = stripTrailingZeros(d.digits);
    std::string out = d.negative ? "-" : "";
    if (d.exponent < -4 || d.exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int e = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (d.exponent < 0) {
        out += "0." + std::string(size_t(-d.exponent - 1), '0') + digits;
    } else {
        const size_t whole = size_t(d.exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return QString::fromStdString(out);
}

double roundHalfEven(double value, int decimals) {
    if (hasAtMostDecimals(value, decimals)) return value == 0 ? 0.0 : value;
    const Decimal15 d = toDecimal15(value);
    if (d.digits == "0") return 0;
    // Position (in d.digits) of the last digit kept.
    const int keep = d.exponent + 1 + decimals;
    if (keep >= int(d.digits.size())) return value;
    if (keep < 0) return 0;
    std::string kept = d.digits.substr(0, size_t(keep));
    const char first = d.digits[size_t(keep)];
    const bool restZero = d.digits.find_first_not_of('0', size_t(keep) + 1) == std::string::npos;
    bool up = first > '5' || (first == '5' && !restZero);
    if (first == '5' && restZero) {
        const int lastKept = kept.empty() ? 0 : kept.back() - '0';
        up = lastKept % 2 == 1;
    }
    // Exact decimal arithmetic on the kept digits.
    std::string num = kept.empty() ? "0" : kept;
    if (up) {
        int i = int(num.size()) - 1;
        while (i >= 0 && num[size_t(i)] == '9') num[size_t(i--)] = '0';
        if (i < 0) num.insert(num.begin(), '1');
        else ++num[size_t(i)];
    }
    const std::string text = (d.negative ? "-" : "") + num + "e" + std::to_string(-decimals);
    return parseDecimal(text).value_or(0);
}

std::optional<qint16> toInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = roundHalfEven(value, 0);
    if (r < -32768 || r > 32767) return std::nullopt;
    return qint16(r);
}

std::optional<qint16> toInt16(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString();
        if (!isNumber(s)) return std::nullopt;
        return toInt16(numericValue(QStringView(s)));
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return toInt16(v);
}

std::optional<qint16> roundUp(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double foreseen = 0;
    if (ceilingWithoutText(value, foreseen)) {
        if (foreseen < -32768 || foreseen > 32767) return std::nullopt;
        return qint16(foreseen);
    }
    const std::string t = textForm(value).toStdString();
    double result = 0;
    const auto point = t.find('.');
    if (point == std::string::npos) {
        const Decimal15 d = toDecimal15(value);
        if (d.exponent >= 15) return std::nullopt;
        result = d.exponent < -4 ? 0 : parseDecimal(t).value_or(0);
    } else {
        result = parseDecimal(t.substr(0, point)).value_or(0) + 1;
    }
    if (result < -32768 || result > 32767) return std::nullopt;
    return qint16(result);
}

QString percentText(double part, double whole) {
    if (whole == 0) return QString();
    return textForm(roundHalfEven(part / whole * 100, 1)) + u'%';
}

}  // namespace quenlo::numbers
