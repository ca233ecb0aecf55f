#pragma once
// The result analysis of a class: for one scope, how many students hold each
// grade of the scale in each used subject, and the subject score of those
// counts. Plain code over the class's loaded Grades rows.

#include "data/school_schema.h"

#include <QString>
#include <QVector>
#include <array>

namespace quenlo::analysis {

inline constexpr int kGrades = schema::kGradeRows;
using GradeNames = std::array<QString, kGrades>;

// One student's stored grades, every scope and slot; a Null reads as the empty text.
struct StudentGrades {
    std::array<std::array<QString, schema::kSlotCount>, schema::kScopeCount> grades;

    const QString& at(schema::Scope scope, int slot) const {
        return grades[size_t(schema::indexOf(scope))][size_t(slot - 1)];
    }
    QString& at(schema::Scope scope, int slot) { return grades[size_t(schema::indexOf(scope))][size_t(slot - 1)]; }
};

// A class as the last successful Go loaded it.
struct AnalysisClass {
    QString className;  // as ClassDetails spells it
    QString classTeacher;
    std::array<QString, schema::kSlotCount> subjects;  // Subject1 to Subject7 as stored
    GradeNames gradeNames;  // the loaded scale's names, in scale order
    QVector<StudentGrades> students;  // in ClassRowOrder
};

struct SubjectRow {
    int slot = 0;
    QString subject;
    std::array<int, kGrades> counts{};
    int totalScore = 0;
    QString score;     // as the score cell shows it: "8.83", "10", "0"
    QString scoreTip;  // "Total Score [53] / No. of Students [6]"
};

struct GradeDistribution {
    schema::Scope scope = schema::Scope::FA1;
    QString title;
    GradeNames gradeNames;
    int studentCount = 0;
    QVector<SubjectRow> rows;  // one per used slot, in slot order
};

// Each grade is compared with the scale's names exactly, case and blanks
// counting; "--", the empty text and an empty scale name count nowhere.
// Every student counts in the score's divisor, counted or not.
GradeDistribution analyseScope(const AnalysisClass& cls, schema::Scope scope);

// Weights by column: the first grade 10, each next one less, the ninth 2.
int totalScore(const std::array<int, kGrades>& counts);
// Total over students to two decimals, halves to the even neighbour, in its
// shortest form; "0" when there are no students.
QString subjectScore(int totalScore, int students);

}  // namespace quenlo::analysis
