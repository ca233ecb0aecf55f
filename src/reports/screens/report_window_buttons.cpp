// Which printout each button of the secondary report window prints: one line
// per button, so that a printout joins the window without touching it.
#include "reports/screens/report_window.h"
#include "reports/screens/report_card_buttons.h"
#include "reports/screens/slip_printouts.h"
#include "reports/screens/teachers_record_buttons.h"

namespace quenlo::reports {

using schema::Exam;

void attachPrintButtons(Form41& form) {
    form.attach(QStringLiteral("Command6"), printTermGradeSlips);
    form.attach(QStringLiteral("Command5"), printBlankMarkSlip);
    form.attach(QStringLiteral("Command7"), [](Form41& f) { printAssessmentSlips(f, Exam::FA1); });
    form.attach(QStringLiteral("Command8"), [](Form41& f) { printAssessmentSlips(f, Exam::FA2); });
    form.attach(QStringLiteral("Command9"), [](Form41& f) { printAssessmentSlips(f, Exam::FA3); });
    form.attach(QStringLiteral("Command10"), [](Form41& f) { printAssessmentSlips(f, Exam::FA4); });
    form.attach(QStringLiteral("Command11"), [](Form41& f) { printAssessmentSlips(f, Exam::SA1); });
    form.attach(QStringLiteral("Command12"), [](Form41& f) { printAssessmentSlips(f, Exam::SA2); });
    form.attach(QStringLiteral("Command1"), printReportCard);
    form.attach(QStringLiteral("Command2"), printReportCards);
    form.attach(QStringLiteral("Command14"), printProfile);
    form.attach(QStringLiteral("Command15"), printProfiles);
    form.attach(QStringLiteral("Command3"), printTeachersRecord68);
    form.attach(QStringLiteral("Command4"), printTeachersRecords68);
    form.attach(QStringLiteral("Command16"), printTeachersRecord910);
    form.attach(QStringLiteral("Command17"), printTeachersRecords910);
}

}  // namespace quenlo::reports
