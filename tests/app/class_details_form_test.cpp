// The class details screen: its modes, live totals, defaults and both Saves.
#include "shell_fixture.h"

#include "app/screens/class_details_form.h"
#include "ui/control_array.h"
#include "ui/data_bindings.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>

namespace quenlo::app {
namespace {

using testing::ShellTest;

// Opens the screen through the menu as an administrator, as a user would reach it. Go loads a
// class into the boxes and one of two Save buttons writes it, so the tests compare box texts with
// what storedOf reads from the table.
class ClassDetailsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        loginAsAdministrator();
        // Drops whatever the login reported, so that message counts start at zero.
        messages.clear();
        choose("mnuclassdetails");
        form = qobject_cast<Form62*>(screen("Form62"));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the form
        // without a null check.
        ASSERT_NE(form, nullptr);
    }

    QLineEdit* box(const QString& name) const { return form->findChild<QLineEdit*>(name); }
    QLineEdit* box(int n) const { return box(QStringLiteral("Text%1").arg(n)); }
    // Elements of the control array "Text1" carry an index in their name and are different boxes
    // from the plainly numbered ones.
    QLineEdit* nameBox(int index) const { return box(ui::arrayName(QStringLiteral("Text1"), index)); }
    // Asks whether the control would be seen if the form were, so the answer does not depend on
    // the window being on screen.
    bool shown(const char* name) const { return find(form, name)->isVisibleTo(form); }
    QPoint placeOf(const char* name) const { return find(form, name)->pos(); }

    // setEditText accepts text that is not in the list, which lets the tests try invalid classes.
    void go(const QString& cls) {
        find<QComboBox>(form, "Combo1")->setEditText(cls);
        find<QPushButton>(form, "Command3")->click();
    }
    // As a user types: the box counts as edited.
    static void type(QLineEdit* b, const QString& text) {
        // The selection makes the keys replace the old text. Empty text needs the Delete key,
        // because keyClicks with nothing to type would send no event. QLineEdit::setText would not
        // do here: it resets the modified flag and emits no textEdited.
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
    }
    void press(const char* button) { find<QPushButton>(form, button)->click(); }
    QVariant storedOf(const char* cls, const char* column) { return stored("ClassDetails", column, "ClassName", QString::fromLatin1(cls)); }
    // Titles in the order shown, for tests that expect several messages from one press.
    QStringList titles() const {
        QStringList t;
        for (const auto& m : messages.shown()) t << m.title;
        return t;
    }

    // Found by name, not owned. After the screen is closed it must be fetched again.
    Form62* form = nullptr;
};

// The two Save buttons trade these places: the one for the current mode stands at the main place.
// The positions are given in twips and converted to pixels.
const QPoint kMainPlace(ui::twips(12720), ui::twips(1320));
const QPoint kSparePlace(ui::twips(7080), ui::twips(360));

// Before the first Go no class is in hand, so the choice controls are shown while the boxes and
// both Saves are hidden.
TEST_F(ClassDetailsTest, OpensLockedWithEveryClassOffered) {
    auto* combo = find<QComboBox>(form, "Combo1");
    EXPECT_EQ(combo->currentText(), QString()) << "no class chosen";
    EXPECT_EQ(combo->count(), 20);
    EXPECT_LT(combo->findText(QStringLiteral("10-A")), combo->findText(QStringLiteral("6-A"))) << "sorted as text";
    for (const char* always : {"Combo1", "Command3", "Label31", "Shape1"}) EXPECT_TRUE(shown(always)) << always;
    EXPECT_TRUE(find(form, ui::arrayName(QStringLiteral("Label1"), 9).toLatin1().constData())->isVisibleTo(form));
    for (const char* hidden : {"Text37", "Text8", "Text28", "Text15", "Text17", "Text38", "Label28", "Shape9",
                               "Command1", "Command2", "Command6", "Command4", "Command5", "Command7"})
        EXPECT_FALSE(shown(hidden)) << hidden;
}

