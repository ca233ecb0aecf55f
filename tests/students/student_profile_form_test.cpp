/*
 * Drives Form4 through its own widgets, found by object name, and compares what the boxes show,
 * what the message sink recorded and what the StudentProfile table holds. A Go loads a class and
 * shows its first student. A detail typed after that waits in its box until a move, a find,
 * another Go, Save or the close box writes it, so the tests read the table directly to tell a
 * pending edit from a stored one. The printing tests also swap in a recording document sink, which
 * has to be in place before a print button is clicked.
 */
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "documents/docx_probe.h"
#include "students/screens/student_profile_form.h"
#include "support/layout_check.h"
#include "support/test_database.h"
#include "ui/child_windows.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using quenlo::students::Form4;
using quenlo::ui::MessageSink;

namespace {

class StudentProfileFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        quenlo::data::StudentTableSet set;
        set.openSchool();
        // The arguments are name, class, admission number and roll. Asha and Binu share roll 7, so
        // a search for 7 has two candidates. Chitra has the lowest roll of 6-A and is the student
        // shown after a Go, which is why later tests look at admission number 13.
        set.add("Asha", "6-A", "11", "7");
        set.add("Binu", "6-A", "12", "7");
        set.add("Chitra", "6-A", "13", "2");
        set.add("Dev", "5-A", "14", "1");
        // These totals are the divisors of the percentages checked in the Save test: 60 meetings
        // for term 1 and 16 for term 2.
        t_.db().exec("UPDATE Settings SET Term1TotalMeeting = 60, Term2TotalMeeting = 16");
        form_ = std::make_unique<Form4>();
        form_->show();
    }
    template <class W>
    W* get(const char* name) {
        // Both the object name and the widget type have to match. A miss is reported with the name
        // that was asked for.
        W* w = form_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void go(const QString& cls) {
        get<QComboBox>("Combo1")->setCurrentText(cls);
        QTest::mouseClick(get<QPushButton>("Command9"), Qt::LeftButton);
    }
    void click(const char* b) { QTest::mouseClick(get<QPushButton>(b), Qt::LeftButton); }
    // Replaces the text by key events, as a user would. QLineEdit emits textEdited for keys but
    // not for setText, so a test about pending edits has to come through here. An empty text
    // leaves the box cleared by the Backspace.
    void type(const char* box, const QString& text) {
        auto* w = get<QLineEdit>(box);
        w->setFocus();
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, text);
    }
    // Reads the table past the form, so an edit that still waits in a box does not show here. A
    // column name cannot be bound to a placeholder and is joined into the statement, while the
    // admission number is bound. The student must exist, since the first row is taken without a
    // check.
    QVariant stored(const QString& column, int adm) {
        auto r = t_.db().select("SELECT " + column + " FROM StudentProfile WHERE AdmNo = ?", {adm});
        return r->first().first();
    }

    // Members are destroyed in reverse order, so the form goes first, while the database and the
    // message sink it may still use are alive. Keep form_ last.
    quenlo::testing::TestDatabase t_;
    MessageSink sink_;
    std::unique_ptr<Form4> form_;
};

TEST_F(StudentProfileFormTest, GoRefusesAnEmptyClassAndAClassWithoutStudents) {
    EXPECT_FALSE(get<QPushButton>("Command2")->isVisible());
    go("");
    EXPECT_EQ(sink_.last().text, "Selec the class.");
    EXPECT_EQ(sink_.last().title, "Select Class");
    go("6-A");
    EXPECT_TRUE(get<QPushButton>("Command2")->isVisible());
    // A refused empty class leaves the loaded one in place, unlike a class without students below,
    // which also hides Command2.
    go("");
    EXPECT_EQ(form_->loadedClass(), "6-A");
    go("9-B");
    EXPECT_EQ(sink_.last().text, "No student record found for the Class : 9-B");
    EXPECT_EQ(sink_.last().title, "Information");
    EXPECT_FALSE(get<QPushButton>("Command2")->isVisible());
    EXPECT_TRUE(get<QPushButton>("Command9")->isVisible());
}

TEST_F(StudentProfileFormTest, ThePrimarySectionHidesHealthAndAttendance) {
    go("5-A");
    EXPECT_FALSE(get<QLineEdit>("Text16")->isVisible());
    EXPECT_FALSE(get<QLineEdit>("Text22")->isVisible());
    EXPECT_TRUE(get<QLineEdit>("Text12")->isVisible());
    // Going on to 6-A checks that the boxes hidden for 5-A come back, not only that they can be
    // hidden.
    go("6-A");
    EXPECT_TRUE(get<QLineEdit>("Text16")->isVisible());
    EXPECT_TRUE(get<QLineEdit>("Text22")->isVisible());
    // Two Gos have run by now, and each adds its four entries to the list: 2 x 4 = 8. Another go()
    // earlier in this test would change the number.
    EXPECT_EQ(get<QComboBox>("Combo3")->count(), 8);  // the four houses, once a Go
    // Filling the list must not choose a house for a student: the column is still null.
    EXPECT_TRUE(quenlo::data::isNull(stored("House", 11)));
}

