// The engine of the one-student screens, on a small sheet over a class's
// StudentProfile rows with its FinalGrade rows moved alongside.
#include "ui/one_student_screen.h"

#include "data/student_table_set.h"
#include "support/test_database.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quenlo::ui {
namespace {

// A small screen with two data controls: rows leads with the students, and grades is paired to it
// and follows its moves. The constructor only wires the controls and widgets. Data arrives when Go
// leads to loadClass().
class SheetScreen : public OneStudentScreen {
public:
    // Both controls are made first because the calls after them take them as arguments. Whatever
    // joins entryArea() is shown and hidden with it, so setEntryShown(false) comes last, when the
    // area is complete, and the screen opens with only the class choice to use.
    SheetScreen() : OneStudentScreen(nullptr, QStringLiteral("Form99"), QStringLiteral("Sheet"), 7800, 4000) {
        rows = addDataControl("Adodc1");
        grades = addDataControl("Adodc4");
        setStudentRows(rows);
        pairWithStudentRows(grades);
        addClassBar(commonClassBar(QStringLiteral("Sheet"), 7320, classes::ClassBound::Above5));
        name = entryArea().keyBox("Text1(75)", {240, 1500, 3000, 315});
        mother = makeTextBox(this, QStringLiteral("Text1(1)"), {240, 2000, 3000, 315});
        entryArea() << mother;
        entryArea() << addNavigator(QStringLiteral("Adodc1"), {240, 2500, 3000, 375});
        auto* save = makeButton(this, QStringLiteral("Command4"), QStringLiteral("Save"), {3600, 2500, 1215, 375});
        entryArea() << save;
        // Puts a fixed 7 into the current row of grades, so a test can tell from FinalGrade which
        // student's row the save reached.
        addSave(save, [this] { return grades->setValue(QStringLiteral("MiscSub1Total"), 7); });
        setEntryShown(false);
    }

    // Tells a table that cannot be read from a class without students: 7-A opens well but has 0
    // rows, which gives NoStudents. The boxes are bound, and className is set, only once there is
    // a row to show. This runs on each Go, and binding a box again replaces its earlier binding.
    ClassLoad loadClass(const QString& typed, QString& className) override {
        if (!data::openClassRows(*rows, QStringLiteral("StudentProfile"), typed,
                                 QStringLiteral("StudentName, Roll, AdmNo, ClassSec, MotherName")))
            return ClassLoad::NotRead;
        data::openClassRows(*grades, QStringLiteral("FinalGrade"), typed,
                            QStringLiteral("StudentName, Roll, AdmNo, ClassSec, MiscSub1Total"));
        if (rows->recordCount() == 0) return ClassLoad::NoStudents;
        bind(name, rows, QStringLiteral("StudentName"));
        bind(mother, rows, QStringLiteral("MotherName"));
        className = typed;
        return ClassLoad::Found;
    }

    data::DataControl* rows = nullptr;
    data::DataControl* grades = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* mother = nullptr;
};

class OneStudentScreenTest : public ::testing::Test {
protected:
    // The three students are added before the screen opens, giving positions 0 to 2 for Asha, Bela
    // and Chand. The area is shown as well, since isVisible() on a box is true only if all its
    // parents are visible.
    void SetUp() override {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        for (auto [name, adm, roll] : {std::tuple{"Asha", "101", "1"}, std::tuple{"Bela", "102", "2"},
                                       std::tuple{"Chand", "103", "3"}})
            ASSERT_EQ(set.add(QString::fromLatin1(name), QStringLiteral("6-A"), QString::fromLatin1(adm),
                              QString::fromLatin1(roll)),
                      data::AddOutcome::Added);
        area.resize(900, 700);
        area.show();
        form = openChildWindow<SheetScreen>(&area, ChildWindowStyle::inMenu(QStringLiteral("mnuentry")));
    }
    // click() runs the connected slots before it returns, so the class is loaded, or refused with
    // its message, by the next line of a test.
    void go(const QString& cls) {
        form->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(cls);
        form->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    }
    void next() { form->findChild<QToolButton*>(QStringLiteral("Next"))->click(); }
    // clear() alone is a change made by code. The key clicks are what make it the user's edit, so
    // an empty text would not count as one.
    void type(const QString& text) {
        form->mother->clear();
        QTest::keyClicks(form->mother, text);
    }
    // Table and column names cannot be bound as values, so they are put into the text, while the
    // admission number is bound. A failed query and a missing row both give an invalid QVariant.
    QVariant stored(const char* table, int admNo, const char* column) {
        const auto r = db.db().select(
            QStringLiteral("SELECT \"%1\" FROM %2 WHERE AdmNo = ?").arg(QLatin1String(column), QLatin1String(table)), {admNo});
        return r && !r->isEmpty() ? r->first().value(0) : QVariant();
    }
    // Deletions asked for with deleteLater() wait for an event loop, which these tests do not run.
    // This carries them out, so it has to come between a close and a look at form.
    static void dropClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Members are destroyed in reverse order: the area takes its open screens with it while the
    // sink and the database are still there.
    quenlo::testing::TestDatabase db;
    MessageSink sink;
    QMdiArea area;
    // Turns null once the screen is deleted, which tells a closed screen from one that is only
    // hidden.
    QPointer<SheetScreen> form;
};

TEST_F(OneStudentScreenTest, GoShowsTheClassAndThePairedRowsFollowEveryMove) {
    EXPECT_FALSE(form->isEntryShown());
    EXPECT_FALSE(form->mother->isVisible());
    go(QStringLiteral("6-A"));
    EXPECT_TRUE(form->isEntryShown());
    EXPECT_TRUE(form->mother->isVisible());
    EXPECT_EQ(form->loadedClass(), QStringLiteral("6-A"));
    EXPECT_EQ(form->findChild<NavigationBar*>(QStringLiteral("Adodc1"))->caption(), QStringLiteral("6-A"));
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(form->grades->position(), form->rows->position());
        // Equal positions alone could still pair two different students, so the admission numbers
        // are compared too. The steps visit positions 0, 1 and 2, and the last next() stays on 2.
        EXPECT_EQ(form->grades->value(QStringLiteral("AdmNo")), form->rows->value(QStringLiteral("AdmNo")));
        next();
    }