// Classes from 6 up show the full set of boxes and Command2; lower ones keep little more than the
// name and the teacher, with Command6 as their Save.
TEST_F(ClassDetailsTest, GoSetsTheModeByClassNumber) {
    go(QStringLiteral("6-a"));
    EXPECT_EQ(box(37)->text(), QStringLiteral("6-A")) << "letter case is ignored";
    for (const char* s : {"Text37", "Text8", "Text28", "Text23", "Text16", "Text35", "Text36", "Text40", "Command1", "Command2"})
        EXPECT_TRUE(shown(s)) << s;
    EXPECT_FALSE(shown("Command6"));
    EXPECT_EQ(placeOf("Command2"), kMainPlace);
    EXPECT_EQ(placeOf("Command6"), kSparePlace);

    // Moving to a primary class must hide what the previous mode showed and swap the two Saves.
    go(QStringLiteral("5-B"));
    EXPECT_EQ(box(37)->text(), QStringLiteral("5-B"));
    EXPECT_TRUE(shown("Text8") && shown("Text37") && shown("Command6"));
    for (const char* s : {"Text28", "Text15", "Text17", "Text38", "Command1", "Command2"}) EXPECT_FALSE(shown(s)) << s;
    EXPECT_EQ(placeOf("Command6"), kMainPlace);
    EXPECT_EQ(box(28)->text(), QStringLiteral("40")) << "hidden boxes still show the row";

    // Compared as text, "10" would sort below "6" and be taken for a primary class.
    go(QStringLiteral("10-A"));
    EXPECT_TRUE(shown("Text28")) << "10 is compared as a number";
    EXPECT_EQ(messages.count(), 0);

    // The primary class is loaded first so that the refused Go starts from a known mode. The
    // refusal hides the boxes and moves to the first row, but does not touch the Save button.
    go(QStringLiteral("5-B"));
    go(QStringLiteral("12-Z"));
    EXPECT_EQ(messages.last().text, QStringLiteral("Invalid Class. Select class from the list."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Select Class : Attention"));
    EXPECT_FALSE(shown("Text8"));
    EXPECT_TRUE(shown("Command6")) << "after a primary class the primary Save stays";
    EXPECT_EQ(box(37)->text(), QStringLiteral("1-A")) << "the first row is current";

    messages.clear();
    // Spaces are not trimmed, so " 6-A" is as invalid as no text. Each attempt gives one message.
    for (const QString& bad : {QString(), QStringLiteral(" 6-A")}) go(bad);
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(ClassDetailsTest, GoWithoutAChoiceSaysSoAndLoadsNoClass) {
    find<QPushButton>(form, "Command3")->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Invalid Class. Select class from the list."));
    EXPECT_FALSE(shown("Text37")) << "still locked";
}

TEST_F(ClassDetailsTest, TotalsFollowTheMaximaAsTheyAreTyped) {
    go(QStringLiteral("7-A"));
    // Boxes 2 to 6 add up in box 7: 5 x 20 = 100, and 90 once the last is 10.
    for (int n = 2; n <= 6; ++n) type(box(n), QStringLiteral("20"));
    EXPECT_EQ(box(7)->text(), QStringLiteral("100"));
    type(box(6), QStringLiteral("10"));
    EXPECT_EQ(box(7)->text(), QStringLiteral("90"));
    // The live total takes the leading number of a box, so "12abc" counts as 12 and 12 + 2.5 =
    // 14.5. Saving is stricter about such text.
    type(box(28), QStringLiteral("12abc"));
    type(box(27), QStringLiteral("2.5"));
    EXPECT_EQ(box(23)->text(), QStringLiteral("14.5"));
}

// Edits are caught at three stages: typed, handed over to the row, and typed after the hand-over.
// Changing the class must drop all of them without writing to the table.
TEST_F(ClassDetailsTest, GoDiscardsWhatWasTypedAndNotSaved) {
    go(QStringLiteral("6-A"));
    type(box(28), QStringLiteral("0"));       // FA11MM, still in its box
    type(box(15), QStringLiteral("0"));       // SA1MM, handed to the row
    ui::handOverAll(form);
    type(box(17), QString());                 // Subject1
    go(QStringLiteral("7-A"));
    EXPECT_EQ(storedOf("6-A", "FA11MM").toDouble(), 40);
    EXPECT_EQ(storedOf("6-A", "FA1MM").toDouble(), 40);
    EXPECT_EQ(storedOf("6-A", "SA1MM").toDouble(), 60);
    EXPECT_EQ(storedOf("6-A", "Subject1"), QVariant(QStringLiteral("Hindi")));
    // Returning to the class shows the stored values again, so no discarded edit survived in the
    // row.
    go(QStringLiteral("6-A"));
    EXPECT_EQ(box(28)->text(), QStringLiteral("40"));
    EXPECT_EQ(box(15)->text(), QStringLiteral("60"));
}

// All checks run even after one has failed, so a single press reports every problem. The row must
// stay as it was.
TEST_F(ClassDetailsTest, SecondarySaveRefusesWithEveryMessageInOrderAndWritesNothing) {
    go(QStringLiteral("8-B"));
    box(37)->setText(QString());
    // A maximum without an activity name is dropped to 0. With all five names gone the FA-1 total
    // becomes 0, which is the error reported.
    for (int i = 1; i <= 5; ++i) type(nameBox(i), QString());  // FA-1 unnamed
    type(box(16), QStringLiteral("0"));                          // SA-2
    // Subjects 4 to 6 are emptied, which leaves three. The next test shows that four are accepted.
    for (int n : {20, 21, 22}) type(box(n), QString());          // three slots left
    press("Command2");
    EXPECT_EQ(titles(), QStringList({"Class Name : Error", "FA-1 : Error", "SA-2 : Error", "Subject Number : Error"}));
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Error found in the Maximum Marks Entry for FA-1"));
    EXPECT_EQ(storedOf("8-B", "FA1Col1Name"), QVariant(QStringLiteral("Exam")));
    EXPECT_EQ(storedOf("8-B", "SA2MM").toDouble(), 60);
    EXPECT_EQ(storedOf("8-B", "Subject4"), QVariant(QStringLiteral("Soc. Sci.")));
    // What the checks changed stays in the boxes.
    EXPECT_EQ(box(28)->text(), QStringLiteral("0"));
    EXPECT_EQ(box(23)->text(), QStringLiteral("0"));
    EXPECT_EQ(box(20)->text(), QStringLiteral("--"));
    EXPECT_EQ(box(36)->text(), QStringLiteral("3"));
}

// Saving first completes the row and then stores it: unnamed maxima become 0, empty subjects
// become "--", and the totals and counts are worked out again.
TEST_F(ClassDetailsTest, SecondarySaveStoresTheCompletedRow) {
    go(QStringLiteral("9-A"));
    type(box(8), QStringLiteral("Mrs Rao"));
    type(nameBox(2), QStringLiteral("Quiz"));
    type(box(27), QStringLiteral("10"));   // FA12MM, named now
    type(box(24), QStringLiteral("7"));    // FA15MM, no name: dropped
    type(box(22), QString());              // Subject6 "--" already; Subject5 emptied below
    type(box(21), QString());
    type(box(39), QString());              // one misc subject fewer
    press("Command2");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Class and its details saved successfully."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Class Details Entry : Successful"));
    EXPECT_EQ(storedOf("9-A", "ClassTeacher"), QVariant(QStringLiteral("Mrs Rao")));
    EXPECT_EQ(storedOf("9-A", "FA12MM").toDouble(), 10);
    EXPECT_EQ(storedOf("9-A", "FA15MM").toDouble(), 0);
    // 40 for the first activity and 10 for the newly named second. The 7 of the nameless fifth is
    // left out.
    EXPECT_EQ(storedOf("9-A", "FA1MM").toDouble(), 50);
    EXPECT_EQ(storedOf("9-A", "Subject5"), QVariant(QStringLiteral("--")));
    // Five subjects less the emptied one. The misc count falls from 3 to 2 in the same way.
    EXPECT_EQ(storedOf("9-A", "TotalSubjects").toInt(), 4);
    EXPECT_EQ(storedOf("9-A", "MiscSubNo").toInt(), 2);
    EXPECT_EQ(box(24)->text(), QStringLiteral("0"));
    EXPECT_EQ(storedOf("9-B", "ClassTeacher").toString(), QString()) << "other classes untouched";
}

TEST_F(ClassDetailsTest, SaveRefusesAMaximumThatIsNotANumberAndWritesNothing) {
    go(QStringLiteral("9-A"));
    type(box(8), QStringLiteral("Mrs Rao"));
    type(box(28), QStringLiteral("12abc"));  // FA11MM, of the named activity
    // Emitted by hand to stand for the focus leaving the box. The text that is not a number must
    // stay visible and not be turned into one.
    emit box(28)->editingFinished();          // the focus leaves for Save
    EXPECT_EQ(box(28)->text(), QStringLiteral("12abc"));
    EXPECT_EQ(box(23)->text(), QStringLiteral("12")) << "the live total counts its leading number";
    // Both Saves share this check. Command6 is hidden for this class, but click() works on a
    // hidden button as long as it is enabled.
    for (const char* save : {"Command2", "Command6"}) {
        messages.clear();
        find<QPushButton>(form, save)->click();
        ASSERT_EQ(messages.count(), 1) << save;
        EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
        EXPECT_EQ(messages.last().text, QStringLiteral("FA 1 Max. Mark 1 must be a number. Nothing was saved."));
    }
    EXPECT_EQ(storedOf("9-A", "ClassTeacher").toString(), QString());
    EXPECT_EQ(storedOf("9-A", "FA11MM").toDouble(), 40);

    // With the first box mended and another one spoiled, the message has to name the new culprit.
    // An earlier refusal must leave nothing behind.
    type(box(16), QStringLiteral("60 marks"));  // SA2MM, named before the mended box
    type(box(28), QStringLiteral("12"));
    messages.clear();
    press("Command2");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("SA 2 Max. Mark must be a number. Nothing was saved."));
    type(box(16), QStringLiteral("60"));
    messages.clear();
    // The teacher's name typed at the start has survived every refusal and is stored now.
    press("Command2");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Class and its details saved successfully."));
    EXPECT_EQ(storedOf("9-A", "FA11MM").toDouble(), 12);
    EXPECT_EQ(storedOf("9-A", "ClassTeacher"), QVariant(QStringLiteral("Mrs Rao")));
}