TEST_F(StudentProfileFormTest, FindByRollReadsTheTypedNumber) {
    go("6-A");
    // Leading zeros, a decimal part of zero and leading blanks all read as roll 7, so the
    // comparison is by number and not by text.
    for (const char* typed : {"7", "07", "7.0", "  7"}) {
        get<QLineEdit>("Text1")->setText(QString::fromLatin1(typed));
        click("Command1");
        EXPECT_EQ(get<QLineEdit>("Text9")->text(), "Asha") << typed;  // the lower admission number of roll 7
    }
    sink_.clear();
    get<QLineEdit>("Text1")->setText("9");
    click("Command1");
    EXPECT_EQ(sink_.last().text, "Record not found.");
    // A failed search does not stay on Asha, who was shown before it, but ends on the first
    // student of the class.
    EXPECT_EQ(get<QLineEdit>("Text9")->text(), "Chitra");
}

TEST_F(StudentProfileFormTest, ADetailTypedIsStoredByAMoveOrFind) {
    go("6-A");
    type("Text12", "Meera");
    // Typing alone stores nothing. The find below is what writes the row, and it must do so before
    // it leaves Chitra.
    EXPECT_TRUE(quenlo::data::isNull(stored("MotherName", 13)));
    get<QLineEdit>("Text1")->setText("7");
    click("Command1");
    EXPECT_EQ(stored("MotherName", 13).toString(), "Meera");
    // The empty box shows that the typed name stayed with Chitra and did not move on to Asha.
    EXPECT_EQ(get<QLineEdit>("Text12")->text(), "");
}

TEST_F(StudentProfileFormTest, GoKeepsADetailTypedAsAMoveDoes) {
    go("6-A");
    type("Text12", "Meera");
    go("5-A");
    EXPECT_EQ(stored("MotherName", 13).toString(), "Meera") << "another class";
    type("Text13", "Ravi");
    // Reloading the class already shown would replace the boxes with the stored row, so the
    // pending name has to be written first here too.
    go("5-A");
    EXPECT_EQ(stored("FatherName", 14).toString(), "Ravi") << "the same class again";
    EXPECT_TRUE(sink_.shown().isEmpty());

    type("Text12", "Lata");
    // The row disappears behind the form, so the pending "Lata" has no record to go to and the
    // next Go must fail while saving.
    t_.db().exec("DELETE FROM StudentProfile WHERE AdmNo = 14");
    go("6-A");
    // Exactly one message: the Go stops at the failed save and does not load 6-A.
    ASSERT_EQ(sink_.count(), 1);
    EXPECT_EQ(sink_.last().text, "The current record could not be saved.");
    EXPECT_EQ(sink_.last().title, "Attention");
    EXPECT_EQ(form_->loadedClass(), "5-A") << "a row that cannot be written keeps its class";
}

TEST_F(StudentProfileFormTest, SaveWritesTheMeetingsAndPercentages) {
    go("6-A");
    const struct {
        const char* term1;
        const char* term2;
        const char* percent1;
        // With 60 and 16 meetings, 45 / 60 gives 75%, 1 / 16 is 6.25 and shows as 6.2%, and 3 / 16
        // is 18.75 and shows as 18.8%. Both halves go to the even digit. "45 days" counts as its
        // leading number 45, and an empty box counts as 0.
        const char* percent2;
    } cases[] = {{"45", "1", "75%", "6.2%"}, {"60", "3", "100%", "18.8%"}, {"45 days", "", "75%", "0%"}};
    for (const auto& c : cases) {
        type("Text22", c.term1);
        type("Text25", c.term2);
        click("Command2");
        EXPECT_EQ(sink_.last().text, "Current record saved successfully.");
        EXPECT_EQ(sink_.last().title, "Record Saved");
        EXPECT_EQ(stored("Term1Percent", 13).toString(), c.percent1);
        EXPECT_EQ(stored("Term2Percent", 13).toString(), c.percent2);
        EXPECT_EQ(stored("Term1TotalMeeting", 13).toInt(), 60);
        // The attendance is stored as typed, so "45 days" keeps its words even though only the
        // number enters the percentage.
        EXPECT_EQ(stored("Term1TotalAttendance", 13).toString(), c.term1);
    }
    // No meetings: the percentage keeps its text.
    t_.db().exec("UPDATE Settings SET Term1TotalMeeting = 0");
    go("6-A");
    type("Text22", "10");
    click("Command2");
    // The 75% is left over from the last case above. With 0 meetings there is nothing to divide
    // by, so the 10 just typed does not change it, yet the total of 0 is still written.
    EXPECT_EQ(stored("Term1Percent", 13).toString(), "75%");
    EXPECT_EQ(stored("Term1TotalMeeting", 13).toInt(), 0);
}

