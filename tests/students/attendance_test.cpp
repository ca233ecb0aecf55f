// A term's attendance texts as Save stores them, without the screen.

#include "students/attendance.h"

#include <gtest/gtest.h>

namespace quenlo::students {
namespace {

TEST(TermAttendance, MeetingsComeFromTheSchoolAndThePercentFollowsThem) {
    const struct {
        const char* attended;
        QVariant meetings;
        const char* shown;
        const char* wantMeetings;
        const char* wantPercent;
    } cases[] = {
        {"90", QVariant(120), "", "120", "75%"},
        {"90", QVariant(120.0), "old", "120", "75%"},
        {"", QVariant(120), "old", "120", "0%"},
        {"90", QVariant(0), "old", "0", "old"},            // no meetings: the shown percent stays
        {"90", QVariant(), "old", "", "old"},              // the school has no figure
        {"90", QVariant(QStringLiteral("abc")), "x", "0", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wantMeetings);
        const TermAttendance t =
            termAttendance(QString::fromLatin1(c.attended), c.meetings, QString::fromLatin1(c.shown));
        EXPECT_EQ(t.attended, QString::fromLatin1(c.attended));
        EXPECT_EQ(t.meetings, QString::fromLatin1(c.wantMeetings));
        EXPECT_EQ(t.percent, QString::fromLatin1(c.wantPercent));
    }
}

}  // namespace
}  // namespace quenlo::students
