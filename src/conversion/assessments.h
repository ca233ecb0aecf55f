#pragma once
// The conversion's names for the schema's exams and scopes. The conversion
// holds a subject's values in arrays counted from slot 0; the schema's column
// builders count slots from 1, so every call passes slot + 1.

#include "data/school_schema.h"

#include <array>

namespace quenlo::conversion {

using schema::Exam;
using schema::Scope;
using schema::examName;
using schema::grandTotalColumn;
using schema::rawGrandTotalColumn;
using schema::scopeOf;

inline constexpr int kSlots = schema::kSlotCount;
inline constexpr int kExams = schema::kExamCount;
inline constexpr int kScopes = schema::kScopeCount;
inline constexpr const std::array<Exam, kExams>& kAllExams = schema::kExams;
inline constexpr const std::array<Scope, kScopes>& kAllScopes = schema::kScopes;

inline constexpr int index(Exam e) { return schema::indexOf(e); }
inline constexpr int index(Scope s) { return schema::indexOf(s); }

}  // namespace quenlo::conversion