TEST_F(StudentProfileFormTest, KeyBoxesShowNumbersOnlyAndTheLayoutHolds) {
    go("6-A");
    EXPECT_EQ(get<QLineEdit>("Text10")->text(), "13");
    // setText goes past the keyboard, so this shows that text which is not a number is dropped
    // however it reaches the box.
    get<QLineEdit>("Text8")->setText("x1");
    EXPECT_EQ(get<QLineEdit>("Text8")->text(), "");
    EXPECT_EQ(form_->size(), QSize(722, 500));
    quenlo::testing::grabScreen(form_.get(), "Form4");
    quenlo::testing::expectControlsInside(form_.get());
    quenlo::testing::expectInsideFrame(form_.get(), "Shape2", {"Label29", "Combo6", "Combo7", "Text16", "Label23", "Text21"});
    quenlo::testing::expectInsideFrame(form_.get(), "Shape1", {"Label28", "Text11", "Text14"});
    EXPECT_EQ(get<QPushButton>("Command2")->toolTip(), "Save the current record.");
    EXPECT_EQ(get<QPushButton>("Command3")->toolTip(), "Print the current record.");
    quenlo::testing::expectInsideFrame(form_.get(), "Shape3", {"Text22", "Text24", "Text25", "Text27"});
    quenlo::testing::expectInsideFrame(form_.get(), "Shape4", {"Adodc1", "Text1", "Command1"});
}

TEST_F(StudentProfileFormTest, PrintsFromTheLoadedClassAndStandsOnTheStudentAgain) {
    auto sink = std::make_shared<quenlo::documents::RecordingDocumentSink>();
    // Documents go to the recording sink for as long as scope lives. The test keeps its own shared
    // pointer to read them afterwards.
    quenlo::documents::ScopedDocumentSink scope(sink);
    go("6-A");
    // One step on from Chitra, so the student to print and to return to is not the first of the
    // class. Coming back to the first row by accident would then be noticed.
    QTest::mouseClick(form_->findChild<QWidget*>("Adodc1")->findChild<QWidget*>("Next"), Qt::LeftButton);
    ASSERT_EQ(get<QLineEdit>("Text9")->text(), "Asha");
    type("Text12", "Meera");
    click("Command3");
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(sink->documents[0].fileName, "Student Profile - Asha.docx");
    quenlo::testing::expectValid(sink->documents[0].bytes, "profile");
    const auto page = quenlo::testing::readDocx(sink->documents[0].bytes);
    ASSERT_TRUE(page);
    // The name was typed but not saved by hand, so the page has to take in the pending edit.
    EXPECT_TRUE(quenlo::testing::textOf(page->body()).contains("Meera"));

    click("Command6");
    ASSERT_EQ(sink->documents.size(), 2u);
    // Printing the class walks through its rows, and the form must find its way back to Asha
    // afterwards.
    EXPECT_EQ(get<QLineEdit>("Text9")->text(), "Asha");
    EXPECT_TRUE(form_->profiles().hasCurrentRow());
    click("Command7");
    ASSERT_EQ(sink->documents.size(), 3u);
    EXPECT_TRUE(form_->profiles().hasCurrentRow());
    EXPECT_TRUE(sink_.shown().isEmpty() || sink_.last().title != "Attention");

    sink->refuse = true;
    click("Command3");
    EXPECT_EQ(sink_.last().text, "The document could not be written.");
    EXPECT_EQ(sink_.last().title, "Attention");
}

TEST_F(StudentProfileFormTest, AClassWithoutRowsPrintsNoProfile) {
    auto sink = std::make_shared<quenlo::documents::RecordingDocumentSink>();
    quenlo::documents::ScopedDocumentSink scope(sink);
    go("6-A");
    // Go refuses a class without students, so the empty state is made by pointing the form's own
    // rows at a class that has none.
    form_->profiles().setRecordSource("SELECT * FROM StudentProfile WHERE ClassSec = ?", {"9-Z"});
    ASSERT_TRUE(form_->profiles().refresh());
    for (const char* button : {"Command3", "Command6"}) {
        click(button);
        EXPECT_EQ(sink_.last().text, "Empty Database. No record found to print.") << button;
        EXPECT_EQ(sink_.last().title, "Record Print : Error");
    }
    EXPECT_TRUE(sink->documents.empty());
}

// The close box writes what the window holds, the box still being edited
// included, as Exit does.
TEST_F(StudentProfileFormTest, TheCloseBoxWritesTheShownStudentTheBoxBeingEditedIncluded) {
    QMdiArea area;
    area.show();
    // The form is handed over from the fixture, and the QPointer turns null once it is deleted.
    // form_ is empty from here on, so get(), go() and click() cannot be used and the widgets are
    // looked up through form.
    QPointer<Form4> form = form_.release();
    quenlo::ui::addChildWindow(&area, form);
    form->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("6-A"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
    ASSERT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text9"))->text(), QStringLiteral("Chitra"));
    auto* mother = form->findChild<QLineEdit*>(QStringLiteral("Text12"));
    mother->setFocus();
    QTest::keyClicks(mother, QStringLiteral("Rani"));
    // The parent is the window that frames the form in the area, so this is the close box and not
    // a close of the form itself.
    form->parentWidget()->close();
    // Deferred deletion waits for an event loop, and none runs here. Sending those events by hand
    // makes the check for a deleted form meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(stored("MotherName", 13).toString(), QStringLiteral("Rani"));
    EXPECT_TRUE(sink_.shown().isEmpty());
}

}  // namespace
