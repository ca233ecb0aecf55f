#pragma once
// The number rules every screen shares: how a typed or stored text reads as a
// number, how a computed number is written, and the two roundings.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace quenlo::numbers {

// The number a text begins with (blanks of any kind skipped wherever they
// stand); 0 when it begins with no number or one beyond the range of a double.
double numericValue(QStringView text);
inline double numericValue(const QString& text) { return numericValue(QStringView(text)); }
inline double numericValue(const char16_t* text) { return numericValue(QStringView(text)); }

// The number a stored value holds: numbers as they are, texts by numericValue,
// Null as 0.
double numericValue(const QVariant& value);

// True when the whole text, blanks around it aside, is one decimal number
// within the range of a double; then numericValue gives its value.
bool isNumber(QStringView text);

// The value to 15 significant digits in its shortest decimal form ("75",
// "66.6666666666667", "1E-05", "1.5E+20"); "." whatever the locale.
QString textForm(double value);

// textForm under the name the screens use when they store or show a result.
inline QString shortestDecimal(double value) { return textForm(value); }

// Rounds to the given number of decimals, halves to the even neighbour,
// judged on the value's 15-significant-digit text (28.75 counts as a half).
double roundHalfEven(double value, int decimals = 0);

// A whole number of 16 bits, rounded halves to even; nothing when out of range.
std::optional<qint16> toInt16(double value);
std::optional<qint16> toInt16(const QVariant& value);

// The ceiling of the conversion steps, judged on the 15-digit text: 55.00000000000001
// gives 55, 93.3333333333333 gives 94. Nothing when the result leaves 16 bits.
std::optional<qint16> roundUp(double value);

// "45 of 60" as a percentage text with one decimal: "75%", "6.2%".
QString percentText(double part, double whole);

}  // namespace quenlo::numbers
