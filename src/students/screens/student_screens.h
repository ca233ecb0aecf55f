#pragma once
#include "ui/screen_catalog.h"

namespace quenlo::students {

// Manage Student Records and Student Profile, under Entry.
void addStudentScreens(ui::ScreenCatalog& catalog);

}  // namespace quenlo::students
