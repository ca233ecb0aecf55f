// Which printout each button of the secondary report window prints: one line
// per button, so that a printout joins the window without touching it.
#include "reports/screens/report_window.h"

namespace quenlo::reports {

void attachPrintButtons(Form41& form) {
    (void)form;
    // Command1: report card, one student (6-8)
    // Command2: report card, all students (6-8)
    // Command14: performance profile, one student (9-10)
    // Command15: performance profile, all students (9-10)
    // Command3: teachers' record, one student (6-8)
    // Command4: teachers' record, all students (6-8)
    // Command16: teachers' record, one student (9-10)
    // Command17: teachers' record, all students (9-10)
}

}  // namespace quenlo::reports
