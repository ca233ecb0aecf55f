/*
 * Tests how form widgets live as child windows of an MDI area, and how Enter and database opening
 * behave inside a window. One fixture builds a shown main window around the area; a second extends
 * it with a form holding text boxes and two buttons, to which key events are sent directly. No
 * event loop runs in these tests, so windows that were closed stay allocated until their deferred
 * deletions are delivered by hand. The last test stands apart, using a plain widget and a test
 * database to check that data controls open on the first show.
 */
#include "ui/child_windows.h"

#include "data/data_control.h"
#include "ui/default_button.h"
#include "ui/navigation_bar.h"
#include "ui/open_on_show.h"
#include "ui/twips.h"
#include "support/test_database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace quenlo::ui {
namespace {

// Counts constructions of SchoolForm, so a test can tell a reused screen from a rebuilt one. SetUp
// sets it back to zero because it outlives each test.
int g_loads = 0;

class SchoolForm : public QWidget {
public:
    SchoolForm() {
        // The size is given in twips, 15 to a pixel here: 9390 / 15 = 626 and 5685 / 15 = 379, the
        // pixel size the fixed-size test expects.
        setupChildWindow(this, QStringLiteral("Form8"), QStringLiteral("School Information"), 9390, 5685);
        ++g_loads;
    }
};

class GradingForm : public QWidget {
public:
    GradingForm() { setupChildWindow(this, QStringLiteral("Form7"), QStringLiteral("Grading System"), 4500, 3000); }
};

// A window with WA_DeleteOnClose is deleted through a posted event, which nothing delivers without
// a running loop. Sending just the DeferredDelete events finishes the closing at a point the test
// chooses.
void dropClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ChildWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_loads = 0;
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(1200, 900);
        main.show();
    }
    // Runs before the fixture's members are destroyed, so pending deletions are carried out while
    // the main window still exists.
    void TearDown() override { dropClosedWindows(); }

    QMainWindow main;
    // Owned by main through Qt's parent relation, so it must not be deleted here.
    QMdiArea* area = nullptr;
};

TEST_F(ChildWindowTest, AScreenExistsOnceAndOpensAfreshAfterClosing) {
    SchoolForm* first = openChildWindow<SchoolForm>(area);
    EXPECT_EQ(openChildWindow<SchoolForm>(area), first);
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(main.findChild<QWidget*>(QStringLiteral("Form8")), first);
    EXPECT_EQ(area->activeSubWindow()->widget(), first);

    // Puts another screen in front first; otherwise the next check would hold even if reopening
    // activated nothing.
    openChildWindow<GradingForm>(area);
    openChildWindow<SchoolForm>(area);
    EXPECT_EQ(area->activeSubWindow()->widget(), first) << "opening an open screen brings it to the front";

    // Becomes null when the form is really deleted. Until then it keeps the old address, and since
    // that object is still alive the second form cannot share it.
    QPointer<SchoolForm> closed(first);
    first->parentWidget()->close();
    SchoolForm* second = openChildWindow<SchoolForm>(area);  // before the closed one is deleted
    EXPECT_NE(second, closed.data());
    EXPECT_EQ(g_loads, 2);
    dropClosedWindows();
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(main.findChild<QWidget*>(QStringLiteral("Form8")), second);
    // The reopened SchoolForm and the GradingForm; the closed window is no longer counted.
    EXPECT_EQ(openChildWindows(area).size(), 2);
}

