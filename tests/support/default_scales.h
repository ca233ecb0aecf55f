#pragma once
// The nine-point scale as the delivered row and the "Default Value" button hold it,
// written out here so that tests never take it from the code they test.

#include "data/grade_scale.h"

namespace quenlo::testing {

inline grades::GradeScale defaultGradeScale() {
    grades::GradeScale s;
    const struct {
        qint16 lower, upper;
        const char* name;
        qint16 point;
    } rows[] = {{91, 100, "A1", 10}, {81, 90, "A2", 9}, {71, 80, "B1", 8}, {61, 70, "B2", 7}, {51, 60, "C1", 6},
                {41, 50, "C2", 5},   {33, 40, "D", 4},  {20, 32, "E1", 3}, {0, 20, "E2", 2}};
    for (size_t i = 0; i < 9; ++i)
        s.rows[i] = {rows[i].lower, rows[i].upper, QString::fromLatin1(rows[i].name), rows[i].point};
    return s;
}

// The five-point scale of the delivered row and "Default Value".
inline grades::FivePointScale defaultFivePointScale() {
    grades::FivePointScale s;
    const struct {
        double lower, upper;
        const char* grade;
    } rows[] = {{4.1, 5.0, "A"}, {3.1, 4.0, "B"}, {2.1, 3.0, "C"}, {1.1, 2.0, "D"}, {0, 1.0, "E"}};
    for (size_t i = 0; i < 5; ++i) s.rows[i] = {rows[i].lower, rows[i].upper, QString::fromLatin1(rows[i].grade)};
    return s;
}

}  // namespace quenlo::testing