TEST_F(ClassDetailsTest, DefaultsFillTheBoxesAfterYesAndASaveStoresThem) {
    // Defaults need a loaded class; without one the press does nothing and asks nothing.
    press("Command1");
    EXPECT_EQ(messages.count(), 0) << "no class in hand, no question";

    // Values that differ from the defaults, so that filling them in can be seen. The total agrees
    // with its parts: 25 + 4 x 20 = 105.
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE ClassDetails SET Subject6 = 'Sanskrit', TotalSubjects = 6, "
                                            "FA21MM = 25, FA2MM = 105, MiscSub3Name = '' WHERE ClassName = '6-B'")));
    // The screen's snapshot was read before; a new one sees the change.
    closeScreen(form);
    choose("mnuclassdetails");
    form = qobject_cast<Form62*>(screen("Form62"));
    go(QStringLiteral("6-B"));

    // This answer serves one question. The next press gets a Yes and fills the boxes.
    messages.answerNext(false);
    press("Command1");
    EXPECT_EQ(messages.last().kind, ui::ShownMessage::Kind::Confirmation);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("It will change the current settings and set default settings. Are you sure....?"));
    EXPECT_EQ(box(22)->text(), QStringLiteral("Sanskrit")) << "No leaves every box";

    press("Command1");
    EXPECT_EQ(box(22)->text(), QStringLiteral("--"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("20"));
    // The total follows the boxes at once, from 105 down to 100, whereas the subject count is
    // worked out when saving.
    EXPECT_EQ(box(7)->text(), QStringLiteral("100"));
    EXPECT_EQ(box(23)->text(), QStringLiteral("40"));
    EXPECT_EQ(box(40)->text(), QStringLiteral("Music"));
    EXPECT_EQ(box(36)->text(), QStringLiteral("6")) << "the count waits for a Save";
    EXPECT_EQ(storedOf("6-B", "Subject6"), QVariant(QStringLiteral("Sanskrit"))) << "nothing written yet";

    press("Command2");
    EXPECT_EQ(messages.last().title, QStringLiteral("Class Details Entry : Successful"));
    // The count drops from 6 to 5 because Sanskrit gave way to "--".
    EXPECT_EQ(storedOf("6-B", "TotalSubjects").toInt(), 5);
    EXPECT_EQ(storedOf("6-B", "Subject6"), QVariant(QStringLiteral("--")));
    EXPECT_EQ(storedOf("6-B", "FA21MM").toDouble(), 20);
    EXPECT_EQ(storedOf("6-B", "FA2MM").toDouble(), 100);
    EXPECT_EQ(storedOf("6-B", "MiscSubNo").toInt(), 3);
}