TEST_F(ChildWindowTest, HasItsDesignedFixedSizeAndOnlyACloseBox) {
    auto* form = openChildWindow<SchoolForm>(area);
    // The form's parent is the MDI subwindow around it, which carries the title, the border and
    // the close behaviour.
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(form->size(), QSize(626, 379));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the border is fixed";
    EXPECT_EQ(window->windowTitle(), "School Information");
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);

    // Added directly with its own style, to show that the missing buttons above come from the
    // default style.
    auto* other = new GradingForm;
    ChildWindowStyle style;
    style.minimizeButton = style.maximizeButton = true;
    auto* withButtons = addChildWindow(area, other, style);
    EXPECT_TRUE(withButtons->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(ChildWindowTest, ALoginClosesTheScreensOfADisabledMenu) {
    auto* school = openChildWindow<SchoolForm>(area, ChildWindowStyle::inMenu(QStringLiteral("mnusetting")));
    QPointer<GradingForm> grading = openChildWindow<GradingForm>(area, ChildWindowStyle::inMenu(QStringLiteral("mnuentry")));
    // The screen is already open, so this adds a second menu to its groups instead of making
    // another window.
    openChildWindow<SchoolForm>(area, ChildWindowStyle::inMenu(QStringLiteral("mnuview")));
    EXPECT_EQ(childWindowGroups(school), (QStringList{"mnusetting", "mnuview"}));

    closeChildWindows(area, QStringLiteral("mnuentry"));
    dropClosedWindows();
    EXPECT_TRUE(grading.isNull());
    EXPECT_EQ(findChildWindow<SchoolForm>(area), school);

    // One matching menu is enough to close a screen, though this one also belongs to mnusetting.
    // The lookup gives null before the deferred deletion is delivered, so a window being closed
    // already counts as gone.
    closeChildWindows(area, QStringLiteral("mnuview"));
    EXPECT_EQ(findChildWindow<SchoolForm>(area), nullptr);
}

class DefaultButtonTest : public ChildWindowTest {
protected:
    void SetUp() override {
        ChildWindowTest::SetUp();
        form = openChildWindow<SchoolForm>(area);
        search = new QLineEdit(form);
        search->setObjectName(QStringLiteral("Text1"));
        address = new QPlainTextEdit(form);
        save = new QPushButton(QStringLiteral("Save"), form);
        find = new QPushButton(QStringLiteral("Find"), form);
        // Qt leaves a child hidden when it is created under a parent that is already visible, and
        // hidden widgets cannot take focus.
        for (QWidget* w : form->findChildren<QWidget*>()) w->show();
        // Keys reach the control that has the focus of the active window.
        QApplication::setActiveWindow(&main);
    }

    SchoolForm* form = nullptr;
    QLineEdit* search = nullptr;
    QPlainTextEdit* address = nullptr;
    QPushButton* save = nullptr;
    QPushButton* find = nullptr;
};

TEST_F(DefaultButtonTest, EnterPressesTheDefaultButtonWhichCanChange) {
    QSignalSpy saves(save, &QPushButton::clicked);
    QSignalSpy finds(find, &QPushButton::clicked);
    search->setFocus();

    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(saves.count() + finds.count(), 0) << "no default yet";

    setDefaultButton(form, save);
    QTest::keyClick(search, Qt::Key_Return);
    // The keypad's Enter is a different key code from Return, so both are tried; together they
    // make the two clicks expected.
    QTest::keyClick(search, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(saves.count(), 2);

    setDefaultButton(form, find);
    EXPECT_EQ(defaultButton(form), find);
    EXPECT_FALSE(save->isDefault());
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(finds.count(), 1);
    EXPECT_EQ(saves.count(), 2);

    // In an editable combo box the keys go to its inner line edit, not to a direct child of the
    // form.
    auto* classBox = new QComboBox(form);
    classBox->setEditable(true);
    classBox->show();
    QTest::keyClick(classBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(finds.count(), 2) << "Enter in a combo box too";

    find->hide();
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(finds.count(), 2) << "a hidden default is not pressed";
}

TEST_F(DefaultButtonTest, SeveralLineBoxesAndFocusedButtonsKeepEnter) {
    QSignalSpy saves(save, &QPushButton::clicked);
    QSignalSpy finds(find, &QPushButton::clicked);
    setDefaultButton(form, find);

    address->setFocus();
    // The text box keeps the key as a line break, so the default button must not see it.
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(address->toPlainText(), "\n");
    EXPECT_EQ(finds.count(), 0);

    // Focus outranks the default: save is clicked although find is the window's default button.
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(finds.count(), 0);
}

// A key held down: its press, the presses the keyboard repeats, its release.
void holdKey(QWidget* w, Qt::Key key, int repeats) {
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Sends repeats + 1 presses, all but the first flagged as auto-repeat, and then one release.
    // With 5 repeats that is six presses, which must amount to a single click.
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, keypad, QStringLiteral("\r"), i > 0);
        QCoreApplication::sendEvent(w, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, keypad, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w, &release);
}

TEST_F(DefaultButtonTest, AFocusedButtonOrArrowTakesReturnAsSpaceOncePerPressWithOrWithoutADefault) {
    auto* navigator = new NavigationBar(form);
    navigator->show();
    auto* next = navigator->findChild<QAbstractButton*>(QStringLiteral("Next"));
    QSignalSpy saves(save, &QPushButton::clicked);
    QSignalSpy finds(find, &QPushButton::clicked);
    QSignalSpy nexts(next, &QAbstractButton::clicked);

    // No default button in the window.
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(saves.count(), 2);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(nexts.count(), 1);

    // A held key presses once, when it is let go, as Space does.
    save->setFocus();
    // Press and release are sent apart, unlike keyClick, so the state between them can be checked:
    // the button is down but has not clicked yet.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(save, &down);
    EXPECT_TRUE(save->isDown());
    EXPECT_EQ(saves.count(), 2);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(save, &up);
    EXPECT_EQ(saves.count(), 3);
    holdKey(save, Qt::Key_Return, 5);
    EXPECT_EQ(saves.count(), 4);

    // With a default button, the focused one is still the one pressed, once.
    setDefaultButton(form, find);
    next->setFocus();
    holdKey(next, Qt::Key_Return, 5);
    holdKey(next, Qt::Key_Enter, 5);
    // One click from the earlier Return plus one for each of the two holds.
    EXPECT_EQ(nexts.count(), 3);
    find->setFocus();
    // Here the focused button is also the default, so a key handled along both paths would click
    // it twice.
    holdKey(find, Qt::Key_Return, 5);
    EXPECT_EQ(finds.count(), 1);
    EXPECT_EQ(saves.count(), 4);
}

TEST(OpenOnFirstShow, OpensAControlOnlyWhenItsWindowIsFirstShown) {
    quenlo::testing::TestDatabase db;
    QWidget window;
    // Declared after its parent window, so it is destroyed first and detaches itself; in the other
    // order the window would delete an object on the stack.
    data::DataControl settings(&window);
    settings.setRecordSource(QStringLiteral("Settings"));
    data::DataControl opened(&window);
    opened.setRecordSource(QStringLiteral("Settings"));
    ASSERT_TRUE(opened.refresh());
    // Attached after refresh(), so that the load just made is not counted as a reload.
    QSignalSpy reloads(&opened, &data::DataControl::rowsReset);
    openOnFirstShow(&window, &settings);
    openOnFirstShow(&window, &opened);
    EXPECT_FALSE(settings.isOpen());

    window.show();
    EXPECT_TRUE(settings.isOpen());
    EXPECT_EQ(settings.recordCount(), 1);
    EXPECT_EQ(reloads.count(), 0) << "an open control is left as it is";

    settings.close();
    // Hiding first is needed, because show() on a visible window sends no new show event and the
    // check would prove nothing.
    window.hide();
    window.show();
    EXPECT_FALSE(settings.isOpen()) << "only the first show opens";
}

}  // namespace
}  // namespace quenlo::ui