    // A class without students must also undo the load before it: the entry area is hidden again
    // and 6-A is no longer the loaded class.
    go(QStringLiteral("7-A"));
    EXPECT_FALSE(form->isEntryShown());
    EXPECT_TRUE(form->loadedClass().isEmpty());
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("No student record found for the Class : 7-A"));
    EXPECT_EQ(sink.last().title, QStringLiteral("Information"));
}

TEST_F(OneStudentScreenTest, AClassThatCannotBeReadIsSaidAndLeavesNoClassLoaded) {
    go(QStringLiteral("6-A"));
    ASSERT_TRUE(form->isEntryShown());
    // Renaming the table makes the next read fail while the database stays open. The same class is
    // asked for again, so a screen that kept its old rows would be noticed.
    ASSERT_TRUE(db.db().exec(QStringLiteral("ALTER TABLE StudentProfile RENAME TO StudentProfileGone")));
    go(QStringLiteral("6-A"));
    EXPECT_FALSE(form->isEntryShown());
    EXPECT_TRUE(form->loadedClass().isEmpty()) << "nothing prints for the class before";
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("The class could not be read."));
    EXPECT_EQ(sink.last().title, QStringLiteral("Attention"));
    ASSERT_TRUE(db.db().exec(QStringLiteral("ALTER TABLE StudentProfileGone RENAME TO StudentProfile")));
}

TEST_F(OneStudentScreenTest, SaveWritesThePairedRowsAndNeverPairsTwoStudents) {
    go(QStringLiteral("6-A"));
    type(QStringLiteral("Mala"));
    form->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully."));
    EXPECT_EQ(stored("StudentProfile", 101, "MotherName").toString(), QStringLiteral("Mala"));
    EXPECT_EQ(stored("FinalGrade", 101, "MiscSub1Total").toInt(), 7);

    // Bela has no FinalGrade row: the second FinalGrade row is Chand's.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM FinalGrade WHERE AdmNo = 102")));
    // Loads again to take in the deletion. Position 1 is now Bela (102) in rows but Chand (103) in
    // grades, so saving there would put the 7 on Chand's row.
    go(QStringLiteral("6-A"));
    next();
    // Drops the message of the first save, so that the count of 1 below belongs to the refused
    // one.
    sink.clear();
    form->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("The rows of the tables do not belong to the same students."));
    EXPECT_TRUE(data::isNull(stored("FinalGrade", 103, "MiscSub1Total"))) << "Bela's value never reaches Chand";
}

TEST_F(OneStudentScreenTest, AClosedScreenWritesItsRowAndAForcedCloseAlwaysCloses) {
    go(QStringLiteral("6-A"));
    type(QStringLiteral("Tara"));
    // The parent is the screen's window inside the area. Closing that is what a user does, and it
    // makes the screen write its edited row before it goes, without a message.
    form->parentWidget()->close();
    dropClosed();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(stored("StudentProfile", 101, "MotherName").toString(), QStringLiteral("Tara"));
    EXPECT_EQ(sink.count(), 0);

    form = openChildWindow<SheetScreen>(&area, ChildWindowStyle::inMenu(QStringLiteral("mnuentry")));
    go(QStringLiteral("6-A"));
    type(QStringLiteral("Lata"));
    // With the row gone from the table, the edit in the box has nowhere to be written, so the
    // close that follows runs into a failed save.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM StudentProfile WHERE AdmNo = 101")));
    // Answers the coming question with no, so the screen must still be there after dropClosed().
    sink.answerNext(false);
    form->parentWidget()->close();
    dropClosed();
    ASSERT_FALSE(form.isNull()) << "its user keeps it";
    EXPECT_EQ(sink.last().text, QStringLiteral("The current record could not be saved. Close the window all the same?"));

    sink.clear();
    // Every question would now be answered with no. If the forced close asked one, the screen
    // could stay open, so its going and the kind Message together show that it only tells the
    // user.
    sink.defaultAnswer = false;
    closeChildWindows(&area, QStringLiteral("mnuentry"));
    dropClosed();
    EXPECT_TRUE(form.isNull()) << "a forced close always closes";
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().kind, ShownMessage::Kind::Message);
    EXPECT_EQ(sink.last().text, QStringLiteral("The current record could not be saved."));
    EXPECT_EQ(sink.last().title, QStringLiteral("Attention"));
}

}  // namespace
}  // namespace quenlo::ui
