#pragma once
// The upscaling of one class 9 or 10: the number of subjects each student may
// raise, the 25 % summative rule, the choice of the subjects, the raised
// grades and the new CGPA, read and written in one transaction: everything
// or nothing. The rows of the four student tables are paired by AdmNo.

#include "data/database.h"
#include "data/grade_scale.h"
#include "data/result.h"
#include "upscaling/upscale_rules.h"
#include "upscaling/upscaling_texts.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace quenlo::upscaling {

// What the class details and the grading system give a run.
struct ClassRules {
    QString className;
    std::array<QVariant, kSlots> subjects;  // as the class details hold them, Null included
    std::array<bool, kSlots> used{};
    int usedCount = 0;
    grades::GradeScale scale;
};

// Nothing when the class is a class 9 or 10 with class details and a usable
// grading system; otherwise why it cannot be upscaled.
data::Result<ClassRules> loadClassRules(const QString& className, data::Database& db);

// What a run writes for one student.
struct StudentPlan {
    qint64 admissionNumber = 0;
    QString name, roll;
    qint16 totalGrade = 0;
    QString upscale;                        // "0", "1" or "2"
    std::array<QString, 2> chosenNames;     // empty text when fewer were chosen
    std::vector<WorkRow> workRows;          // all seven slots, in choice order
    std::array<QVariant, kSlots> grades;    // Grades' Sub<n>Overall after the 25 % rule
    std::array<QVariant, kSlots> points;    // Grades' Sub<n>GP after the 25 % rule
    std::array<QVariant, kSlots> upscaledGrades;
    std::array<QVariant, kSlots> upscaledPoints;
    double cgpa = 0;
    QString overallGrade;  // the grade of CGPA x 10
};

struct ClassPlan {
    ClassRules rules;
    std::vector<StudentPlan> students;  // in roll order
    // The work table's rows in SNo order; the first student's slots go into them.
    std::vector<qint64> workTableRows;
    // The rowids of each student's rows: FinalGrade, Grades, UpscaledGrades.
    std::vector<std::array<qint64, 3>> rowids;

    const StudentPlan* find(qint64 admissionNumber) const;
};

// Reads the class and works out everything a run would write, writing
// nothing; the reason when a row or a value makes the class unusable.
data::Result<ClassPlan> planClass(const QString& className, data::Database& db);

struct UpscaleResult {
    data::Outcome outcome;
    QString title;  // successTitle() or refusalTitle()

    bool succeeded() const { return outcome.ok; }
    QString message() const { return outcome.ok ? successMessage() : outcome.reason; }
};

// Every student starts from Grades, so a second run writes exactly what the
// first wrote.
UpscaleResult upscaleClass(const QString& className);
UpscaleResult upscaleClass(const QString& className, data::Database& db);

}  // namespace quenlo::upscaling
