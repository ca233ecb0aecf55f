// The school information and grading system screens.
#include "shell_fixture.h"

#include "data/data_control.h"
#include "data/grade_scale.h"
#include "ui/control_array.h"

#include <QComboBox>

namespace quenlo::app {
namespace {

using testing::ShellTest;

class SettingsScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        loginAsAdministrator();
        // Logging in shows a message of its own; clearing it lets the tests count from zero.
        messages.clear();
    }
    QWidget* open(const char* item, const char* form) {
        choose(item);
        return screen(form);
    }
    // Replaces a box's whole text as a user would, by keys. Typing an empty text sends no key, so
    // that case deletes the selection instead.
    static void type(QLineEdit* box, const QString& text) {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
        // The keys neither press Enter nor move the focus, so the signal that the edit is over has
        // to be sent by hand.
        emit box->editingFinished();
    }
};

TEST_F(SettingsScreenTest, AScreenExistsOnceAndReopensFresh) {
    QWidget* first = open("mnuschoolinformation", "Form8");
    ASSERT_NE(first, nullptr);
    // Choosing the item again must bring back the same window, not a second one: same pointer,
    // count still 1.
    choose("mnuschoolinformation");
    EXPECT_EQ(screen("Form8"), first);
    EXPECT_EQ(openScreens(), 1);

    QTest::keyClicks(find<QLineEdit>(first, "Text1"), QStringLiteral(" typed, never saved"));
    closeScreen(first);
    // The first pointer is not used after its window is closed. The new window has to read the
    // table again, where the unsaved text never arrived.
    QWidget* second = open("mnuschoolinformation", "Form8");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(find<QLineEdit>(second, "Text1")->text(), QStringLiteral("School Name"));
    EXPECT_EQ(stored("Settings", "SchoolName"), QVariant(QStringLiteral("School Name")));
}

TEST_F(SettingsScreenTest, SchoolInformationSavesWhatTheBoxesHold) {
    QWidget* form = open("mnuschoolinformation", "Form8");
    EXPECT_EQ(find<QLineEdit>(form, "Text14")->text(), QStringLiteral("Examination In-Charge"));
    EXPECT_EQ(find<QLineEdit>(form, "Text12")->text(), QStringLiteral("110"));
    auto* session = find<QComboBox>(form, "Combo2");
    EXPECT_EQ(session->count(), 7);
    EXPECT_EQ(session->currentText(), QStringLiteral("2016-17"));

    type(find<QLineEdit>(form, "Text1"), QStringLiteral("Hill View School"));
    type(find<QLineEdit>(form, "Text7"), QString());
    session->setEditText(QStringLiteral("2024-25"));
    // QLineEdit sends textEdited only for a user's typing, not for text set from code, so the test
    // sends it for the form to notice the change.
    emit session->lineEdit()->textEdited(session->currentText());
    type(find<QLineEdit>(form, "Text13"), QStringLiteral("98"));
    find<QPushButton>(form, "Command1")->click();

    EXPECT_EQ(messages.count(), 0) << "Save says nothing";
    EXPECT_EQ(stored("Settings", "SchoolName"), QVariant(QStringLiteral("Hill View School")));
    EXPECT_EQ(stored("Settings", "Website").toString(), QString()) << "an empty box is stored empty";
    EXPECT_EQ(stored("Settings", "SessionY"), QVariant(QStringLiteral("2024-25")));
    EXPECT_EQ(stored("Settings", "Term2TotalMeeting").toInt(), 98);
}

