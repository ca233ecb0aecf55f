#pragma once
// A term's attendance as the student profile stores it: the days attended, the
// meetings held (the school's figure) and the percentage of the two.

#include <QString>
#include <QVariant>

namespace quenlo::students {

struct TermAttendance {
    QString attended;
    QString meetings;
    QString percent;
};

// The term's texts on Save: the meetings are the school's stored figure in
// its text form (empty when it has none); the percentage is worked out anew
// when the meetings are a number other than 0, and kept as shown otherwise.
TermAttendance termAttendance(const QString& attended, const QVariant& schoolMeetings, const QString& shownPercent);

}  // namespace quenlo::students
