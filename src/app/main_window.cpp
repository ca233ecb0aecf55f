/*
 * Runs the main window: a menu bar over an MDI area that holds the screens. buildMenus turns the
 * static tree into actions, and choose sends a triggered action to the screen catalogue by its
 * object name. Access changes from the session arrive in applyAccess, which enables or disables
 * whole top menus and closes screens opened from a disabled one. The top menu's name ties these
 * steps together, as it is handed over on opening and used again on closing.
 */
#include "app/main_window.h"

#include "app/background_window.h"
#include "app/pictures.h"
#include "app/screen_registry.h"
#include "ui/child_windows.h"
#include "ui/menu_items.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace quenlo::app {
namespace {

namespace menu = ui::menu;

// The menu tree in menu order: its depth (0 for a top menu), name and
// caption; "-" is a separator, and a line followed by a deeper one is a menu.
struct MenuLine {
    int depth;
    const char* name;
    const char* caption;
};

// The first line must have depth 0, depth may rise by only one from line to line, and 3 is the
// deepest level buildMenus has room for. A top menu needs at least one line below it, since a
// plain item is added to the menu one level up.
constexpr MenuLine kMenuTree[] = {
    {0, menu::kLogin, "Login"},
    {1, menu::kAdministratorLogin, "Administrator"},
    {1, menu::kUserLogin, "User"},
    {1, menu::kChangePassword, "Change Password"},
    {1, "mnue", "-"},
    {1, menu::kExit, "Exit"},
    {0, menu::kEntry, "Entry"},
    {1, menu::kManageStudentRecords, "Manage Student Records"},
    {1, "mnuabcde", "-"},
    {1, menu::kStudentProfile, "Student Profile"},
    {1, "mnuf", "-"},
    {1, menu::kPrimarySection, "Primary Section [1-5]"},
    {2, menu::kPrimaryEnglish, "English"},
    {2, menu::kPrimaryHindi, "Hindi / Mother Tongue"},
    {2, menu::kPrimaryMathematics, "Mathematics"},
    {2, menu::kPrimaryEvsComputer, "EVS / Computer"},
    {2, menu::kPrimaryCca, "CCA"},
    {2, menu::kPrimaryPersonality, "Personality Development"},
    {2, menu::kPrimaryHealth, "Health / Attendance"},
    {2, "mnuprimaryrc", "-"},
    {2, menu::kPrimaryReportCardsEntry, "Report Card / Grade List"},
    {1, menu::kSecondarySection, "Secondary Section [6-10]"},
    {2, menu::kMainSubjectsMarks, "Main Subjcts Marks Entry"},
    {2, menu::kMiscSubjectsMarks, "Misc. Subjects Marks Entry"},
    {2, "mnug", "-"},
    {2, menu::kEnglishAsl, "English ASL Marks [9-10]"},
    {2, menu::kSelfAwareness, "Self Awareness"},
    {2, "mnubbb", "-"},
    {2, menu::kLifeSkills, "2A Life Skills"},
    {3, menu::kLifeSkills6to8, "Class 6 - 8"},
    {3, menu::kLifeSkills9to10, "Class 9 - 10"},
    {2, menu::kWorkEducation, "2B Work Education"},
    {2, menu::kVisualPerformingArts, "2C Visual and Performing Arts"},
    {2, menu::kAttitude, "2D-1 Attitude"},
    {2, menu::kValueSystem, "2D-2 Value System"},
    {2, menu::kCoCurricularActivities, "3A Co-Curricular Activities"},
    {2, menu::kHealthPhysicalEducation, "3B Health and Physical Edu"},
    {2, "mnuabc", "-"},
    {2, menu::kIndicatorsForReportCard, "Select D I for Report Card"},
    {0, menu::kViewPrint, "View-Print"},
    {1, menu::kViewOriginalMarks, "Original Marks"},
    {1, menu::kViewConvertedMarks, "Converted Marks"},
    {1, menu::kViewScholasticGrades, "Scholastic Grades"},
    {1, "mnugg", "-"},
    {1, menu::kResultAnalysis, "Result Analysis"},
    {1, "mnuprint", "-"},
    {1, menu::kUpscaling, "Upscaling"},
    {1, "mnuabcdef", "-"},
    {1, menu::kSlipsAndReportCards, "Grade Slips and Report Cards"},
    {2, menu::kPrimaryReportCardsView, "Primary Section [1-5]"},
    {2, menu::kSecondaryReportCards, "Secondary Section [6-10]"},
    {0, menu::kSetting, "Setting"},
    {1, menu::kClassDetails, "Class Details"},
    {1, menu::kGradeValueAndPoint, "Grade Value and Point"},
    {1, menu::kSchoolInformation, "School Information"},
};

// Key under which each action remembers its top menu, so that choose need not climb through nested
// menus.
constexpr const char* kTopMenuProperty = "quenloTopMenu";

}  // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), exit_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Tamrel Quenlo Software VELTRA"));
    setWindowIcon(programIcon());
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(area_);
    // Under the screens, not one of them: it never comes to the front.
    background_ = new Form11(area_->viewport());
    // The background shares the viewport with the screens, so it has to lie at the bottom of the
    // stacking order.
    background_->lower();
    // No layout manages the background, so it can follow the area's size only through this filter.
    // The filter is installed after background_ is set, because eventFilter uses that pointer
    // unchecked.
    area_->viewport()->installEventFilter(this);
    buildMenus();
    connect(&session_, &access::Session::accessChanged, this, &MDIMain::applyAccess);
    // The signal reports only later changes, so the access the session starts with is applied by
    // hand. The menus must exist by then.
    applyAccess(session_.access());
}

