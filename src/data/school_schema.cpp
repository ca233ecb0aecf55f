/*
 * Builds the names of database columns and tables from exams, subject slots, scopes and row
 * numbers. examKey and slotKey supply the pieces that many names share, and the column functions
 * join them with their own endings. Nothing here reads a database or keeps state beyond constant
 * lists. The column functions put slot, row and activity numbers into the name unchecked, so slot
 * 0 would give "Sub0"; the caller must pass numbers that exist.
 */
#include "data/school_schema.h"

namespace quenlo::schema {
namespace {

// Both lists are read by indexOf(exam), so they must keep the order of the exams. The column names
// below are built from the keys, not from the hyphenated names.
constexpr std::array<const char*, kExamCount> kExamKeys{"FA1", "FA2", "SA1", "FA3", "FA4", "SA2"};
constexpr std::array<const char*, kExamCount> kExamNames{"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"};

QString number(int n) { return QString::number(n); }

QString scaleColumn(const char* prefix, int row, const char* field) {
    return QLatin1String(prefix) + number(row) + QLatin1String(field);
}

}  // namespace

bool isFormative(Exam exam) { return exam != Exam::SA1 && exam != Exam::SA2; }

// A plain cast from exam to scope would go wrong: Term1 stands between SA1 and FA3 among the
// scopes (see grandTotalColumn), so FA3 is 3 as an exam but 4 as a scope.
Scope scopeOf(Exam exam) {
    constexpr std::array<Scope, kExamCount> scopes{Scope::FA1, Scope::FA2, Scope::SA1,
                                                   Scope::FA3, Scope::FA4, Scope::SA2};
    return scopes[size_t(indexOf(exam))];
}

QString examKey(Exam exam) { return QLatin1String(kExamKeys[size_t(indexOf(exam))]); }

QString examName(Exam exam) { return QLatin1String(kExamNames[size_t(indexOf(exam))]); }

// The match is exact, case included: "FA1" is found, "FA-1" and "fa1" are not.
std::optional<Exam> examOfKey(const QString& key) {
    for (Exam exam : kExams)
        if (key == QLatin1String(kExamKeys[size_t(indexOf(exam))])) return exam;
    return std::nullopt;
}

bool isUsedSubject(const QString& name) {
    const QString trimmed = name.trimmed();
    // Two dashes mark a slot as unused, just as blank text does; trimming first lets " -- " count
    // as well.
    return !trimmed.isEmpty() && trimmed != QLatin1String("--");
}

bool isUsedSubject(const QVariant& storedName) {
    return !storedName.isNull() && isUsedSubject(storedName.toString());
}

QString slotKey(int slot) { return QLatin1String("Sub") + number(slot); }

std::optional<int> slotOfSubjectText(const QString& text) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QString key = slotKey(slot);
        // The space after the key keeps "Sub12 Maths" from being taken for slot 1; the bare key is
        // accepted too.
        if (text == key || text.startsWith(key + u' ')) return slot;
    }
    return std::nullopt;
}

QString gradeScaleColumn(int row, const char* field) { return scaleColumn("9P", row, field); }
QString fivePointScaleColumn(int row, const char* field) { return scaleColumn("5P", row, field); }
QString primaryGradeColumn(int row, const char* field) { return scaleColumn("PG", row, field); }

QString subjectColumn(int slot) { return QLatin1String("Subject") + number(slot); }
QString miscSubjectNameColumn(int n) { return QLatin1String("MiscSub") + number(n) + QLatin1String("Name"); }
QString examMaximumColumn(Exam exam) { return examKey(exam) + QLatin1String("MM"); }
QString conversionScaleColumn(Exam exam) { return examKey(exam) + QLatin1String("Conv"); }

QString activityNameColumn(Exam exam, int activity) {
    return examKey(exam) + QLatin1String("Col") + number(activity) + QLatin1String("Name");
}

