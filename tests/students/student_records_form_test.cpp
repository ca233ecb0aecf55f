/*
 * Drives Form12 by clicks and keys through adding, finding, editing and deleting students,
 * starting from an empty test database. The results are read from the recorded messages, the boxes
 * and the tables. A student is stored in several tables at once, and the row count used by the
 * tests fails if those tables disagree, so a half-done change shows up. Find has to come before
 * edit and delete, because these work on the students it found. An answer to a confirmation must
 * be queued before the click that asks for it.
 */
#include "students/screens/student_records_form.h"
#include "support/layout_check.h"
#include "support/test_database.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using quenlo::students::Form12;
using quenlo::ui::MessageSink;

namespace {

class StudentRecordsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<Form12>();
        form_->show();
    }
    template <class W>
    W* get(const char* name) {
        W* w = form_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clears the box in code and types the new text by keys. An empty text just leaves the box
    // empty, which the edit test uses for a missing roll.
    void type(const char* box, const QString& text) {
        auto* w = get<QLineEdit>(box);
        w->clear();
        QTest::keyClicks(w, text);
    }
    void choose(const char* combo, const QString& text) { get<QComboBox>(combo)->setCurrentText(text); }
    void click(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // Goes the whole way a user would: Command1 opens the boxes, which are disabled until then,
    // and Command4 saves. It does not check the outcome, so the same helper serves for refused
    // entries.
    void add(const QString& name, const QString& cls, const QString& adm, const QString& roll) {
        click("Command1");
        type("Text1", name);
        choose("Combo1", cls);
        type("Text2", adm);
        type("Text3", roll);
        click("Command4");
    }
    // Counts the matching students, or gives -1 as soon as one of the student tables has a
    // different number than StudentProfile. Comparing with a plain count therefore checks all of
    // them together. The condition is put into each statement as it stands, so it may name only
    // columns that each table has, and the default "1" matches every row.
    int rows(const QString& where = "1") {
        auto r = t_.db().select("SELECT count(*) FROM StudentProfile WHERE " + where);
        int n = r->first().first().toInt();
        for (const QString& table : quenlo::data::studentTables()) {
            auto c = t_.db().select("SELECT count(*) FROM " + table + " WHERE " + where);
            if (c->first().first().toInt() != n) return -1;
        }
        return n;
    }
    // The messages in the order shown, so that one comparison covers their wording, number and
    // order.
    QStringList texts() const {
        QStringList out;
        for (const auto& m : sink_.shown()) out << m.text;
        return out;
    }

    // Members are destroyed in reverse order, so the form goes before the message sink and the
    // database it may still use. Keep form_ last.
    quenlo::testing::TestDatabase t_;
    MessageSink sink_;
    std::unique_ptr<Form12> form_;
};

TEST_F(StudentRecordsFormTest, OpensWithTheAddBoxesDisabledAndEveryClassListed) {
    EXPECT_FALSE(get<QLineEdit>("Text1")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Command4")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Command13")->isVisible());
    auto* classes = get<QComboBox>("Combo2");
    ASSERT_EQ(classes->count(), 20);
    EXPECT_EQ(classes->itemText(0), "1-A");
    // The classes are sorted as text, not by number, which puts 10-A in third place.
    EXPECT_EQ(classes->itemText(2), "10-A");
}

TEST_F(StudentRecordsFormTest, SaveWithEveryBoxEmptyShowsEachMessageInOrder) {
    // Save is disabled until Command1 is clicked, so without this click the next one would do
    // nothing.
    click("Command1");
    click("Command4");
    // The checks do not stop at the first mistake. Each empty box adds its own message, and the
    // refusal closes the list.
    EXPECT_EQ(texts(), QStringList({"You must enter the student name.", "You must select class from the list.",
                                    "You must enter Admissin Number of the student.",
                                    "You must enter Roll Number of the student.",
                                    "SORRY ! Entry error found. Record cannot be saved."}));
    EXPECT_EQ(sink_.last().title, "Entry Error");
    EXPECT_EQ(rows(), 0);
    // Save stays enabled after a refusal, so the entry can be corrected and tried again.
    EXPECT_TRUE(get<QPushButton>("Command4")->isEnabled());
}

