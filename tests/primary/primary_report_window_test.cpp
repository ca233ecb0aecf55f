// Form21 through its window: Go, the student list, Print Selected, Print All and the slips.
#include "documents/docx_probe.h"
#include "primary/screens/primary_report_window.h"
#include "primary_fixture.h"
#include "support/pointer_sink.h"
#include "ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace qt = quenlo::testing;
using namespace quenlo;

namespace {

// Runs each test on a shown Form21 over the 3-A data. The form is declared last, so it is
// destroyed before the message sink and the fixture with its database.
class PrimaryReportWindow : public ::testing::Test {
protected:
    qt::PrimaryClassFixture f;
    ui::MessageSink messages;
    std::unique_ptr<primary::Form21> form;

    void SetUp() override {
        form = std::make_unique<primary::Form21>();
        // isVisible is false for every child of a window that is not shown, so the panel checks
        // depend on this.
        form->show();
        QCoreApplication::processEvents();
    }
    // Finds a child widget by its object name. A missing one is reported with that name; EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    template <class W>
    W* get(const char* name) {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* button) {
        QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Sets the class text from code, without key events, so completion plays no part here. The
    // test with typeAndTab covers real typing.
    void go(const QString& cls) {
        get<QComboBox>("Combo1")->setCurrentText(cls);
        click("Command6");
    }
    QComboBox* students() { return get<QComboBox>("Combo2"); }
    // One widget of each kind stands for the panels. isVisible also turns false when a parent is
    // hidden, so it does not matter which of them the form hides.
    bool panelsShown() { return get<QPushButton>("Command1")->isVisible() && students()->isVisible(); }
    // Title and text joined as "title|text", so one comparison checks both. Empty when nothing was
    // said.
    QString lastMessage() { return messages.count() ? messages.last().title + u'|' + messages.last().text : QString(); }
    // Needs at least one recorded document, since back() on an empty list is undefined. Tests
    // check the count first where a print might have failed.
    qt::Docx lastDocument() { return qt::finish(*f.sink->documents.back().model); }
    // The admission numbers of the document's profile tables, in order.
    QStringList printedAdmNos() {
        QStringList out;
        const qt::Docx d = lastDocument();
        for (const QDomElement& t : qt::children(d.body(), QStringLiteral("w:tbl"))) {
            // value(0) gives a null element when the cell holds no nested table, so other tables
            // of the document are passed over. A profile table is known by its label in row 4,
            // column 1, with the number beside it.
            const QDomElement nested = qt::children(qt::cellOf(t, 1, 1), QStringLiteral("w:tbl")).value(0);
            if (!nested.isNull() && qt::textOf(qt::cellOf(nested, 4, 1)) == QStringLiteral("Admission No:"))
                out << qt::textOf(qt::cellOf(nested, 4, 2));
        }
        return out;
    }
};

TEST_F(PrimaryReportWindow, OffersThePrimaryClassesAndGoLoadsTheStudentsOnce) {
    QComboBox* classes = get<QComboBox>("Combo1");
    QStringList offered;
    for (int i = 0; i < classes->count(); ++i) offered << classes->itemText(i);
    EXPECT_EQ(offered, (QStringList{"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "4-A", "4-B", "5-A", "5-B"}));
    EXPECT_FALSE(panelsShown());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Primary : Report Cards / Grade Slips"));

    go(QStringLiteral("3-A"));
    // The second Go must replace the list, not add to it: three students, not six.
    go(QStringLiteral("3-A"));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(panelsShown());
    ASSERT_EQ(students()->count(), 3);
    EXPECT_EQ(students()->itemText(0), QStringLiteral("Bela"));
    // The item's data is the admission number, which tells the two Ashas apart. Items follow the
    // roll: 302, 301, 303.
    EXPECT_EQ(students()->itemData(2).toLongLong(), 303);
    // Go leaves no student chosen, so printing one needs a deliberate choice.
    EXPECT_EQ(students()->currentText(), QString());
    EXPECT_EQ(form->loadedClass(), QStringLiteral("3-A"));
}

TEST_F(PrimaryReportWindow, GoRefusesAClassWithoutStudentsOutsideOneToFiveOrUnreadable) {
    data::StudentTableSet set;
    ASSERT_TRUE(set.openSchool());
    // 6-A gets a student, so its refusal below comes from the class number and not from an empty
    // class.
    ASSERT_EQ(set.add(QStringLiteral("Dev"), QStringLiteral("6-A"), QStringLiteral("601"), QStringLiteral("1")),
              data::AddOutcome::Added);
    // A class with no number in its name counts as 0, below 6 but no class 1 to 5.
    f.exec(QStringLiteral("INSERT INTO ClassDetails (ClassName) VALUES ('KG-A')"));
    ASSERT_EQ(set.add(QStringLiteral("Kim"), QStringLiteral("KG-A"), QStringLiteral("701"), QStringLiteral("1")),
              data::AddOutcome::Added);
    // The window from SetUp was made before KG-A was stored, so a new one is asked. findText
    // returns -1 for a text that is not listed.
    EXPECT_FALSE(primary::Form21().findChild<QComboBox*>(QStringLiteral("Combo1"))->findText(QStringLiteral("KG-A")) >= 0);
    const struct {
        const char* typed;
        const char* message;
        const char* unreadable = nullptr;  // a table the load reads, gone for this case
    } cases[] = {{"4-B", "Information|No student record found for the Class : 4-B"},
                 {"6-A", "Information|No student record found for the Class : 6-A"},
                 {"KG-A", "Information|No student record found for the Class : KG-A"},
                 {"", "Information|No student record found for the Class : "},
                 {"3-A", "Attention|The class could not be read.", "ClassDetails"},
                 {"3-A", "Attention|The class could not be read.", "StudentProfile"}};  // read last
    for (const auto& c : cases) {
        // Each case starts from a loaded 3-A, so the checks below prove that a refused Go clears
        // the former class and its students.
        go(QStringLiteral("3-A"));
        ASSERT_TRUE(panelsShown());
        const QString unreadable = QString::fromLatin1(c.unreadable);
        if (c.unreadable) f.exec(QStringLiteral("ALTER TABLE %1 RENAME TO Gone").arg(unreadable));
        go(QString::fromLatin1(c.typed));
        // Renamed back at once, because the next round's Go on 3-A has to read the table again.
        if (c.unreadable) f.exec(QStringLiteral("ALTER TABLE Gone RENAME TO %1").arg(unreadable));
        EXPECT_EQ(lastMessage(), QString::fromLatin1(c.message));
        EXPECT_FALSE(panelsShown()) << c.typed;
        EXPECT_EQ(students()->count(), 0);
        EXPECT_EQ(form->loadedClass(), QString());
    }
}

TEST_F(PrimaryReportWindow, PrintSelectedTakesTheChosenItemsStudentAndNeedsAChoice) {
    go(QStringLiteral("3-A"));
    // Nothing is chosen after Go, so this is the first of three refusals.
    click("Command1");
    EXPECT_EQ(lastMessage(), QStringLiteral("Select Student|Select a student from the list."));
    students()->setCurrentText(QStringLiteral("asha "));  // matches nobody
    click("Command1");
    EXPECT_EQ(messages.count(), 2);
    // An exact name is still refused when two students bear it, since the text cannot say which is
    // meant.
    students()->setCurrentText(QStringLiteral("Asha"));  // names two students
    click("Command1");
    EXPECT_EQ(messages.count(), 3);
    EXPECT_TRUE(f.sink->documents.empty());

    // Two students named Asha: each item prints its own.
    students()->setCurrentIndex(2);
    click("Command1");
    ASSERT_EQ(f.sink->documents.size(), 1u);
    // The file name holds only the student's name and would be the same for both Ashas, so the
    // admission number inside the document is checked too.
    EXPECT_EQ(f.sink->documents.back().fileName, QStringLiteral("Report Card - Asha.docx"));
    EXPECT_EQ(printedAdmNos(), QStringList{"303"});
    students()->setCurrentIndex(1);
    click("Command1");
    EXPECT_EQ(printedAdmNos(), QStringList{"301"});
    students()->setCurrentText(QStringLiteral("Bela"));  // typed, naming one student
    click("Command1");
    EXPECT_EQ(printedAdmNos(), QStringList{"302"});
    // Still the three refusals from above: none of the three prints said anything.
    EXPECT_EQ(messages.count(), 3);
}

TEST_F(PrimaryReportWindow, ATypedNameOrClassIsTakenAsTypedNeverCompletedOrPickedForTheClerk) {
    // Keys are sent to the application's focus widget, which is null unless a window of the
    // application is active.
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    // Typed as a clerk types, ended by Return or not, and left by Tab.
    const auto typeAndTab = [](QComboBox* box, const QString& text, bool enter = false) {
        // Focus by Tab selects the text already in the box, so the typed text replaces it: "3-A"
        // after "3" does not become "33-A".
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), text);
        if (enter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    // "3" begins 3-A and 3-B, and names no class.
    typeAndTab(get<QComboBox>("Combo1"), QStringLiteral("3"));
    click("Command6");
    EXPECT_EQ(lastMessage(), QStringLiteral("Information|No student record found for the Class : 3"));
    EXPECT_FALSE(panelsShown());
    typeAndTab(get<QComboBox>("Combo1"), QStringLiteral("3-A"));
    click("Command6");
    ASSERT_TRUE(panelsShown());

    const int said = messages.count();
    // Asha is the name of two students; "asha" and "Bel" name nobody.
    for (bool enter : {false, true}) {
        for (const char* typed : {"asha", "Asha", "Bel"}) {
            typeAndTab(students(), QString::fromLatin1(typed), enter);
            // Leaving the box must not change the text: "asha" does not turn into "Asha", nor
            // "Bel" into "Bela".
            EXPECT_EQ(students()->currentText(), QString::fromLatin1(typed));
            click("Command1");
            EXPECT_EQ(lastMessage(), QStringLiteral("Select Student|Select a student from the list.")) << typed;
        }
    }
    // Three names, each with and without Return, make six refusals.
    EXPECT_EQ(messages.count(), said + 6);
    EXPECT_TRUE(f.sink->documents.empty());
    typeAndTab(students(), QStringLiteral("Bela"));
    click("Command1");
    ASSERT_EQ(f.sink->documents.size(), 1u);
    EXPECT_EQ(printedAdmNos(), QStringList{"302"});
}

TEST_F(PrimaryReportWindow, PrintsTheClassOfTheLastGoNotTheTypedText) {
    go(QStringLiteral("3-A"));
    // The class box changes without a Go, so 3-A stays the loaded class.
    get<QComboBox>("Combo1")->setCurrentText(QStringLiteral("1-A"));
    click("Command2");
    ASSERT_EQ(f.sink->documents.size(), 1u);
    EXPECT_EQ(f.sink->documents.back().fileName, QStringLiteral("Report Cards - 3-A.docx"));
    EXPECT_EQ(printedAdmNos(), (QStringList{"302", "301", "303"}));
    const qt::Docx d = lastDocument();
    const auto tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    // The last table opens with the class teacher. "Mr. First" here would mean the teacher was
    // looked up by the typed 1-A.
    EXPECT_EQ(qt::textOf(qt::cellOf(tables.back(), 1, 1)), QStringLiteral("Mrs. Sen"));
}

TEST_F(PrimaryReportWindow, EachSlipButtonPrintsItsEvaluationOrSaysItHasNoRows) {
    go(QStringLiteral("3-A"));
    // The numbers skip Command6, which is the Go button.
    const std::pair<const char*, int> buttons[] = {{"Command4", 1}, {"Command5", 2}, {"Command7", 3}};
    for (const auto& [name, e] : buttons) {
        EXPECT_EQ(get<QPushButton>(name)->text(), QStringLiteral("Evaluation - %1").arg(e));
        click(name);
        // The buttons run in the order of the evaluations and each adds one document, so the count
        // equals e.
        ASSERT_EQ(int(f.sink->documents.size()), e);
        EXPECT_EQ(f.sink->documents.back().fileName, QStringLiteral("Grade Slips Evaluation-%1 - 3-A.docx").arg(e));
        EXPECT_TRUE(qt::paragraphTexts(lastDocument().body())
                        .contains(QStringLiteral("ACHIEVEMENT RECORD : EVALUATION - %1 [2026-27]").arg(e)));
    }
    // An evaluation without a row of the class is named, never taken for a class without students.
    f.exec(QStringLiteral("DELETE FROM PrimaryEva2 WHERE ClassSec = '3-A'"));
    f.exec(QStringLiteral("DELETE FROM PrimaryEva3 WHERE ClassSec = '3-A'"));
    go(QStringLiteral("3-A"));
    for (const auto& [name, e] : {buttons[1], buttons[2]}) {
        click(name);
        EXPECT_EQ(lastMessage(),
                  QStringLiteral("Attention|No record of Evaluation - %1 was found for the Class : 3-A. Nothing was printed.")
                      .arg(e));
    }
    EXPECT_EQ(f.sink->documents.size(), 3u);
    // The card needs every evaluation's row: it names the student instead of printing.
    click("Command2");
    // Evaluations 2 and 3 are both gone for the whole class. The message names the first student
    // by roll and the first evaluation missing.
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Attention|The student Bela (Adm No. 302) has no record of Evaluation - 2. Nothing was printed."));
    EXPECT_EQ(f.sink->documents.size(), 3u);
}

// Asha of 303 has lost her row of one evaluation: that evaluation's slips stop
// before anything is built and name her, as the report cards do, also when the
// lost row is of the table the class's list is read from.
class PrimarySlipsWithoutARow : public PrimaryReportWindow, public ::testing::WithParamInterface<int> {};

TEST_P(PrimarySlipsWithoutARow, StopWithAttentionNamingTheStudentAndMakeNoDocument) {
    const int e = GetParam();
    const char* const buttons[] = {"Command4", "Command5", "Command7"};
    f.exec(QStringLiteral("DELETE FROM %1 WHERE AdmNo = 303").arg(schema::primaryEvaluationTable(e)));
    go(QStringLiteral("3-A"));
    ASSERT_TRUE(panelsShown());
    const QString refused =
        QStringLiteral("Attention|The student Asha (Adm No. 303) has no record of Evaluation - %1. Nothing was printed.")
            .arg(e);
    // The array starts at 0 and evaluations at 1: evaluation 3 is buttons[2], Command7.
    click(buttons[e - 1]);
    EXPECT_EQ(lastMessage(), refused);
    click("Command2");
    EXPECT_EQ(lastMessage(), refused);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(f.sink->documents.empty());
    // The other evaluations' slips need no row of this one.
    for (int other = 1; other <= 3; ++other)
        if (other != e) click(buttons[other - 1]);
    EXPECT_EQ(messages.count(), 2);
    // With e = 2, for example, Command4 and Command7 print and Command5 does not, which makes two
    // documents and no further message.
    EXPECT_EQ(f.sink->documents.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Evaluations, PrimarySlipsWithoutARow, ::testing::Values(1, 2, 3));

// The profile is kept on the Student Profile screen: the clerk is sent there, not to a table.
TEST_F(PrimaryReportWindow, AStudentWithoutAProfileIsNamedWithTheScreenThatKeepsIt) {
    f.exec(QStringLiteral("DELETE FROM StudentProfile WHERE AdmNo = 303"));
    go(QStringLiteral("3-A"));
    const QString refused =
        QStringLiteral("Attention|The student Asha (Adm No. 303) has no record in Student Profile. Nothing was printed.");
    for (const char* button : {"Command4", "Command2"}) {
        click(button);
        EXPECT_EQ(lastMessage(), refused) << button;
    }
    // 303 is last by roll, so the complete students before her must not lead to a partial
    // document.
    EXPECT_TRUE(f.sink->documents.empty());
}

// A class of documents takes its time: the pointer is the busy one while it is
// built, and the ordinary one once the button is done, however it ended.
TEST_F(PrimaryReportWindow, TheBusyPointerShowsWhileADocumentIsBuiltAndNeverStaysBehind) {
    auto sink = std::make_shared<qt::PointerRecordingSink>();
    // Takes the place of the fixture's sink until the test ends, so the documents below reach the
    // sink that records the pointer.
    documents::ScopedDocumentSink scope(sink);
    go(QStringLiteral("3-A"));
    for (const char* button : {"Command2", "Command4", "Command5", "Command7"}) {
        click(button);
        // No value means that no override pointer is set, so the ordinary one shows again.
        EXPECT_EQ(qt::overridePointer(), std::nullopt) << button;
    }
    EXPECT_EQ(sink->pointers, (std::vector<std::optional<Qt::CursorShape>>(4, Qt::WaitCursor)));
    // A refusal before anything is built, and a document that cannot be written, whose box stands in the middle.
    f.exec(QStringLiteral("DELETE FROM PrimaryEva2 WHERE AdmNo = 303"));
    go(QStringLiteral("3-A"));
    click("Command5");
    EXPECT_EQ(qt::overridePointer(), std::nullopt);
    sink->refuse = true;
    click("Command4");
    EXPECT_EQ(lastMessage(), QStringLiteral("Attention|The document could not be written."));
    // Four from the loop, none from Command5, which stopped before the sink was reached, and one
    // from Command4, whose document the sink refused.
    EXPECT_EQ(sink->pointers.size(), 5u);
    EXPECT_EQ(qt::overridePointer(), std::nullopt);
}

TEST_F(PrimaryReportWindow, ADocumentThatCannotBeWrittenIsSaidSo) {
    go(QStringLiteral("3-A"));
    // Makes the sink turn the document down, which stands in for a file that cannot be written.
    f.sink->refuse = true;
    click("Command2");
    EXPECT_EQ(lastMessage(), QStringLiteral("Attention|The document could not be written."));
}

TEST_F(PrimaryReportWindow, LooksAsDesigned) {
    go(QStringLiteral("3-A"));
    const QString folder = qEnvironmentVariable("QUENLO_DOCX_OUT");
    // The picture is saved only when the variable names a folder; the checks below run either way.
    if (!folder.isEmpty()) form->grab().save(folder + QStringLiteral("/Form21.png"));
    EXPECT_EQ(form->size(), QSize(611, 314));
    EXPECT_EQ(get<QLabel>("Label1(19)")->text(), QStringLiteral("Primary [1-5] : Report Cards / Grade Slips"));
    EXPECT_EQ(get<QLabel>("Label1(0)")->text(), QStringLiteral("Grade Slips : All Students"));
    // These buttons exist on the form but stay hidden even after a Go. get still finds them, since
    // findChild does not look at visibility.
    for (const char* hidden : {"Command3", "Command8", "Command9", "Command10", "Command11", "Command12", "Command13"})
        EXPECT_FALSE(get<QPushButton>(hidden)->isVisible()) << hidden;
}

}  // namespace
