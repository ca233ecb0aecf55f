#pragma once
// What the marks screens read from a class's ClassDetails row, read once when
// a class is loaded so that every later step uses that same class.

#include "marks/mark_columns.h"

#include <QString>
#include <array>
#include <optional>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::marks {

struct ClassMarksDetails {
    QString className;  // as ClassDetails spells it
    QString classTeacher;
    std::array<QString, kSlots> subjects;  // slot 1 at index 0
    std::array<std::array<QString, kActivities>, 4> activityNames;
    // Whole numbers; a field without a value counts 0 (an activity not used).
    std::array<std::array<qint16, kActivities>, 4> activityMaxima{};
    std::array<qint16, 6> examMaxima{};
    std::array<QString, 3> miscSubjects;

    // A slot the class uses: its name is neither empty nor "--".
    bool usesSlot(int slot) const;
    const QString& subject(int slot) const { return subjects[size_t(slot - 1)]; }
    qint16 examMaximum(Exam exam) const { return examMaxima[size_t(exam)]; }
    qint16 activityMaximum(Exam exam, int activity) const {
        return isFormative(exam) ? activityMaxima[size_t(exam)][size_t(activity - 1)] : 0;
    }
    QString activityName(Exam exam, int activity) const {
        return isFormative(exam) ? activityNames[size_t(exam)][size_t(activity - 1)] : QString();
    }
};

// Opens the whole ClassDetails table in the control.
void openClassDetails(data::DataControl& classDetails);

// The row of an open ClassDetails control.
ClassMarksDetails readClassDetails(const data::DataControl& classDetails, int row);

// The row of the class in an open ClassDetails control, names compared
// without regard to case as the table compares them; -1 when none.
int classDetailsRow(const data::DataControl& classDetails, const QString& className);

// The details of the typed class; a class without a row keeps the name as typed.
ClassMarksDetails detailsOfClass(const data::DataControl& classDetails, const QString& typedClass);

// The subject list entries of a class: "Sub1 : Hindi", one per used slot.
QStringList subjectEntries(const ClassMarksDetails& details);

}  // namespace quenlo::marks
