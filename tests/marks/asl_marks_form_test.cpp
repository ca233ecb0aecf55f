/*
 * Drives the skill mark form Form22 through its own widgets and checks three results: the message
 * shown, the text left in the boxes, and the StudentProfile row in the test database. A class is
 * loaded with go, four skill marks are typed with save, and the form works out a total for each of
 * two assessments, then the best mark and its grade. The message sink keeps what was shown until
 * it is cleared, so a test that looks at a second step clears it first. The rounding rule is also
 * tested on its own, without a window.
 */
#include "marks/screens/asl_marks_form.h"

#include "marks/asl_marks.h"
#include "marks_fixture.h"
#include "support/layout_check.h"

#include <functional>

namespace quenlo::marks {
namespace {

TEST(AslRules, BothFormulasGiveTheSameRoundedTotal) {
    // Halves go to the even neighbour: 15 + 18 gives 82.5 and becomes 82, while 17 + 18 gives 87.5
    // and becomes 88. Likewise 12.5 becomes 12 and 7.5 becomes 8. Rounding halves up would fail
    // the first and third cases.
    const struct {
        double s, l;
        int total;
    } cases[] = {{15, 18, 82}, {17, 18, 88}, {2, 3, 12}, {1, 2, 8}, {20, 20, 100}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(aslTotal(9, c.s, c.l), c.total) << c.s << " " << c.l;
        EXPECT_EQ(aslTotal(10, c.s, c.l), c.total) << c.s << " " << c.l;
    }
    // Marks of 10 and 10 would total 50 under either formula, so a false result here means that
    // class 8 has no total at all.
    EXPECT_FALSE(aslTotal(8, 10, 10));
}

class Form22Test : public testing::MarksTest {
protected:
    void SetUp() override {
        addStudent(QStringLiteral("Asha"), QStringLiteral("9-A"), 901, 1);
        addStudent(QStringLiteral("Bela"), QStringLiteral("9-A"), 902, 2);
        addStudent(QStringLiteral("Dev"), QStringLiteral("10-A"), 1001, 1);
        form = std::make_unique<Form22>();
        showActive(form.get());
    }
    void go(const QString& cls) {
        typeInto(form.get(), "Combo1", cls);
        click(form.get(), "Command6");
    }
    // Text2 and Text3 hold the first assessment's pair, Text5 and Text6 the second's. An empty
    // argument has to leave its box blank, because the last case of the totals test follows one
    // that filled each box with 20.
    void save(const char* s1, const char* l1, const char* s2, const char* l2) {
        typeKeys(form.get(), "Text2", QString::fromLatin1(s1));
        typeKeys(form.get(), "Text3", QString::fromLatin1(l1));
        typeKeys(form.get(), "Text5", QString::fromLatin1(s2));
        typeKeys(form.get(), "Text6", QString::fromLatin1(l2));
        click(form.get(), "Command1");
    }
    QLineEdit* box(const char* name) { return get<QLineEdit>(form.get(), name); }