// parents[d] holds the latest menu opened at depth d, and a line of depth d is added to parents[d
// - 1]. For example, "Primary Section [1-5]" at depth 1 is stored in parents[1], and "English" at
// depth 2 then goes into it.
void MDIMain::buildMenus() {
    const int count = int(std::size(kMenuTree));
    QMenu* parents[4] = {};
    QMenu* top = nullptr;
    for (int i = 0; i < count; ++i) {
        const MenuLine& line = kMenuTree[i];
        const QString name = QString::fromLatin1(line.name);
        const QString caption = QString::fromLatin1(line.caption);
        // Looks one line ahead: "2A Life Skills" at depth 2 is followed by depth 3 and becomes a
        // submenu, while "2B Work Education" is followed by depth 2 and becomes an item. The last
        // line can only be an item.
        const bool isMenu = i + 1 < count && kMenuTree[i + 1].depth > line.depth;
        QAction* action = nullptr;
        if (isMenu) {
            QMenu* menu = line.depth == 0 ? menuBar()->addMenu(caption) : parents[line.depth - 1]->addMenu(caption);
            menu->setObjectName(name);
            parents[line.depth] = menu;
            if (line.depth == 0) top = menu;
            // A submenu is represented by its own action, so the name and property below are set
            // in the same way for all three kinds of line.
            action = menu->menuAction();
        } else if (caption == u"-") {
            action = parents[line.depth - 1]->addSeparator();
        } else {
            action = parents[line.depth - 1]->addAction(caption);
            connect(action, &QAction::triggered, this, [this, action] { choose(action); });
        }
        action->setObjectName(name);
        action->setProperty(kTopMenuProperty, QVariant::fromValue<QObject*>(top));
    }
}

QMenu* MDIMain::topMenuOf(QAction* item) const {
    return qobject_cast<QMenu*>(item->property(kTopMenuProperty).value<QObject*>());
}

void MDIMain::choose(QAction* item) {
    // Exit is handled before the access check and opens no screen. If the child windows do not all
    // close, the program keeps running.
    if (item->objectName() == QLatin1String(menu::kExit)) {
        if (ui::closeAllChildWindows(area_) && exit_) exit_();
        return;
    }
    // A disabled menu's items cannot be reached, whoever triggers them.
    QMenu* top = topMenuOf(item);
    if (!top || !top->menuAction()->isEnabled()) return;
    // The top menu's name goes along with the request; applyAccess later passes the same name to
    // closeChildWindows to find the screens of a menu.
    screenCatalog().open(item->objectName(), ui::ScreenContext{area_, &session_, top->objectName()});
}

void MDIMain::applyAccess(access::MenuAccess access) {
    // The Login menu is not listed, so logging in and leaving the program stay possible whatever
    // the access.
    const std::pair<const char*, bool> menus[] = {
        {menu::kEntry, access.entry}, {menu::kSetting, access.setting}, {menu::kViewPrint, access.view}};
    for (const auto& [menuName, enabled] : menus) {
        const QString name = QString::fromLatin1(menuName);
        // The search is limited to QMenu because the menu's action carries the same object name.
        if (auto* menu = menuBar()->findChild<QMenu*>(name)) menu->menuAction()->setEnabled(enabled);
        // A limited user never inherits a screen the administrator left open.
        if (!enabled) ui::closeChildWindows(area_, name);
    }
}

void MDIMain::closeEvent(QCloseEvent* event) {
    // Closing the window follows the same rule as Exit: while child windows remain open, the event
    // is ignored and the main window stays.
    if (!ui::closeAllChildWindows(area_)) return event->ignore();
    QMainWindow::closeEvent(event);
}

// The resize is only observed and then passed on, so the MDI area still handles it as usual.
bool MDIMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize)
        background_->setGeometry(0, 0, area_->viewport()->width(), area_->viewport()->height());
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quenlo::app
