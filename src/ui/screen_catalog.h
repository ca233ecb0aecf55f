#pragma once
// Which screen each menu item opens. Each subsystem adds its screens with its
// own add...Screens function; the shell calls those and builds the menus from
// the same item names (ui/menu_items.h). An item with no entry is in the menus
// and opens nothing.

#include "ui/child_windows.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>

class QMdiArea;

namespace quenlo::access {
class Session;
}

namespace quenlo::ui {

// What an opener is handed: where screens open, the session, and the top menu
// ("mnuentry", ...) the item was chosen from, so that a login which disables
// that menu closes the screen.
struct ScreenContext {
    QMdiArea* area = nullptr;
    access::Session* session = nullptr;
    QString menu;

    // Opens the screen once; an open one is only brought to the front.
    template <class Form, class... Args>
    Form* open(Args&&... args) const {
        return openChildWindow<Form>(area, ChildWindowStyle::inMenu(menu), std::forward<Args>(args)...);
    }
};

using ScreenOpener = void (*)(const ScreenContext&);

class ScreenCatalog {
public:
    void add(const char* menuItem, ScreenOpener opener);
    bool contains(const QString& menuItem) const { return openers_.contains(menuItem); }
    QStringList menuItems() const { return openers_.keys(); }

    // False when the item opens no screen yet.
    bool open(const QString& menuItem, const ScreenContext& context) const;

private:
    QHash<QString, ScreenOpener> openers_;
};

}  // namespace quenlo::ui
