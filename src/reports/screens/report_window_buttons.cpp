// Which printout each button of the secondary report window prints: one line
// per button, so that a printout joins the window without touching it.
#include "reports/screens/report_window.h"
#include "reports/screens/report_card_buttons.h"
#include "reports/screens/slip_printouts.h"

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
    // Command3: teachers' record, one student (6-8)
    // Command4: teachers' record, all students (6-8)
    // Command16: teachers' record, one student (9-10)
    // Command17: teachers' record, all students (9-10)
}

}  // namespace quenlo::reports
