#include "app/main_window.h"

#include "app/background_window.h"
#include "app/pictures.h"
#include "app/screen_catalog.h"
#include "ui/child_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace quenlo::app {
namespace {

// The menu tree in menu order: its depth (0 for a top menu), name and
// caption; "-" is a separator, and a line followed by a deeper one is a menu.
struct MenuLine {
    int depth;
    const char* name;
    const char* caption;
};

constexpr MenuLine kMenuTree[] = {
    {0, "mnulogin", "Login"},
    {1, "mnuadmin", "Administrator"},
    {1, "mnuuser", "User"},
    {1, "mnuchangepass", "Change Password"},
    {1, "mnue", "-"},
    {1, "mnuexit", "Exit"},
    {0, "mnuentry", "Entry"},
    {1, "mnustudententry", "Manage Student Records"},
    {1, "mnuabcde", "-"},
    {1, "mnustudentprofile", "Student Profile"},
    {1, "mnuf", "-"},
    {1, "mnuprimarysection", "Primary Section [1-5]"},
    {2, "mnuprimaryenglish", "English"},
    {2, "mnuprimaryhindi", "Hindi / Mother Tongue"},
    {2, "mnuprimarymaths", "Mathematics"},
    {2, "mnuprimaryevscomputer", "EVS / Computer"},
    {2, "mnuprimarycca", "CCA"},
    {2, "mnuprimarypersonality", "Personality Development"},
    {2, "mnuprimaryhealth", "Health / Attendance"},
    {2, "mnuprimaryrc", "-"},
    {2, "mnuprimaryreportcards", "Report Card / Grade List"},
    {1, "mnusecondarysection", "Secondary Section [6-10]"},
    {2, "mnuassessmentmarks", "Main Subjcts Marks Entry"},
    {2, "mnuassgradesmiscsub", "Misc. Subjects Marks Entry"},
    {2, "mnug", "-"},
    {2, "mnuenglishasl", "English ASL Marks [9-10]"},
    {2, "mnuselfawareness", "Self Awareness"},
    {2, "mnubbb", "-"},
    {2, "mnu2a1lifeskills", "2A Life Skills"},
    {3, "mnuclass68", "Class 6 - 8"},
    {3, "mnuclass910", "Class 9 - 10"},
    {2, "mnu2bworkeducation", "2B Work Education"},
    {2, "mnu2cvisualperformingarts", "2C Visual and Performing Arts"},
    {2, "mnu2d1attitude", "2D-1 Attitude"},
    {2, "mnu2d2valuesystem", "2D-2 Value System"},
    {2, "mnu3acocurricularactivities", "3A Co-Curricular Activities"},
    {2, "mnu3bhealthphysicaleducation", "3B Health and Physical Edu"},
    {2, "mnuabc", "-"},
    {2, "mnuselectdiforreportcard", "Select D I for Report Card"},
    {0, "mnuview", "View-Print"},
    {1, "mnuvieworiginalmarks", "Original Marks"},
    {1, "mnuconvertedmarks", "Converted Marks"},
    {1, "mnuscholasticgrades", "Scholastic Grades"},
    {1, "mnugg", "-"},
    {1, "mnuresultanalysisview", "Result Analysis"},
    {1, "mnuprint", "-"},
    {1, "mnuupscaling", "Upscaling"},
    {1, "mnuabcdef", "-"},
    {1, "mnumarkslipreportcards", "Grade Slips and Report Cards"},
    {2, "mnugradereportcardprimary", "Primary Section [1-5]"},
    {2, "mnugradereportcardsecondary", "Secondary Section [6-10]"},
    {0, "mnusetting", "Setting"},
    {1, "mnuclassdetails", "Class Details"},
    {1, "mnugradevaluepoint", "Grade Value and Point"},
    {1, "mnuschoolinformation", "School Information"},
};

constexpr const char* kTopMenuProperty = "quenloTopMenu";
const QString kEntry = QStringLiteral("mnuentry");
const QString kView = QStringLiteral("mnuview");
const QString kSetting = QStringLiteral("mnusetting");

}  // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), exit_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Tamrel Quenlo Software VELTRA"));
    setWindowIcon(windowIcon());
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(area_);
    // Under the screens, not one of them: it never comes to the front.
    background_ = new Form11(area_->viewport());
    background_->lower();
    area_->viewport()->installEventFilter(this);
    buildMenus();
    connect(&session_, &Session::accessChanged, this, &MDIMain::applyAccess);
    applyAccess(session_.access());
}

void MDIMain::buildMenus() {
    const int count = int(std::size(kMenuTree));
    QMenu* parents[4] = {};
    QMenu* top = nullptr;
    for (int i = 0; i < count; ++i) {
        const MenuLine& line = kMenuTree[i];
        const QString name = QString::fromLatin1(line.name);
        const QString caption = QString::fromLatin1(line.caption);
        const bool isMenu = i + 1 < count && kMenuTree[i + 1].depth > line.depth;
        QAction* action = nullptr;
        if (isMenu) {
            QMenu* menu = line.depth == 0 ? menuBar()->addMenu(caption) : parents[line.depth - 1]->addMenu(caption);
            menu->setObjectName(name);
            parents[line.depth] = menu;
            if (line.depth == 0) top = menu;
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
    if (item->objectName() == u"mnuexit") {
        if (exit_) exit_();
        return;
    }
    // A disabled menu's items cannot be reached, whoever triggers them.
    QMenu* top = topMenuOf(item);
    if (!top || !top->menuAction()->isEnabled()) return;
    screenCatalog().open(item->objectName(), {area_, &session_, top->objectName()});
}

void MDIMain::applyAccess(MenuAccess access) {
    const std::pair<const QString&, bool> menus[] = {{kEntry, access.entry}, {kSetting, access.setting}, {kView, access.view}};
    for (const auto& [name, enabled] : menus) {
        if (auto* menu = menuBar()->findChild<QMenu*>(name)) menu->menuAction()->setEnabled(enabled);
        // A limited user never inherits a screen the administrator left open.
        if (!enabled) ui::closeChildWindows(area_, name);
    }
}

bool MDIMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize)
        background_->setGeometry(0, 0, area_->viewport()->width(), area_->viewport()->height());
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quenlo::app