// A save is all or nothing: the valid new school name must stay out of the table as long as one
// number box holds text.
TEST_F(SettingsScreenTest, SchoolInformationRefusesANumberBoxThatHoldsText) {
    QWidget* form = open("mnuschoolinformation", "Form8");
    type(find<QLineEdit>(form, "Text1"), QStringLiteral("Hill View School"));
    type(find<QLineEdit>(form, "Text12"), QStringLiteral("110 days"));
    // Leaving the box does not correct or clear it; the text is judged when Save is pressed.
    EXPECT_EQ(find<QLineEdit>(form, "Text12")->text(), QStringLiteral("110 days"));
    find<QPushButton>(form, "Command1")->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
    EXPECT_EQ(messages.last().text, QStringLiteral("Term 1 Total Meeting must be a number. Nothing was saved."));
    EXPECT_EQ(stored("Settings", "SchoolName"), QVariant(QStringLiteral("School Name")));
    EXPECT_EQ(stored("Settings", "Term1TotalMeeting").toInt(), 110);

    // The school name is not typed again. The refused save left it in its box, and it is stored as
    // soon as the number is right.
    type(find<QLineEdit>(form, "Text12"), QStringLiteral("112"));
    messages.clear();
    find<QPushButton>(form, "Command1")->click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(stored("Settings", "SchoolName"), QVariant(QStringLiteral("Hill View School")));
    EXPECT_EQ(stored("Settings", "Term1TotalMeeting").toInt(), 112);
}

TEST_F(SettingsScreenTest, GradingDefaultsThenSaveReadBackThroughTheLookups) {
    // A scale far from the defaults, and a primary grade in the odd eighth box.
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Settings1 SET \"9P9Min\" = 5, \"9P8Grade\" = 'X', "
                                            "\"5P5Min\" = 0.5, \"PG8Grade\" = 'Z', \"PG1GName\" = 'Top'")));
    QWidget* form = open("mnugradevaluepoint", "Form7");
    ASSERT_NE(form, nullptr);
    const auto box = [&](int i) { return form->findChild<QLineEdit*>(ui::arrayName(QStringLiteral("Text1"), i)); };
    // The box numbers do not follow the grade numbers, so index 0 is easily taken for the first
    // grade.
    EXPECT_EQ(box(0)->text(), QStringLiteral("Z")) << "Text1(0) is the eighth primary grade";
    EXPECT_EQ(box(26)->text(), QStringLiteral("X"));
    // An edit not yet saved, which the defaults must replace: 95 becomes 91 again.
    type(box(1), QStringLiteral("95"));

    find<QPushButton>(form, "Command2")->click();
    EXPECT_EQ(messages.count(), 0) << "no confirmation and no message";
    EXPECT_EQ(box(1)->text(), QStringLiteral("91"));
    EXPECT_TRUE(box(0)->text().isEmpty());
    // Command2 puts the defaults in the boxes. The lookups below read the table, so they are
    // loaded only after this save.
    find<QPushButton>(form, "Command1")->click();

    const grades::GradeScale nine = grades::loadGradeScale();
    // Zero depends on the lookup: makeGrade9 gives "--" where grade gives "E2".
    EXPECT_EQ(grades::makeGrade9(nine, 0), QStringLiteral("--"));
    EXPECT_EQ(grades::makeGrade9(nine, 20), QStringLiteral("E2"));
    EXPECT_EQ(grades::makeGrade9(nine, 32), QStringLiteral("E1"));
    // The bands have whole-number bounds and leave gaps. 32 is still E1, but 32.5 lies past that
    // band and below the next, so the result is empty; 90.5 likewise falls just short of 91.
    EXPECT_EQ(grades::makeGrade9(nine, 32.5), QString());
    EXPECT_EQ(grades::makeGrade9(nine, 90.5), QString());
    EXPECT_EQ(grades::makeGrade9(nine, 100), QStringLiteral("A1"));
    EXPECT_EQ(grades::grade(nine, 0), QStringLiteral("E2"));
    EXPECT_EQ(grades::makeGP(nine, QStringLiteral("a1")), 10);
    const grades::FivePointScale five = grades::loadFivePointScale();
    EXPECT_EQ(grades::makeGrade5(five, 0.1), QStringLiteral("E"));
    // The five-point bands have such gaps too: 1.05 belongs to none of them.
    EXPECT_EQ(grades::makeGrade5(five, 1.05), QString());
    EXPECT_EQ(grades::makeGrade5(five, 5.0), QStringLiteral("A"));

    data::DataControl settings1;
    settings1.setRecordSource(QStringLiteral("Settings1"));
    ASSERT_TRUE(settings1.refresh());
    // The eighth grade, 'Z' in the table at the start, was emptied by the defaults, and an empty
    // grade is not offered.
    EXPECT_EQ(grades::offeredPrimaryGrades(grades::loadPrimaryGrades(settings1)),
              QStringList({"A*", "A", "B", "C", "D"}));
    EXPECT_EQ(settings1.value(QStringLiteral("PG1GName")), QVariant(QStringLiteral("Outstanding")));
}

