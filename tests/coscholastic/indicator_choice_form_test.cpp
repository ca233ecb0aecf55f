// Form37 through its real window: Go, the lists it offers, a pick of a skill
// refilling that row's sentences, Find, Clear All and Save.
#include "coscholastic/screens/indicator_choice_form.h"

#include "coscholastic/report_sentences.h"
#include "marks/marks_fixture.h"
#include "support/layout_check.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace quenlo::coscholastic {
namespace {

// Drives Form37 the way a user would and checks the result in the window, in the collected
// messages and in the FinalGrade rows. A test loads a class with go, changes choices by picking or
// typing, then saves, finds or clears; the column is read back from the database, so a value that
// merely shows on screen does not pass. Messages pile up in the fixture's sink, so a test clears
// it before checking the next one. The columns listed here are the ones Clear All has to empty.
const std::array<const char*, 26> kFields{
    "LS1DI",   "LS2DI",   "LS3DI",   "LS4DI",   "LS5DI",   "LS6DI",   "LS7DI",   "LS8DI",   "LS9DI",
    "LS10DI",  "WE1DI",   "VPA1DI",  "AV1DI",   "AV2DI",   "AV3DI",   "AV4DI",   "CSA1ADI", "CSA1BDI",
    "CSA2ADI", "CSA2BDI", "HPE1ADI", "HPE1BDI", "HPE1CDI", "HPE2ADI", "HPE2BDI", "HPE2CDI"};

class Form37Test : public marks::testing::MarksTest {
protected:
    // Bela is added second but has roll 2 against Asha's 7, so a loaded class opens on Bela. The
    // tests rely on this: 102 is the row first shown, 101 the one Find moves to.
    void SetUp() override {
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 101, 7);
        addStudent(QStringLiteral("Bela"), QStringLiteral("6-A"), 102, 2);
        form = std::make_unique<Form37>();
        showActive(form.get());
    }
    // An empty class is allowed and ends in a message, so the caller decides whether sentences
    // should be showing afterwards.
    void go(const QString& cls) {
        typeInto(form.get(), "Combo6", cls);
        click(form.get(), "Command6");
    }
    QComboBox* box(const char* name) { return get<QComboBox>(form.get(), name); }
    // Reads the offered list, not the edit text, so a stored sentence standing in a box is not
    // mistaken for an entry of its list.
    QStringList items(const char* name) {
        QStringList out;
        for (int i = 0; i < box(name)->count(); ++i) out << box(name)->itemText(i);
        return out;
    }
    // Typed key by key and left, as a user types without opening the list.
    void type(const char* combo, const QString& text) {
        QLineEdit* edit = box(combo)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Emptying the box with a key first means an empty text still clears it, since keyClicks
        // then sends nothing.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Losing the focus is what makes a line edit report its editing as finished; the events
        // are then processed so that queued work is done before the test looks.
        edit->clearFocus();
        QCoreApplication::processEvents();
    }
    QString name() { return get<QLineEdit>(form.get(), "Text2")->text(); }
    // Goes to the table rather than the window, so it shows the last write and not a pending edit.
    // A null column reads as an empty string.
    QString field(int admNo, const char* column) { return stored("FinalGrade", admNo, QString::fromLatin1(column)).toString(); }

    std::unique_ptr<Form37> form;
};

