#pragma once
// Screens are child windows of the main window's MDI area. Each exists at
// most once, is deleted when closed and has its designed fixed size. The
// screen widget carries the screen's name ("Form8") as its objectName; its
// sub-window is left unnamed so that a search by that name finds the screen.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QCloseEvent;

namespace quenlo::ui {

struct ChildWindowStyle {
    bool minimizeButton = false;
    bool maximizeButton = false;
    bool frameless = false;  // no border and no caption bar
    // The menu the screen was opened from, so that a login that disables
    // that menu can close it; empty for none.
    QString group;

    static ChildWindowStyle inMenu(const QString& group) {
        ChildWindowStyle s;
        s.group = group;
        return s;
    }
};

// Gives a screen its name, caption and fixed client size in twips.
void setupChildWindow(QWidget* form, const QString& name, const QString& caption, int widthTwips,
                      int heightTwips);

// Shows the widget as a new child window of the area and activates it. The
// widget should have its fixed size already; the window keeps to it.
QMdiSubWindow* addChildWindow(QMdiArea* area, QWidget* form, const ChildWindowStyle& style = {});

// The sub-windows of the area that are open and not closing.
QList<QMdiSubWindow*> openChildWindows(QMdiArea* area);

// Brings an open window to the front; adds the group to those it answers to.
void activateChildWindow(QMdiArea* area, QMdiSubWindow* window, const QString& group = {});

QStringList childWindowGroups(const QWidget* form);

// Closes every open screen opened from the group's menu. The close is
// forced: a screen cannot stay open for a login that disabled its menu.
void closeChildWindows(QMdiArea* area, const QString& group);

// Closes every open screen as its close box does; false when a screen stayed open.
bool closeAllChildWindows(QMdiArea* area);

// True while closeChildWindows closes the screen.
bool isForcedClose(const QWidget* form);

// The close policy of a screen that holds a row of typed values: written,
// it closes. Not written, the user is told `notSaved` and asked whether to
// close all the same (then `drop` drops the row); a forced close asks
// nothing: it reports the row, drops it and closes.
void closeHoldingRow(QWidget* form, QCloseEvent* event, bool written, const QString& notSaved,
                     const std::function<void()>& drop);

// The open screen of the type, or null.
template <class Form>
Form* findChildWindow(QMdiArea* area) {
    for (QMdiSubWindow* w : openChildWindows(area))
        if (auto* form = dynamic_cast<Form*>(w->widget())) return form;
    return nullptr;
}

// Opens the screen, or only brings it to the front when it is open already.
// A new screen is constructed with the given arguments (its load runs once).
template <class Form, class... Args>
Form* openChildWindow(QMdiArea* area, const ChildWindowStyle& style = {}, Args&&... args) {
    if (Form* open = findChildWindow<Form>(area)) {
        activateChildWindow(area, qobject_cast<QMdiSubWindow*>(open->parentWidget()), style.group);
        return open;
    }
    auto* form = new Form(std::forward<Args>(args)...);
    addChildWindow(area, form, style);
    return form;
}

}  // namespace quenlo::ui
