/*
 * Registers three marks screens in the catalog and connects the entry form to the conversion.
 */
#include "marks/screens/marks_screens.h"

#include "conversion/screens/conversion_window.h"
#include "marks/screens/asl_marks_form.h"
#include "marks/screens/marks_entry_form.h"
#include "marks/screens/misc_marks_form.h"
#include "ui/menu_items.h"

namespace quenlo::marks {

void openMarksEntry(const ui::ScreenContext& c) {
    auto* form = c.open<Form10>();
    // The handler outlives this call, so it captures a copy of the area pointer and not the
    // context, which is only borrowed here.
    QMdiArea* area = c.area;
    form->setUpdateDatabaseHandler([area](const QString& className) { conversion::startConversion(area, className); });
}

void addMarksScreens(ui::ScreenCatalog& c) {
    c.add(ui::menu::kMainSubjectsMarks, openMarksEntry);
    c.add(ui::menu::kMiscSubjectsMarks, [](const ui::ScreenContext& x) { x.open<Form13>(); });
    c.add(ui::menu::kEnglishAsl, [](const ui::ScreenContext& x) { x.open<Form22>(); });
}

}  // namespace quenlo::marks
