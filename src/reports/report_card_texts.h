#pragma once
// The messages of the report cards' print buttons, each with its title; the
// window's own (student not found, a missing row) are in reports_texts.h.

#include <QString>

namespace quenlo::reports {

struct CardNotice {
    QString text;
    QString title;
};

CardNotice noBookletStudentNotice();  // the booklet's button with no student chosen
CardNotice noProfileStudentNotice();  // the profile's button with no student chosen
CardNotice bookletClassNotice();      // a loaded class outside 6-8
CardNotice profileClassNotice();      // a loaded class outside 9-10
CardNotice juniorRecordClassNotice(); // the teachers' record of 6-8 for a class outside 6-8
CardNotice seniorRecordClassNotice(); // the teachers' record of 9-10 for a class outside 9-10

}  // namespace quenlo::reports
