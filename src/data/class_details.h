#pragma once
// The class details of one class as the class details screen holds them in
// its boxes, and the rules of that screen: the live totals, the defaults and
// the completion and checks of a secondary class's Save.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace quenlo::classdetails {

inline constexpr int kAssessments = 4;   // FA-1 to FA-4
inline constexpr int kActivities = 5;    // per formative assessment
inline constexpr int kSubjectSlots = 7;
inline constexpr int kMiscSubjects = 3;
inline constexpr int kMinimumSubjects = 4;
inline constexpr const char* kUnusedSlot = "--";

// Field names; k, j and n count from 1.
QString activityNameField(int k, int j);  // FA2Col3Name
QString activityMaxField(int k, int j);   // FA23MM
QString assessmentMaxField(int k);        // FA2MM
QString subjectField(int n);              // Subject3
QString miscSubjectField(int n);          // MiscSub3Name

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

// Completes a secondary class's entry as Save does before it checks: a
// maximum without an activity name becomes "0", the four totals are summed
// anew, empty subject slots become "--" and the used slots are counted.
// Returns every refusal in order; the changes stay even when it refuses.
QVector<Refusal> completeSecondaryEntry(Entry& entry);

// Non-empty miscellaneous subject names.
int miscSubjectCount(const Entry& entry);

}  // namespace quenlo::classdetails
