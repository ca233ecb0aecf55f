#pragma once
// Converted marks and totals of one student, as plain arithmetic: marks onto
// the class's scales, the term, FA, SA and overall totals of each subject, and
// the averages over the class's subjects. Every result goes through the
// conversion ceiling; a result that leaves 16 bits gives nothing.

#include "conversion/assessments.h"

#include <QtGlobal>
#include <array>
#include <optional>

namespace quenlo::conversion {

// The slots a class uses.
using SlotMask = std::array<bool, kSlots>;
int usedCount(const SlotMask& used);

// Per exam: the maximum of a subject's mark and the mark a full maximum converts to.
struct ExamScales {
    std::array<double, kExams> maximum{};
    std::array<double, kExams> scale{};
};

// A student's raw marks, [exam][slot], as OriginalMarks holds them.
using RawMarks = std::array<std::array<double, kSlots>, kExams>;

// A student's ConvertedMarks results: [scope][slot] and the average of each scope.
struct ConvertedRow {
    std::array<std::array<qint16, kSlots>, kScopes> subject{};
    std::array<qint16, kScopes> average{};
    qint16& at(Scope scope, int slot) { return subject[size_t(index(scope))][size_t(slot)]; }
    qint16 at(Scope scope, int slot) const { return subject[size_t(index(scope))][size_t(slot)]; }
};

struct SubjectTotals {
    qint16 term1 = 0;
    qint16 term2 = 0;
    qint16 faTotal = 0;  // of 100
    qint16 saTotal = 0;  // of 100
    qint16 overall = 0;  // the FA total of 40 plus the SA total of 60
};

// The mark divided by the maximum, times the scale, rounded up.
std::optional<qint16> convertMark(double mark, double maximum, double scale);

// The sum of the used slots' raw marks of one exam, rounded up.
std::optional<qint16> examGrandTotal(const std::array<double, kSlots>& marks, const SlotMask& used);

// From a subject's six converted exam marks, in exam order.
std::optional<SubjectTotals> subjectTotals(const std::array<qint16, kExams>& exams);

// The used slots' values added, divided by their number, rounded up.
std::optional<qint16> subjectAverage(const std::array<qint16, kSlots>& values, const SlotMask& used);

// The six grand totals of OriginalMarks, in exam order.
std::optional<std::array<qint16, kExams>> examGrandTotals(const RawMarks& marks, const SlotMask& used);

// The six converted exam scopes of every slot; an unused slot gets 0.
std::optional<ConvertedRow> convertExams(const RawMarks& marks, const ExamScales& scales, const SlotMask& used);

// The subject totals of the used slots (0 in the others) and the averages of
// all eleven scopes, on a row whose exam scopes are filled.
bool addTotals(ConvertedRow& row, const SlotMask& used);

}  // namespace quenlo::conversion
