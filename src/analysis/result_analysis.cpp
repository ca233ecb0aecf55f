/*
 * Counts the grades of a class for one scope and turns the counts into a score per subject.
 * analyseScope goes through the used slots, finds the column of each student's grade with
 * gradeColumn, and hands the counts to totalScore and the total to subjectScore. It works only on
 * the loaded class and changes nothing in it.
 */
#include "analysis/result_analysis.h"

#include "analysis/analysis_texts.h"
#include "data/numbers.h"

namespace quenlo::analysis {
namespace {

// The column of the first scale name the grade equals; -1 for none.
int gradeColumn(const GradeNames& names, const QString& grade) {
    // Without this test an empty grade would match an empty scale name and be counted.
    if (grade.isEmpty()) return -1;
    for (int j = 0; j < kGrades; ++j)
        if (grade == names[size_t(j)]) return j;
    return -1;
}

}  // namespace

int totalScore(const std::array<int, kGrades>& counts) {
    int total = 0;
    // Two students in the first column and one in the third give 2 * 10 + 1 * 8 = 28.
    for (int j = 0; j < kGrades; ++j) total += counts[size_t(j)] * (10 - j);
    return total;
}

QString subjectScore(int total, int students) {
    if (students <= 0) return QStringLiteral("0");
    // The cast keeps the fraction that a division of integers would drop: 28 over 3 students gives
    // 9.33, not 9.
    return numbers::shortestDecimal(numbers::roundHalfEven(double(total) / students, 2));
}

GradeDistribution analyseScope(const AnalysisClass& cls, schema::Scope scope) {
    GradeDistribution d;
    d.scope = scope;
    d.title = scopeTitle(scope);
    d.gradeNames = cls.gradeNames;
    d.studentCount = int(cls.students.size());
    for (int slot = 1; slot <= schema::kSlotCount; ++slot) {
        const QString& subject = cls.subjects[size_t(slot - 1)];
        if (!schema::isUsedSubject(subject)) continue;
        SubjectRow row;
        row.slot = slot;
        row.subject = subject;
        for (const StudentGrades& student : cls.students) {
            const int j = gradeColumn(cls.gradeNames, student.at(scope, slot));
            // A grade outside the scale gives -1 and adds to no count, yet its student stays in
            // the divisor: two first grades and one "--" score 20 / 3, shown as 6.67.
            if (j >= 0) ++row.counts[size_t(j)];
        }
        row.totalScore = totalScore(row.counts);
        row.score = subjectScore(row.totalScore, d.studentCount);
        row.scoreTip = analysis::scoreTip(row.totalScore, d.studentCount);
        d.rows << row;
    }
    return d;
}

}  // namespace quenlo::analysis
