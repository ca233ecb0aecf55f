#pragma once
// The check of a mark typed into the marks grid, and the formative total.

#include <QString>
#include <QVector>

namespace quenlo::marks {

enum class MarkVerdict { Accepted, AboveMaximum, NotAMark };

struct MarkCheck {
    MarkVerdict verdict = MarkVerdict::Accepted;
    double value = 0;  // the mark to store when accepted
};

// A mark is a number from 0 to the maximum, the whole text a number; an
// emptied cell is 0.
MarkCheck checkTypedMark(const QString& text, double maximum);

inline constexpr const char* kMarkErrorTitle = "Error Marks Entry";
QString markErrorText(MarkVerdict verdict, int maximum);

// The sum of the shown activity marks, added one by one through their
// shortest decimal form, as a person adding them up writes it down.
double formativeTotal(const QVector<double>& shownMarks);

}  // namespace quenlo::marks
