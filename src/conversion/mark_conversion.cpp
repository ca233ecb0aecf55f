/*
 * Computes one student's converted marks, totals and averages without touching the database.
 * convertExams fills the six exam scopes of a ConvertedRow; addTotals then reads them back,
 * derives five totals per subject and averages every scope, so it must come second. A result that
 * does not fit travels up as an empty optional or false, and a single one refuses the whole
 * student.
 */
#include "conversion/mark_conversion.h"

#include "data/numbers.h"

#include <limits>

namespace quenlo::conversion {
namespace {

using numbers::roundUp;

// Two 16-bit values can add up to more than 16 bits hold; a bare cast would change the number
// silently.
std::optional<qint16> toWhole16(int value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) return std::nullopt;
    return qint16(value);
}

}  // namespace

int usedCount(const SlotMask& used) {
    int n = 0;
    for (bool u : used) n += u ? 1 : 0;
    return n;
}

// A mark of 17 out of 40 on a scale of 10 gives 4.25, stored as 5.
std::optional<qint16> convertMark(double mark, double maximum, double scale) {
    if (maximum == 0) return std::nullopt;
    // Divided first, multiplied after: 11 / 20 * 100 is 55.00000000000001, which the ceiling reads as 55.
    return roundUp(mark / maximum * scale);
}

// Adds raw marks, not converted ones, and rounds only the sum: 12.5 and 10.2 give 22.7, stored as
// 23.
std::optional<qint16> examGrandTotal(const std::array<double, kSlots>& marks, const SlotMask& used) {
    double sum = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (used[size_t(s)]) sum += marks[size_t(s)];
    }
    return roundUp(sum);
}

// With FA1 to FA4 at 81, 70, 90, 75 and SA1, SA2 at 65, 58, term 1 is 69.2 and becomes 70, term 2
// is 67.8 and becomes 68.
std::optional<SubjectTotals> subjectTotals(const std::array<qint16, kExams>& e) {
    const double fa1 = e[index(Exam::FA1)], fa2 = e[index(Exam::FA2)], sa1 = e[index(Exam::SA1)];
    const double fa3 = e[index(Exam::FA3)], fa4 = e[index(Exam::FA4)], sa2 = e[index(Exam::SA2)];
    // Each mark times its own weight, added left to right.
    const auto term1 = roundUp(0.2 * fa1 + 0.2 * fa2 + 0.6 * sa1);
    const auto term2 = roundUp(0.2 * fa3 + 0.2 * fa4 + 0.6 * sa2);
    // In the same example 31.6 becomes 32 and the SA part 36.9 becomes 37, so the overall is 69.
    const auto fa40 = roundUp(0.1 * fa1 + 0.1 * fa2 + 0.1 * fa3 + 0.1 * fa4);
    const auto sa60 = roundUp(0.3 * sa1 + 0.3 * sa2);
    if (!term1 || !term2 || !fa40 || !sa60) return std::nullopt;
    // The overall is taken before the rescaling to 100.
    const auto overall = toWhole16(int(*fa40) + int(*sa60));
    // Starts from the rounded part: 32 of 40 gives 80, where the unrounded 31.6 would give 79.
    const auto fa100 = roundUp(double(*fa40) / 40 * 100);
    const auto sa100 = roundUp(double(*sa60) / 60 * 100);
    if (!overall || !fa100 || !sa100) return std::nullopt;
    return SubjectTotals{*term1, *term2, *fa100, *sa100, *overall};
}

std::optional<qint16> subjectAverage(const std::array<qint16, kSlots>& values, const SlotMask& used) {
    const int n = usedCount(used);
    // Without a used slot there is nothing to divide by.
    if (n == 0) return std::nullopt;
    double sum = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (used[size_t(s)]) sum += values[size_t(s)];
    }
    return roundUp(sum / n);
}

std::optional<std::array<qint16, kExams>> examGrandTotals(const RawMarks& marks, const SlotMask& used) {
    std::array<qint16, kExams> totals{};
    for (Exam e : kAllExams) {
        const auto t = examGrandTotal(marks[size_t(index(e))], used);
        if (!t) return std::nullopt;
        totals[size_t(index(e))] = *t;
    }
    return totals;
}

std::optional<ConvertedRow> convertExams(const RawMarks& marks, const ExamScales& scales, const SlotMask& used) {
    ConvertedRow row;
    for (Exam e : kAllExams) {
        const size_t x = size_t(index(e));
        for (int s = 0; s < kSlots; ++s) {
            if (!used[size_t(s)]) continue;
            const auto c = convertMark(marks[x][size_t(s)], scales.maximum[x], scales.scale[x]);
            if (!c) return std::nullopt;
            row.at(scopeOf(e), s) = *c;
        }
    }
    return row;
}

bool addTotals(ConvertedRow& row, const SlotMask& used) {
    for (int s = 0; s < kSlots; ++s) {
        // Stays all zero for an unused slot, so its five totals are overwritten with 0.
        SubjectTotals t;
        if (used[size_t(s)]) {
            std::array<qint16, kExams> exams{};
            for (Exam e : kAllExams) exams[size_t(index(e))] = row.at(scopeOf(e), s);
            const auto computed = subjectTotals(exams);
            if (!computed) return false;
            t = *computed;
        }
        row.at(Scope::Term1, s) = t.term1;
        row.at(Scope::Term2, s) = t.term2;
        row.at(Scope::FATotal, s) = t.faTotal;
        row.at(Scope::SATotal, s) = t.saTotal;
        row.at(Scope::Overall, s) = t.overall;
    }
    // Runs after the loop above because the scopes include the totals just filled. On false the
    // row is left partly filled and must not be used.
    for (Scope scope : kAllScopes) {
        const auto a = subjectAverage(row.subject[size_t(index(scope))], used);
        if (!a) return false;
        row.average[size_t(index(scope))] = *a;
    }
    return true;
}

}  // namespace quenlo::conversion
