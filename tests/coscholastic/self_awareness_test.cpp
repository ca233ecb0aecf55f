// The self-awareness window and its document, through the real window.
#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/screens/self_awareness_form.h"
#include "coscholastic/self_awareness_printout.h"
#include "documents/docx_probe.h"
#include "marks/marks_fixture.h"
#include "support/layout_check.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QToolButton>

namespace quenlo::coscholastic {
namespace {

namespace qt = quenlo::testing;

// Runs the self-awareness window from loading a class to the printed Word document. Each test
// loads 9-A with go, types into the numbered text boxes and then saves, moves, finds, clears or
// prints, checking the messages in the sink, the stored FinalGrade columns and, for a print, the
// tables of the document. Moving on and printing must both store a pending edit without a Save. A
// last test, outside the fixture, gives students straight to the document writer to check its page
// breaks and line breaks.
class Form36Test : public marks::testing::MarksTest {
protected:
    // The rolls are 1, 2 and 5. The gap gives Find a roll that nobody has, and the order makes
    // Asha the first student.
    void SetUp() override {
        addStudent(QStringLiteral("Asha"), QStringLiteral("9-A"), 101, 1);
        addStudent(QStringLiteral("Bela"), QStringLiteral("9-A"), 102, 2);
        addStudent(QStringLiteral("Chand"), QStringLiteral("9-A"), 103, 5);
        form = std::make_unique<Form36>();
        showActive(form.get());
    }
    void go(const QString& cls) {
        typeInto(form.get(), "Combo1", cls);
        click(form.get(), "Command5");
    }
    QPlainTextEdit* text(int i) { return form->findChild<QPlainTextEdit*>(QStringLiteral("Text1(%1)").arg(i)); }
    // Selecting all first makes the typing replace the old text. The box is not left here, so
    // whatever is clicked next has to pick up an edit still in progress.
    void typeText(int i, const QString& t) {
        text(i)->setFocus();
        text(i)->selectAll();
        QTest::keyClicks(text(i), t);
    }
    QString name() { return get<QLineEdit>(form.get(), "Text1(75)")->text(); }
    // Needs a text box and the Save button both visible, as the form hides its contents until a
    // class is loaded.
    bool shown() { return text(1)->isVisible() && get<QPushButton>(form.get(), "Command4")->isVisible(); }
    void next() { QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton); }
    QString goal(int admNo) { return stored("FinalGrade", admNo, QStringLiteral("Goal")).toString(); }

    // The one document printed: valid, kept under the build folder for a person to look at.
    qt::Docx printed(const QString& file) {
        EXPECT_EQ(documents->documents.size(), 1u);
        // A failed EXPECT does not stop the function, so this return keeps back() from being
        // called on an empty vector.
        if (documents->documents.empty()) return {};
        const QByteArray bytes = documents->documents.back().bytes;
        qt::expectValid(bytes, file);
        const QString folder = QStringLiteral(QUENLO_BUILD_DIR "/documents");
        // The folder may not exist in a fresh build, and opening the file would then fail.
        QDir().mkpath(folder);
        QFile out(folder + u'/' + file + QStringLiteral(".docx"));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        auto docx = qt::readDocx(bytes);
        EXPECT_TRUE(docx.has_value());
        // An unreadable document has already failed the check above; an empty one is returned so
        // that the optional is not dereferenced without a value.
        return docx ? *docx : qt::Docx{};
    }

    std::unique_ptr<Form36> form;
};

TEST_F(Form36Test, GoShowsTheClassOrSaysWhyNot) {
    EXPECT_EQ(form->windowTitle(), "Self Awareness");
    EXPECT_FALSE(shown());
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo1")->itemText(0), "10-A") << "classes above 5, sorted as text";
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo1")->count(), 10);
    go(QStringLiteral("9-A"));
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_TRUE(shown());
    EXPECT_EQ(name(), "Asha");
    EXPECT_TRUE(get<QLineEdit>(form.get(), "Text1(74)")->isReadOnly());
    qt::expectControlsInside(form.get());
    qt::grabScreen(form.get(), QStringLiteral("Form36"));

    // 8-A is offered in the list but has no students, so the contents loaded for 9-A must be
    // hidden again.
    go(QStringLiteral("8-A"));
    EXPECT_EQ(texts(), QStringList({texts::kNoStudentsForSelectedClass}));
    EXPECT_EQ(titles(), QStringList({texts::kInformation}));
    EXPECT_FALSE(shown());
    sink.clear();
    // Loads a class once more so that the empty choice is tried while contents are showing, and
    // not just on an already hidden form.
    go(QStringLiteral("9-A"));
    go(QString());
    EXPECT_EQ(texts(), QStringList({texts::kSelectClass}));
    EXPECT_EQ(titles(), QStringList({texts::kSelectClassTitle}));
    EXPECT_FALSE(shown()) << "hidden also when a class was loaded before";
    qt::grabScreen(form.get(), QStringLiteral("Form36-hidden"));
}

TEST_F(Form36Test, SaveStoresTheShownStudentsTextsAndAMoveStoresThemToo) {
    go(QStringLiteral("9-A"));
    typeText(1, QStringLiteral("To be a doctor"));
    typeText(4, QStringLiteral("Class monitor"));
    // Return must reach the box as a line break and not trigger a button; it is expected in the
    // column as "\n".
    QTest::keyClick(text(4), Qt::Key_Return);
    QTest::keyClicks(text(4), QStringLiteral("Won the quiz"));
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({texts::kSaved}));
    EXPECT_EQ(titles(), QStringList({texts::kSavedTitle}));
    EXPECT_EQ(goal(101), "To be a doctor");
    EXPECT_EQ(stored("FinalGrade", 101, QStringLiteral("Responsibility")).toString(), "Class monitor\nWon the quiz");
    EXPECT_EQ(goal(102), "") << "no other row";

