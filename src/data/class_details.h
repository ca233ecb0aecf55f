#pragma once
// The class details of one class as the class details screen holds them in
// its boxes, and the rules of that screen: the live totals, the defaults and
// the completion and checks of a secondary class's Save.

#include "data/school_schema.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace quenlo::classdetails {

inline constexpr int kAssessments = int(schema::kFormativeExams.size());  // FA-1 to FA-4
inline constexpr int kActivities = schema::kActivityCount;                // per formative assessment
inline constexpr int kSubjectSlots = schema::kSlotCount;
inline constexpr int kMiscSubjects = schema::kMiscSubjectCount;
inline constexpr int kMinimumSubjects = 4;
inline constexpr const char* kUnusedSlot = "--";

// The formative exam of the screen's k-th assessment column, k from 0.
inline schema::Exam assessmentExam(int k) { return schema::kFormativeExams[size_t(k)]; }

// The 66 columns of ClassDetails in table order, and the query of all of them.
QStringList columns();
QString allRowsQuery();

// The texts of the boxes of one class.
using Five = std::array<QString, kActivities>;
struct Entry {
    QString className;
    QString classTeacher;
    std::array<Five, kAssessments> activityNames;
    std::array<Five, kAssessments> activityMaxima;
    std::array<QString, kAssessments> assessmentMaxima;  // FA1MM to FA4MM
    QString sa1Max;
    QString sa2Max;
    std::array<QString, kSubjectSlots> subjects;
    QString totalSubjects;
    std::array<QString, kMiscSubjects> miscSubjects;
};

// The sum of the numeric values of five maximum boxes, in its shortest
// decimal form; a box that begins with no number counts 0.
QString activityTotal(const Five& maxima);

// The standard activities, maxima and subjects; the class name, teacher and
// subject count are kept.
void putDefaults(Entry& entry);

// What stops a secondary Save, in the order the checks run.
enum class Refusal { ClassName, FA1, FA2, FA3, FA4, SA1, SA2, SubjectCount };

struct Notice {
    QString text;
    QString title;
};
Notice refusalNotice(Refusal refusal);
Notice savedNotice();
// A save whose write failed: the class keeps its earlier details.
Notice notSavedNotice();

// Completes a secondary class's entry as Save does before it checks: a
// maximum without an activity name becomes "0", the four totals are summed
// anew, empty subject slots become "--" and the used slots are counted.
// Returns every refusal in order; the changes stay even when it refuses.
QVector<Refusal> completeSecondaryEntry(Entry& entry);

// Non-empty miscellaneous subject names.
int miscSubjectCount(const Entry& entry);

}  // namespace quenlo::classdetails
