// Which printout each button of the secondary report window prints: one line
// per button, so that a printout joins the window without touching it.
#include "reports/screens/report_window.h"
#include "reports/screens/report_card_buttons.h"
#include "reports/screens/teachers_record_buttons.h"

namespace quenlo::reports {

void attachPrintButtons(Form41& form) {
    (void)form;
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
