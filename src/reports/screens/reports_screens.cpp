/*
 * Registers the secondary report cards menu entry in the screen catalog, with an action that opens
 * Form41.
 */
#include "reports/screens/reports_screens.h"

#include "reports/screens/report_window.h"
#include "ui/menu_items.h"

namespace quenlo::reports {

void addReportsScreens(ui::ScreenCatalog& c) {
    c.add(ui::menu::kSecondaryReportCards, [](const ui::ScreenContext& x) { x.open<Form41>(); });
}

}  // namespace quenlo::reports
