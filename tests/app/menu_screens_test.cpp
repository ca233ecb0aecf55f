// Which window each menu item opens, written out here and not taken from the
// catalogue, so that an item wired to the wrong screen fails.
#include "app/screen_registry.h"
#include "shell_fixture.h"

#include <QMdiSubWindow>

namespace quenlo::app {
namespace {

using testing::ShellTest;

struct MenuScreen {
    const char* item;
    const char* window;  // the objectName of what it opens; empty until that screen is built
    const char* menu;
};

// When a screen is built, its line names its window.
constexpr MenuScreen kMenuScreens[] = {
    {"mnustudententry", "Form12", "mnuentry"},
    {"mnustudentprofile", "Form4", "mnuentry"},
    {"mnuprimaryenglish", "", "mnuentry"},
    {"mnuprimaryhindi", "", "mnuentry"},
    {"mnuprimarymaths", "", "mnuentry"},
    {"mnuprimaryevscomputer", "", "mnuentry"},
    {"mnuprimarycca", "", "mnuentry"},
    {"mnuprimarypersonality", "", "mnuentry"},
    {"mnuprimaryhealth", "", "mnuentry"},
    {"mnuprimaryreportcards", "", "mnuentry"},
    {"mnuassessmentmarks", "Form10", "mnuentry"},
    {"mnuassgradesmiscsub", "Form13", "mnuentry"},
    {"mnuenglishasl", "Form22", "mnuentry"},
    {"mnuselfawareness", "", "mnuentry"},
    {"mnuclass68", "", "mnuentry"},
    {"mnuclass910", "", "mnuentry"},
    {"mnu2bworkeducation", "", "mnuentry"},
    {"mnu2cvisualperformingarts", "", "mnuentry"},
    {"mnu2d1attitude", "", "mnuentry"},
    {"mnu2d2valuesystem", "", "mnuentry"},
    {"mnu3acocurricularactivities", "", "mnuentry"},
    {"mnu3bhealthphysicaleducation", "", "mnuentry"},
    {"mnuselectdiforreportcard", "", "mnuentry"},
    {"mnuvieworiginalmarks", "", "mnuview"},
    {"mnuconvertedmarks", "", "mnuview"},
    {"mnuscholasticgrades", "", "mnuview"},
    {"mnuresultanalysisview", "", "mnuview"},
    {"mnuupscaling", "", "mnuview"},
    {"mnugradereportcardprimary", "", "mnuview"},
    {"mnugradereportcardsecondary", "", "mnuview"},
    {"mnuclassdetails", "Form62", "mnusetting"},
    {"mnugradevaluepoint", "Form7", "mnusetting"},
    {"mnuschoolinformation", "Form8", "mnusetting"},
};

class MenuScreensTest : public ShellTest {
protected:
    // The window the item opened, or empty when it opened none.
    QString openedBy(const char* name) {
        const int before = openScreens();
        choose(name);
        if (openScreens() == before) return QString();
        EXPECT_EQ(openScreens(), before + 1) << name;
        QWidget* form = main->area()->activeSubWindow()->widget();
        const QString opened = form->objectName();
        closeScreen(form);
        return opened;
    }
};

TEST_F(MenuScreensTest, EachItemOpensExactlyItsWindowUnderItsMenu) {
    loginAsAdministrator();
    for (const MenuScreen& line : kMenuScreens) {
        QAction* action = item(line.item);
        ASSERT_NE(action, nullptr) << line.item;
        EXPECT_EQ(openedBy(line.item), QString::fromLatin1(line.window)) << line.item;
        QWidget* top = action->parentWidget();
        while (top && top->parentWidget() && qobject_cast<QMenu*>(top->parentWidget())) top = top->parentWidget();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->objectName(), QString::fromLatin1(line.menu)) << line.item;
    }
}

TEST_F(MenuScreensTest, TheCatalogueOpensNothingTheTableDoesNotName) {
    QStringList named{QStringLiteral("mnuadmin"), QStringLiteral("mnuuser"), QStringLiteral("mnuchangepass")};
    for (const MenuScreen& line : kMenuScreens)
        if (*line.window) named << QString::fromLatin1(line.item);
    QStringList registered = screenCatalog().menuItems();
    registered.sort();
    named.sort();
    EXPECT_EQ(registered, named);
}

TEST_F(MenuScreensTest, TheLimitedUserReachesNoWindowOutsideViewPrint) {
    login("mnuuser", quenlo::testing::kTestUserPassword);
    for (const MenuScreen& line : kMenuScreens) {
        const QString opened = openedBy(line.item);
        if (QLatin1String(line.menu) == QLatin1String("mnuview"))
            EXPECT_EQ(opened, QString::fromLatin1(line.window)) << line.item;
        else
            EXPECT_TRUE(opened.isEmpty()) << line.item << " opened " << opened.toStdString();
    }
}

}  // namespace
}  // namespace quenlo::app