    next();
    typeText(2, QStringLiteral("Patience"));
    // Leaves Bela without a Save click; the move itself has to write her Strength. Chand is the
    // student shown from here on.
    next();
    EXPECT_EQ(stored("FinalGrade", 102, QStringLiteral("Strength")).toString(), "Patience");

    ASSERT_TRUE(db.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON FinalGrade BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // The earlier message about the successful save is still collected, and would spoil the exact
    // comparison below.
    sink.clear();
    typeText(1, QStringLiteral("Pilot"));
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({texts::kRecordNotSaved}));
    EXPECT_EQ(titles(), QStringList({texts::kAttention}));
}

// "05" finds roll 5, so the number counts and not its spelling. Roll 4 falls in the gap: the
// message appears and the window returns to Asha, the first student.
TEST_F(Form36Test, FindAndClearAll) {
    go(QStringLiteral("9-A"));
    typeKeys(form.get(), "Text2", QStringLiteral("05"));
    click(form.get(), "Command2");
    EXPECT_EQ(name(), "Chand");
    typeKeys(form.get(), "Text2", QStringLiteral("4"));
    click(form.get(), "Command2");
    EXPECT_EQ(texts(), QStringList({texts::kRecordNotFound}));
    EXPECT_EQ(name(), "Asha");

    ASSERT_TRUE(db.db().exec("UPDATE FinalGrade SET Goal = 'Old goal' WHERE AdmNo = 101"));
    // The goal was written behind the window's back, so the class is loaded again to read it.
    go(QStringLiteral("9-A"));
    sink.clear();
    sink.answerNext(false);
    click(form.get(), "Command3");
    EXPECT_EQ(texts(), QStringList({texts::kClearTexts}));
    EXPECT_EQ(text(1)->toPlainText(), "Old goal");
    sink.answerNext(true);
    click(form.get(), "Command3");
    EXPECT_EQ(text(1)->toPlainText(), "");
    EXPECT_EQ(name(), "Asha");
    // Clear All has emptied the box and stayed on Asha; after this Save the column must be empty
    // as well.
    click(form.get(), "Command4");
    EXPECT_EQ(goal(101), "");
}

TEST_F(Form36Test, PrintAllWritesThreeStudentsToAPageAndEndsOnTheFirstStudent) {
    // A fourth student takes the class just past one page of three, so the document needs one
    // break, after Chand.
    addStudent(QStringLiteral("Dev"), QStringLiteral("9-A"), 104, 6);
    // The stored interest has two lines, but Football replaces it before printing. One paragraph
    // in the cell therefore proves that the edit was printed and not the old value.
    ASSERT_TRUE(db.db().exec("UPDATE FinalGrade SET Goal = 'Engineer', Interest = 'Chess\nMusic' WHERE AdmNo = 102"));
    go(QStringLiteral("9-A"));
    next();
    typeText(3, QStringLiteral("Football"));  // Bela's pending edit is printed as shown
    click(form.get(), "Command1");
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(name(), "Asha");
    ASSERT_EQ(documents->documents.size(), 1u);
    EXPECT_EQ(documents->documents.back().fileName, "Self Awareness - 9-A.docx");
    const qt::Docx d = printed(QStringLiteral("Self Awareness - 9-A"));
    const QList<QDomElement> tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    // One table for each student in roll order, so index 1 is Bela and index 0 is Asha, whose
    // empty texts give empty cells.
    ASSERT_EQ(tables.size(), 4);
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[1], 1, 1)), "Goal:");
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[1], 1, 2)), "Engineer");
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(tables[1], 3, 2)), QStringList({"Football"}));
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[1], 4, 1)), "Responsibility / Achievement:");
    EXPECT_EQ(qt::textOf(qt::cellOf(tables[0], 2, 2)), "");
    EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:br")).size(), 1) << "after the third student only";
    int titlesSeen = 0;
    // Adding the comparison counts one for each matching paragraph: the title is repeated for each
    // student and not for each page.
    for (const QString& p : qt::paragraphTexts(d.body())) titlesSeen += p == QStringLiteral("SELF AWARENESS");
    EXPECT_EQ(titlesSeen, 4);
    // Printing ended on Asha, yet Bela's edit must have been stored on the way.
    EXPECT_EQ(stored("FinalGrade", 102, QStringLiteral("Interest")).toString(), "Football");
}

TEST(SelfAwarenessPrintout, NeverEndsOnAnEmptyPageAndKeepsLineBreaksInTheirCell) {
    // With three to a page the breaks are (students - 1) / 3 in whole numbers: 0 for one, 0 for
    // exactly three and 1 for six. Dividing the plain count would put a break after the last full
    // page.
    for (int students : {1, 3, 6}) {
        documents::WordReportWriter w;
        QVector<SelfAwarenessStudent> list;
        for (int i = 1; i <= students; ++i)
            list << SelfAwarenessStudent{QStringLiteral("S%1").arg(i), QString::number(i), QStringLiteral("One\rTwo"),
                                         {}, {}, {}};
        writeSelfAwareness(w, list);
        const qt::Docx d = qt::finish(w);
        EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:br")).size(), (students - 1) / 3) << students;
        const QDomElement table = qt::children(d.body(), QStringLiteral("w:tbl")).first();
        EXPECT_EQ(qt::paragraphTexts(qt::cellOf(table, 1, 2)), QStringList({"One", "Two"}));
    }
}

}  // namespace
}  // namespace quenlo::coscholastic
