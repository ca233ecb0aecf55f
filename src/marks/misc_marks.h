#pragma once
// The marks of the miscellaneous subjects: two term marks out of 100 and
// their rounded average.

#include <optional>
#include <QtGlobal>

namespace quenlo::marks {

inline constexpr double kTermMarkMaximum = 100;

// (T1 + T2) / 2 rounded halves to even: 45 and 46 give 46, 44 and 45 give 44.
std::optional<qint16> miscSubjectTotal(double term1, double term2);

}  // namespace quenlo::marks
