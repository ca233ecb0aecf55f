/*
 * Maps menu items to openers; a null opener is not stored, so open() returns false for it as for
 * an unknown item or a missing area.
 */
#include "app/screen_catalog.h"

namespace quenlo::app {

void ScreenCatalog::add(const QString& menuItem, ScreenOpener opener) {
    Q_ASSERT_X(!openers_.contains(menuItem), "ScreenCatalog::add", "a menu item opens one screen");
    if (opener) openers_.insert(menuItem, opener);
}

bool ScreenCatalog::open(const QString& menuItem, const ScreenContext& context) const {
    const ScreenOpener opener = openers_.value(menuItem);
    if (!opener || !context.area) return false;
    opener(context);
    return true;
}

}  // namespace quenlo::app
