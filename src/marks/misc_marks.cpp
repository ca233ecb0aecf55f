/*
 * Averages two term marks, rounding before the result is narrowed to 16 bits.
 */
#include "marks/misc_marks.h"

#include "data/numbers.h"

namespace quenlo::marks {

std::optional<qint16> miscSubjectTotal(double term1, double term2) {
    return numbers::toInt16(numbers::roundHalfEven((term1 + term2) / 2));
}

}  // namespace quenlo::marks
