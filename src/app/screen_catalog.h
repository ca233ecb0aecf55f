#pragma once
// Which screen each menu item opens. A screen hooks into the menus with one
// line in screen_registry.cpp naming its menu item and its opener (declared
// in screen_openers.h, defined beside the screen). An item with no entry is
// in the menus and opens nothing.

#include "ui/child_windows.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>

class QMdiArea;

namespace quenlo::app {

class Session;

// What an opener is handed: where screens open, the session, and the top menu
// ("mnuentry", ...) the item was chosen from, so that a login which disables
// that menu closes the screen.
struct ScreenContext {
    QMdiArea* area = nullptr;
    Session* session = nullptr;
    QString menu;

    // Opens the screen once; an open one is only brought to the front.
    template <class Form, class... Args>
    Form* open(Args&&... args) const {
        return ui::openChildWindow<Form>(area, ui::ChildWindowStyle::inMenu(menu), std::forward<Args>(args)...);
    }
};

using ScreenOpener = void (*)(const ScreenContext&);

class ScreenCatalog {
public:
    void add(const QString& menuItem, ScreenOpener opener);
    bool contains(const QString& menuItem) const { return openers_.contains(menuItem); }
    QStringList menuItems() const { return openers_.keys(); }

    // False when the item opens no screen yet.
    bool open(const QString& menuItem, const ScreenContext& context) const;

private:
    QHash<QString, ScreenOpener> openers_;
};

// Every screen the menus open.
const ScreenCatalog& screenCatalog();

}  // namespace quenlo::app
