/*
 * Drives the secondary report window through its widgets, found by object name, and checks what is
 * on screen, in the loaded class and in the messages. SetUp puts five students in the database
 * before the window is built; from there a test types a class, presses Go and reads the result.
 * Messages gather in one shared sink, so a test clears it before an action whose message it
 * compares exactly. Go is the step that reads the database, so rows are changed or tables renamed
 * before the Go that should notice it. Picking a student for printing is tested by attaching
 * handlers that record the admission number.
 */
#include "reports/report_window_fixture.h"
#include "support/layout_check.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace quenlo::reports {
namespace {

class Form41Test : public ReportWindowTest {
protected:
    void SetUp() override {
        // The two Ashas differ only in admission number and roll, which the tests on choosing a
        // student need. Eka gives 5-A a student, so when 5-A is refused it is not for lack of one.
        openWith({{"Asha", "6-A", 601, 1}, {"Asha", "6-A", 602, 2}, {"Bina", "6-A", 603, 3}, {"Dev", "9-B", 901, 1},
                  {"Eka", "5-A", 501, 1}});
    }
    QPushButton* button(const char* name) { return get<QPushButton>(form.get(), name); }
    QComboBox* list(const char* name) { return get<QComboBox>(form.get(), name); }
    QStringList items(const char* name) {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i) out << list(name)->itemText(i);
        return out;
    }
    // Collects in the order of the list below, not by place on the window, so callers sort before
    // comparing. isVisible() is also false for a button inside a hidden parent, which makes this
    // what the clerk really sees.
    QStringList shownButtons() {
        QStringList out;
        // Command13 is left out because it is Go itself, and Command18 to Command20 because the
        // opening test checks them on their own.
        for (const char* b : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                              "Command8", "Command9", "Command10", "Command11", "Command12", "Command14", "Command15",
                              "Command16", "Command17"})
            if (button(b)->isVisible()) out << QString::fromLatin1(b);
        return out;
    }
    // Takes twips and gives the pixel point that a widget's pos() can be compared with.
    QPoint at(int left, int top) { return QPoint(ui::twips(left), ui::twips(top)); }
};

// Takes the list by value, so sorting leaves the caller's list in its own order.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// These eight are shown for 6-A and 9-B alike; the four other visible buttons depend on the class.
const QStringList kSlipButtons{"Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11",
                               "Command12"};

TEST_F(Form41Test, TheWindowOpensWithItsClassListAndNoPanel) {
    EXPECT_EQ(form->windowTitle(), "Print Mark Slips and Report Cards");
    EXPECT_EQ(get<QLabel>(form.get(), "Label1(9)")->text(), "Print Report Card / Grade Slips");
    // As text "10-A" comes before "6-A", because '1' sorts before '6'; by number it would stand
    // after the ninth classes.
    EXPECT_EQ(list("Combo3")->itemText(0), "10-A") << "sorted as text";
    // findText gives -1 for an absent item: 5-A has a student but is not offered.
    EXPECT_EQ(list("Combo3")->findText(QStringLiteral("5-A")), -1);
    EXPECT_TRUE(shownButtons().isEmpty());
    EXPECT_FALSE(get<QWidget>(form.get(), "Frame2")->isVisible());
    EXPECT_EQ(get<QLabel>(form.get(), "Image1")->geometry(), ui::twipsRect(120, 1200, 8775, 6975));
    for (const char* hidden : {"Command18", "Command19", "Command20"}) EXPECT_FALSE(button(hidden)->isVisible());
    // In Qt button text "&&" stands for one visible ampersand, and text() returns it undecoded, so
    // both characters belong in the comparison.
    EXPECT_EQ(button("Command6")->text(), "Term - 1 [FA-1, FA-2 && SA-1]");
    EXPECT_EQ(button("Command5")->text(), "Print ");
    EXPECT_FALSE(form->hasLoadedClass());
}

