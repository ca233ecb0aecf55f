/*
 * Connects the co-scholastic menu entries to the forms they open. Each entry goes into the catalog
 * with a small function that opens its form through the context passed to it, so registering
 * builds no form.
 */
#include "coscholastic/screens/coscholastic_screens.h"

#include "coscholastic/screens/coscholastic_sheets.h"
#include "coscholastic/screens/indicator_choice_form.h"
#include "coscholastic/screens/self_awareness_form.h"
#include "ui/menu_items.h"

namespace quenlo::coscholastic {

// The functions capture nothing and work only with the context they are given, so they stay valid
// after this call returns.
void addCoScholasticScreens(ui::ScreenCatalog& c) {
    // Life skills take two entries with a form each: classes 6 to 8 open Form29, classes 9 to 10
    // open Form6.
    c.add(ui::menu::kLifeSkills6to8, [](const ui::ScreenContext& x) { x.open<Form29>(); });
    c.add(ui::menu::kLifeSkills9to10, [](const ui::ScreenContext& x) { x.open<Form6>(); });
    c.add(ui::menu::kWorkEducation, [](const ui::ScreenContext& x) { x.open<Form30>(); });
    c.add(ui::menu::kVisualPerformingArts, [](const ui::ScreenContext& x) { x.open<Form31>(); });
    c.add(ui::menu::kAttitude, [](const ui::ScreenContext& x) { x.open<Form32>(); });
    c.add(ui::menu::kValueSystem, [](const ui::ScreenContext& x) { x.open<Form33>(); });
    c.add(ui::menu::kCoCurricularActivities, [](const ui::ScreenContext& x) { x.open<Form34>(); });
    c.add(ui::menu::kHealthPhysicalEducation, [](const ui::ScreenContext& x) { x.open<Form35>(); });
    c.add(ui::menu::kSelfAwareness, [](const ui::ScreenContext& x) { x.open<Form36>(); });
    c.add(ui::menu::kIndicatorsForReportCard, [](const ui::ScreenContext& x) { x.open<Form37>(); });
}

}  // namespace quenlo::coscholastic
