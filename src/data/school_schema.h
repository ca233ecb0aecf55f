#pragma once
// The school's schema in one place: the exams and result scopes in their
// order, the seven subject slots and the rule for a used one, every builder
// of a column name, and the table names. No other file spells a column name
// pattern, so a query can only name a column built here.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace quenlo::schema {

// The six assessments in the order of the year and of the result columns.
enum class Exam { FA1, FA2, SA1, FA3, FA4, SA2 };
inline constexpr int kExamCount = 6;
inline constexpr std::array<Exam, kExamCount> kExams{Exam::FA1, Exam::FA2, Exam::SA1,
                                                    Exam::FA3, Exam::FA4, Exam::SA2};
inline constexpr std::array<Exam, 4> kFormativeExams{Exam::FA1, Exam::FA2, Exam::FA3, Exam::FA4};
inline constexpr std::array<Exam, 2> kSummativeExams{Exam::SA1, Exam::SA2};

// The eleven result scopes of a subject, in the order of the result columns.
enum class Scope { FA1, FA2, SA1, Term1, FA3, FA4, SA2, Term2, FATotal, SATotal, Overall };
inline constexpr int kScopeCount = 11;
inline constexpr std::array<Scope, kScopeCount> kScopes{
    Scope::FA1, Scope::FA2, Scope::SA1, Scope::Term1, Scope::FA3,    Scope::FA4,
    Scope::SA2, Scope::Term2, Scope::FATotal, Scope::SATotal, Scope::Overall};

inline constexpr int kSlotCount = 7;      // subject slots 1 to 7
inline constexpr int kActivityCount = 5;  // formative activities 1 to 5
inline constexpr int kMiscSubjectCount = 3;
inline constexpr int kGradeRows = 9;      // the nine-point scale
inline constexpr int kFivePointRows = 5;  // the co-scholastic scale
inline constexpr int kPrimaryGradeRows = 9;

constexpr int indexOf(Exam e) { return int(e); }
constexpr int indexOf(Scope s) { return int(s); }
bool isFormative(Exam exam);
Scope scopeOf(Exam exam);

QString examKey(Exam exam);   // "FA1" ... "SA2", as inside column names and in the exam lists
QString examName(Exam exam);  // "FA-1" ... "SA-2", as messages name them
// One of the six keys exactly; nothing for any other text ("fa1", "FA5", "FA1 ").
std::optional<Exam> examOfKey(const QString& key);

// A slot is used when its subject name, trimmed, is neither empty nor "--";
// a Null name is unused. Every screen, run and printout asks this.
bool isUsedSubject(const QString& name);
bool isUsedSubject(const QVariant& storedName);

QString slotKey(int slot);  // 3 -> "Sub3"
// The slot a subject box names: the key alone or followed by a blank ("Sub3 : Science").
std::optional<int> slotOfSubjectText(const QString& text);

// Settings1: the scales' rows, counted from 1, and their fields ("Min", "Max", "Grade", "GP", "GName").
QString gradeScaleColumn(int row, const char* field);      // "9P1Min"
QString fivePointScaleColumn(int row, const char* field);  // "5P1Grade"
QString primaryGradeColumn(int row, const char* field);    // "PG1Grade"

// ClassDetails
QString subjectColumn(int slot);                         // "Subject3"
QString miscSubjectNameColumn(int n);                    // "MiscSub1Name"
QString examMaximumColumn(Exam exam);                    // "FA1MM", "SA1MM"
QString conversionScaleColumn(Exam exam);                // "FA1Conv"
QString activityNameColumn(Exam exam, int activity);     // "FA1Col1Name"
QString activityMaximumColumn(Exam exam, int activity);  // "FA11MM"

// OriginalMarks
QString activityMarkColumn(Exam exam, int slot, int activity);  // "FA1Sub1A1"
// A subject's mark of an exam: the FA total or the SA mark ("FA1Sub1Total", "SA1Sub1").
QString rawMarkColumn(Exam exam, int slot);
QString rawGrandTotalColumn(Exam exam);  // "FA1GTotal"

