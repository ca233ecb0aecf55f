#pragma once
// What a conversion run takes from the class details and the grading system,
// read afresh for every run and checked before anything is written.

#include "conversion/mark_conversion.h"
#include "data/database.h"
#include "data/grade_scale.h"
#include "data/result.h"

#include <QString>

namespace quenlo::conversion {

struct ClassRules {
    QString className;
    ExamScales scales;
    SlotMask used{};  // slots named other than "--" or nothing
    grades::GradeScale gradeScale;
};

// Nothing when the class cannot be converted: no class details, a maximum or
// conversion scale that is missing or not above 0, no subject in use, or no
// grade in the grading system; the reason then says which.
data::Result<ClassRules> loadClassRules(const QString& className, data::Database& db);

}  // namespace quenlo::conversion
