#pragma once
// What the report cards of classes 6-10 print, as plain texts: what the whole
// class shares (school, scales, class details) and what each student has.
// A null text is a value that was never stored: typed alone it types nothing,
// joined to a label it adds nothing.

#include "documents/printout_frame.h"
#include "documents/school_row.h"

#include <QString>
#include <QVector>
#include <array>

namespace quenlo::reports {

inline constexpr int kScopeColumns = 11;  // FA-1 ... overall, in table order

// One row of a grading scale as stored: grade, lower and upper bound, point.
struct ScaleRowTexts {
    QString grade, lower, upper, point;
};

// What every card of one loaded class shares.
struct CardClass {
    documents::SchoolInfo school;
    QString className;
    QString classTeacher;
    std::array<ScaleRowTexts, 9> ninePoint;
    std::array<ScaleRowTexts, 5> fivePoint;  // no point
};

struct SubjectGrades {
    QString name;
    std::array<QString, kScopeColumns> scopes;
    QString point;
};

// A student's grade table: the used subject slots in slot order, then the totals.
struct GradeTable {
    QVector<SubjectGrades> subjects;
    std::array<QString, kScopeColumns> totals;
    QString cgpa;
};

// A named miscellaneous subject with the grades of its term 1, term 2 and total marks.
struct MiscSubjectRow {
    QString name;
    std::array<QString, 3> grades;
};

struct AreaChoice {
    QString indicator, grade;
};
struct ActivityChoice {
    QString name, sentence, grade;
};

// The chosen indicators and grades of the co-scholastic areas.
struct CoScholastic {
    std::array<AreaChoice, 10> lifeSkills;  // classes 9-10 print the first three
    AreaChoice workEducation, arts;
    std::array<AreaChoice, 4> attitudes;
    std::array<ActivityChoice, 2> activities, health;
};

struct SelfAwareness {
    QString goal, strength, interest, responsibility;
};

// Attendance, meetings and percent of one term.
struct TermAttendance {
    QString attendance, meetings, percent;
};

struct UpscaleDecision {
    QString count, firstSubject, secondSubject;
};

struct StudentCard {
    documents::StudentValues student;
    std::array<TermAttendance, 2> terms;
    GradeTable grades;
    QVector<MiscSubjectRow> misc;
    CoScholastic coScholastic;
    SelfAwareness self;
    QString bestAslGrade;
    QString totalPoints;
    UpscaleDecision upscale;
};

// "Qualified" or "EIOP" when every printed subject has a readable overall
// grade (not empty, not "--"); otherwise the null text, and no verdict is printed.
QString resultStatus(const GradeTable& grades);

}  // namespace quenlo::reports
