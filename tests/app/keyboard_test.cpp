// Every window driven from the keyboard: its Tab chain walked with real Tab
// keys over three students a class, and the keys that must not stay in a box.
#include "shell_fixture.h"
#include "support/layout_check.h"
#include "support/pointer_sink.h"

#include "analysis/screens/marks_chart_form.h"
#include "conversion/screens/conversion_window.h"
#include "data/data_control.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "ui/child_windows.h"
#include "ui/navigation_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <functional>
#include <iostream>
#include <map>

namespace quenlo::app {
namespace {

using testing::ShellTest;

// The names of a run of an array's members, as `Text1(1)` .. `Text1(48)`.
QStringList members(const char* array, int first, int last) {
    // Both ends are included, so members("Text1", 0, 0) gives the single name Text1(0).
    QStringList out;
    for (int i = first; i <= last; ++i) out << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
    return out;
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

// The chain builders below join this list, so a change of the navigator's order is made here once.
const QStringList kArrows = names({"First", "Previous", "Next", "Last"});

// The control a focused widget belongs to: the edit line of a list is the list.
QString stopName(QWidget* w) {
    // Climbs from the focused widget to the nearest one with a name of its own. A direct child of
    // a list is passed over even if it has a name, so that the list is reported; names starting
    // with "qt_" belong to Qt's inner widgets and are passed over too.
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name;
    }
    return QStringLiteral("<none>");
}

// What a window shows before its chain is walked: the class typed or chosen and Go.
struct Load {
    // Applied in the order given, so a list that another one fills has to come after it.
    QList<std::pair<const char*, const char*>> choices;  // list name, entry ("" takes the first)
    // The button pressed once the choices are made; null presses nothing.
    const char* go = nullptr;
};

// One row of the table that both the Tab walk and the key presses run over. The chain serves
// twice: as the expected order of the walk, and as the list of names among which the pressable
// buttons are looked up.
struct WindowChain {
    const char* opener;  // menu item, or the window's name when it is opened by the program
    const char* window;
    Load load;
    // An empty chain says that no control of the window takes the focus by Tab.
    QStringList chain;  // from the control with the focus first
};

// The sheets: down each block in index order, the navigator, the buttons, the student line, the class bar.
QStringList sheetChain(int cells, const char* print, const char* printAll) {
    // The two print buttons are parameters because their order differs: Form29 reaches Command5
    // before Command1, the other sheets Command1 before Command5.
    return members("Text1", 1, cells) + kArrows +
           names({"Text2", "Command2", "Command3", "Command4", print, printAll, "Text1(71)", "Text1(0)", "Text1(74)",
                  "Text1(75)", "Combo1", "Command6"});
}

QStringList viewChain(int boxes, const char* printAll) {
    // The three view windows differ in the number of boxes, 48 or 88, and in the name of the last
    // button.
    return names({"Combo1", "Command9"}) + members("Text1", 1, boxes) + kArrows +
           names({"Text3", "Command2", "Command4", printAll});
}

// The primary screens: the class, the item boxes column by column (Go before them, or after them on the
// personality screen), the student line, the arrows, Find and Save.
QStringList primaryChain(const QStringList& items, bool goAfterItems = false) {
    // Combo1(0) is the class list, a member of the same array as the item boxes; that is why the
    // item runs start at 1.
    QStringList chain{QStringLiteral("Combo1(0)")};
    if (!goAfterItems) chain << QStringLiteral("Command1");
    chain << items;
    if (goAfterItems) chain << QStringLiteral("Command1");
    return chain + names({"Text1", "Text2", "Text3", "Command2", "Command3", "Command4", "Command5", "Text4",
                          "Command6", "Command8"});
}

QStringList evaluationColumns(int perColumn) {
    // The three columns start 13 indexes apart, whatever number of them is in use: with 5 a column
    // the runs are 1 to 5, 14 to 18 and 27 to 31. A column can hold 13 at most before it would run
    // into the next.
    return members("Combo1", 1, perColumn) + members("Combo1", 14, 13 + perColumn) + members("Combo1", 27, 26 + perColumn);
}

// The result analysis: down each grade column, the scores, then the buttons.
QStringList analysisChain() {
    // The boxes are numbered along the rows, nine to a row, but Tab goes down the columns. Grade 1
    // therefore visits 1, 10, 19 and on to 55, and grade 9 ends at 9 * 6 + 9 = 63, just before the
    // scores that start at 64.
    QStringList chain = names({"Combo1", "Command10"});
    for (int grade = 1; grade <= 9; ++grade)
        for (int row = 1; row <= 7; ++row) chain << QStringLiteral("Text1(%1)").arg(9 * (row - 1) + grade);
    return chain + members("Text1", 64, 70) +
           names({"Command3", "Command2", "Command5", "Command6", "Command4", "Command7", "Command11", "Command12",
                  "Command13", "Command14", "Command15", "Command9"});
}

// The classes named here are among those SetUp fills with students; a load of a class without
// students would leave the sheets nothing to show.
const Load kSheet7{{{"Combo1", "7-A"}}, "Command6"};
const Load kSheet9{{{"Combo1", "9-A"}}, "Command6"};

// The table is built anew at each call. When a window gains, loses or reorders a control, its row
// has to change with it: the walk compares the whole list and prints the order it found in the
// same notation.
QList<WindowChain> windowChains() {
    return {
        {"mnuadmin", "Form1", {}, names({"Text1", "Command1"})},
        {"mnuuser", "Form2", {}, names({"Text1", "Command1"})},
        // One stop for the two options, as for any group of them; Administrator chosen.
        {"mnuchangepass", "Form3", {{}, "Option1"}, names({"Option1", "Text1", "Text2", "Command1"})},
        {"mnustudententry", "Form12", {{{"Combo2", "7-A"}}, "Command2"}, names({"Command1", "Text6", "Combo2",
            "Text5", "Text4", "Command3", "Command2", "Text7", "Combo3", "Text9", "Text10", "Command8", "Command9",
            "Command10", "Command11", "Command13", "Command15", "Command16"})},
        {"mnustudentprofile", "Form4", {{{"Combo1", "7-A"}}, "Command9"}, names({"Combo1", "Command9", "Text9",
            "Text2", "Text8", "Text10", "Text11", "Combo4", "Combo3", "Text12", "Text13", "Text15", "Text14",
            "Combo6", "Combo7", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23",
            "Text24", "Text25", "Text26", "Text27", "First", "Previous", "Next", "Last", "Text1", "Command1",
            "Command2", "Command3", "Command6", "Command7"})},
        {"mnuprimaryenglish", "Form14", {{{"Combo1(0)", "3-A"}}, "Command1"}, primaryChain(members("Combo1", 1, 39))},
        {"mnuprimaryhindi", "Form15", {{{"Combo1(0)", "3-A"}}, "Command1"}, primaryChain(members("Combo1", 1, 39))},
        {"mnuprimarymaths", "Form16", {{{"Combo1(0)", "3-A"}}, "Command1"}, primaryChain(evaluationColumns(5))},
        {"mnuprimaryevscomputer", "Form17", {{{"Combo1(0)", "3-A"}}, "Command1"}, primaryChain(evaluationColumns(8))},
        {"mnuprimarycca", "Form18", {{{"Combo1(0)", "3-A"}}, "Command1"}, primaryChain(evaluationColumns(10))},
        {"mnuprimarypersonality", "Form19", {{{"Combo1(0)", "3-A"}}, "Command1"}, primaryChain(evaluationColumns(9), true)},
        {"mnuprimaryhealth", "Form20", {{{"Combo1(0)", "3-A"}}, "Command1"}, names({"Combo1(0)", "Command1"}) +
            members("Text5", 1, 15) + names({"Text5(19)", "Text5(20)", "Text5(21)", "Text5(18)", "Text5(17)",
            "Text5(16)", "Text1", "Text2", "Text3", "Command2", "Command3", "Command4", "Command5", "Text4",
            "Command6", "Command8"})},
        {"mnuprimaryreportcards", "Form21", {{{"Combo1", "3-A"}}, "Command6"}, names({"Combo1", "Command6",
            "Command4", "Command5", "Command7", "Combo2", "Command1", "Command2"})},
        {"mnuassessmentmarks", "Form10", {{{"Combo1", "7-A"}, {"Combo2", ""}, {"Combo3", ""}}, "Command4"},
            names({"Combo1", "Combo2", "Combo3", "Command4", "DataGrid1", "Command3", "Command2", "Command1"})},
        {"mnuassgradesmiscsub", "Form13", {{{"Combo1", "7-A"}}, "Command6"}, names({"Combo1", "Command6", "Text2",
            "Text5", "Text8", "Text3", "Text6", "Text9", "Command1", "Command3", "Command4", "First", "Previous",
            "Next", "Last", "Text11", "Command2", "Text1(71)", "Text1(0)", "Text1(74)", "Text1(75)"})},
        {"mnuenglishasl", "Form22", {{{"Combo1", "9-A"}}, "Command6"}, names({"Combo1", "Command6", "Text2",
            "Text5", "Text3", "Text6", "Text4", "Text7", "Text8", "Command4", "First", "Previous", "Next", "Last",
            "Command1", "Command5", "Text1(74)", "Text1(75)", "Text1(71)"})},
        {"mnuselfawareness", "Form36", {{{"Combo1", "9-A"}}, "Command5"}, names({"Combo1", "Command5", "Text1(1)",
            "Text1(2)", "Text1(3)", "Text1(4)", "First", "Previous", "Next", "Last", "Text2", "Command2",
            "Command4", "Command3", "Command1", "Text1(74)", "Text1(0)", "Text1(75)"})},
        {"mnuselectdiforreportcard", "Form37", {{{"Combo6", "7-A"}}, "Command6"}, names({"Combo6", "Command6",
            "Combo1(1)", "Combo1(2)", "Combo1(3)", "Combo1(4)", "Combo1(5)", "Combo1(6)", "Combo1(7)", "Combo1(8)",
            "Combo1(9)", "Combo1(10)", "Combo1(11)", "Combo1(12)", "Combo1(13)", "Combo1(14)", "Combo1(15)",
            "Combo1(16)", "Combo2", "Combo1(17)", "Combo3", "Combo1(18)", "Combo1(23)", "Combo4", "Combo1(19)",
            "Combo1(24)", "Combo5", "Combo1(20)", "First", "Previous", "Next", "Last", "Text3", "Command2",
            "Command4", "Command3", "Text1(71)", "Text1(1)", "Text1(0)", "Text2"})},
        {"mnuvieworiginalmarks", "Form38", {{{"Combo1", "7-A"}}, "Command9"}, viewChain(48, "Command8")},
        {"mnuconvertedmarks", "Form39", {{{"Combo1", "7-A"}}, "Command9"}, viewChain(88, "Command1")},
        {"mnuscholasticgrades", "Form40", {{{"Combo1", "7-A"}}, "Command9"}, viewChain(88, "Command1")},
        {"mnuresultanalysisview", "Form44", {{{"Combo1", "7-A"}}, "Command10"}, analysisChain()},
        {"Form43", "Form43", {}, names({"Command1", "Command8", "Command7", "Command2", "Command3", "Command4",
            "Command5", "Text1", "Command6", "First", "Previous", "Next", "Last"})},
        {"Form5", "Form5", {}, {}},  // a progress window: nothing takes the focus
        {"mnuupscaling", "Form9", {{{"Combo1", "9-A"}}, "Command10"}, names({"Combo1", "Command10", "Command2",
            "Command3", "Command4", "Command5", "Command7", "DataGrid1"})},
        {"mnugradereportcardsecondary", "Form41", {{{"Combo3", "7-A"}}, "Command13"}, names({"Combo3", "Command13",
            "Option3", "Command7", "Command8", "Command11", "Command6", "Command9", "Command10", "Command12",
            "Combo1", "Command1", "Command2", "Combo2", "Command3", "Command4", "Command5"})},
        {"mnuclassdetails", "Form62", {{{"Combo1", "7-A"}}, "Command3"}, names({"Combo1", "Command3", "Text37",
            "Text8", "Text15", "Text16", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text28",
            "Text27", "Text26", "Text25", "Text24", "Text23", "Text1(6)", "Text1(7)", "Text1(8)", "Text1(9)",
            "Text1(10)", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text1(11)", "Text1(12)",
            "Text1(13)", "Text1(14)", "Text1(15)", "Text34", "Text33", "Text32", "Text31", "Text30", "Text29",
            "Text1(16)", "Text1(17)", "Text1(18)", "Text1(19)", "Text1(20)", "Text9", "Text10", "Text11", "Text12",
            "Text13", "Text14", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text35", "Text36",
            "Text38", "Text39", "Text40", "Command1", "Command2"})},
        {"mnugradevaluepoint", "Form7", {}, members("Text1", 1, 58) + members("Text1", 0, 0) + members("Text1", 59,
            68) + names({"Command2", "Command1"})},
        {"mnuschoolinformation", "Form8", {}, names({"Text1", "Text2", "Text3", "Text4", "Text5", "Text14", "Text6",
            "Text7", "Text15", "Combo2", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Command1"})},
        {"mnuclass68", "Form29", kSheet7, sheetChain(70, "Command5", "Command1")},
        {"mnuclass910", "Form6", kSheet9, sheetChain(36, "Command1", "Command5")},
        {"mnu2bworkeducation", "Form30", kSheet7, sheetChain(12, "Command1", "Command5")},
        {"mnu2cvisualperformingarts", "Form31", kSheet9, sheetChain(24, "Command1", "Command5")},
        {"mnu2d1attitude", "Form32", kSheet7, sheetChain(36, "Command1", "Command5")},
        {"mnu2d2valuesystem", "Form33", kSheet9, sheetChain(60, "Command1", "Command5")},
        {"mnu3acocurricularactivities", "Form34", kSheet7, sheetChain(48, "Command1", "Command5")},
        {"mnu3bhealthphysicaleducation", "Form35", kSheet9, sheetChain(12, "Command1", "Command5")},
    };
}

class KeyboardTest : public ShellTest {
protected:
    // The base sets up the shell first, then the login comes before the school is opened and the
    // students are added. Each of the classes 3-A, 7-A and 9-A gets rolls 1 to 3, so the arrows
    // have rows to move over and a search for roll 3 has a match. Admission numbers differ across
    // the classes, so one of them is enough to look up a stored row.
    void SetUp() override {
        ShellTest::SetUp();
        loginAsAdministrator();
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        const struct {
            const char* name;
            const char* cls;
            int admNo, roll;
        } students[] = {{"Asha", "3-A", 301, 1}, {"Bela", "3-A", 302, 2}, {"Chand", "3-A", 303, 3},
                        {"Asha", "7-A", 701, 1}, {"Bela", "7-A", 702, 2}, {"Chand", "7-A", 703, 3},
                        {"Asha", "9-A", 901, 1}, {"Bela", "9-A", 902, 2}, {"Chand", "9-A", 903, 3}};
        for (const auto& s : students)
            ASSERT_EQ(set.add(QString::fromLatin1(s.name), QString::fromLatin1(s.cls), QString::number(s.admNo),
                              QString::number(s.roll)),
                      data::AddOutcome::Added);
        // Qt gives the keyboard focus to a widget only in the active window; without this
        // QApplication::focusWidget() could be null and the walks would have nothing to send keys
        // to.
        QApplication::setActiveWindow(main.get());
    }

    // Opens the window as the user does; the two the program opens itself are opened here.
    QWidget* open(const WindowChain& w) {
        // Form43 and Form5 have no menu item in the table, so their opener is the window's own
        // name and is caught here before choose would look for a menu of that name.
        const QString opener = QString::fromLatin1(w.opener);
        if (opener == QLatin1String("Form43")) return ui::openChildWindow<analysis::Form43>(main->area());
        if (opener == QLatin1String("Form5")) return ui::openChildWindow<conversion::Form5>(main->area());
        choose(w.opener);
        return screen(w.window);
    }

    void load(QWidget* form, const Load& l) {
        // The entries are made one after another with the events handled in between, so a list
        // that is filled as a result of an earlier choice is ready when its turn comes.
        for (const auto& [listName, entry] : l.choices) {
            auto* list = find<QComboBox>(form, listName);
            ASSERT_NE(list, nullptr) << listName;
            // An empty entry means index 0, and findText gives -1 for a text that is not in the
            // list. Both go through the range check below, since index 0 does not exist in an
            // empty list either.
            const int i = *entry ? list->findText(QString::fromLatin1(entry)) : 0;
            if (i >= 0 && i < list->count()) {
                list->setCurrentIndex(i);
                // Setting the index from code does not send textActivated, which Qt keeps for a
                // choice made by the user, so it is sent by hand for whatever listens to it.
                emit list->textActivated(list->itemText(i));
            } else {
                // A class that the list does not offer is typed into its edit line instead.
                list->setEditText(QString::fromLatin1(entry));
            }
            QCoreApplication::processEvents();
        }
        // Go comes after all the choices, because it loads what they name.
        if (l.go) {
            auto* go = find<QAbstractButton>(form, l.go);
            ASSERT_NE(go, nullptr) << l.go;
            go->click();
            QCoreApplication::processEvents();
        }
    }

    // Tab from the first control until the focus comes back to it or leaves the window.
    QStringList walk(QWidget* form, QString first) {
        // With no first stop given, the focus chain is searched for a control that Tab could
        // reach: inside the form, taking Tab focus, visible and enabled. If there is none, first
        // stays empty and the walk returns an empty list, which is what the progress window's row
        // expects.
        if (first.isEmpty())
            for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
                if (form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                    first = stopName(w);
                    break;
                }
        auto* start = form->findChild<QWidget*>(first);
        // This check has to come before start is used: findChild with an empty name matches a
        // child of any name, so start says nothing in that case.
        if (first.isEmpty()) return {};
        // A misspelt or removed control turns up in the comparison as a readable entry instead of
        // a null pointer.
        if (!start) return {QStringLiteral("<no ") + first + u'>'};
        // The Tab reason makes the control behave as if it had been reached by the key, for
        // example by selecting its text.
        start->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // The list starts with the control that really holds the focus, not with the one asked
        // for, so a control that refuses or passes on the focus shows up as a difference.
        QStringList seen{stopName(QApplication::focusWidget())};
        for (int i = 0;; ++i) {
            // A walk that never gets back to its first stop, because a box swallows Tab or a
            // smaller ring has formed, ends after 400 keys with the mark "<kept>".
            if (i == 400) {
                seen << QStringLiteral("<kept>");
                break;
            }
            QWidget* focused = QApplication::focusWidget();
            if (!focused) break;
            QTest::keyClick(focused, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            // Focus that goes to another window or to nothing ends the walk with "<out>", which no
            // expected chain contains.
            if (!now || !form->isAncestorOf(now)) {
                seen << QStringLiteral("<out>");
                break;
            }
            const QString name = stopName(now);
            // The comparison with the first stop comes before the append, so the first control is
            // listed once and a closed ring ends without a mark.
            if (name == first) break;
            // A grid's cells are one stop.
            if (name != seen.last()) seen << name;
        }
        return seen;
    }
};

std::string written(const QStringList& chain) {
    // Writes a chain as the braces and quotes of the table above, so the order shown in a failure
    // can be compared with, or copied into, its row.
    return ("{\"" + chain.join(QStringLiteral("\", \"")) + "\"}").toStdString();
}

TEST_F(KeyboardTest, EveryWindowsTabChainFollowsItsDesignedOrder) {
    for (const WindowChain& w : windowChains()) {
        QWidget* form = open(w);
        ASSERT_NE(form, nullptr) << w.window;
        load(form, w.load);
        // Boxes shown while the window opened and loaded are dropped before the walk.
        messages.clear();
        // value(0) gives an empty string for an empty chain, where first() would not be allowed;
        // walk then looks for a first stop itself.
        const QStringList walked = walk(form, w.chain.value(0));
        EXPECT_EQ(walked, w.chain) << w.window << " walks " << written(walked);
        // Every child window carries the program's icon, as the main window does.
        const QIcon icon = qobject_cast<QMdiSubWindow*>(form->parentWidget())->windowIcon();
        // QIcon has no comparison of its own. Equal cache keys mean that both windows share the
        // same icon, not just one that looks alike.
        EXPECT_EQ(icon.cacheKey(), main->windowIcon().cacheKey()) << w.window;
        // Each window is closed before the next is opened, so the focus cannot land in one left
        // over from an earlier row.
        closeScreen(form);
    }
}

// The buttons of a chain that a key presses: push buttons and the navigator's arrows.
QList<QAbstractButton*> pressableStops(QWidget* form, const QStringList& chain) {
    // Looks up each name of the chain as a button. A name that belongs to a box or list gives
    // null, and both casts pass null through, so it drops out. Options drop out as well, since
    // they are neither push buttons nor tool buttons; a tool button counts only when it sits
    // directly in the navigator.
    QList<QAbstractButton*> out;
    for (const QString& name : chain) {
        auto* b = form->findChild<QAbstractButton*>(name);
        if (qobject_cast<QPushButton*>(b) ||
            (qobject_cast<QToolButton*>(b) && qobject_cast<ui::NavigationBar*>(b->parentWidget())))
            out << b;
    }
    return out;
}

// The search box of a window's Find: a roll typed there makes Find the default button in some.
const char* findBox(const QString& window) {
    // A window missing here gets null, and the Return test then runs it without a typed roll only.
    static const std::map<QString, const char*> boxes{
        {QStringLiteral("Form4"), "Text1"},   {QStringLiteral("Form13"), "Text11"}, {QStringLiteral("Form22"), "Text8"},
        {QStringLiteral("Form36"), "Text2"},  {QStringLiteral("Form37"), "Text3"},  {QStringLiteral("Form38"), "Text3"},
        {QStringLiteral("Form39"), "Text3"},  {QStringLiteral("Form40"), "Text3"},  {QStringLiteral("Form29"), "Text2"},
        {QStringLiteral("Form6"), "Text2"},   {QStringLiteral("Form30"), "Text2"},  {QStringLiteral("Form31"), "Text2"},
        {QStringLiteral("Form32"), "Text2"},  {QStringLiteral("Form33"), "Text2"},  {QStringLiteral("Form34"), "Text2"},
        {QStringLiteral("Form35"), "Text2"},  {QStringLiteral("Form14"), "Text4"},  {QStringLiteral("Form20"), "Text4"},
    };
    const auto it = boxes.find(window);
    return it == boxes.end() ? nullptr : it->second;
}

class ReturnKeyTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        // A question is answered No, so that a press deletes or clears nothing for the next one.
        messages.defaultAnswer = false;
    }

    // What one key on the focused button left behind that a user sees: the boxes shown, the documents
    // made, the windows open, the rows stood on, the texts shown and where the focus went.
    QStringList press(const WindowChain& w, const QString& buttonName, Qt::Key key, const char* typedRoll) {
        // The window is opened, loaded, pressed and closed again within one call, so two calls
        // that differ only in the key can be compared line by line. A call that cannot get as far
        // as the press returns a single entry in angle brackets instead.
        QStringList seen;
        // The press may close the window, and a QPointer then turns null where a plain pointer
        // would dangle.
        QPointer<QWidget> form = open(w);
        if (!form) return {QStringLiteral("<no window>")};
        load(form, w.load);
        if (typedRoll) {
            auto* box = find<QLineEdit>(form, findBox(QString::fromLatin1(w.window)));
            if (!box) return {QStringLiteral("<no find box>")};
            // Typed key by key into the focused box, as a user would do it, so the box sends its
            // edit signals; setText would not send textEdited.
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, QString::fromLatin1(typedRoll));
        }
        // Cleared after loading and typing, so that what is reported below comes from the press
        // alone.
        messages.clear();
        sink->documents.clear();
        sink->pointers.clear();
        auto* button = form->findChild<QAbstractButton*>(buttonName);
        button->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // A disabled button, or one that passes the focus on, would send the key somewhere else,
        // so the press is given up here.
        if (QApplication::focusWidget() != button) return {QStringLiteral("<takes no focus>")};
        // Counts the presses themselves, so a key that works twice, once through the button and
        // once through the default button, is told apart from one that works once.
        QSignalSpy presses(button, &QAbstractButton::clicked);
        // Qt reports the Enter of the number pad as Key_Enter with the keypad modifier, and the
        // main Return key as Key_Return without it.
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        // Windows closed by the press are removed now, so that form is null below and they are not
        // listed as open.
        testing::dropClosedWindows();
        // Must stay the first entry: the test reads it with value(0).
        seen << QStringLiteral("pressed %1 times").arg(presses.count());
        // Whatever builds a document does it under the busy pointer, and no press leaves it behind.
        const std::string where = std::string(w.window) + " " + buttonName.toStdString();
        for (const auto& pointer : sink->pointers) EXPECT_EQ(pointer, Qt::WaitCursor) << where << " built a document";
        // An override pointer still set here would mean that the press did not restore it.
        EXPECT_EQ(quenlo::testing::overridePointer(), std::nullopt) << where << " left the busy pointer";
        for (const ui::ShownMessage& m : messages.shown())
            seen << QStringLiteral("%1 %2: %3")
                        .arg(m.kind == ui::ShownMessage::Kind::Confirmation ? u"question" : u"box", m.title, m.text);
        for (const documents::FinishedDocument& d : sink->documents) seen << QStringLiteral("document ") + d.fileName;
        for (QMdiSubWindow* open : ui::openChildWindows(main->area())) seen << QStringLiteral("window ") + open->widget()->objectName();
        // The state of these menus tells whether the press changed who is logged in.
        for (const char* menu : {"mnuentry", "mnuview", "mnusetting"})
            seen << QStringLiteral("%1 %2").arg(QLatin1String(menu), menuEnabled(menu) ? u"on" : u"off");
        // Rows, boxes and focus can be read only if the window outlived the press.
        if (form) {
            for (auto* rows : form->findChildren<data::DataControl*>())
                seen << QStringLiteral("%1 at %2 of %3").arg(rows->objectName()).arg(rows->position()).arg(rows->recordCount());
            // Boxes without a name are left out. isVisibleTo asks whether the box would show with
            // the form, whatever state the windows above the form are in.
            for (auto* box : form->findChildren<QLineEdit*>())
                if (!box->objectName().isEmpty() && box->isVisibleTo(form)) seen << box->objectName() + u'=' + box->text();
            for (auto* list : form->findChildren<QComboBox*>())
                if (list->isVisibleTo(form)) seen << list->objectName() + u'=' + list->currentText();
            if (QWidget* focused = QApplication::focusWidget(); focused && form->isAncestorOf(focused))
                seen << QStringLiteral("focus ") + stopName(focused);
        }
        // Closes the pressed window and whatever else the press opened, so the next call starts
        // from an empty area.
        for (QMdiSubWindow* open : ui::openChildWindows(main->area())) open->close();
        testing::dropClosedWindows();
        // A press can end the administrator's session, for example from one of the login windows;
        // the next call needs the menus back, so the login is repeated.
        if (!menuEnabled("mnusetting")) loginAsAdministrator();
        return seen;
    }

    // Declared before sinkScope on purpose: members are built in this order and destroyed in the
    // reverse one, so the sink exists when the scope takes it and the scope ends first.
    std::shared_ptr<quenlo::testing::PointerRecordingSink> sink =
        std::make_shared<quenlo::testing::PointerRecordingSink>();
    documents::ScopedDocumentSink sinkScope{sink};
};

std::string lines(const QStringList& seen) { return seen.join(QStringLiteral("\n  ")).toStdString(); }

TEST_F(ReturnKeyTest, ReturnOnAFocusedButtonOrArrowOfEveryWindowPressesItAsSpaceDoes) {
    int buttons = 0;
    QStringList windows;
    for (const WindowChain& w : windowChains()) {
        // This first opening only collects the names of the buttons. Names are kept and not
        // pointers, because press opens a new window each time and the widgets found here are gone
        // by then.
        QWidget* form = open(w);
        ASSERT_NE(form, nullptr) << w.window;
        load(form, w.load);
        QStringList names;
        for (QAbstractButton* b : pressableStops(form, w.chain)) names << b->objectName();
        closeScreen(form);
        // A window without push buttons or arrows, such as the progress window, is left out of the
        // count and the list.
        if (names.isEmpty()) continue;
        windows << QString::fromLatin1(w.window);
        // With a roll typed into its search box, the window's default button may be Find.
        QList<const char*> rolls{nullptr};
        // Roll 3 is the last student of each class, so a Find set off by mistake moves away from
        // the first row and shows in the comparison.
        if (findBox(QString::fromLatin1(w.window))) rolls << "3";
        for (const char* roll : rolls) {
            for (const QString& name : names) {
                // Space is the reference: Qt's buttons react to it on their own, while Return may
                // be taken by the window's default button.
                const QStringList space = press(w, name, Qt::Key_Space, roll);
                const std::string where = std::string(w.window) + " " + name.toStdString() + (roll ? " with a roll typed" : "");
                // The count is checked by itself, because two runs that both pressed nothing, or
                // both failed to take the focus, would otherwise compare equal.
                EXPECT_EQ(space.value(0), QStringLiteral("pressed 1 times")) << where << "\n  " << lines(space);
                EXPECT_EQ(lines(press(w, name, Qt::Key_Return, roll)), lines(space)) << where << " on Return";
                // Enter is tried only with a roll typed. The else belongs to the run without one,
                // which each button has exactly once, so buttons counts no button twice.
                if (roll) EXPECT_EQ(lines(press(w, name, Qt::Key_Enter, roll)), lines(space)) << where << " on Enter";
                else ++buttons;
            }
        }
    }
    std::cout << buttons << " buttons and arrows in " << windows.size() << " windows: " << windows.join(u' ').toStdString()
              << std::endl;
}

TEST_F(KeyboardTest, TheNavigatorNamesTheLoadedClassWhereItHasACaptionAndShowsItWhole) {
    const struct {
        const char* opener;
        const char* window;
        Load load;
        // What the navigator should show after loading; empty for the windows whose navigator has
        // no caption. Form43 loads no class and keeps a fixed text.
        const char* caption;
    } windows[] = {
        {"mnuassgradesmiscsub", "Form13", {{{"Combo1", "7-A"}}, "Command6"}, "7-A"},
        {"mnuenglishasl", "Form22", {{{"Combo1", "9-A"}}, "Command6"}, "9-A"},
        {"mnuselfawareness", "Form36", {{{"Combo1", "9-A"}}, "Command5"}, "9-A"},
        {"mnuclass68", "Form29", kSheet7, "7-A"},
        {"mnu3bhealthphysicaleducation", "Form35", kSheet9, "9-A"},
        {"mnuselectdiforreportcard", "Form37", {{{"Combo6", "7-A"}}, "Command6"}, ""},
        {"mnuvieworiginalmarks", "Form38", {{{"Combo1", "7-A"}}, "Command9"}, ""},
        {"mnuconvertedmarks", "Form39", {{{"Combo1", "7-A"}}, "Command9"}, ""},
        {"mnuscholasticgrades", "Form40", {{{"Combo1", "7-A"}}, "Command9"}, ""},
        {"mnustudentprofile", "Form4", {{{"Combo1", "7-A"}}, "Command9"}, ""},
        {"Form43", "Form43", {}, "Adodc1"},
    };
    for (const auto& w : windows) {
        // Only the opener and the window name matter to open, so the load and the chain stay empty
        // here.
        QWidget* form = open({w.opener, w.window, {}, {}});
        ASSERT_NE(form, nullptr) << w.window;
        load(form, w.load);
        QCoreApplication::processEvents();
        auto* navigator = form->findChild<ui::NavigationBar*>();
        ASSERT_NE(navigator, nullptr) << w.window;
        EXPECT_EQ(navigator->caption(), QString::fromLatin1(w.caption)) << w.window;
        quenlo::testing::grabScreen(navigator, QString::fromLatin1(w.window) + QStringLiteral("-navigator"));
        auto* caption = navigator->findChild<QLabel*>(QStringLiteral("Caption"));
        // Compares the width of the text in the label's own font with the room inside the label,
        // so a caption that is too wide fails even though its text is right.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width())
            << w.window << " cuts " << caption->text().toStdString();
        closeScreen(form);
    }
}

TEST_F(KeyboardTest, TheAddressBoxPassesTabOnAndStoresNoTabCharacter) {
    choose("mnustudentprofile");
    QWidget* form = screen("Form4");
    load(form, {{{"Combo1", "7-A"}}, "Command9"});
    auto* address = find<QPlainTextEdit>(form, "Text14");
    address->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(address, QStringLiteral("12 Main Road"));
    // Combo6 follows Text14 in the profile's chain, so finding the focus there shows that the key
    // moved on.
    QTest::keyClick(address, Qt::Key_Tab);
    EXPECT_EQ(stopName(QApplication::focusWidget()), QStringLiteral("Combo6"));
    find<QPushButton>(form, "Command2")->click();
    // Loading 7-A stands on its first student, Asha with number 701, so that is the row the save
    // writes to.
    EXPECT_EQ(stored("StudentProfile", "Address", "AdmNo", 701).toString(), QStringLiteral("12 Main Road"));

    // A tab that comes in by pasting is stored as a space.
    address->setFocus();
    // The old text is selected so that the insertion replaces it. insertPlainText takes the same
    // way into the text as a paste and sends no key, so the Tab handling tested above plays no
    // part.
    address->selectAll();
    address->insertPlainText(QStringLiteral("12 Main Road\tTown"));
    find<QPushButton>(form, "Command2")->click();
    EXPECT_EQ(stored("StudentProfile", "Address", "AdmNo", 701).toString(), QStringLiteral("12 Main Road Town"));
}

TEST_F(KeyboardTest, ASentenceBoxShowsTheStartOfItsSentence) {
    choose("mnuselectdiforreportcard");
    QWidget* form = screen("Form37");
    load(form, {{{"Combo6", "7-A"}}, "Command6"});
    auto* box = find<QComboBox>(form, "Combo1(11)");
    // Starts from entry 0 and looks for the longest one by its number of characters, so the test
    // does not depend on the wording of the sentences.
    int longest = 0;
    for (int i = 1; i < box->count(); ++i)
        if (box->itemText(i).size() > box->itemText(longest).size()) longest = i;
    box->setCurrentIndex(longest);
    // Sent by hand as in load, since setting the index does not count as a choice by the user.
    emit box->textActivated(box->itemText(longest));
    // If the sentence fitted into the box, its start would show wherever the cursor stood and the
    // checks below would prove nothing.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->currentText()), box->lineEdit()->width());
    const auto showsStart = [box] {
        // Events are handled first, so a cursor move that the box puts off until later is done
        // before the position is read.
        QCoreApplication::processEvents();
        return box->lineEdit()->cursorPosition() == 0;
    };
    // Come to by Tab, the whole sentence is selected from its start; left, it shows its start.
    find<QWidget>(form, "Combo1(10)")->setFocus(Qt::TabFocusReason);
    // Combo1(11) comes straight after Combo1(10) in the window's chain, so one Tab reaches it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(showsStart());
    // With the cursor at 0 and the whole text selected, the selection must run backwards from the
    // end; an ordinary select-all would leave the cursor at the end and show the tail.
    EXPECT_EQ(box->lineEdit()->selectedText(), box->currentText());
    // End puts the cursor behind the last character, so the last check passes only if leaving the
    // box brings it back to the start.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(showsStart());
}

}  // namespace
}  // namespace quenlo::app
