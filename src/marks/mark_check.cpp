/*
 * Judges the text typed for a mark, words the error for a refused one, and adds up activity marks.
 */
#include "marks/mark_check.h"

#include "data/numbers.h"

namespace quenlo::marks {

// With a maximum of 20, "20" is accepted, "20.5" is above the maximum and "-1" is not a mark.
MarkCheck checkTypedMark(const QString& text, double maximum) {
    if (text.trimmed().isEmpty()) return {MarkVerdict::Accepted, 0};
    if (!numbers::isNumber(text)) return {MarkVerdict::NotAMark, 0};
    const double value = numbers::numericValue(text);
    if (value < 0) return {MarkVerdict::NotAMark, 0};
    if (value > maximum) return {MarkVerdict::AboveMaximum, 0};
    // "-0" is stored as 0.
    return {MarkVerdict::Accepted, value == 0 ? 0.0 : value};
}

QString markErrorText(MarkVerdict verdict, int maximum) {
    const QString max = QString::number(maximum);
    if (verdict == MarkVerdict::AboveMaximum)
        return QStringLiteral("Error: Mark cannot be greater than the Maximum Marks [") + max + QStringLiteral("].");
    return QStringLiteral("Error: Mark must be a number from 0 to the Maximum Marks [") + max + QStringLiteral("].");
}

double formativeTotal(const QVector<double>& shownMarks) {
    double total = 0;
    // The running sum passes through its text form after every addition, not once at the end. An
    // empty list gives 0.
    for (double mark : shownMarks) total = numbers::numericValue(numbers::textForm(total + mark));
    return total;
}

}  // namespace quenlo::marks
