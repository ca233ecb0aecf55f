#pragma once
// Every screen the menus open: the shell's own and those each subsystem adds.

#include "ui/screen_catalog.h"

namespace quenlo::app {

const ui::ScreenCatalog& screenCatalog();

}  // namespace quenlo::app