TEST_F(Form37Test, GoShowsTheFirstStudentWithTheStoredChoicesAndEachSentenceOnce) {
    QStringList offered = items("Combo6");
    // Classes are sorted as text, so "10-A" comes before "6-A" because '1' sorts before '6'.
    EXPECT_EQ(offered.first(), "10-A");
    EXPECT_FALSE(offered.contains("5-A"));
    // Before a class is loaded the choices are hidden and the picture stands in their place.
    EXPECT_FALSE(box("Combo1(1)")->isVisible());
    EXPECT_TRUE(get<QLabel>(form.get(), "Image1")->isVisible());

    go(QString());
    EXPECT_EQ(texts(), QStringList({"No student record found for the Class : "}));
    EXPECT_EQ(titles(), QStringList({"Information"}));
    // Without this the message about the empty class would still be there when the successful Go
    // is checked for silence.
    sink.clear();

    // One value is found in no list and the other is the fourth of the value sentences, so both a
    // free text and a listed one must come back as stored.
    ASSERT_TRUE(db.db().exec("UPDATE FinalGrade SET LS1DI = 'typed once', AV4DI = ? WHERE AdmNo = 102",
                             {valueSystemSentences()[3]}));
    go(QStringLiteral("6-A"));
    // The second Go is deliberate: a fill that appended to the lists would now show each sentence
    // twice.
    go(QStringLiteral("6-A"));
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(name(), "Bela");
    EXPECT_EQ(box("Combo1(1)")->currentText(), "typed once");
    EXPECT_EQ(box("Combo1(16)")->currentText(), valueSystemSentences()[3]);
    // Compares the whole list, so it fails on a repeated sentence and also if the stored "typed
    // once" had been added to the entries.
    EXPECT_EQ(items("Combo1(1)"), lifeSkillSentences()[0]);
    EXPECT_EQ(items("Combo1(16)").size(), 40);
    EXPECT_EQ(items("Combo1(12)").size(), 20);
    EXPECT_EQ(items("Combo1(19)"), items("Combo1(20)"));
    EXPECT_EQ(items("Combo1(24)").last(), "Gardening /  Shramdan");
    EXPECT_EQ(items("Combo5").size(), 5);
    // Row 01's sentences depend on the skill picked in Combo2, and none has been picked yet.
    EXPECT_EQ(items("Combo1(17)"), QStringList());
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form37"));
    quenlo::testing::expectControlsInside(form.get());
    quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape3"), {"Combo2", "Combo1(18)", "Combo5", "Combo1(20)"});

    // No student was added to 7-A. A failed Go after a good one must hide the choices again, or
    // Bela's row would stay open under another class.
    go(QStringLiteral("7-A"));
    EXPECT_EQ(texts(), QStringList({"No student record found for the Class : 7-A"}));
    EXPECT_FALSE(box("Combo1(1)")->isVisible());
}