// Nothing separates exam and activity number: FA1 with activity 2 gives "FA12MM", while
// examMaximumColumn gives "FA1MM".
QString activityMaximumColumn(Exam exam, int activity) { return examKey(exam) + number(activity) + QLatin1String("MM"); }

QString activityMarkColumn(Exam exam, int slot, int activity) {
    return examKey(exam) + slotKey(slot) + QLatin1String("A") + number(activity);
}

// Only formative exams take an ending: "FA1Sub3Total", but "SA1Sub3".
QString rawMarkColumn(Exam exam, int slot) {
    return examKey(exam) + slotKey(slot) + (isFormative(exam) ? QLatin1String("Total") : QLatin1String(""));
}

QString rawGrandTotalColumn(Exam exam) { return examKey(exam) + QLatin1String("GTotal"); }

// The endings are irregular: FA2 and FA4 end in "Total", FA1 and FA3 do not. For FA2, FA4, SA1 and
// SA2 the name equals that of rawMarkColumn, so "FA2Sub3Total" alone does not tell which function
// made it. Term and total scopes put the slot first, as in "Sub3Term1".
QString resultColumn(Scope scope, int slot) {
    const QString sub = slotKey(slot);
    switch (scope) {
    case Scope::FA1: return QLatin1String("FA1") + sub;
    case Scope::FA2: return QLatin1String("FA2") + sub + QLatin1String("Total");
    case Scope::SA1: return QLatin1String("SA1") + sub;
    case Scope::FA3: return QLatin1String("FA3") + sub;
    case Scope::FA4: return QLatin1String("FA4") + sub + QLatin1String("Total");
    case Scope::SA2: return QLatin1String("SA2") + sub;
    case Scope::Term1: return sub + QLatin1String("Term1");
    case Scope::Term2: return sub + QLatin1String("Term2");
    case Scope::FATotal: return sub + QLatin1String("FATotal");
    case Scope::SATotal: return sub + QLatin1String("SATotal");
    case Scope::Overall: return sub + QLatin1String("Overall");
    }
    return QString();
}

QString grandTotalColumn(Scope scope) {
    // The names follow the numeric order of the scopes, with each term after its exams; a scope
    // added or moved needs the same change here.
    constexpr std::array<const char*, kScopeCount> names{
        "FA1GTotal", "FA2GTotal", "SA1GTotal", "Term1GTotal", "FA3GTotal",    "FA4GTotal",
        "SA2GTotal", "Term2GTotal", "FAGTotal", "SAGTotal",   "OverallGTotal"};
    return QLatin1String(names[size_t(indexOf(scope))]);
}

QString gradePointColumn(int slot) { return slotKey(slot) + QLatin1String("GP"); }

QString miscTermMarkColumn(int n, int term) {
    return QLatin1String("MiscSub") + number(n) + QLatin1String("T") + number(term);
}

QString miscTotalColumn(int n) { return QLatin1String("MiscSub") + number(n) + QLatin1String("Total"); }

// The part's numeric value picks the ending, so AslPart must keep the order Speaking, Listening,
// Total. The exam is not tested for being summative.
QString aslMarkColumn(Exam summative, AslPart part) {
    constexpr std::array<const char*, 3> parts{"Speaking", "Listening", "Total"};
    return examKey(summative) + QLatin1String("ASL") + QLatin1String(parts[size_t(part)]);
}

QString bestAslMarkColumn() { return QStringLiteral("BestASLMark"); }

QString bestAslGradeColumn() { return QStringLiteral("BestASLGrade"); }

// The parameter hides the helper number(), hence the full QString::number.
QString indicatorColumn(int number) { return QLatin1String("DI") + QString::number(number); }

// The number follows the area text and the letter comes last: area "X" with n = 2 gives "X2P" here
// and "X2G" below.
QString coScholasticPointsColumn(const QString& area, int n) { return area + number(n) + u'P'; }
QString coScholasticGradeColumn(const QString& area, int n) { return area + number(n) + u'G'; }

