/*
 * Works the miscellaneous subjects screen as a clerk would and checks what is shown, what is said
 * and what reaches the FinalGrade table. Each test loads a class with go(), types marks, and then
 * saves, moves on, finds another roll or closes the window. Leaving a student writes the typed
 * marks, while the totals are written by Save. The tests therefore compare three places after a
 * step: the boxes, the messages in the sink and the stored columns.
 */
#include "marks/screens/misc_marks_form.h"

#include "marks_fixture.h"
#include "support/layout_check.h"

#include <QLabel>
#include <QToolButton>
#include <functional>

namespace quenlo::marks {
namespace {

// Text2 and Text3 are Term-1 and Term-2 of the first subject, and Text5 and Text6 those of the
// second. Text1(75) shows the name of the current student, which is how the tests tell which row
// is open.
class Form13Test : public testing::MarksTest {
protected:
    void SetUp() override {
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 101, 1);
        addStudent(QStringLiteral("Bela"), QStringLiteral("6-A"), 102, 2);
        // Roll 7 leaves a gap after 2, so a search by roll cannot pass by treating the roll as a
        // position in the list.
        addStudent(QStringLiteral("Chand"), QStringLiteral("6-A"), 103, 7);
        form = std::make_unique<Form13>();
        showActive(form.get());
    }
    void go(const QString& cls) {
        typeInto(form.get(), "Combo1", cls);
        click(form.get(), "Command6");
    }
    QLineEdit* box(const char* name) { return get<QLineEdit>(form.get(), name); }
    // Next is a QToolButton, so the fixture's click(), which looks for a QPushButton, would not
    // find it.
    void next() { QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton); }

    // Owned here and not in the base class, so the form is destroyed before the database and the
    // message sink that the base holds.
    std::unique_ptr<Form13> form;
};

TEST_F(Form13Test, GoShowsTheClassesStudentsWithItsSubjectNames) {
    EXPECT_FALSE(box("Text2")->isVisible());
    EXPECT_FALSE(get<QPushButton>(form.get(), "Command3")->isVisible());
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo1")->itemText(0), "10-A");
    // No student was added to 7-A, so the screen must say so and keep its mark boxes hidden.
    go("7-A");
    EXPECT_EQ(texts(), QStringList({"No student record found for the Class : 7-A"}));
    EXPECT_EQ(titles(), QStringList({"Information"}));
    EXPECT_FALSE(box("Text2")->isVisible());

    setClassDetail("6-A", "MiscSub3Name", "");
    form = std::make_unique<Form13>();  // the class details are read when the window loads
    showActive(form.get());
    sink.clear();
    go("6-A");
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(box("Text1(75)")->text(), "Asha");
    EXPECT_EQ(get<QLabel>(form.get(), "Label10")->text(), "G. K.");
    EXPECT_EQ(get<QLabel>(form.get(), "Label11")->text(), "Computer");
    EXPECT_TRUE(box("Text5")->isVisible());
    EXPECT_FALSE(box("Text8")->isVisible()) << "a subject without a name has no boxes";
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form13"));
    quenlo::testing::expectControlsInside(form.get());
    quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape3"), {"Text2", "Text6", "Command1", "Command4"});
}

