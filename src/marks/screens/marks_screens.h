#pragma once
#include "ui/screen_catalog.h"

namespace quenlo::marks {

// The marks entry of the secondary section, under Entry.
void addMarksScreens(ui::ScreenCatalog& catalog);

// Opens Form10 with its "Update Database" starting the conversion of the loaded class.
void openMarksEntry(const ui::ScreenContext& context);

}  // namespace quenlo::marks
