/*
 * Builds the column names of the marks tables from an exam, a slot and an activity, and reads
 * exams and slots back from box texts. Slot and activity numbers are not range-checked when a name
 * is built.
 */
#include "marks/mark_columns.h"

#include <array>

namespace quenlo::marks {
namespace {

// Must follow the order of the Exam enumerators, which are cast to an index here and back again in
// examOf.
constexpr std::array<const char*, 6> kExamKeys{"FA1", "FA2", "FA3", "FA4", "SA1", "SA2"};

}  // namespace

QString examKey(Exam exam) { return QString::fromLatin1(kExamKeys[size_t(exam)]); }

std::optional<Exam> examOf(const QString& text) {
    for (size_t i = 0; i < kExamKeys.size(); ++i)
        if (text == QLatin1String(kExamKeys[i])) return Exam(i);
    return std::nullopt;
}

// Relies on the formative exams standing before the summative ones in the enum.
bool isFormative(Exam exam) { return exam <= Exam::FA4; }

QString slotKey(int slot) { return QStringLiteral("Sub%1").arg(slot); }

std::optional<int> slotOf(const QString& subjectText) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString key = slotKey(slot);
        // The blank after the key matters: "Sub1 : Hindi" is slot 1, but "Sub12" is no slot.
        if (subjectText == key || subjectText.startsWith(key + u' ')) return slot;
    }
    return std::nullopt;
}

QString activityColumn(Exam exam, int slot, int activity) {
    return examKey(exam) + slotKey(slot) + QStringLiteral("A%1").arg(activity);
}

QString formativeTotalColumn(Exam exam, int slot) { return examKey(exam) + slotKey(slot) + QStringLiteral("Total"); }

QString summativeColumn(Exam exam, int slot) { return examKey(exam) + slotKey(slot); }

QString subjectField(int slot) { return QStringLiteral("Subject%1").arg(slot); }

QString activityNameField(Exam exam, int activity) { return examKey(exam) + QStringLiteral("Col%1Name").arg(activity); }

QString activityMaximumField(Exam exam, int activity) { return examKey(exam) + QStringLiteral("%1MM").arg(activity); }

QString examMaximumField(Exam exam) { return examKey(exam) + QStringLiteral("MM"); }

}  // namespace quenlo::marks
