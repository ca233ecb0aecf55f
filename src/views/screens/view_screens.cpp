/*
 * Registers one lambda for each of three menu items, so a view window is opened when its lambda
 * runs, not during registration.
 */
#include "views/screens/view_screens.h"

#include "ui/menu_items.h"
#include "views/screens/marks_view_screen.h"

namespace quenlo::views {

void addViewScreens(ui::ScreenCatalog& c) {
    c.add(ui::menu::kViewOriginalMarks, [](const ui::ScreenContext& x) { x.open<Form38>(); });
    c.add(ui::menu::kViewConvertedMarks, [](const ui::ScreenContext& x) { x.open<Form39>(); });
    c.add(ui::menu::kViewScholasticGrades, [](const ui::ScreenContext& x) { x.open<Form40>(); });
}

}  // namespace quenlo::views
