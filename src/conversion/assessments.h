#pragma once
// The assessments and result scopes of a subject, and the fixed column names
// they are kept under. Slots are counted 0 to 6 here and 1 to 7 in names.

#include <QString>
#include <array>

namespace quenlo::conversion {

inline constexpr int kSlots = 7;
inline constexpr int kExams = 6;
inline constexpr int kScopes = 11;

// In the order of the result columns.
enum class Exam { FA1, FA2, SA1, FA3, FA4, SA2 };
inline constexpr std::array<Exam, kExams> kAllExams{Exam::FA1, Exam::FA2, Exam::SA1,
                                                   Exam::FA3, Exam::FA4, Exam::SA2};

enum class Scope { FA1, FA2, SA1, Term1, FA3, FA4, SA2, Term2, FATotal, SATotal, Overall };
inline constexpr std::array<Scope, kScopes> kAllScopes{
    Scope::FA1, Scope::FA2, Scope::SA1, Scope::Term1, Scope::FA3,    Scope::FA4,
    Scope::SA2, Scope::Term2, Scope::FATotal, Scope::SATotal, Scope::Overall};

inline constexpr int index(Exam e) { return int(e); }
inline constexpr int index(Scope s) { return int(s); }
Scope scopeOf(Exam exam);

// "FA-1" .. "SA-2", as messages name them.
QString examName(Exam exam);

// ClassDetails: "Subject1", "FA1MM", "FA1Conv".
QString subjectColumn(int slot);
QString maximumColumn(Exam exam);
QString scaleColumn(Exam exam);

// OriginalMarks: a subject's FA total or SA mark ("FA1Sub1Total", "SA1Sub1"), and
// the exam's grand total ("FA1GTotal").
QString rawMarkColumn(Exam exam, int slot);
QString rawGrandTotalColumn(Exam exam);

// ConvertedMarks, Grades and UpscaledGrades share these: "FA1Sub1", "FA2Sub1Total",
// "SA1Sub1", "Sub1Term1", "Sub1FATotal", "Sub1Overall" ...
QString resultColumn(Scope scope, int slot);
// "FA1GTotal" .. "Term1GTotal", "FAGTotal", "SAGTotal", "OverallGTotal".
QString grandTotalColumn(Scope scope);
// "Sub1GP".
QString gradePointColumn(int slot);

}  // namespace quenlo::conversion
