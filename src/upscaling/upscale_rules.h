#pragma once
// The rules of the upscaling of one student, on plain values: how many
// subjects the co-scholastic points allow to raise, the 25 % summative
// rule, the choice of the subjects, the one-step raise and the new CGPA.

#include "data/school_schema.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace quenlo::upscaling {

inline constexpr int kSlots = schema::kSlotCount;
inline constexpr int kPoints = 13;

// The thirteen co-scholastic point columns of FinalGrade, in the order they are added.
const std::array<QString, kPoints>& pointColumns();

// The rounded sum of the points, halves to even on the 15-digit text; a
// point read as its leading number, one that holds no value as 0.
qint16 totalGrade(const std::array<QVariant, kPoints>& points);
// "2" from 53, "1" from 40, else "0".
QString subjectsToRaise(int totalGrade);

// The mean of the two summative marks, rounded halves to even, is below 25.
bool summativeShortfall(double sa1, double sa2);
inline constexpr char kShortfallGrade[] = "E2";
inline constexpr char kShortfallMark[] = "E2@";
inline constexpr char kRaisedMark[] = "*";

// The grade one step up; empty when the grade is outside the one-step table.
QString oneStepUp(const QString& grade);

// One row of the work table: a subject slot with the figures its choice is made on.
struct WorkRow {
    int slot = 0;  // 1 to 7
    QVariant subject;  // as stored: the work table takes it unchanged
    QVariant gradePoint;
    QVariant overall, summativeTotal, formativeTotal;
};

// The lowest grade point first; among equals the higher overall marks, then
// the higher summative total, then the higher formative total; then slot order.
void sortInChoiceOrder(std::vector<WorkRow>& rows);
// The slots of the first `count` rows, in choice order, whose subject is used
// and whose grade point lies from 3 to 9.
std::vector<int> chosenSlots(const std::vector<WorkRow>& ordered, int count);

// The grade-point average to one decimal, halves to even.
double cgpaOf(int pointSum, int usedSubjects);

}  // namespace quenlo::upscaling
