#pragma once
#include "ui/screen_catalog.h"

namespace quenlo::primary {

// The seven entry screens under Entry > Primary Section [1-5].
void addPrimaryScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::primary
