/*
 * Declares the single call that registers the co-scholastic screens in a catalog.
 */
#pragma once

#include "ui/screen_catalog.h"

namespace quenlo::coscholastic {

void addCoScholasticScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::coscholastic
