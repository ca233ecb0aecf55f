#pragma once
// The English speaking-and-listening (ASL) marks of classes 9 and 10.

#include "data/grade_scale.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quenlo::marks {

inline constexpr double kSkillMaximum = 20;

// The six mark columns in the order of the boxes: SA-1 speaking, listening,
// total, then SA-2's.
const QStringList& aslMarkColumns();

// The assessment's total out of 100 from its speaking and listening marks:
// class 9 ((S + L) / 2) x 5, class 10 ((S + L) / 4) x 10, rounded halves to
// even; nothing for any other class.
std::optional<qint16> aslTotal(int classNumber, double speaking, double listening);

// The tooltip of the total boxes, which the printout's note repeats; empty
// for a class other than 9 or 10.
QString aslFormula(int classNumber);

struct BestAsl {
    double mark = 0;  // the better total; SA-2's when they are equal
    QString grade;
};
BestAsl bestAsl(const grades::GradeScale& scale, double sa1Total, double sa2Total);

// What Save stores as the best ASL mark: the better total as it was typed
// (SA-2's when they are equal), and its grade.
struct BestAslEntry {
    QString mark;
    QString grade;
};
BestAslEntry bestAslEntry(const grades::GradeScale& scale, const QString& sa1Total, const QString& sa2Total);

}  // namespace quenlo::marks
