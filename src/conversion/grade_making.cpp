/*
 * Grades each scope's subjects and average, then takes grade points from the Overall subject
 * grades, and finally puts the grade of the resulting CGPA in place of the Overall average's
 * grade, which is first kept in overall.
 */
#include "conversion/grade_making.h"

#include "data/numbers.h"

#include <cmath>

namespace quenlo::conversion {

double cgpaOf(int pointSum, int subjects) {
    if (subjects <= 0) return 0;
    return numbers::roundHalfEven(double(pointSum) / subjects, 2);
}

QString cgpaGrade(const grades::GradeScale& scale, double cgpa) {
    // Two decimals times 10 has one; the rounding drops the binary noise of the product.
    const double points = numbers::roundHalfEven(cgpa * 10, 1);
    // 55 points over 6 subjects give a CGPA of 9.17 and so 91.7 here; if no row takes that, 91 is
    // looked up.
    const QString g = grades::makeGrade9(scale, points);
    if (!g.isEmpty()) return g;
    return grades::makeGrade9(scale, std::floor(points));
}

GradeRow makeGrades(const ConvertedRow& row, const SlotMask& used, const grades::GradeScale& scale) {
    GradeRow g;
    for (Scope scope : kAllScopes) {
        const size_t x = size_t(index(scope));
        for (int s = 0; s < kSlots; ++s) g.subject[x][size_t(s)] = grades::makeGrade9(scale, row.at(scope, s));
        g.average[x] = grades::makeGrade9(scale, row.average[x]);
    }
    g.overall = g.average[size_t(index(Scope::Overall))];
    int sum = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (!used[size_t(s)]) continue;
        g.points[size_t(s)] = grades::makeGP(scale, g.at(Scope::Overall, s));
        sum += g.points[size_t(s)];
    }
    g.cgpa = cgpaOf(sum, usedCount(used));
    g.average[size_t(index(Scope::Overall))] = cgpaGrade(scale, g.cgpa);
    return g;
}

}  // namespace quenlo::conversion