TEST_F(SettingsScreenTest, GradingSaveStoresEditsAsTyped) {
    QWidget* form = open("mnugradevaluepoint", "Form7");
    const auto box = [&](int i) { return form->findChild<QLineEdit*>(ui::arrayName(QStringLiteral("Text1"), i)); };
    type(box(27), QStringLiteral("F"));   // 9P9Grade
    type(box(9), QStringLiteral("1"));    // 9P9Min
    type(box(59), QStringLiteral("E"));   // PG9Grade
    find<QPushButton>(form, "Command1")->click();
    EXPECT_EQ(messages.count(), 0);
    const grades::GradeScale nine = grades::loadGradeScale();
    // With the ninth band now starting at 1, a mark of 10 falls in it and takes the new letter F,
    // while 0.5 lies below it and gets nothing.
    EXPECT_EQ(grades::makeGrade9(nine, 10), QStringLiteral("F"));
    EXPECT_EQ(grades::makeGrade9(nine, 0.5), QString());
    EXPECT_EQ(stored("Settings1", "PG9Grade"), QVariant(QStringLiteral("E")));
}

TEST_F(SettingsScreenTest, GradingRefusesANumberBoxThatHoldsTextAndKeepsIt) {
    QWidget* form = open("mnugradevaluepoint", "Form7");
    const auto box = [&](int i) { return form->findChild<QLineEdit*>(ui::arrayName(QStringLiteral("Text1"), i)); };
    const QVariant before = stored("Settings1", "9P9Min");
    type(box(59), QStringLiteral("E"));  // PG9Grade
    QLineEdit* min = box(9);             // 9P9Min
    // The box needs the real focus here, because the Tab key below has to move out of it; this
    // takes the place of the signal that type() sends.
    min->setFocus();
    min->selectAll();
    QTest::keyClicks(min, QStringLiteral("one"));
    QTest::keyClick(min, Qt::Key_Tab);
    find<QPushButton>(form, "Command1")->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
    EXPECT_EQ(messages.last().text, QStringLiteral("9 Point Grade System Min 9 must be a number. Nothing was saved."));
    EXPECT_EQ(min->text(), QStringLiteral("one"));
    EXPECT_EQ(stored("Settings1", "9P9Min"), before);
    // The grade typed in the other box was valid, yet it is held back together with the bad
    // number.
    EXPECT_NE(stored("Settings1", "PG9Grade"), QVariant(QStringLiteral("E")));
}

TEST_F(SettingsScreenTest, AGradingTableThatCannotBeReadIsReportedAndNothingCanBeSaved) {
    // Dropped before the window opens, so that its first read already fails.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DROP TABLE Settings1")));
    QWidget* form = open("mnugradevaluepoint", "Form7");
    ASSERT_NE(form, nullptr) << "the window still opens";
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
    // With nothing read, the boxes hold no values worth keeping, so both the save and the defaults
    // button are switched off.
    EXPECT_FALSE(find<QPushButton>(form, "Command1")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(form, "Command2")->isEnabled());
}

}  // namespace
}  // namespace quenlo::app
