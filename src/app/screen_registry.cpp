/*
 * Builds the one catalog that ties menu items to the screens they open. The shell's own screens
 * are added first, then each subsystem adds its screens to the same object through its own
 * function, so a new subsystem needs its call in makeCatalog(). Callers get a const reference and
 * cannot add entries later.
 */
#include "app/screen_registry.h"

#include "analysis/screens/analysis_screens.h"
#include "app/screens/admin_login_form.h"
#include "app/screens/class_details_form.h"
#include "app/screens/grading_system_form.h"
#include "app/screens/password_form.h"
#include "app/screens/school_information_form.h"
#include "app/screens/user_login_form.h"
#include "coscholastic/screens/coscholastic_screens.h"
#include "marks/screens/marks_screens.h"
#include "primary/screens/primary_screens.h"
#include "reports/screens/reports_screens.h"
#include "students/screens/student_screens.h"
#include "upscaling/screens/upscaling_screens.h"
#include "views/screens/view_screens.h"
#include "ui/menu_items.h"

namespace quenlo::app {
namespace {

// Form1 and Form2 take the session by reference, so the context must carry one when either is
// opened; it is not touched while registering.
void addShellScreens(ui::ScreenCatalog& c) {
    namespace menu = ui::menu;
    c.add(menu::kAdministratorLogin, [](const ui::ScreenContext& x) { x.open<Form1>(*x.session); });
    c.add(menu::kUserLogin, [](const ui::ScreenContext& x) { x.open<Form2>(*x.session); });
    c.add(menu::kChangePassword, [](const ui::ScreenContext& x) { x.open<Form3>(); });
    c.add(menu::kClassDetails, [](const ui::ScreenContext& x) { x.open<Form62>(); });
    c.add(menu::kGradeValueAndPoint, [](const ui::ScreenContext& x) { x.open<Form7>(); });
    c.add(menu::kSchoolInformation, [](const ui::ScreenContext& x) { x.open<Form8>(); });
}

ui::ScreenCatalog makeCatalog() {
    ui::ScreenCatalog c;
    addShellScreens(c);
    students::addStudentScreens(c);
    marks::addMarksScreens(c);
    analysis::addAnalysisScreens(c);
    coscholastic::addCoScholasticScreens(c);
    views::addViewScreens(c);
    primary::addPrimaryScreens(c);
    upscaling::addUpscalingScreens(c);
    reports::addReportsScreens(c);
    return c;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid between
// calls.
const ui::ScreenCatalog& screenCatalog() {
    static const ui::ScreenCatalog catalog = makeCatalog();
    return catalog;
}

}  // namespace quenlo::app
