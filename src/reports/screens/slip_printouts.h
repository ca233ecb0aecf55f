#pragma once
// The slips that the secondary report window prints for its loaded class.

#include "data/school_schema.h"

namespace quenlo::reports {

class Form41;

void printTermGradeSlips(Form41& form);
void printBlankMarkSlip(Form41& form);
void printAssessmentSlips(Form41& form, schema::Exam exam);

}  // namespace quenlo::reports
