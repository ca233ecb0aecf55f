#pragma once
// What the marks screens read from a class's ClassDetails row, read once when
// a class is loaded so that every later step uses that same class.

#include "data/school_schema.h"

#include <QString>
#include <array>
#include <optional>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::marks {

using schema::Exam;

struct ClassMarksDetails {
    QString className;  // as ClassDetails spells it
    QString classTeacher;
    std::array<QString, schema::kSlotCount> subjects;  // slot 1 at index 0
    // By exam in the schema's order; the summative exams' rows stay empty.
    std::array<std::array<QString, schema::kActivityCount>, schema::kExamCount> activityNames;
    // Whole numbers; a field without a value counts 0 (an activity not used).
    std::array<std::array<qint16, schema::kActivityCount>, schema::kExamCount> activityMaxima{};
    std::array<qint16, schema::kExamCount> examMaxima{};
    std::array<QString, schema::kMiscSubjectCount> miscSubjects;

    // A slot the class uses, by the schema's one rule.
    bool usesSlot(int slot) const;
    const QString& subject(int slot) const { return subjects[size_t(slot - 1)]; }
    qint16 examMaximum(Exam exam) const { return examMaxima[size_t(schema::indexOf(exam))]; }
    qint16 activityMaximum(Exam exam, int activity) const {
        return activityMaxima[size_t(schema::indexOf(exam))][size_t(activity - 1)];
    }
    QString activityName(Exam exam, int activity) const {
        return activityNames[size_t(schema::indexOf(exam))][size_t(activity - 1)];
    }
};

// Opens the whole ClassDetails table in the control.
void openClassDetails(data::DataControl& classDetails);

// The row of an open ClassDetails control.
ClassMarksDetails readClassDetails(const data::DataControl& classDetails, int row);

// The row of the class in an open ClassDetails control, the name matched
// exactly as the class's rows are; -1 when none.
int classDetailsRow(const data::DataControl& classDetails, const QString& className);

// The details of the typed class; a class without a row keeps the name as typed.
ClassMarksDetails detailsOfClass(const data::DataControl& classDetails, const QString& typedClass);

// The subject list entries of a class: "Sub1 : Hindi", one per used slot.
QStringList subjectEntries(const ClassMarksDetails& details);

}  // namespace quenlo::marks
