/*
 * Registers a handler that opens Form9 under the upscaling menu key of the screen catalogue.
 */
#include "upscaling/screens/upscaling_screens.h"

#include "ui/menu_items.h"
#include "upscaling/screens/upscaling_form.h"

namespace quenlo::upscaling {

void addUpscalingScreens(ui::ScreenCatalog& c) {
    c.add(ui::menu::kUpscaling, [](const ui::ScreenContext& x) { x.open<Form9>(); });
}

}  // namespace quenlo::upscaling
