#pragma once
#include "ui/screen_catalog.h"

namespace quenlo::analysis {

// Result Analysis, under View-Print.
void addAnalysisScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::analysis
