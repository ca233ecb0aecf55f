#pragma once
#include "ui/screen_catalog.h"

namespace quenlo::reports {

// The secondary report window, under View-Print.
void addReportsScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::reports