// For a primary class the teacher's name is required; the refused press stores nothing, and the
// same press succeeds once a name is typed.
TEST_F(ClassDetailsTest, PrimarySaveNeedsAClassTeacher) {
    go(QStringLiteral("3-A"));
    press("Command6");
    EXPECT_EQ(messages.last().text, QStringLiteral("Class Teacher Name cannot be empty."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Class Teacher Name : Error"));
    type(box(8), QStringLiteral("Mr Das"));
    press("Command6");
    EXPECT_EQ(messages.last().title, QStringLiteral("Class Details Entry : Successful"));
    EXPECT_EQ(storedOf("3-A", "ClassTeacher"), QVariant(QStringLiteral("Mr Das")));
}

TEST_F(ClassDetailsTest, ASaveThatCannotWriteSaysSoAndNotSuccess) {
    for (const char* cls : {"6-A", "2-A"}) {
        messages.clear();
        go(QString::fromLatin1(cls));
        type(box(8), QStringLiteral("Ms Iyer"));
        // The row is deleted behind the open form, so the save has no row left to change. That
        // must be reported as a failure, not as success.
        ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM ClassDetails WHERE ClassName = ?"), {QString::fromLatin1(cls)}));
        // Each class uses the Save of its own mode, so both paths are covered.
        press(QLatin1String(cls) == QLatin1String("6-A") ? "Command2" : "Command6");
        ASSERT_EQ(messages.count(), 1) << cls;
        EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
    }
}

TEST_F(ClassDetailsTest, AnEmptyClassNameIsCaughtWhenTheFocusLeavesIt) {
    go(QStringLiteral("6-A"));
    form->window()->activateWindow();
    box(37)->setFocus();
    box(37)->setText(QString());
    // The event is sent directly, so the check does not depend on the window system really moving
    // the focus. sendEvent returns after the event is handled, so the message is there to be
    // counted.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box(37), &out);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Class Name cannot be empty."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
}

}  // namespace
}  // namespace quenlo::app