// Combo2 feeds the sentences of Combo1(17) and Combo3 those of Combo1(18). The test separates a
// pick, which refills the list and blanks the sentence, from typing the same skill name, which
// leaves the list alone.
TEST_F(Form37Test, PickingASkillRefillsItsRowsSentencesAndTypingDoesNot) {
    go(QStringLiteral("6-A"));
    choose(form.get(), "Combo2", QStringLiteral("Scientific Skill"));
    const QStringList scientific = items("Combo1(17)");
    ASSERT_EQ(scientific.size(), 10);
    // Both skills offer ten sentences, so the size cannot tell them apart. The eighth can: it says
    // "take decisions" here and "make decisions" for the next skill.
    EXPECT_EQ(scientific[7], "Is a keen observer and is able to take decisions.");
    EXPECT_EQ(box("Combo1(17)")->currentText(), "");
    choose(form.get(), "Combo2", QStringLiteral("Info and Comm. Technology [ICT]"));
    EXPECT_EQ(items("Combo1(17)").size(), 10) << "a pick replaces the list";
    EXPECT_EQ(items("Combo1(17)")[7], "Is a keen observer and is able to make decisions.");
    EXPECT_TRUE(items("Combo1(18)").isEmpty()) << "row 02 is untouched";
    type("Combo3", QStringLiteral("Scientific Skill"));
    EXPECT_TRUE(items("Combo1(18)").isEmpty());
    // A pick with the keys; the typed text chose no entry, so the first is taken.
    QTest::keyClick(box("Combo3")->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(box("Combo3")->currentText(), "Literary and Creative Skill");
    // value(0) gives an empty string for an empty list, so a missing refill is a failed check and
    // not a crash.
    EXPECT_EQ(items("Combo1(18)").value(0), "Composes poems or lyrics.");

    choose(form.get(), "Combo1(17)", QStringLiteral("Is innovative in ideas."));
    click(form.get(), "Command4");
    EXPECT_EQ(field(102, "CSA1ADI"), "Info and Comm. Technology [ICT]");
    EXPECT_EQ(field(102, "CSA1BDI"), "Is innovative in ideas.");
    EXPECT_EQ(field(102, "CSA2ADI"), "Literary and Creative Skill");
    // A new pick empties the stored sentence when the row is left.
    choose(form.get(), "Combo2", QStringLiteral("Scientific Skill"));
    // The first Save stored "Is innovative in ideas."; this one must overwrite it with the blank
    // left by the new pick.
    click(form.get(), "Command4");
    EXPECT_EQ(field(102, "CSA1BDI"), "");
}

TEST_F(Form37Test, SaveStoresWhatTheBoxesShowAndSaysSoOnlyAfterTheWrite) {
    go(QStringLiteral("6-A"));
    // The third list goes with box 3, and its fifth sentence is the one expected in LS3DI below,
    // which ties list, box and column together.
    choose(form.get(), "Combo1(3)", lifeSkillSentences()[2][4]);
    type("Combo1(11)", QStringLiteral("Works with care"));
    choose(form.get(), "Combo4", QStringLiteral("Inter State / National"));
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({"Current record saved successfully."}));
    EXPECT_EQ(titles(), QStringList({"Congratulation!"}));
    EXPECT_EQ(field(102, "LS3DI"), "Shows readiness to face challenges");
    EXPECT_EQ(field(102, "WE1DI"), "Works with care");
    EXPECT_EQ(field(102, "HPE1CDI"), "Inter State / National");
    // The name stands in the same row as the choices, so it shows that Save left the other columns
    // alone.
    EXPECT_EQ(field(102, "StudentName"), "Bela");
    sink.clear();

    // The trigger aborts each UPDATE of the table, so Save fails in the database itself. The
    // window must then report the failure, and the earlier "Works with care" must survive.
    ASSERT_TRUE(db.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON FinalGrade BEGIN SELECT RAISE(ABORT, 'no'); END"));
    type("Combo1(11)", QStringLiteral("Changed"));
    click(form.get(), "Command4");
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    EXPECT_FALSE(texts().contains("Current record saved successfully."));
    EXPECT_EQ(field(102, "WE1DI"), "Works with care");
}

// An editable combo box completes typed text inline by default, which would turn four typed
// letters into a whole sentence. The test types such a beginning in each box and expects just
// those letters on screen and in the table.
TEST_F(Form37Test, EveryChoiceStoresWhatWasTypedNeverALongerSentence) {
    go(QStringLiteral("6-A"));
    // The box numbers do not follow the columns: the first health row is Combo1(23), Combo1(19)
    // and Combo4, the second Combo1(24), Combo1(20) and Combo5.
    const std::pair<QString, const char*> boxes[] = {
        {"Combo1(1)", "LS1DI"},   {"Combo1(2)", "LS2DI"},   {"Combo1(3)", "LS3DI"},   {"Combo1(4)", "LS4DI"},
        {"Combo1(5)", "LS5DI"},   {"Combo1(6)", "LS6DI"},   {"Combo1(7)", "LS7DI"},   {"Combo1(8)", "LS8DI"},
        {"Combo1(9)", "LS9DI"},   {"Combo1(10)", "LS10DI"}, {"Combo1(11)", "WE1DI"},  {"Combo1(12)", "VPA1DI"},
        {"Combo1(13)", "AV1DI"},  {"Combo1(14)", "AV2DI"},  {"Combo1(15)", "AV3DI"},  {"Combo1(16)", "AV4DI"},
        {"Combo2", "CSA1ADI"},    {"Combo1(17)", "CSA1BDI"}, {"Combo3", "CSA2ADI"},   {"Combo1(18)", "CSA2BDI"},
        {"Combo1(23)", "HPE1ADI"}, {"Combo1(19)", "HPE1BDI"}, {"Combo4", "HPE1CDI"}, {"Combo1(24)", "HPE2ADI"},
        {"Combo1(20)", "HPE2BDI"}, {"Combo5", "HPE2CDI"}};
    // The first letters of the box's first entry, which the box must not complete.
    std::vector<QString> typed;
    for (const auto& [name, field] : boxes) {
        QComboBox* b = box(qPrintable(name));
        // A box without entries gets "Own". That happens for Combo1(17) and Combo1(18), because
        // typing in Combo2 and Combo3 picks no skill and so fills no list.
        typed.push_back(b->count() ? b->itemText(0).left(4) : QStringLiteral("Own"));
        typeAndTab(form.get(), qPrintable(name), typed.back());
    }
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({"Current record saved successfully."}));
    // Checked after all boxes are filled and saved, so a box changed by a later one is caught as
    // well.
    for (size_t i = 0; i < std::size(boxes); ++i) {
        EXPECT_EQ(box(qPrintable(boxes[i].first))->currentText(), typed[i]) << boxes[i].second;
        EXPECT_EQ(field(102, boxes[i].second), typed[i]) << boxes[i].second;
    }
}

