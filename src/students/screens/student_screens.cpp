/*
 * Ties two menu items to the student screens: choosing an item runs its function, which asks the
 * screen context to open that form.
 */
#include "students/screens/student_screens.h"

#include "students/screens/student_profile_form.h"
#include "students/screens/student_records_form.h"
#include "ui/menu_items.h"

namespace quenlo::students {

void addStudentScreens(ui::ScreenCatalog& c) {
    c.add(ui::menu::kManageStudentRecords, [](const ui::ScreenContext& x) { x.open<Form12>(); });
    c.add(ui::menu::kStudentProfile, [](const ui::ScreenContext& x) { x.open<Form4>(); });
}

}  // namespace quenlo::students
