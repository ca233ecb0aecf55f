/*
 * Fills, completes and checks the texts of a class details entry, and builds the column list and
 * query for its table. An entry stays text throughout; numbers are parsed only to sum or test
 * them. completeSecondaryEntry changes the entry first and then collects refusals, which
 * refusalNotice turns into messages.
 */
#include "data/class_details.h"

#include "data/database.h"
#include "data/numbers.h"

namespace quenlo::classdetails {
namespace {

struct ActivityDefault {
    const char* name;
    const char* max;
};

// Rows are activities 1 to 5; FA-1 and FA-3 share one column, FA-2 and FA-4 the other.
constexpr ActivityDefault kExamTerm[kActivities] = {{"Exam", "40"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}};
constexpr ActivityDefault kProjectTerm[kActivities] = {
    {"Proj-1", "20"}, {"Proj-2", "20"}, {"Proj-3", "20"}, {"Assg-1", "20"}, {"Assg-2", "20"}};
constexpr const char* kDefaultTotals[kAssessments] = {"40", "100", "40", "100"};
constexpr const char* kDefaultSubjects[kSubjectSlots] = {"Hindi", "English", "Science", "Soc. Sci.", "Maths", "--", "--"};
constexpr const char* kDefaultMisc[kMiscSubjects] = {"G. K.", "Computer", "Music"};
constexpr const char* kDefaultSummativeMax = "60";

// A box without a leading number counts as zero too, as in activityTotal, so an empty maximum is
// refused like a typed "0".
bool isZero(const QString& box) { return numbers::numericValue(box) == 0.0; }

}  // namespace

// The order is fixed by table order, and allRowsQuery selects in it, so a value's position in a
// result row follows from this list. The groups add up to 2 + 20 + 20 + 4 + 2 + 7 + 1 + 3 + 1 + 4
// + 2 = 66.
QStringList columns() {
    QStringList c{QStringLiteral("ClassName"), QStringLiteral("ClassTeacher")};
    for (schema::Exam exam : schema::kFormativeExams)
        for (int j = 1; j <= kActivities; ++j) c << schema::activityNameColumn(exam, j);
    for (schema::Exam exam : schema::kFormativeExams)
        for (int j = 1; j <= kActivities; ++j) c << schema::activityMaximumColumn(exam, j);
    for (schema::Exam exam : schema::kFormativeExams) c << schema::examMaximumColumn(exam);
    for (schema::Exam exam : schema::kSummativeExams) c << schema::examMaximumColumn(exam);
    for (int n = 1; n <= kSubjectSlots; ++n) c << schema::subjectColumn(n);
    c << QStringLiteral("TotalSubjects");
    for (int n = 1; n <= kMiscSubjects; ++n) c << schema::miscSubjectNameColumn(n);
    c << QStringLiteral("MiscSubNo");
    for (schema::Exam exam : schema::kFormativeExams) c << schema::conversionScaleColumn(exam);
    for (schema::Exam exam : schema::kSummativeExams) c << schema::conversionScaleColumn(exam);
    return c;
}

QString allRowsQuery() {
    return QStringLiteral("SELECT ") + data::quotedList(columns()) + QStringLiteral(" FROM ClassDetails");
}

QString activityTotal(const Five& maxima) {
    double sum = 0;
    for (const QString& m : maxima) sum += numbers::numericValue(m);
    return numbers::shortestDecimal(sum);
}

void putDefaults(Entry& e) {
    for (int k = 0; k < kAssessments; ++k) {
        // Even k, which is FA-1 and FA-3, takes the single exam of 40; odd k takes five activities
        // of 20, together 100. kDefaultTotals states these sums separately and must be changed
        // along with the maxima.
        const ActivityDefault* column = k % 2 == 0 ? kExamTerm : kProjectTerm;
        for (int j = 0; j < kActivities; ++j) {
            e.activityNames[k][j] = QString::fromLatin1(column[j].name);
            e.activityMaxima[k][j] = QString::fromLatin1(column[j].max);
        }
        e.assessmentMaxima[k] = QString::fromLatin1(kDefaultTotals[k]);
    }
    e.sa1Max = e.sa2Max = QString::fromLatin1(kDefaultSummativeMax);
    for (int n = 0; n < kSubjectSlots; ++n) e.subjects[n] = QString::fromLatin1(kDefaultSubjects[n]);
    for (int n = 0; n < kMiscSubjects; ++n) e.miscSubjects[n] = QString::fromLatin1(kDefaultMisc[n]);
}

Notice refusalNotice(Refusal r) {
    switch (r) {
    case Refusal::ClassName:
        return {QStringLiteral("Class Name cannot be empty. Enter Class Name."), QStringLiteral("Class Name : Error")};
    case Refusal::SubjectCount:
        return {QStringLiteral("Total subjects cannot be less than four."), QStringLiteral("Subject Number : Error")};
    default:
        break;
    }
    // Only the exam refusals get here, and the arithmetic relies on the enum keeping FA1 to FA4,
    // SA1, SA2 in a row. FA3 gives k = 2, the third formative exam; SA1 gives k = 4 and so index 0
    // of the summative exams.
    const int k = int(r) - int(Refusal::FA1);
    const QString exam = schema::examName(k < kAssessments ? assessmentExam(k) : schema::kSummativeExams[size_t(k - kAssessments)]);
    return {QStringLiteral("Error found in the Maximum Marks Entry for ") + exam, exam + QStringLiteral(" : Error")};
}

Notice savedNotice() {
    return {QStringLiteral("Class and its details saved successfully."),
            QStringLiteral("Class Details Entry : Successful")};
}

Notice notSavedNotice() {
    return {QStringLiteral("The class details were not saved. The class keeps its earlier details."),
            QStringLiteral("Attention")};
}

QVector<Refusal> completeSecondaryEntry(Entry& e) {
    QVector<Refusal> refusals;
    if (e.className.isEmpty()) refusals << Refusal::ClassName;

    // Maxima of unnamed activities are cleared before summing, so they cannot enter the total:
    // five maxima of 20 with one name missing give 80, not 100. The zero checks below need these
    // fresh totals, since whatever stood in the total boxes is overwritten.
    for (int k = 0; k < kAssessments; ++k) {
        for (int j = 0; j < kActivities; ++j)
            if (e.activityNames[k][j].isEmpty()) e.activityMaxima[k][j] = QStringLiteral("0");
        e.assessmentMaxima[k] = activityTotal(e.activityMaxima[k]);
    }

    // A zero maximum would divide every later conversion by nothing.
    for (int k = 0; k < kAssessments; ++k)
        if (isZero(e.assessmentMaxima[k])) refusals << Refusal(int(Refusal::FA1) + k);
    if (isZero(e.sa1Max)) refusals << Refusal::SA1;
    if (isZero(e.sa2Max)) refusals << Refusal::SA2;

    // Counts down from all slots. The default subjects hold two "--" among seven, so 5 are used
    // and the minimum of 4 is met.
    int used = kSubjectSlots;
    for (QString& s : e.subjects) {
        if (s.isEmpty() || s == QLatin1String(kUnusedSlot)) {
            s = QString::fromLatin1(kUnusedSlot);
            --used;
        }
    }
    e.totalSubjects = QString::number(used);
    if (used < kMinimumSubjects) refusals << Refusal::SubjectCount;
    return refusals;
}

int miscSubjectCount(const Entry& e) {
    int n = 0;
    for (const QString& m : e.miscSubjects)
        if (!m.isEmpty()) ++n;
    return n;
}

}  // namespace quenlo::classdetails