namespace {

// The language items share their endings: "Eng" or "Hin" before each.
QStringList languageColumns(const char* language) {
    // Both languages get their columns in this order: the second is "EngRSFluency" or
    // "HinRSFluency".
    static const char* const endings[] = {"RSPronunciation", "RSFluency",       "RSComprehension", "WSCreativeWriting",
                                          "WSHandwriting",   "WSGrammer",       "WSSpelling",      "WSVocabulary",
                                          "SSConversation",  "SSRecitation",    "LSComprehension", "ExtraReading",
                                          "ActProj"};
    QStringList out;
    for (const char* ending : endings) out << QLatin1String(language) + QLatin1String(ending);
    return out;
}

QStringList columnList(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* name : names) out << QString::fromLatin1(name);
    return out;
}

}  // namespace

// All seven lists are built on the first call and live until the program ends, so the caller may
// keep the returned reference.
const QStringList& primaryItemColumns(PrimaryArea area) {
    static const QStringList english = languageColumns("Eng");
    static const QStringList hindi = languageColumns("Hin");
    static const QStringList mathematics =
        columnList({"MathASConcept", "MathASActivity", "MathASTables", "MathASMentalAbility", "MathASWrittenWork"});
    static const QStringList evsComputer =
        columnList({"EVSESEnvSensitivity", "EVSSConcept", "EVSSScientificSkills", "EVSESActProj",
                    "EVSESGroupDisscussion", "EVSESWrittenWork", "CompASkill", "CompAAptitude"});
    static const QStringList cca =
        columnList({"CCAGEnthusiasm", "CCAGDiscipline", "CCAGTeamSpirit", "CCAGTalent", "CCAACInterest",
                    "CCAACCreativity", "CCAACSkill", "CCAMDInterest", "CCAMDRhythm", "CCAMDMelody"});
    static const QStringList personality =
        columnList({"PSPSTCourteousness", "PSPSTConfidence", "PSPSTCareBelongings", "PSPSTNeatness", "PSPSTRegularity",
                    "PSPSTInitiative", "PSPSTSharingCaring", "PSPSTRespect", "PSPSTSelfControl"});
    static const QStringList health =
        columnList({"HealthAHeight", "HealthAWeight", "SpecificParticipation", "GeneralRemarks", "TotalMeetings",
                    "TotalAttendance", "AttendancePercent"});
    switch (area) {
        case PrimaryArea::English: return english;
        case PrimaryArea::Hindi: return hindi;
        case PrimaryArea::Mathematics: return mathematics;
        case PrimaryArea::EvsComputer: return evsComputer;
        case PrimaryArea::Cca: return cca;
        case PrimaryArea::Personality: return personality;
        case PrimaryArea::HealthAttendance: break;
    }
    return health;
}

// These three names also stand in the health list above; a change to one place must be made in the
// other.
QString primaryMeetingsColumn() { return QStringLiteral("TotalMeetings"); }
QString primaryAttendanceColumn() { return QStringLiteral("TotalAttendance"); }
QString primaryPercentColumn() { return QStringLiteral("AttendancePercent"); }
// This function and the next three read the health list by position: moving or inserting an entry
// among its first four would make them return another column without any error.
QString primaryHeightColumn() { return primaryItemColumns(PrimaryArea::HealthAttendance)[0]; }
QString primaryWeightColumn() { return primaryItemColumns(PrimaryArea::HealthAttendance)[1]; }
QString primaryParticipationColumn() { return primaryItemColumns(PrimaryArea::HealthAttendance)[2]; }
QString primaryRemarksColumn() { return primaryItemColumns(PrimaryArea::HealthAttendance)[3]; }

QString primaryEvaluationTable(int evaluation) {
    static const char* const tables[] = {table::kPrimaryEvaluation1, table::kPrimaryEvaluation2,
                                         table::kPrimaryEvaluation3};
    // Evaluations count from 1; any number outside 1 to 3 gives a null string instead of reading
    // outside the array.
    return evaluation >= 1 && evaluation <= 3 ? QString::fromLatin1(tables[evaluation - 1]) : QString();
}

}  // namespace quenlo::schema
