/*
 * Registers the Result Analysis menu item with a callback that opens Form44 when the item is
 * chosen.
 */
#include "analysis/screens/analysis_screens.h"

#include "analysis/screens/result_analysis_form.h"
#include "ui/menu_items.h"

namespace quenlo::analysis {

void addAnalysisScreens(ui::ScreenCatalog& c) {
    c.add(ui::menu::kResultAnalysis, [](const ui::ScreenContext& x) { x.open<Form44>(); });
}

}  // namespace quenlo::analysis
