#pragma once
#include "ui/screen_catalog.h"

namespace quenlo::views {

// Original Marks, Converted Marks and Scholastic Grades, under View-Print.
void addViewScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::views
