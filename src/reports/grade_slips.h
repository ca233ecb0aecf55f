#pragma once
// What the slips of the loaded class print: the term-1 grade slip and the
// mark and grade slip of each assessment, in its two forms.

#include "data/school_schema.h"
#include "reports/secondary_class.h"
#include "reports/slip_frame.h"

namespace quenlo::reports {

SlipDocument termGradeSlips(const SecondaryClass& cls);

enum class SlipLayout { GradeOnly, MarkAndGrade };

// The subtitle of an assessment's slip, before the session.
QString assessmentSubtitle(schema::Exam exam);
SlipDocument assessmentSlips(const SecondaryClass& cls, schema::Exam exam, SlipLayout layout);

}  // namespace quenlo::reports
