/*
 * Types into widgets bound to columns of one data control and compares what the widget shows, what
 * the control holds and what the table stores. A bind call shows the current row at once. Typed
 * text stays in the widget until Return hands it to the row, and a move or update() takes it on
 * into the table. Text that code puts in a widget is no edit, so the tests type with simulated
 * keys wherever a write is expected.
 */
#include "ui/data_bindings.h"

#include "ui_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace quenlo::ui {
namespace {

class BindingTest : public testing::ClassRowsTest {
protected:
    void SetUp() override {
        ClassRowsTest::SetUp();
        window.show();
    }

    // The window owns the box through its parent link, so a test needs no cleanup. The box is not
    // shown by itself in a window already visible, but key clicks are sent straight to it and need
    // no focus.
    QLineEdit* box(const char* name) {
        auto* b = new QLineEdit(&window);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    }

    // Goes through key presses because setText() would not count as an edit. Without selectAll()
    // the new text would join the old one, as in "MalaRani".
    void retype(QLineEdit* b, const QString& text) {
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }

    // Destroyed before the members of the base class, so the boxes and the bindings they own go
    // while rows still exists, unless a test resets it.
    QWidget window;
};

TEST_F(BindingTest, ShowsTheCurrentRowAndFollowsEveryMove) {
    auto* name = box("Text9");
    auto* roll = box("Text8");
    auto* mother = box("Text12");
    bind(name, rows.get(), QStringLiteral("studentname"));  // any case names the column
    bind(roll, rows.get(), QStringLiteral("Roll"));
    bind(mother, rows.get(), QStringLiteral("MotherName"));
    EXPECT_EQ(name->text(), "Asha");
    EXPECT_EQ(roll->text(), "1");
    EXPECT_EQ(mother->text(), "Mala");

    ASSERT_TRUE(rows->moveNext());
    EXPECT_EQ(name->text(), "Bela");
    EXPECT_EQ(mother->text(), "") << "Null shows empty";

    ASSERT_TRUE(rows->moveLast());
    EXPECT_EQ(name->text(), "Chand");

    // A new record source replaces the rows the boxes show.
    rows->setRecordSource(QStringLiteral("SELECT * FROM StudentProfile WHERE ClassSec = ?"), {QStringLiteral("7-A")});
    // No row is in class 7-A, so refresh() succeeds with no current row, and the box must drop
    // "Chand" instead of keeping it.
    ASSERT_TRUE(rows->refresh());
    EXPECT_EQ(name->text(), "");
}

TEST_F(BindingTest, AnEditReachesTheFileWhenTheRowIsLeftNotBefore) {
    auto* mother = box("Text12");
    bind(mother, rows.get(), QStringLiteral("MotherName"));
    retype(mother, QStringLiteral("Rani"));
    // stored() gives what the table holds, so it still says Mala while Rani exists only in the
    // box.
    EXPECT_EQ(stored(101, "MotherName"), "Mala");

    ASSERT_TRUE(rows->moveNext());
    EXPECT_EQ(stored(101, "MotherName"), "Rani");
    EXPECT_EQ(mother->text(), "") << "the row moved to shows its own value";

    // Coming back shows that the rows held in memory took the edit too, not only the table.
    ASSERT_TRUE(rows->movePrevious());
    EXPECT_EQ(mother->text(), "Rani");
}

TEST_F(BindingTest, AnEditReachesTheFileOnUpdate) {
    auto* mother = box("Text12");
    bind(mother, rows.get(), QStringLiteral("MotherName"));
    ASSERT_TRUE(rows->moveNext());
    QTest::keyClicks(mother, QStringLiteral("Gita"));
    // The check for Null, not for an empty text, proves that typing alone has not touched the
    // column.
    EXPECT_TRUE(data::isNull(stored(102, "MotherName")));
    ASSERT_TRUE(rows->update());
    EXPECT_EQ(stored(102, "MotherName"), "Gita");
    EXPECT_FALSE(rows->isDirty());
}

TEST_F(BindingTest, EndOfEditingHandsTheTextToTheRowWithoutWriting) {
    auto* mother = box("Text12");
    bind(mother, rows.get(), QStringLiteral("MotherName"));
    retype(mother, QStringLiteral("Rani"));
    QTest::keyClick(mother, Qt::Key_Return);
    // Return ends the editing of a line edit, which moves the text one stage on: the row says Rani
    // and is dirty, while the table keeps Mala until a move or update().
    EXPECT_EQ(rows->value(QStringLiteral("MotherName")), "Rani");
    EXPECT_TRUE(rows->isDirty());
    EXPECT_EQ(stored(101, "MotherName"), "Mala");
}

TEST_F(BindingTest, BoxesThatOnlyShowWriteNothing) {
    auto* dob = box("Text11");
    auto* roll = box("Text8");
    roll->setReadOnly(true);
    auto* label = new QLabel(&window);
    bind(dob, rows.get(), QStringLiteral("DOB"), QStringLiteral("dd/MM/yyyy"));
    bind(roll, rows.get(), QStringLiteral("Roll"));
    bind(label, rows.get(), QStringLiteral("StudentName"));
    EXPECT_EQ(dob->text(), "05/03/2010");
    // A screen's own guard that changes what a box shows is no edit.
    roll->setText(QString());

    QTest::keyClicks(roll, QStringLiteral("9"));  // locked: the user cannot type
    // These three calls are the moments at which a box hands over an edit. A false edit would
    // store DOB as "05/03/2010" or empty the Roll that setText() cleared on screen.
    ASSERT_TRUE(rows->moveNext());
    ASSERT_TRUE(rows->moveFirst());
    ASSERT_TRUE(rows->update());
    EXPECT_FALSE(rows->isDirty());
    EXPECT_EQ(stored(101, "DOB"), "05-03-2010") << "the shown form is not written back";
    EXPECT_EQ(stored(101, "Roll").toInt(), 1);
    EXPECT_EQ(label->text(), "Asha");
}

TEST_F(BindingTest, ARefusedValueLeavesTheColumnAndTheBoxShowsItAgain) {
    auto* adm = box("Text10");
    auto* binding = bind(adm, rows.get(), QStringLiteral("AdmNo"));
    // A spy counts only what is emitted after it is made, so it has to exist before the first
    // refused text.
    QSignalSpy refused(binding, &FieldBinding::refused);

    retype(adm, QStringLiteral("abc"));
    ASSERT_TRUE(rows->moveNext()) << "a refused box does not hold the row";
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(stored(101, "AdmNo").toInt(), 101);

    // The second way to a refusal: Return on row 2 instead of a move. The row stays, so the box
    // itself must go back from "x1" to 102 and forget its edit.
    retype(adm, QStringLiteral("x1"));
    QTest::keyClick(adm, Qt::Key_Return);
    EXPECT_EQ(adm->text(), "102");
    EXPECT_FALSE(rows->isDirty());
    EXPECT_FALSE(binding->isEdited());
}

TEST_F(BindingTest, TheDisplayFormatShowsDatesTheSchoolsWay) {
    auto* dob = box("Text11");
    bind(dob, rows.get(), QStringLiteral("DOB"), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(dob->text(), "05/03/2010");
    rows->moveLast();
    EXPECT_EQ(dob->text(), "01/12/2011");

    // The day comes first when the text is read, and single digits are enough: "7-8-2012" is
    // stored unchanged, yet shown as 07/08/2012 after coming back.
    retype(dob, QStringLiteral("7-8-2012"));
    ASSERT_TRUE(rows->moveFirst());
    EXPECT_EQ(stored(103, "DOB"), "7-8-2012") << "the typed text is stored as typed";
    rows->moveLast();
    EXPECT_EQ(dob->text(), "07/08/2012");
}

TEST_F(BindingTest, ComboTakesTypedTextAndListChoices) {
    auto* sex = new QComboBox(&window);
    sex->setObjectName(QStringLiteral("Combo4"));
    sex->setEditable(true);
    sex->addItems({QStringLiteral("Boy"), QStringLiteral("Girl")});
    bind(sex, rows.get(), QStringLiteral("Sex"));
    // Filling an empty combo selects its first entry, Boy. The Null in the column has to clear
    // that.
    EXPECT_EQ(sex->currentText(), "");

    QTest::keyClicks(sex->lineEdit(), QStringLiteral("Girl"));
    ASSERT_TRUE(rows->moveNext());
    EXPECT_EQ(stored(101, "Sex"), "Girl");
    EXPECT_EQ(sex->count(), 2) << "typed text is not added to the list";

    QTest::keyClick(sex, Qt::Key_Down);  // the user steps through the list
    // Read back instead of written out, because the entry that Down reaches depends on the index
    // the combo held before. It must not be empty, or the comparison after update() would prove
    // nothing.
    const QString chosen = sex->currentText();
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_TRUE(rows->update());
    EXPECT_EQ(stored(102, "Sex"), chosen);

    // Filling the list in code is no choice.
    rows->moveLast();
    // This emits currentIndexChanged but not activated, which Qt keeps for choices by the user, so
    // leaving Chand's row must keep its Null.
    sex->setCurrentIndex(0);
    rows->moveFirst();
    EXPECT_TRUE(data::isNull(stored(103, "Sex")));
}

TEST_F(BindingTest, SeveralLineBoxWritesWhatIsTypedButNotWhatCodeFills) {
    auto* address = new QPlainTextEdit(&window);
    bind(address, rows.get(), QStringLiteral("Address"));
    EXPECT_EQ(address->toPlainText(), "Line 1");
    address->moveCursor(QTextCursor::End);
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, QStringLiteral("Town"));
    ASSERT_TRUE(rows->moveNext());
    EXPECT_EQ(stored(101, "Address"), "Line 1\nTown");

    // setPlainText() emits textChanged just as typing does, so that signal alone cannot tell an
    // edit from a fill.
    address->setPlainText(QStringLiteral("filled in code"));
    ASSERT_TRUE(rows->moveNext());
    EXPECT_TRUE(data::isNull(stored(102, "Address")));
}

TEST_F(BindingTest, BindingAgainReplacesTheBinding) {
    auto* b = box("Text9");
    bind(b, rows.get(), QStringLiteral("StudentName"));
    bind(b, rows.get(), QStringLiteral("MotherName"));
    // A binding is a child of its widget, so this counts the bindings on it. If the first one had
    // stayed, Rani could end up in StudentName as well.
    EXPECT_EQ(b->findChildren<FieldBinding*>().size(), 1);
    EXPECT_EQ(b->text(), "Mala");
    retype(b, QStringLiteral("Rani"));
    ASSERT_TRUE(rows->moveNext());
    EXPECT_EQ(stored(101, "MotherName"), "Rani");
    EXPECT_EQ(stored(101, "StudentName"), "Asha");
}

TEST_F(BindingTest, EitherSideMayGoFirst) {
    auto* b = box("Text12");
    bind(b, rows.get(), QStringLiteral("MotherName"));
    QTest::keyClicks(b, QStringLiteral("x"));
    // The data control goes first here. The binding must notice, since Return and refresh() below
    // would otherwise reach a deleted object. With no row to show, refresh() empties the box.
    rows.reset();
    EXPECT_EQ(bindingOf(b)->dataControl(), nullptr);
    QTest::keyClick(b, Qt::Key_Return);  // hands over to nothing
    bindingOf(b)->refresh();
    EXPECT_EQ(b->text(), "");

    data::DataControl other;
    other.setRecordSource(QStringLiteral("StudentProfile"));
    ASSERT_TRUE(other.refresh());
    auto* gone = box("Text13");
    bind(gone, &other, QStringLiteral("MotherName"));
    // The opposite order: the box takes its binding with it, and the move that follows must not
    // call into either.
    delete gone;
    EXPECT_TRUE(other.moveNext());
}

}  // namespace
}  // namespace quenlo::ui
