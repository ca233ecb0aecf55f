#pragma once
// The fixed names of the marks columns. Every column name the marks screens
// put into a query comes from here, never from the text of a box.

#include <QString>
#include <optional>

namespace quenlo::marks {

enum class Exam { FA1, FA2, FA3, FA4, SA1, SA2 };

inline constexpr int kSlots = 7;       // subject slots Sub1 to Sub7
inline constexpr int kActivities = 5;  // formative activities A1 to A5

QString examKey(Exam exam);  // "FA1" ... "SA2"
// One of the six keys exactly; nothing for any other text ("fa1", "FA5", "FA1 ").
std::optional<Exam> examOf(const QString& text);
bool isFormative(Exam exam);

QString slotKey(int slot);  // 1 -> "Sub1"
// The slot a subject box names: the key alone or the key followed by a blank
// ("Sub3 : Science"); nothing for any other text.
std::optional<int> slotOf(const QString& subjectText);

// OriginalMarks
QString activityColumn(Exam exam, int slot, int activity);  // FA1Sub1A1
QString formativeTotalColumn(Exam exam, int slot);          // FA1Sub1Total
QString summativeColumn(Exam exam, int slot);               // SA1Sub1

// ClassDetails
QString subjectField(int slot);                        // Subject1
QString activityNameField(Exam exam, int activity);    // FA1Col1Name
QString activityMaximumField(Exam exam, int activity); // FA11MM
QString examMaximumField(Exam exam);                   // FA1MM, SA1MM

}  // namespace quenlo::marks
