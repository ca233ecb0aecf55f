#pragma once
// Grade names, grade points and CGPA of one student from the student's
// converted marks, on the nine-point scale.

#include "conversion/mark_conversion.h"
#include "data/grade_scale.h"

#include <QString>

namespace quenlo::conversion {

// A student's row of Grades (and of UpscaledGrades, which starts as its copy).
struct GradeRow {
    std::array<std::array<QString, kSlots>, kScopes> subject;  // [scope][slot]
    // The grade of each scope's average, but OverallGTotal: the grade of CGPA x 10.
    std::array<QString, kScopes> average;
    QString overall;  // the grade of the overall average mark
    std::array<qint16, kSlots> points{};
    double cgpa = 0;
    const QString& at(Scope scope, int slot) const { return subject[size_t(index(scope))][size_t(slot)]; }
};

// The grade-point sum over the subjects, to two decimals, halves to even.
double cgpaOf(int pointSum, int subjects);

// The grade of CGPA x 10. A value between two rows of whole bounds (90.5 on the
// default scale) has reached the lower row but not the upper one, so it takes
// the lower row's grade.
QString cgpaGrade(const grades::GradeScale& scale, double cgpa);

// Unused slots get the grades of their zeros ("--") and grade point 0, and
// count neither in the sum nor in the divisor of the CGPA.
GradeRow makeGrades(const ConvertedRow& row, const SlotMask& used, const grades::GradeScale& scale);

}  // namespace quenlo::conversion