TEST_F(StudentRecordsFormTest, AddsAStudentToAllTwelveTables) {
    add("Asha Rao", "6-A", "101", "1");
    EXPECT_EQ(texts(), QStringList({"One record added successfully."}));
    EXPECT_EQ(sink_.last().title, "Tamrel Quenlo Software");
    EXPECT_EQ(rows("StudentName = 'Asha Rao' AND ClassSec = '6-A' AND AdmNo = 101 AND Roll = 1"), 1);
    // After a successful save the panel is back in its opening state: boxes empty and disabled,
    // Command1 ready for the next student.
    EXPECT_FALSE(get<QLineEdit>("Text1")->isEnabled());
    EXPECT_TRUE(get<QLineEdit>("Text1")->text().isEmpty());
    EXPECT_TRUE(get<QPushButton>("Command1")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Command4")->isEnabled());
}

TEST_F(StudentRecordsFormTest, RefusesTakenAndMalformedKeys) {
    add("Asha", "6-A", "101", "1");
    const struct {
        const char* cls;
        const char* adm;
        const char* roll;
        QStringList messages;
    } cases[] = {
        {"6-A", "101", "2", {"The entered Admission Number already exist."}},
        {"6-A", "0101", "2", {"The entered Admission Number already exist."}},
        {"6-A", "102", "1", {"The entered Roll Number already exist for the class: 6-A"}},
        {"6-A", "abc", "2", {"The Admission Number must be a whole number above 0."}},
        {"6-A", "0", "2", {"The Admission Number must be a whole number above 0."}},
        {"6-A", "102", "x", {"The Roll Number must be a whole number."}},
        {"6-Z", "102", "2", {"You must select class from the list."}},
    };
    // Each case breaks one rule, so one complaint and the closing refusal are expected. "0101" is
    // refused as 101, which shows that numbers and not texts are compared. 0 is a whole number but
    // not above 0, and 6-Z is not in the list of classes.
    for (const auto& c : cases) {
        sink_.clear();
        add("Binu", c.cls, c.adm, c.roll);
        QStringList expected = c.messages;
        expected << "SORRY ! Entry error found. Record cannot be saved.";
        EXPECT_EQ(texts(), expected) << c.adm << " " << c.roll;
        // Still Asha alone, in all tables: a refused entry must not leave a row in some of them.
        EXPECT_EQ(rows(), 1);
    }
    sink_.clear();
    // Roll 1 is taken in 6-A only. A roll has to be unique within its class, the admission number
    // in the whole school.
    add("Binu", "6-B", "102", "1");
    EXPECT_EQ(texts(), QStringList({"One record added successfully."}));
}

TEST_F(StudentRecordsFormTest, FindShowsTheFoundStudents) {
    add("Asha", "6-A", "101", "2");
    add("Binu", "6-A", "102", "1");
    add("Chitra", "7-A", "103", "1");
    sink_.clear();
    click("Command2");
    EXPECT_TRUE(sink_.shown().isEmpty());
    EXPECT_TRUE(get<QPushButton>("Command13")->isVisible());
    EXPECT_EQ(get<QLabel>("Label12")->text(), "3");
    // Found students are ordered by class and then by roll: Binu (6-A, 1), Asha (6-A, 2), Chitra
    // (7-A, 1). That differs from the order in which they were added.
    EXPECT_EQ(get<QLineEdit>("Text7")->text(), "Binu");
    click("Command10");
    EXPECT_EQ(get<QLineEdit>("Text7")->text(), "Asha");
    // Command11 jumps to the last student. The step forward after it has nowhere to go and must
    // stay on Chitra.
    click("Command11");
    click("Command10");
    EXPECT_EQ(get<QLineEdit>("Text7")->text(), "Chitra");
    EXPECT_EQ(get<QLineEdit>("Text9")->text(), "103");

    type("Text6", "nobody");
    click("Command2");
    EXPECT_EQ(sink_.last().text, "No record found based on given criteria.");
    EXPECT_EQ(sink_.last().title, "Find : Result");
    // An empty result also hides the panel that the search before had opened.
    EXPECT_FALSE(get<QPushButton>("Command13")->isVisible());
    click("Command3");
    EXPECT_TRUE(get<QLineEdit>("Text6")->text().isEmpty());
}

TEST_F(StudentRecordsFormTest, EditChangesNameClassAndRollEverywhere) {
    add("Asha", "6-A", "101", "2");
    click("Command2");
    EXPECT_TRUE(get<QLineEdit>("Text7")->isReadOnly());
    click("Command13");
    EXPECT_EQ(sink_.last().text, "You can edit Student Name, Class and Roll only.\rAdmission No. cannot be edited.\r"
                                 "Click on Save after editing.");
    EXPECT_FALSE(get<QLineEdit>("Text7")->isReadOnly());
    // The admission number stays locked while the other boxes open for editing.
    EXPECT_TRUE(get<QLineEdit>("Text9")->isReadOnly());
    type("Text7", "Asha R");
    choose("Combo3", "7-B");
    type("Text10", "");
    sink_.clear();
    click("Command14");
    EXPECT_EQ(texts(), QStringList({"You must enter Roll Number of the student.",
                                    "SORRY ! Entry error found. Record cannot be saved."}));
    // The name and class were already changed on the screen, but the missing roll holds back the
    // whole edit, so the tables keep the old values.
    EXPECT_EQ(rows("StudentName = 'Asha'"), 1);
    type("Text10", "9");
    click("Command14");
    EXPECT_EQ(sink_.last().text, "Current record edited and saved successfully.");
    // The count is 1 only if every student table took the new name, class and roll; otherwise
    // rows() gives -1 or 0.
    EXPECT_EQ(rows("StudentName = 'Asha R' AND ClassSec = '7-B' AND Roll = 9 AND AdmNo = 101"), 1);
}

TEST_F(StudentRecordsFormTest, DeleteCurrentAndDeleteAll) {
    // S1 to S5 get admission numbers 101 to 105 and rolls 1 to 5, so S5 with 105 is the last one
    // found.
    for (int i = 1; i <= 5; ++i) add("S" + QString::number(i), "8-A", QString::number(100 + i), QString::number(i));
    add("Other", "8-B", "200", "1");
    choose("Combo2", "8-A");
    click("Command2");
    click("Command11");
    // The first answer is no, and all six students must still be there after the click.
    sink_.answerNext(false);
    click("Command15");
    EXPECT_EQ(rows(), 6);
    sink_.answerNext(true);
    click("Command15");
    EXPECT_EQ(sink_.last().text, "Current record deleted successfully.");
    EXPECT_EQ(rows("AdmNo = 105"), 0);
    // With the last student deleted, the panel steps back to the one before.
    EXPECT_EQ(get<QLineEdit>("Text7")->text(), "S4");

    sink_.clear();
    sink_.answerNext(true);
    click("Command16");
    // Four are left of the five found, and the question counts those. The student of 8-B was not
    // part of the search and has to survive.
    EXPECT_EQ(texts(), QStringList({"Delete all the 4 records. Are you sure....?",
                                    "Total 4 records deleted successfully."}));
    EXPECT_EQ(rows("ClassSec = '8-A'"), 0);
    EXPECT_EQ(rows("ClassSec = '8-B'"), 1);
    EXPECT_EQ(get<QLabel>("Label12")->text(), "5");
    // With no student left, nothing offers to edit or delete one.
    EXPECT_FALSE(get<QPushButton>("Command13")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Command14")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Command15")->isEnabled());
}