// ConvertedMarks, Grades and UpscaledGrades: "FA1Sub1", "FA2Sub1Total", "SA1Sub1",
// "Sub1Term1", "Sub1FATotal", "Sub1Overall" ...
QString resultColumn(Scope scope, int slot);
QString grandTotalColumn(Scope scope);  // "FA1GTotal" ... "Term1GTotal", "FAGTotal", "SAGTotal", "OverallGTotal"
QString gradePointColumn(int slot);     // "Sub1GP"

// FinalGrade: the miscellaneous subjects' term marks (term 1 or 2) and totals.
QString miscTermMarkColumn(int n, int term);  // "MiscSub1T1"
QString miscTotalColumn(int n);               // "MiscSub1Total"

// StudentProfile: the English speaking-and-listening marks of the two summative exams.
enum class AslPart { Speaking, Listening, Total };
QString aslMarkColumn(Exam summative, AslPart part);  // "SA1ASLSpeaking", "SA2ASLTotal"
QString bestAslMarkColumn();                          // "BestASLMark"
QString bestAslGradeColumn();                         // "BestASLGrade"

// The indicator cells of the co-scholastic sheets, numbered across their three tables.
QString indicatorColumn(int number);  // "DI17"

// FinalGrade: an area's n-th pair of co-scholastic points and grade.
QString coScholasticPointsColumn(const QString& area, int n);  // "LS1P", "VPA1P"
QString coScholasticGradeColumn(const QString& area, int n);   // "LS1G", "VPA1G"

// PrimaryEva1 to PrimaryEva3: the item columns of each primary entry screen,
// in the order its Go selects them and its Connect binds them.
enum class PrimaryArea { English, Hindi, Mathematics, EvsComputer, Cca, Personality, HealthAttendance };
const QStringList& primaryItemColumns(PrimaryArea area);
// The attendance columns that the health screen works out the percentage from and into.
QString primaryMeetingsColumn();    // "TotalMeetings"
QString primaryAttendanceColumn();  // "TotalAttendance"
QString primaryPercentColumn();     // "AttendancePercent"
QString primaryHeightColumn();      // "HealthAHeight"
QString primaryWeightColumn();      // "HealthAWeight"
QString primaryParticipationColumn();  // "SpecificParticipation"
QString primaryRemarksColumn();        // "GeneralRemarks"

// The tables.
namespace table {
inline constexpr char kSettings[] = "Settings";
inline constexpr char kGradeScales[] = "Settings1";
inline constexpr char kSecurity[] = "Security";
inline constexpr char kClassDetails[] = "ClassDetails";
inline constexpr char kStudentProfile[] = "StudentProfile";
inline constexpr char kOriginalMarks[] = "OriginalMarks";
inline constexpr char kConvertedMarks[] = "ConvertedMarks";
inline constexpr char kGrades[] = "Grades";
inline constexpr char kUpscaledGrades[] = "UpscaledGrades";
inline constexpr char kFinalGrade[] = "FinalGrade";
inline constexpr char kSheet1[] = "N2DI2ABC";
inline constexpr char kSheet2[] = "N3DI2D";
inline constexpr char kSheet3[] = "N4DI3AB";
inline constexpr char kPrimaryEvaluation1[] = "PrimaryEva1";
inline constexpr char kPrimaryEvaluation2[] = "PrimaryEva2";
inline constexpr char kPrimaryEvaluation3[] = "PrimaryEva3";
inline constexpr char kIndicatorTexts[] = "N1DIText";
inline constexpr char kUpscale[] = "Upscale";
}  // namespace table

// The table of evaluation 1, 2 or 3: "PrimaryEva2".
QString primaryEvaluationTable(int evaluation);

}  // namespace quenlo::schema