// Runs both kinds of class through one window without reopening it, so the second round also
// proves that buttons shown for 6-A move away again for 9-B.
TEST_F(Form41Test, GoShowsTheButtonsThatSuitTheClassWhereTheyBelong) {
    const struct {
        const char* cls;
        QStringList shown;
        QStringList parked;
    } cases[] = {
        {"6-A", {"Command1", "Command2", "Command3", "Command4"}, {"Command14", "Command15", "Command16", "Command17"}},
        {"9-B", {"Command14", "Command15", "Command16", "Command17"}, {"Command1", "Command2", "Command3", "Command4"}},
    };
    // Index i ties the arrays together: shown[i] must be at shownAt[i] and parked[i] at
    // parkedAt[i]. Command1 for 6-A and Command14 for 9-B therefore both belong at (7680, 1920).
    const QPoint shownAt[] = {at(7680, 1920), at(7680, 2400), at(7680, 3960), at(7680, 4560)};
    const QPoint parkedAt[] = {at(5880, 7200), at(5880, 7680), at(7320, 7200), at(7320, 7680)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        pressGo(QString::fromLatin1(c.cls));
        EXPECT_TRUE(sink.shown().isEmpty());
        ASSERT_TRUE(form->hasLoadedClass());
        EXPECT_EQ(form->loadedClass().className, QString::fromLatin1(c.cls));
        EXPECT_EQ(sorted(shownButtons()), sorted(c.shown + kSlipButtons));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(button(c.shown[i].toLatin1())->pos(), shownAt[i]) << c.shown[i].toStdString();
            EXPECT_EQ(button(c.parked[i].toLatin1())->pos(), parkedAt[i]) << c.parked[i].toStdString();
            EXPECT_FALSE(button(c.parked[i].toLatin1())->isVisible());
        }
        // The round before ended on Option4, so for 9-B this holds only if Go puts the choice
        // back.
        EXPECT_TRUE(get<QRadioButton>(form.get(), "Option3")->isChecked());
        EXPECT_FALSE(form->marksAndGrades());
        EXPECT_EQ(get<QLabel>(form.get(), "Image1")->geometry(), ui::twipsRect(120, 5280, 5415, 2895));
        get<QRadioButton>(form.get(), "Option4")->click();
        EXPECT_TRUE(form->marksAndGrades());
    }
}

TEST_F(Form41Test, ARefusedGoLeavesNothingOfTheClassBefore) {
    // Leaves 9-B with a student but no upscaled grades, which has to be refused with the same
    // message as a class that has no students.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM UpscaledGrades WHERE ClassSec = '9-B'")));
    for (const char* refused : {"5-A", "7-A", "", "9-B"}) {
        SCOPED_TRACE(refused);
        // A successful load comes before each refusal; without it there would be nothing on the
        // window for the refused Go to clear.
        pressGo(QStringLiteral("6-A"));
        ASSERT_TRUE(form->hasLoadedClass());
        sink.clear();
        pressGo(QString::fromLatin1(refused));
        EXPECT_EQ(texts(), QStringList({QStringLiteral("No student record found for the Class : ") +
                                        QString::fromLatin1(refused)}));
        EXPECT_EQ(titles(), QStringList({"Information"}));
        EXPECT_FALSE(form->hasLoadedClass());
        EXPECT_TRUE(shownButtons().isEmpty());
        EXPECT_TRUE(items("Combo1").isEmpty());
        EXPECT_TRUE(items("Combo2").isEmpty());
    }
}

