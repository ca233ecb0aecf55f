/*
 * Keeps one opener function per menu item name and runs it on request.
 */
#include "ui/screen_catalog.h"

namespace quenlo::ui {

void ScreenCatalog::add(const char* menuItem, ScreenOpener opener) {
    const QString item = QString::fromLatin1(menuItem);
    Q_ASSERT_X(!openers_.contains(item), "ScreenCatalog::add", "a menu item opens one screen");
    // Where assertions are compiled out, a repeated item replaces the earlier opener.
    if (opener) openers_.insert(item, opener);
}

bool ScreenCatalog::open(const QString& menuItem, const ScreenContext& context) const {
    // An unknown item yields a null pointer.
    const ScreenOpener opener = openers_.value(menuItem);
    if (!opener || !context.area) return false;
    opener(context);
    return true;
}

}  // namespace quenlo::ui
