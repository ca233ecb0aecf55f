/*
 * Connects the primary-section menu items to the forms they open, by adding one small handler per
 * item to the catalog passed in. A form is opened when the catalog runs its handler with a screen
 * context, not while the handlers are being added.
 */
#include "primary/screens/primary_screens.h"

#include "primary/screens/primary_entry_form.h"
#include "primary/screens/primary_report_window.h"
#include "ui/menu_items.h"

namespace quenlo::primary {

void addPrimaryScreens(ui::ScreenCatalog& c) {
    namespace menu = ui::menu;
    c.add(menu::kPrimaryEnglish, [](const ui::ScreenContext& x) { x.open<Form14>(); });
    c.add(menu::kPrimaryHindi, [](const ui::ScreenContext& x) { x.open<Form15>(); });
    c.add(menu::kPrimaryMathematics, [](const ui::ScreenContext& x) { x.open<Form16>(); });
    c.add(menu::kPrimaryEvsComputer, [](const ui::ScreenContext& x) { x.open<Form17>(); });
    c.add(menu::kPrimaryCca, [](const ui::ScreenContext& x) { x.open<Form18>(); });
    c.add(menu::kPrimaryPersonality, [](const ui::ScreenContext& x) { x.open<Form19>(); });
    c.add(menu::kPrimaryHealth, [](const ui::ScreenContext& x) { x.open<Form20>(); });
    c.add(menu::kPrimaryReportCardsEntry, [](const ui::ScreenContext& x) { x.open<Form21>(); });
    // Entry and View open the same Form21, with no argument to tell them apart.
    c.add(menu::kPrimaryReportCardsView, [](const ui::ScreenContext& x) { x.open<Form21>(); });
}

}  // namespace quenlo::primary
