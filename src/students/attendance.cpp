/*
 * Works out the texts of one term's attendance from the days attended and the school's meetings,
 * starting from the percentage shown and replacing it only when there is something to divide by.
 */
#include "students/attendance.h"

#include "data/column_types.h"
#include "data/numbers.h"

namespace quenlo::students {

TermAttendance termAttendance(const QString& attended, const QVariant& schoolMeetings, const QString& shownPercent) {
    TermAttendance term{attended, QString(), shownPercent};
    if (!data::isNull(schoolMeetings)) term.meetings = numbers::textForm(numbers::numericValue(schoolMeetings));
    // Meetings of 0 would mean a division by zero, so the shown percentage stays. With 90 days of
    // 120 meetings, percentText gets 90 and 120.
    if (numbers::isNumber(term.meetings) && numbers::numericValue(term.meetings) != 0)
        term.percent = numbers::percentText(numbers::numericValue(attended), numbers::numericValue(term.meetings));
    return term;
}

}  // namespace quenlo::students