// The leading zero in "07" must not matter, as the roll is 7. Moving to Asha writes Bela's pending
// sentence without Save, and a roll nobody has gives a message and goes back to the first student.
TEST_F(Form37Test, FindMovesToTheRollAndWritesTheRowItLeaves) {
    go(QStringLiteral("6-A"));
    type("Combo1(2)", QStringLiteral("Left behind"));
    typeKeys(form.get(), "Text3", QStringLiteral("07"));
    click(form.get(), "Command2");
    EXPECT_EQ(name(), "Asha");
    EXPECT_EQ(field(102, "LS2DI"), "Left behind");
    EXPECT_TRUE(sink.shown().isEmpty());
    typeKeys(form.get(), "Text3", QStringLiteral("9"));
    click(form.get(), "Command2");
    EXPECT_EQ(texts(), QStringList({"Record not found."}));
    EXPECT_EQ(titles(), QStringList({"Information"}));
    EXPECT_EQ(name(), "Bela");
}

TEST_F(Form37Test, ClearAllEmptiesEveryChoiceOnlyOnYes) {
    QStringList sets;
    // Builds one assignment per column, such as "LS1DI" = 'kept'. The UPDATE has no WHERE, so
    // Asha's row is filled too and can show later that Clear All spared it.
    for (const char* f : kFields) sets << QStringLiteral("\"%1\" = 'kept'").arg(QLatin1String(f));
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE FinalGrade SET ") + sets.join(QStringLiteral(", "))));
    go(QStringLiteral("6-A"));
    // The answer is set before the click because the question is asked while the click is being
    // handled.
    sink.answerNext(false);
    click(form.get(), "Command3");
    EXPECT_EQ(texts(), QStringList({"Clear all fields. Are you sure.....?"}));
    EXPECT_EQ(titles(), QStringList({"Attention!"}));
    EXPECT_EQ(box("Combo5")->currentText(), "kept");
    EXPECT_EQ(QApplication::focusWidget(), box("Combo1(1)"));

    sink.answerNext(true);
    click(form.get(), "Command3");
    // Clearing empties the boxes; the columns are checked after this Save has written the blanks
    // to the shown student's row.
    click(form.get(), "Command4");
    for (const char* f : kFields) EXPECT_EQ(field(102, f), "") << f;
    EXPECT_EQ(field(101, "LS1DI"), "kept");
    EXPECT_EQ(field(102, "StudentName"), "Bela");
}

}  // namespace
}  // namespace quenlo::coscholastic