TEST_F(StudentRecordsFormTest, DeleteAllDeletesTheStudentsItAskedAbout) {
    add("S1", "8-A", "101", "1");
    choose("Combo2", "8-A");
    click("Command2");
    // This student fits the search for 8-A but was added after it ran. Deleting by the class again
    // would take this row too, although the question speaks of 1 record.
    add("Late", "8-A", "102", "2");  // while the found panel shows
    sink_.clear();
    sink_.answerNext(true);
    click("Command16");
    EXPECT_EQ(texts(), QStringList({"Delete all the 1 records. Are you sure....?",
                                    "Total 1 records deleted successfully."}));
    EXPECT_EQ(rows("AdmNo = 101"), 0);
    EXPECT_EQ(rows("AdmNo = 102"), 1);
}

}  // namespace

namespace {

TEST_F(StudentRecordsFormTest, LayoutKeepsEveryControlInItsPanel) {
    // The found panel stays hidden until a search succeeds, so a student is added and found before
    // the layout is measured.
    add("Asha Rao", "6-A", "101", "1");
    click("Command2");
    EXPECT_EQ(form_->size(), QSize(754, 493));
    quenlo::testing::grabScreen(form_.get(), "Form12");
    quenlo::testing::expectControlsInside(form_.get());
    quenlo::testing::expectInsideFrame(form_.get(), "Shape4",
                                       {"Label1(5)", "Text7", "Combo3", "Text9", "Text10", "Label12", "Command8",
                                        "Command11", "Command13", "Command14", "Command15", "Command16"});
    quenlo::testing::expectInsideFrame(form_.get(), "Shape1", {"Text1", "Combo1", "Text2", "Text3", "Command1", "Command4"});
    quenlo::testing::expectInsideFrame(form_.get(), "Shape5", {"Command8", "Command11"});
    quenlo::testing::expectInsideFrame(form_.get(), "Shape2", {"Label11", "Label12"});
}

TEST_F(StudentRecordsFormTest, FontsAndRowsAsDesigned) {
    add("Asha Rao", "6-A", "101", "1");
    click("Command2");
    EXPECT_DOUBLE_EQ(get<QLabel>("Label1(6)")->font().pointSizeF(), 13.5);
    for (const char* name : {"Label1(1)", "Label2", "Text1", "Combo1", "Text6", "Combo2", "Label1(4)", "Text7",
                             "Combo3", "Text10", "Label11"})
        EXPECT_DOUBLE_EQ(get<QWidget>(name)->font().pointSizeF(), 9.75) << name;
    EXPECT_TRUE(get<QPushButton>("Command8")->font().bold());
    const char* rows[] = {"Text7", "Combo3", "Text9", "Text10"};
    // Starts at 1 because each box is compared with the one above it. The tops must lie 480 / 15 =
    // 32 pixels apart.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(get<QWidget>(rows[i])->y() - get<QWidget>(rows[i - 1])->y(), 480 / 15) << rows[i];
}

}  // namespace