// A table the file lacks (an older or damaged file) is a read that failed,
// not a class without students; nothing of the class before stays.
TEST_F(Form41Test, AClassThatCannotBeReadSaysSoAndLeavesNothingBehind) {
    // UpscaledGrades is paired with 9-B because 6-A takes its grades from Grades and would not
    // miss that table.
    const struct {
        const char* table;
        const char* cls;
    } cases[] = {{"StudentProfile", "6-A"}, {"OriginalMarks", "6-A"}, {"ConvertedMarks", "6-A"},
                 {"FinalGrade", "6-A"},     {"Settings1", "6-A"},     {"Grades", "6-A"},
                 {"UpscaledGrades", "9-B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        pressGo(QString::fromLatin1(c.cls));
        ASSERT_TRUE(form->hasLoadedClass());
        const QString table = QString::fromLatin1(c.table);
        // Renaming makes the read fail but keeps the rows, so the table can be put back at the end
        // of the round. The next round's first Go has to load and depends on that.
        ASSERT_TRUE(db.db().exec(QStringLiteral("ALTER TABLE %1 RENAME TO Gone").arg(table)));
        sink.clear();
        pressGo(QString::fromLatin1(c.cls));
        EXPECT_EQ(texts(), QStringList({"The class could not be read."}));
        EXPECT_EQ(titles(), QStringList({"Attention"}));
        EXPECT_FALSE(form->hasLoadedClass());
        EXPECT_TRUE(shownButtons().isEmpty());
        EXPECT_TRUE(items("Combo1").isEmpty());
        ASSERT_TRUE(db.db().exec(QStringLiteral("ALTER TABLE Gone RENAME TO %1").arg(table)));
    }
}

TEST_F(Form41Test, ASecondGoHoldsOnlyTheNewClass) {
    pressGo(QStringLiteral("6-A"));
    EXPECT_EQ(items("Combo1"), QStringList({"Asha", "Asha", "Bina"}));
    EXPECT_EQ(items("Combo2"), items("Combo1"));
    EXPECT_EQ(list("Combo1")->currentText(), "") << "nothing chosen";
    // Moves the choice off its default, so that the check after the second Go can tell a reset
    // from a choice nobody touched.
    get<QRadioButton>(form.get(), "Option4")->click();
    pressGo(QStringLiteral("9-B"));
    EXPECT_EQ(items("Combo1"), QStringList({"Dev"}));
    EXPECT_EQ(items("Combo2"), QStringList({"Dev"}));
    EXPECT_EQ(form->loadedClass().students.size(), 1);
    EXPECT_FALSE(form->marksAndGrades()) << "every Go chooses grades only";
    EXPECT_FALSE(button("Command1")->isVisible());
}

TEST_F(Form41Test, TwoStudentsOfOneNameAreEachPrintedByTheirListItem) {
    QList<qint64> printed;
    // The handler records a number only when goToStudent finds one, so a failed lookup shows as an
    // unchanged list.
    form->attach(QStringLiteral("Command1"), [&](Form41& f) {
        if (auto admNo = f.goToStudent(QStringLiteral("Combo1"))) printed << *admNo;
    });
    pressGo(QStringLiteral("6-A"));
    // Chooses by index because both items read "Asha"; the numbers 601 and 602 show that the item
    // decides, not its text.
    for (int i : {0, 1}) {
        list("Combo1")->setCurrentIndex(i);
        click(form.get(), "Command1");
    }
    EXPECT_EQ(printed, QList<qint64>({601, 602}));
    EXPECT_TRUE(sink.shown().isEmpty());

    typeInto(form.get(), "Combo1", QStringLiteral("bina"));
    click(form.get(), "Command1");
    EXPECT_EQ(printed.last(), 603) << "a typed name of one student";
    for (const char* typed : {"Nobody", "Bina "}) {
        sink.clear();
        // Drops the earlier choice first, so that only the typed text can lead to a student.
        list("Combo1")->setCurrentIndex(-1);
        typeInto(form.get(), "Combo1", QString::fromLatin1(typed));
        click(form.get(), "Command1");
        // Still the three from before: 601, 602 and 603.
        EXPECT_EQ(printed.size(), 3) << typed;
        EXPECT_EQ(texts(), QStringList({"Record for selected student not found."})) << typed;
        EXPECT_EQ(titles(), QStringList({"Attention"}));
    }
}

TEST_F(Form41Test, ATypedNameIsNeverCompletedOrPickedForTheClerk) {
    QList<qint64> printed;
    const std::pair<const char*, const char*> panels[] = {{"Combo1", "Command1"}, {"Combo2", "Command3"}};
    // The handlers run long after this loop has ended, so each keeps its own QString of the list's
    // name, while printed is shared by reference and outlives the clicks.
    for (const auto& [name, button] : panels)
        form->attach(QString::fromLatin1(button), [&printed, list = QString::fromLatin1(name)](Form41& f) {
            if (auto admNo = f.goToStudent(list)) printed << *admNo;
        });
    pressGo(QStringLiteral("6-A"));
    for (const auto& [name, button] : panels) {
        // Two students are named Asha, whatever the case; "Bin" only begins a name.
        for (const char* typed : {"Asha", "asha", "Bin"}) {
            sink.clear();
            // Tab takes the focus out of the list, the moment at which a completed or picked name
            // would replace the typed one.
            typeAndTab(form.get(), name, QString::fromLatin1(typed));
            EXPECT_EQ(list(name)->currentText(), QString::fromLatin1(typed));
            click(form.get(), button);
            EXPECT_TRUE(printed.isEmpty()) << name << " " << typed;
            EXPECT_EQ(texts(), QStringList({"Record for selected student not found."})) << name << " " << typed;
        }
    }
    // The window names a student by his name in any case.
    typeAndTab(form.get(), "Combo2", QStringLiteral("bina"));
    click(form.get(), "Command3");
    EXPECT_EQ(printed, QList<qint64>({603}));
}

TEST_F(Form41Test, EveryShownControlStaysInsideTheWindowAndItsBox) {
    // The empty window is checked before the first Go, since its picture has another size and
    // place once a class is loaded.
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form41-empty"));
    quenlo::testing::expectControlsInside(form.get());
    for (const char* cls : {"6-A", "9-B"}) {
        pressGo(QString::fromLatin1(cls));
        quenlo::testing::grabScreen(form.get(), QStringLiteral("Form41-") + QString::fromLatin1(cls));
        quenlo::testing::expectControlsInside(form.get());
        quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape1"),
                                           {"Label8", "Frame2", "Command6", "Command7", "Command12"});
        // The class decides which button is on screen in this box: Command1 for 6-A, Command15 for
        // 9-B.
        quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape2"),
                                           {"Label11", "Label9", "Combo1", "Label10", cls[0] == '6' ? "Command1" : "Command15"});
        quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape4"), {"Label16", "Command5"});
    }
}

TEST_F(Form41Test, APrintoutStopsForAStudentWithoutARowItNeeds) {
    // The row goes before Go, which still loads the class; its lack only matters when a printout
    // asks for that table.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM FinalGrade WHERE AdmNo = 603")));
    pressGo(QStringLiteral("6-A"));
    EXPECT_TRUE(form->studentsHaveRows({StudentTable::Grades, StudentTable::OriginalMarks}));
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_FALSE(form->studentsHaveRows({StudentTable::Grades, StudentTable::FinalGrade}));
    EXPECT_EQ(texts(), QStringList({"The student Bina has no row in FinalGrade. Nothing was printed."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
}

}  // namespace
}  // namespace quenlo::reports
