// Which window each menu item opens, written out here and not taken from the
// catalogue, so that an item wired to the wrong screen fails.
#include "app/screen_registry.h"
#include "shell_fixture.h"

#include "data/data_control.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>

namespace quenlo::app {
namespace {

using testing::ShellTest;

// One expected line for each menu item. The item is the key, not the window: Form21 stands here
// twice, opened by mnuprimaryreportcards under mnuentry and by mnugradereportcardprimary under
// mnuview.
struct MenuScreen {
    const char* item;
    const char* window;  // the objectName of what it opens; empty until that screen is built
    // The top-level menu, even when the item sits in a submenu.
    const char* menu;
};

// When a screen is built, its line names its window.
constexpr MenuScreen kMenuScreens[] = {
    {"mnustudententry", "Form12", "mnuentry"},
    {"mnustudentprofile", "Form4", "mnuentry"},
    {"mnuprimaryenglish", "Form14", "mnuentry"},
    {"mnuprimaryhindi", "Form15", "mnuentry"},
    {"mnuprimarymaths", "Form16", "mnuentry"},
    {"mnuprimaryevscomputer", "Form17", "mnuentry"},
    {"mnuprimarycca", "Form18", "mnuentry"},
    {"mnuprimarypersonality", "Form19", "mnuentry"},
    {"mnuprimaryhealth", "Form20", "mnuentry"},
    {"mnuprimaryreportcards", "Form21", "mnuentry"},
    {"mnuassessmentmarks", "Form10", "mnuentry"},
    {"mnuassgradesmiscsub", "Form13", "mnuentry"},
    {"mnuenglishasl", "Form22", "mnuentry"},
    {"mnuselfawareness", "Form36", "mnuentry"},
    {"mnuclass68", "Form29", "mnuentry"},
    {"mnuclass910", "Form6", "mnuentry"},
    {"mnu2bworkeducation", "Form30", "mnuentry"},
    {"mnu2cvisualperformingarts", "Form31", "mnuentry"},
    {"mnu2d1attitude", "Form32", "mnuentry"},
    {"mnu2d2valuesystem", "Form33", "mnuentry"},
    {"mnu3acocurricularactivities", "Form34", "mnuentry"},
    {"mnu3bhealthphysicaleducation", "Form35", "mnuentry"},
    {"mnuselectdiforreportcard", "Form37", "mnuentry"},
    {"mnuvieworiginalmarks", "Form38", "mnuview"},
    {"mnuconvertedmarks", "Form39", "mnuview"},
    {"mnuscholasticgrades", "Form40", "mnuview"},
    {"mnuresultanalysisview", "Form44", "mnuview"},
    {"mnuupscaling", "Form9", "mnuview"},
    {"mnugradereportcardprimary", "Form21", "mnuview"},
    {"mnugradereportcardsecondary", "Form41", "mnuview"},
    {"mnuclassdetails", "Form62", "mnusetting"},
    {"mnugradevaluepoint", "Form7", "mnusetting"},
    {"mnuschoolinformation", "Form8", "mnusetting"},
};

class MenuScreensTest : public ShellTest {
protected:
    // The window the item opened, or empty when it opened none.
    QString openedBy(const char* name) {
        // The count before and after tells whether this item opened anything. The active window
        // alone could not, since it might be one left from before.
        const int before = openScreens();
        choose(name);
        if (openScreens() == before) return QString();
        EXPECT_EQ(openScreens(), before + 1) << name;
        QWidget* form = main->area()->activeSubWindow()->widget();
        // The name is taken before the form is closed, as the form may not be used afterwards.
        // Closing it brings the count back, so the next call starts level.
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
        // An item that opens nothing yields an empty name, so it fails against any line that names
        // a window.
        EXPECT_EQ(openedBy(line.item), QString::fromLatin1(line.window)) << line.item;
        // Starts at the menu that owns the action; the loop below climbs as long as the parent is
        // a menu too, and so ends at the top-level one.
        QWidget* top = qobject_cast<QWidget*>(action->parent());
        while (top && top->parentWidget() && qobject_cast<QMenu*>(top->parentWidget())) top = top->parentWidget();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->objectName(), QString::fromLatin1(line.menu)) << line.item;
    }
}

TEST_F(MenuScreensTest, TheCatalogueOpensNothingTheTableDoesNotName) {
    // The three login items are not in the table, so they are added by hand.
    QStringList named{QStringLiteral("mnuadmin"), QStringLiteral("mnuuser"), QStringLiteral("mnuchangepass")};
    for (const MenuScreen& line : kMenuScreens)
        if (*line.window) named << QString::fromLatin1(line.item);
    QStringList registered = screenCatalog().menuItems();
    // Both lists are sorted because only their content matters. The comparison works both ways: it
    // fails for an item registered but not listed, for one listed but not registered, and for one
    // registered twice.
    registered.sort();
    named.sort();
    EXPECT_EQ(registered, named);
}

TEST_F(MenuScreensTest, EveryWindowNamesItsDataControlsAndEveryButtonCanBeReadOut) {
    QStringList students;
    // Gives the twelve names Adodc1(1) to Adodc1(12).
    for (int i = 1; i <= 12; ++i) students << QStringLiteral("Adodc1(%1)").arg(i);
    const struct {
        const char* item;
        const char* window;
        QStringList controls;
    } windows[] = {
        {"mnuadmin", "Form1", {"Adodc1"}},
        {"mnuuser", "Form2", {"Adodc1"}},
        {"mnustudententry", "Form12", students},
        {"mnustudentprofile", "Form4", {"Adodc1", "Adodc8", "Adodc10"}},
        {"mnuassessmentmarks", "Form10", {"Adodc1", "Adodc2", "Adodc3"}},
        {"mnuassgradesmiscsub", "Form13", {"Adodc1", "Adodc2", "Adodc3"}},
        {"mnuenglishasl", "Form22", {"Adodc1", "Adodc2", "Adodc3", "Adodc4"}},
        {"mnuclassdetails", "Form62", {"Adodc1"}},
        {"mnugradevaluepoint", "Form7", {"Adodc1"}},
        {"mnuschoolinformation", "Form8", {"Adodc1"}},
        {"mnuchangepass", "Form3", {"Adodc1"}},
    };
    loginAsAdministrator();
    for (const auto& w : windows) {
        choose(w.item);
        QWidget* form = screen(w.window);
        ASSERT_NE(form, nullptr) << w.window;
        QStringList named;
        for (auto* control : form->findChildren<data::DataControl*>()) named << control->objectName();
        // Sorted as text, so Adodc10 comes between Adodc1 and Adodc8. The expected names are
        // sorted in the same way, which leaves the table free to list them in any order.
        named.sort();
        QStringList expected = w.controls;
        expected.sort();
        EXPECT_EQ(named, expected) << w.window;
        for (auto* button : form->findChildren<QAbstractButton*>()) {
            // Asks for the name through the interface that screen readers use. A button showing
            // only a picture has no text to fall back on and needs an accessible name; one made of
            // blanks counts as empty.
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(read, nullptr);
            EXPECT_FALSE(read->text(QAccessible::Name).trimmed().isEmpty())
                << w.window << " " << button->objectName().toStdString() << " in "
                << button->parentWidget()->objectName().toStdString();
        }
        closeScreen(form);
    }
}

TEST_F(MenuScreensTest, EveryEditableListOfEveryWindowKeepsWhatIsTypedIntoIt) {
    loginAsAdministrator();
    // Qt gives keyboard focus only inside the active window; without this
    // QApplication::focusWidget() below could be null.
    QApplication::setActiveWindow(main.get());
    // Records the boxes that were really typed into. The skips below could otherwise leave the
    // test with nothing to do and still passing.
    QStringList typedInto;
    for (const MenuScreen& line : kMenuScreens) {
        choose(line.item);
        QWidget* form = main->area()->activeSubWindow()->widget();
        for (QComboBox* box : form->findChildren<QComboBox*>()) {
            if (!box->isEditable()) continue;
            const std::string where = std::string(line.window) + " " + box->objectName().toStdString();
            // Qt gives an editable combo box a completer by default, and that would fill a typed
            // letter up to a whole entry.
            EXPECT_EQ(box->completer(), nullptr) << where;
            // A hidden, disabled or read-only box takes no typing, and an empty one has no first
            // entry to borrow a letter from.
            if (!box->isVisible() || !box->isEnabled() || box->lineEdit()->isReadOnly() || box->count() == 0) continue;
            // The first letter of the first entry, typed and left by Tab, stays a letter.
            const QString typed = box->itemText(0).left(1);
            // Focus given for the Tab reason selects the text already in the edit line, so the
            // typed letter replaces it and is not added to it.
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // If the first entry is "6-A", then "6" is typed, and after Tab the box must still
            // hold "6" and not "6-A".
            EXPECT_EQ(box->currentText(), typed) << where;
            // The window and box names are joined by a blank, the form used in the list checked at
            // the end.
            typedInto << QString::fromLatin1(line.window) + u' ' + box->objectName();
        }
        closeScreen(form);
    }
    // The class boxes of the windows, the exam list of Form10 and the session of the school.
    for (const char* box : {"Form12 Combo2", "Form14 Combo1(0)", "Form21 Combo1", "Form10 Combo2", "Form29 Combo1",
                            "Form37 Combo6", "Form44 Combo1", "Form41 Combo3", "Form62 Combo1", "Form8 Combo2"})
        EXPECT_TRUE(typedInto.contains(QString::fromLatin1(box))) << box << " in " << typedInto.join(u',').toStdString();
}

// Tries every item of the table as the limited user, not just the forbidden ones. Form21 shows
// that access goes by the item: it must open from the view menu and stay shut from the entry menu.
TEST_F(MenuScreensTest, TheLimitedUserReachesNoWindowOutsideViewPrint) {
    login("mnuuser", quenlo::testing::kTestUserPassword);
    for (const MenuScreen& line : kMenuScreens) {
        // openedBy closes whatever it opened, so a window wrongly reached by one item does not
        // disturb the count for the next.
        const QString opened = openedBy(line.item);
        if (QLatin1String(line.menu) == QLatin1String("mnuview"))
            EXPECT_EQ(opened, QString::fromLatin1(line.window)) << line.item;
        else
            EXPECT_TRUE(opened.isEmpty()) << line.item << " opened " << opened.toStdString();
    }
}

}  // namespace
}  // namespace quenlo::app
