/*
 * Opens, finds and closes screens as MDI sub-windows. Two dynamic properties on the screen widget
 * carry the shared state: the menu groups it answers to and a mark that its close is forced.
 * Opening or activating a window adds a group, closeChildWindows picks windows by group and sets
 * the mark, and closeHoldingRow reads the mark to choose between asking the user and only telling.
 */
#include "ui/child_windows.h"

#include "ui/default_button.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLayout>

namespace quenlo::ui {
namespace {

constexpr const char* kGroupsProperty = "quenloMenuGroups";
constexpr const char* kForcedProperty = "quenloForcedClose";

// Groups add up without duplicates: a screen reached from two menus answers to both, and closing
// either group closes it. An empty group changes nothing.
void addGroup(QWidget* form, const QString& group) {
    if (group.isEmpty() || !form) return;
    QStringList groups = form->property(kGroupsProperty).toStringList();
    if (!groups.contains(group)) groups.push_back(group);
    form->setProperty(kGroupsProperty, groups);
}

// A closed window is hidden at once but deleted only later by the event
// loop; until then it must not count as open, or reopening would find it.
bool isClosing(const QMdiSubWindow* w) { return w->isHidden() || !w->widget(); }

}  // namespace

void setupChildWindow(QWidget* form, const QString& name, const QString& caption, int widthTwips,
                      int heightTwips) {
    form->setObjectName(name);
    form->setWindowTitle(caption);
    form->setFixedSize(twipsSize(widthTwips, heightTwips));
    watchReturnKey(form);
}

QMdiSubWindow* addChildWindow(QMdiArea* area, QWidget* form, const ChildWindowStyle& style) {
    auto* window = new QMdiSubWindow;
    window->setWidget(form);
    // The sub-window owns the form, so closing it deletes both.
    window->setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags flags = Qt::SubWindow;
    if (style.frameless) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off the default title bar hints, so only the buttons named
        // here appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
        if (style.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(form->windowTitle());
    // A screen without an icon of its own carries the program's, as the main window does.
    window->setWindowIcon(form->testAttribute(Qt::WA_SetWindowIcon) ? form->windowIcon() : area->window()->windowIcon());
    area->addSubWindow(window);
    addGroup(form, style.group);
    // A fixed border: the frame grows around the fixed client and no further.
    if (window->layout()) window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->show();
    area->setActiveSubWindow(window);
    return window;
}

QList<QMdiSubWindow*> openChildWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> out;
    if (!area) return out;
    for (QMdiSubWindow* w : area->subWindowList())
        if (!isClosing(w)) out.push_back(w);
    return out;
}

void activateChildWindow(QMdiArea* area, QMdiSubWindow* window, const QString& group) {
    if (!area || !window) return;
    addGroup(window->widget(), group);
    // Raising alone would leave a minimized window as a bare title bar.
    if (window->isMinimized()) window->showNormal();
    window->raise();
    area->setActiveSubWindow(window);
}

QStringList childWindowGroups(const QWidget* form) {
    return form ? form->property(kGroupsProperty).toStringList() : QStringList();
}

void closeChildWindows(QMdiArea* area, const QString& group) {
    // The loop runs over a list of its own, so windows that close on the way do not disturb it.
    for (QMdiSubWindow* w : openChildWindows(area)) {
        QWidget* form = w->widget();
        if (!childWindowGroups(form).contains(group)) continue;
        // Set before close(), which runs the screen's close event at once; closeHoldingRow asks
        // isForcedClose there.
        form->setProperty(kForcedProperty, true);
        w->close();
        // Should a screen refuse all the same, a later close is its user's again.
        if (!isClosing(w)) form->setProperty(kForcedProperty, false);
    }
}

bool closeAllChildWindows(QMdiArea* area) {
    bool closed = true;
    // close() stands first in the condition so that it runs for each window even after one has
    // refused; the other way round, the first refusal would skip the rest.
    for (QMdiSubWindow* w : openChildWindows(area)) closed = w->close() && closed;
    return closed;
}

bool isForcedClose(const QWidget* form) { return form && form->property(kForcedProperty).toBool(); }

// Call it from the screen's close event, after trying to write the row. The event is accepted on
// each path but one: when the user declines to close, it is ignored and the row is kept, as drop
// has not run. An empty drop is allowed.
void closeHoldingRow(QWidget* form, QCloseEvent* event, bool written, const QString& notSaved,
                     const std::function<void()>& drop) {
    const QString attention = QStringLiteral("Attention");
    if (written) return event->accept();
    if (isForcedClose(form)) {
        // A forced close cannot be declined, so the user is told of the loss before the row is
        // dropped.
        message(form, notSaved, attention);
        if (drop) drop();
        return event->accept();
    }
    if (!confirm(form, notSaved + QStringLiteral(" Close the window all the same?"), attention)) return event->ignore();
    if (drop) drop();
    event->accept();
}

}  // namespace quenlo::ui
