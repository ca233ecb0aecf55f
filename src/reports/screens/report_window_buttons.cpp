// Which printout each button of the secondary report window prints: one line
// per button, so that a printout joins the window without touching it.
#include "reports/screens/report_window.h"
#include "reports/screens/report_card_buttons.h"

namespace quenlo::reports {

void attachPrintButtons(Form41& form) {
    (void)form;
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