TEST_F(Form13Test, OnlyATypedMarkIsCheckedAndNeverAStoredOneBroughtInByAMove) {
    // Written straight to the table, because the screen would not accept either value when typed.
    ASSERT_TRUE(db.db().exec("UPDATE FinalGrade SET MiscSub1T1 = 150, MiscSub1T2 = -5 WHERE AdmNo = 102"));
    go("6-A");
    // The check runs on each key: 1 and 10 pass, and the third key makes 101, which empties the
    // box and gives a single message. Exactly 100 is accepted below.
    typeKeys(form.get(), "Text2", "101");
    EXPECT_EQ(texts(), QStringList({"Marks cannot be greater than 100."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    EXPECT_EQ(box("Text2")->text(), "");
    sink.clear();
    typeKeys(form.get(), "Text2", "100");
    typeKeys(form.get(), "Text3", "45");
    next();
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(box("Text2")->text(), "150") << "browsing never empties a stored mark";
    EXPECT_EQ(box("Text3")->text(), "-5");
    EXPECT_EQ(stored("FinalGrade", 101, "MiscSub1T1").toDouble(), 100) << "stored on leaving the row";
    EXPECT_EQ(stored("FinalGrade", 101, "MiscSub1T2").toDouble(), 45);
    EXPECT_TRUE(data::isNull(stored("FinalGrade", 101, "MiscSub1Total"))) << "totals only on Save";
    // Bela's row is left without a key typed, so both out-of-range marks must survive unchanged in
    // the table.
    next();
    EXPECT_TRUE(sink.shown().isEmpty()) << "a stored negative mark shown by a move holds no move";
    EXPECT_EQ(box("Text1(75)")->text(), "Chand");
    EXPECT_EQ(stored("FinalGrade", 102, "MiscSub1T1").toDouble(), 150);
    EXPECT_EQ(stored("FinalGrade", 102, "MiscSub1T2").toDouble(), -5);
}

// A negative mark is never a mark: typed, it is refused as a text that is not
// a number is, by every step that would write it, and it stays in its box.
TEST_F(Form13Test, ATypedNegativeMarkIsRefusedAtSaveAMoveFindAndTheClose) {
    go("6-A");
    const QString refused = "G. K. Term-2 must be a number from 0 to the Maximum Marks [100]. Nothing was saved.";
    // The steps share one form, and each must leave it on Asha with nothing written, which is the
    // state the next step starts from.
    const struct {
        const char* step;
        std::function<void()> run;
        QString said;
    } steps[] = {{"Save", [&] { click(form.get(), "Command3"); }, refused},
                 {"a move", [&] { next(); }, refused},
                 {"Find", [&] { typeKeys(form.get(), "Text11", "2"); click(form.get(), "Command2"); }, refused},
                 {"the close", [&] { sink.answerNext(false); EXPECT_FALSE(form->close()); },
                  refused + " Close the window all the same?"}};
    for (const auto& s : steps) {
        sink.clear();
        // A valid mark beside the negative one shows that the refusal covers the whole student:
        // the 40 must not be written either.
        typeKeys(form.get(), "Text2", "40");
        typeKeys(form.get(), "Text3", "-5");
        // Leaving the box by Tab raises no message of its own; the sink must hold only the text
        // that the step itself produces.
        QTest::keyClick(box("Text3"), Qt::Key_Tab);
        s.run();
        EXPECT_EQ(texts(), QStringList({s.said})) << s.step;
        EXPECT_EQ(titles(), QStringList({"Attention"})) << s.step;
        EXPECT_EQ(box("Text3")->text(), "-5") << s.step;
        EXPECT_EQ(box("Text1(75)")->text(), "Asha") << s.step << ": the row is kept";
        for (const char* column : {"MiscSub1T1", "MiscSub1T2", "MiscSub1Total"})
            EXPECT_TRUE(data::isNull(stored("FinalGrade", 101, QString::fromLatin1(column)))) << s.step << " " << column;
    }
    EXPECT_TRUE(form->isVisible());
}

// A typed text that is not a number stays in its box, and nothing of the
// student is written while it is there: not by Save, not by a move.
TEST_F(Form13Test, ATypedMarkThatIsNotANumberIsNamedAndKept) {
    go("6-A");
    QLineEdit* gk = box("Text2");
    typeThenTab(gk, QStringLiteral("ninety"));
    typeThenTab(box("Text3"), QStringLiteral("45"));
    EXPECT_EQ(gk->text(), "ninety");
    const QStringList refused{"G. K. Term-1 must be a number. Nothing was saved."};
    click(form.get(), "Command3");
    EXPECT_EQ(texts(), refused);
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    EXPECT_EQ(gk->text(), "ninety");
    // After the refusal the focus is back in the box that was named, although the clerk had
    // already left it by Tab.
    EXPECT_TRUE(gk->hasFocus());
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form13-refused"));
    for (const char* column : {"MiscSub1T1", "MiscSub1T2", "MiscSub1Total"})
        EXPECT_TRUE(data::isNull(stored("FinalGrade", 101, QString::fromLatin1(column)))) << column;
    sink.clear();
    next();
    EXPECT_EQ(texts(), refused);
    EXPECT_EQ(box("Text1(75)")->text(), "Asha") << "the row is kept";
    EXPECT_EQ(gk->text(), "ninety");

    // typeThenTab types at the cursor and does not empty the box first, so the old text is
    // selected for the new one to replace it.
    gk->selectAll();
    typeThenTab(gk, QStringLiteral("90"));
    sink.clear();
    click(form.get(), "Command3");
    EXPECT_EQ(texts(), QStringList({"Current record saved successfully."}));
    EXPECT_EQ(stored("FinalGrade", 101, "MiscSub1T1").toDouble(), 90);
    // The average of 90 and 45 is 67.5, stored as 68.
    EXPECT_EQ(stored("FinalGrade", 101, "MiscSub1Total").toInt(), 68);
}

TEST_F(Form13Test, SaveStoresTheRoundedAveragesAndSaysSoOnlyWhenWritten) {
    go("6-A");
    const struct {
        const char *t1, *t2;
        // Halves go to the even neighbour: 45.5 becomes 46, but 44.5 becomes 44. A blank term
        // counts as 0 and the sum is still halved, so 45 alone gives 22.5 and is stored as 22.
        // Rounding halves up would fail the second and third cases.
        int total;
    } cases[] = {{"45", "46", 46}, {"44", "45", 44}, {"45", "", 22}, {"33", "34", 34}};
    for (const auto& c : cases) {
        sink.clear();
        typeKeys(form.get(), "Text5", QString::fromLatin1(c.t1));
        // typeKeys empties the box before typing, so an empty text leaves it blank and the 45 of
        // the previous case does not carry over.
        typeKeys(form.get(), "Text6", QString::fromLatin1(c.t2));
        click(form.get(), "Command3");
        EXPECT_EQ(texts(), QStringList({"Current record saved successfully."}));
        EXPECT_EQ(titles(), QStringList({"Record Saved"}));
        EXPECT_EQ(stored("FinalGrade", 101, "MiscSub2Total").toInt(), c.total) << c.t1 << " " << c.t2;
        EXPECT_EQ(stored("FinalGrade", 101, "MiscSub3Total").toInt(), 0);
    }

    // The row goes away while the student is still open on the screen, so Save finds nothing to
    // update and must report failure, not success.
    ASSERT_TRUE(db.db().exec("DELETE FROM FinalGrade WHERE AdmNo = 101"));
    sink.clear();
    typeKeys(form.get(), "Text2", "60");
    click(form.get(), "Command3");
    EXPECT_EQ(texts(), QStringList({"The current record could not be saved."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
}

TEST_F(Form13Test, FindAndClearMoveAndEmptyAsAUserExpects) {
    go("6-A");
    // The roll is compared as a number, so 07 finds roll 7.
    typeKeys(form.get(), "Text11", "07");
    click(form.get(), "Command2");
    EXPECT_EQ(box("Text1(75)")->text(), "Chand");
    typeKeys(form.get(), "Text2", "30");
    // No student has roll 9. The search still stores Chand's 30 before leaving the row, then
    // reports the miss and shows the first student.
    typeKeys(form.get(), "Text11", "9");
    click(form.get(), "Command2");
    EXPECT_EQ(texts(), QStringList({"Record not found."}));
    EXPECT_EQ(box("Text1(75)")->text(), "Asha");
    EXPECT_EQ(stored("FinalGrade", 103, "MiscSub1T1").toDouble(), 30);

    typeKeys(form.get(), "Text3", "40");
    // Clear empties the box of the open student, and the move that follows must store no mark: the
    // 40 typed just before never reaches the table.
    click(form.get(), "Command1");
    EXPECT_EQ(box("Text3")->text(), "");
    next();
    EXPECT_TRUE(data::isNull(stored("FinalGrade", 101, "MiscSub1T2")));
}

}  // namespace
}  // namespace quenlo::marks