    std::unique_ptr<Form22> form;
};

TEST_F(Form22Test, SaveWorksOutTheTotalsTheBestMarkAndItsGrade) {
    const struct {
        const char* cls;
        int adm;
        const char* tip;
    } classes[] = {{"9-A", 901, "((Speaking Skill + Listening Skill)/2) x 5"},
                   {"10-A", 1001, "((Speaking Skill + Listening Skill)/4) x 10"}};
    // The two classes show different formulas in the tooltips but must store the same figures: 33
    // / 2 x 5 and 33 / 4 x 10 are both 82.5.
    for (const auto& c : classes) {
        go(QString::fromLatin1(c.cls));
        EXPECT_EQ(box("Text4")->toolTip(), QString::fromLatin1(c.tip));
        EXPECT_EQ(box("Text7")->toolTip(), QString::fromLatin1(c.tip));
        const struct {
            const char *s1, *l1, *s2, *l2;
            int t1, t2, best;
            const char* grade;
        } cases[] = {{"15", "18", "17", "18", 82, 88, 88, "A2"},
                     {"2", "3", "1", "2", 12, 8, 12, "E2"},
                     {"20", "20", "20", "20", 100, 100, 100, "A1"},
                     {"", "", "", "", 0, 0, 0, "--"}};
        for (const auto& k : cases) {
            // texts() is compared as a whole list, so messages from the case before would make
            // this one fail.
            sink.clear();
            save(k.s1, k.l1, k.s2, k.l2);
            EXPECT_EQ(texts(), QStringList({"Current record saved successfully."})) << c.cls;
            EXPECT_EQ(titles(), QStringList({"Record Saved"}));
            EXPECT_EQ(box("Text4")->text(), QString::number(k.t1));
            EXPECT_EQ(stored("StudentProfile", c.adm, "SA1ASLTotal").toInt(), k.t1) << c.cls << " " << k.s1;
            EXPECT_EQ(stored("StudentProfile", c.adm, "SA2ASLTotal").toInt(), k.t2) << c.cls << " " << k.s2;
            EXPECT_EQ(stored("StudentProfile", c.adm, "BestASLMark").toInt(), k.best);
            // Blank boxes are saved as totals of 0 with the grade "--", not as the lowest grade;
            // the "E2" case shows what a small real mark gets.
            EXPECT_EQ(stored("StudentProfile", c.adm, "BestASLGrade").toString(), QString::fromLatin1(k.grade));
        }
    }
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form22"));
    quenlo::testing::expectControlsInside(form.get());
}

TEST_F(Form22Test, ATypedSkillMarkAboveTwentyIsRefusedButAStoredOneIsShownAsItIs) {
    // The value is written straight to the table, past the form's check, and before Go so that the
    // loaded rows hold it.
    ASSERT_TRUE(db.db().exec("UPDATE StudentProfile SET SA1ASLSpeaking = 25 WHERE AdmNo = 902"));
    go("9-A");
    typeKeys(form.get(), "Text5", "25");
    EXPECT_EQ(texts(), QStringList({"Marks cannot be greater than 20."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    EXPECT_EQ(box("Text5")->text(), "");
    sink.clear();
    // 20 is the highest mark accepted. The move to the next student must also store it for 901,
    // which the last check confirms, and then show Bela's 25 without a message.
    typeKeys(form.get(), "Text2", "20");
    QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton);
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(box("Text2")->text(), "25");
    EXPECT_EQ(stored("StudentProfile", 902, "SA1ASLSpeaking").toDouble(), 25);
    EXPECT_EQ(stored("StudentProfile", 901, "SA1ASLSpeaking").toDouble(), 20);
}

TEST_F(Form22Test, ATypedMarkThatIsNotANumberIsNamedAndKept) {
    go("9-A");
    QLineEdit* speaking = box("Text2");
    typeThenTab(speaking, QStringLiteral("x"));
    click(form.get(), "Command1");
    EXPECT_EQ(texts(), QStringList({"SA-1 Speaking Skill must be a number. Nothing was saved."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    EXPECT_EQ(speaking->text(), "x");
    // Null, not 0, shows that nothing was written, since a save with blank boxes stores 0 in the
    // best mark's case.
    EXPECT_TRUE(data::isNull(stored("StudentProfile", 901, "SA1ASLSpeaking")));
    EXPECT_TRUE(data::isNull(stored("StudentProfile", 901, "BestASLMark")));

    speaking->selectAll();
    typeThenTab(speaking, QStringLiteral("12"));
    sink.clear();
    click(form.get(), "Command1");
    EXPECT_EQ(texts(), QStringList({"Current record saved successfully."}));
    EXPECT_EQ(stored("StudentProfile", 901, "SA1ASLSpeaking").toDouble(), 12);
}

// A negative skill mark is never a mark: typed, it is refused as a text that
// is not a number is, by every step that would write it, and stays in its box.
TEST_F(Form22Test, ATypedNegativeMarkIsRefusedAtSaveAMoveFindAndTheClose) {
    go("9-A");
    const QString refused = "SA-1 Speaking Skill must be a number from 0 to the Maximum Marks [20]. Nothing was saved.";
    // Each step would write the typed row on its way: Save directly, the move and Find before
    // showing another student, the close before the window goes. The close adds a question, and
    // answering no must keep the window open, so close() returns false.
    const struct {
        const char* step;
        std::function<void()> run;
        QString said;
    } steps[] = {{"Save", [&] { click(form.get(), "Command1"); }, refused},
                 {"a move", [&] { QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton); }, refused},
                 {"Find", [&] { typeKeys(form.get(), "Text8", "2"); click(form.get(), "Command4"); }, refused},
                 {"the close", [&] { sink.answerNext(false); EXPECT_FALSE(form->close()); },
                  refused + " Close the window all the same?"}};
    for (const auto& s : steps) {
        sink.clear();
        typeKeys(form.get(), "Text2", "-5");
        // The listening mark is valid, yet it must stay unsaved too: one bad mark holds back the
        // whole record, as the null check on SA1ASLListening shows.
        typeKeys(form.get(), "Text3", "10");
        QTest::keyClick(box("Text3"), Qt::Key_Tab);
        s.run();
        EXPECT_EQ(texts(), QStringList({s.said})) << s.step;
        EXPECT_EQ(titles(), QStringList({"Attention"})) << s.step;
        EXPECT_EQ(box("Text2")->text(), "-5") << s.step;
        EXPECT_EQ(box("Text1(75)")->text(), "Asha") << s.step << ": the row is kept";
        for (const char* column : {"SA1ASLSpeaking", "SA1ASLListening", "SA1ASLTotal", "BestASLMark", "BestASLGrade"})
            EXPECT_TRUE(data::isNull(stored("StudentProfile", 901, QString::fromLatin1(column)))) << s.step << " " << column;
    }
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Form22Test, SaveUsesTheLoadedClassAndReportsAFailedWrite) {
    go("9-A");
    // Class 8 has no total, so taking the class from the box instead of the loaded rows could not
    // give the 82 expected below.
    typeInto(form.get(), "Combo1", "8-A");  // typed after Go
    save("15", "18", "", "");
    EXPECT_EQ(stored("StudentProfile", 901, "SA1ASLTotal").toInt(), 82);
    // With the row gone from the table while the form still shows it, the next save has nothing to
    // update and must report that.
    ASSERT_TRUE(db.db().exec("DELETE FROM StudentProfile WHERE AdmNo = 901"));
    sink.clear();
    save("10", "10", "", "");
    EXPECT_EQ(texts(), QStringList({"The current record could not be saved."}));
}

}  // namespace
}  // namespace quenlo::marks
