#pragma once
// The upscaling window's menu item.

#include "ui/screen_catalog.h"

namespace quenlo::upscaling {

void addUpscalingScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::upscaling
