/*
 * Drives the marks grid Form10 from the choice of class, exam and subject to the marks stored in
 * OriginalMarks. Go turns the three choices into a grid plan, and a mark typed in a cell is
 * checked against its column's maximum, added into the row's total where there is one, and written
 * to the database. Tests compare the screen, the messages and the table separately, since a value
 * can be right in one and wrong in another. Class details and stored marks are changed before the
 * form is opened or Go is clicked, so that the loaded grid holds them.
 */
#include "marks/screens/marks_entry_form.h"

#include "marks_fixture.h"
#include "support/layout_check.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace quenlo::marks {
namespace {

// Three students share 6-A so that moves between rows, and the end of the grid, can be tried. The
// one in 6-B shows whether an action reaches beyond the loaded class.
class Form10Test : public testing::MarksTest {
protected:
    void SetUp() override {
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 101, 1);
        addStudent(QStringLiteral("Bela"), QStringLiteral("6-A"), 102, 2);
        addStudent(QStringLiteral("Chand"), QStringLiteral("6-A"), 103, 3);
        addStudent(QStringLiteral("Dev"), QStringLiteral("6-B"), 201, 1);
    }
    // Kept out of SetUp so that a test can first change the class details or the stored marks.
    void open() {
        form = std::make_unique<Form10>();
        showActive(form.get());
    }
    // The choices are typed, not picked, which lets a test enter text that is in none of the
    // lists.
    void goWith(const QString& cls, const QString& exam, const QString& subject) {
        typeInto(form.get(), "Combo1", cls);
        typeInto(form.get(), "Combo2", exam);
        typeInto(form.get(), "Combo3", subject);
        click(form.get(), "Command4");
    }
    QTableView* grid() { return get<QTableView>(form.get(), "DataGrid1"); }
    QModelIndex cell(int row, int column) { return grid()->model()->index(row, column); }
    QString shown(int row, int column) { return cell(row, column).data().toString(); }
    QString caption(int column) { return grid()->model()->headerData(column, Qt::Horizontal).toString(); }
    // Goes to a cell and types as a user does: the first key opens the editor.
    void typeInCell(int row, int column, const QString& text, Qt::Key leaveWith = Qt::Key_Tab) {
        grid()->setCurrentIndex(cell(row, column));
        // Tab and Enter leave the next cell open for typing.
        QLineEdit* editor = testing::openEditor(grid()->viewport());
        if (!editor) {
            QTest::keyClick(grid(), Qt::Key_F2);
            editor = testing::openEditor(grid()->viewport());
            // A fatal failure inside a helper ends the helper, not the test that called it, so
            // later checks still run and may fail as well.
            ASSERT_NE(editor, nullptr);
        }
        EXPECT_EQ(editor->selectedText(), editor->text()) << "typing replaces the mark shown";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // An empty text sends no keys, so the selected mark has to be deleted explicitly to empty
        // the cell.
        if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, leaveWith);
        // Runs the events still queued by the key, so that the checks after the call see the edit
        // finished.
        QCoreApplication::processEvents();
    }
    QPushButton* button(const char* name) { return get<QPushButton>(form.get(), name); }

    std::unique_ptr<Form10> form;
};

TEST_F(Form10Test, OpensWithTheSecondaryClassesAndNothingLoaded) {
    open();
    auto* classes = get<QComboBox>(form.get(), "Combo1");
    ASSERT_EQ(classes->count(), 10);
    // These positions fit an order by text, where "10-A" comes before "6-A", and not an order by
    // number.
    EXPECT_EQ(classes->itemText(0), "10-A");
    EXPECT_EQ(classes->itemText(2), "6-A");
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo2")->count(), 6);
    EXPECT_FALSE(grid()->isVisible());
    for (const char* b : {"Command1", "Command2", "Command3"}) EXPECT_FALSE(button(b)->isEnabled()) << b;
    EXPECT_EQ(form->windowTitle(), "Original Marks Entry Form");
}

TEST_F(Form10Test, ChoosingListsTheUsedSlotsAndSummativeExamsTakeAllSubjects) {
    setClassDetail("6-A", "Subject3", "--");
    setClassDetail("6-A", "Subject6", "Art");
    open();
    choose(form.get(), "Combo1", "6-A");
    // A second choice of the same class would double the entries if the list were added to instead
    // of filled afresh.
    choose(form.get(), "Combo1", "6-A");
    auto* subjects = get<QComboBox>(form.get(), "Combo3");
    QStringList entries;
    for (int i = 0; i < subjects->count(); ++i) entries << subjects->itemText(i);
    // Slot 3 is unused and left out, but the later slots keep their own numbers: the third entry
    // is Sub4, not Sub3.
    EXPECT_EQ(entries, QStringList({"Sub1 : Hindi", "Sub2 : English", "Sub4 : Soc. Sci.", "Sub5 : Maths", "Sub6 : Art"}));

    choose(form.get(), "Combo2", "SA2");
    EXPECT_EQ(subjects->currentText(), "All Subjects");
    EXPECT_FALSE(subjects->isEnabled());
    // Going back to a formative exam must also empty the subject. "All Subjects" left there would
    // name no slot, and Go would have no single subject to load.
    choose(form.get(), "Combo2", "FA3");
    EXPECT_EQ(subjects->currentText(), "");
    EXPECT_TRUE(subjects->isEnabled());
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({"Select Subject"}));
}

TEST_F(Form10Test, ChoosingAClassKeepsTheExamAndSubjectAsChosen) {
    open();
    choose(form.get(), "Combo1", "6-A");
    choose(form.get(), "Combo2", "FA1");
    choose(form.get(), "Combo3", "Sub2 : English");
    choose(form.get(), "Combo1", "6-B");
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo2")->currentText(), "FA1");
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo3")->currentText(), "Sub2 : English");
    click(form.get(), "Command4");
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(form->loadedClass(), "6-B");
    // Columns 0 to 2 identify the student, so index 3 is the first mark. Its field shows that the
    // kept exam and subject were really used for 6-B.
    EXPECT_EQ(form->loadedGrid()->columns[3].field, "FA1Sub2A1");

    // The same holds for a summative exam: choosing another class refills the subjects but must
    // not unlock the box or lose "All Subjects".
    choose(form.get(), "Combo2", "SA2");
    choose(form.get(), "Combo1", "6-A");
    EXPECT_EQ(get<QComboBox>(form.get(), "Combo3")->currentText(), "All Subjects");
    EXPECT_FALSE(get<QComboBox>(form.get(), "Combo3")->isEnabled());
}

TEST_F(Form10Test, LabelsAreSizedAsDesigned) {
    open();
    // The division gives a width of 57 pixels.
    EXPECT_EQ(get<QLabel>(form.get(), "Label15")->width(), 855 / 15);
    const QFont note = get<QLabel>(form.get(), "Label4")->font();
    EXPECT_DOUBLE_EQ(note.pointSizeF(), 8.25);
    EXPECT_TRUE(note.bold());
}

TEST_F(Form10Test, GoWithNothingChosenAsksForEachChoice) {
    open();
    click(form.get(), "Command4");
    // Go checks each of the three choices and reports them in this order; it does not stop at the
    // first one missing.
    EXPECT_EQ(texts(), QStringList({"Select Class", "Select Exam", "Select Subject"}));
    EXPECT_EQ(titles(), QStringList({"Selection Error", "Selection Error", "Selection Error"}));
    EXPECT_FALSE(grid()->isVisible());
}

TEST_F(Form10Test, FormativeGoShowsTheUsedActivitiesAndTheLockedTotal) {
    open();
    goWith("6-A", "FA1", "Sub1 : Hindi");
    EXPECT_TRUE(sink.shown().isEmpty());
    ASSERT_TRUE(grid()->isVisible());
    EXPECT_EQ(get<QLabel>(form.get(), "Label3")->text(),
              "Class: 6-A       Exam: FA1       Subject: Sub1 : Hindi");
    EXPECT_FALSE(get<QLabel>(form.get(), "Label1")->isVisible());
    // Three student columns, five activities and the total. FA1 uses one activity here, but the
    // other four remain in the model as hidden columns, so the total is at index 8 for a formative
    // exam whatever the maxima are.
    EXPECT_EQ(grid()->model()->columnCount(), 9);
    EXPECT_EQ(caption(0), "Roll");
    EXPECT_EQ(caption(1), "Adm No.");
    EXPECT_EQ(caption(2), "Student Name");
    EXPECT_EQ(caption(3), "Exam [40]");
    EXPECT_EQ(caption(8), "Total [40]");
    for (int c = 4; c <= 7; ++c) EXPECT_TRUE(grid()->isColumnHidden(c)) << c;
    EXPECT_TRUE(cell(0, 3).flags() & Qt::ItemIsEditable);
    // The total is worked out from the marks, so it is locked like the student columns.
    for (int c : {0, 1, 2, 8}) EXPECT_FALSE(cell(0, c).flags() & Qt::ItemIsEditable) << c;
    EXPECT_EQ(grid()->model()->rowCount(), 3);
    EXPECT_EQ(shown(2, 2), "Chand");
    EXPECT_EQ(grid()->columnWidth(2), 2000 / 15 + 0);
    EXPECT_TRUE(button("Command1")->isEnabled());
    EXPECT_TRUE(button("Command2")->isEnabled());
    EXPECT_FALSE(button("Command3")->isEnabled()) << "enabled only once the conversion is connected";
    EXPECT_EQ(form->loadedClass(), "6-A");

    // A second Go on the same form must replace the captions and show the columns hidden before.
    // Five activities of 20 make the total's 100.
    goWith("6-A", "FA2", "Sub2 : English");
    EXPECT_EQ(caption(3), "Proj-1 [20]");
    EXPECT_EQ(caption(7), "Assg-2 [20]");
    EXPECT_EQ(caption(8), "Total [100]");
    for (int c = 3; c <= 7; ++c) EXPECT_FALSE(grid()->isColumnHidden(c)) << c;
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form10-FA2"));
    quenlo::testing::expectControlsInside(form.get());
}

TEST_F(Form10Test, SummativeGoCaptionsEachColumnFromItsOwnSlot) {
    setClassDetail("6-A", "Subject3", "--");
    setClassDetail("6-A", "Subject6", "Art");
    open();
    goWith("6-A", "SA1", "All Subjects");
    ASSERT_TRUE(grid()->isVisible());
    EXPECT_EQ(get<QLabel>(form.get(), "Label1")->text(), "60  [For All Subjects]");
    EXPECT_TRUE(get<QLabel>(form.get(), "Label2")->isVisible());
    // Three student columns and five used slots. A summative grid has no total column.
    ASSERT_EQ(grid()->model()->columnCount(), 8);
    const QStringList expected{"Hindi", "English", "Soc. Sci.", "Maths", "Art"};
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(caption(3 + i), expected[i]);
    ASSERT_TRUE(form->loadedGrid());
    EXPECT_EQ(form->loadedGrid()->columns[5].field, "SA1Sub4");
    // Column 5 is the third subject shown but belongs to slot 4, because slot 3 is unused. Finding
    // the field by counting columns would put the 55 in SA1Sub3, which must stay 0.
    typeInCell(0, 5, QStringLiteral("55"), Qt::Key_Down);
    EXPECT_EQ(stored("OriginalMarks", 101, "SA1Sub4").toDouble(), 55);
    EXPECT_EQ(stored("OriginalMarks", 101, "SA1Sub3").toDouble(), 0);
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form10-SA1"));
}

TEST_F(Form10Test, GoRefusesAnythingButTheFixedExamsAndUsedSlots) {
    setClassDetail("6-A", "Subject6", "--");
    open();
    goWith("6-A", "FA1", "Sub1 : Hindi");
    // The whole text has to match: an entry that merely begins with an exam or slot name is
    // refused, so typed text cannot become part of a column name. Classes must match in case,
    // exams need not, and "Term 1" is taken as FA1. 3-A is refused like a class that is not
    // listed, and "Sub6 : Art" because slot 6 is unused.
    const struct {
        const char* cls;
        const char* exam;
        const char* subject;
        QStringList messages;
    } cases[] = {
        {"6-Z", "FA1", "Sub1 : Hindi", {"Select Class"}},
        {"6-a", "FA1", "Sub1 : Hindi", {"Select Class"}},
        {"3-A", "FA1", "Sub1 : Hindi", {"Select Class"}},
        {"6-A", "FA5", "Sub1 : Hindi", {"Select Exam"}},
        {"6-A", "FA1\" FROM Settings --", "Sub1", {"Select Exam"}},
        {"6-A", "FA1", "Sub6 : Art", {"Select Subject"}},
        {"6-A", "FA1", "Sub8", {"Select Subject"}},
        {"6-A", "FA1", "Sub1A1, \"Overall", {"Select Subject"}},
        {"6-A", "fa1", "Sub1 : Hindi", {}},
        {"6-A", "Term 1", "Sub1 : Hindi", {}},
    };
    for (const auto& c : cases) {
        sink.clear();
        goWith(QString::fromLatin1(c.cls), QString::fromLatin1(c.exam), QString::fromLatin1(c.subject));
        EXPECT_EQ(texts(), c.messages) << c.cls << " " << c.exam << " " << c.subject;
        // The grid loaded before stays as it was.
        EXPECT_TRUE(grid()->isVisible());
        EXPECT_EQ(form->loadedGrid()->columns[3].field, "FA1Sub1A1");
        EXPECT_EQ(get<QLabel>(form.get(), "Label3")->text(), "Class: 6-A       Exam: FA1       Subject: Sub1 : Hindi");
    }
}

TEST_F(Form10Test, AClassWithoutStudentsHidesTheGrid) {
    open();
    for (const char* exam : {"FA1", "SA2"}) {
        // Each round starts from a loaded grid, so that hiding it and disabling the buttons is a
        // real change for both the formative and the summative exam.
        goWith("6-A", "FA1", "Sub1 : Hindi");
        sink.clear();
        goWith("7-A", QString::fromLatin1(exam), "Sub1 : Hindi");
        EXPECT_EQ(texts(), QStringList({"No student record found as per above criteria."})) << exam;
        EXPECT_EQ(titles(), QStringList({"Information'"}));
        EXPECT_FALSE(grid()->isVisible());
        for (const char* b : {"Command1", "Command2", "Command3"}) EXPECT_FALSE(button(b)->isEnabled()) << b;
        EXPECT_EQ(form->loadedClass(), "");
    }
}

TEST_F(Form10Test, AMarkAboveItsMaximumOrNotAMarkIsRefusedAndTheCellKeepsItsValue) {
    open();
    goWith("6-A", "FA1", "Sub1 : Hindi");
    // The maximum itself is allowed. This 40 is also the value that each refused entry below must
    // leave in place.
    typeInCell(0, 3, QStringLiteral("40"));
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(shown(0, 3), "40");
    // A number above the maximum has its own message. Text that is not wholly a number, such as
    // "7abc", and negative numbers share the other, so 7 is not picked out of "7abc".
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {
        {"41", "Error: Mark cannot be greater than the Maximum Marks [40]."},
        {"7abc", "Error: Mark must be a number from 0 to the Maximum Marks [40]."},
        {"-3", "Error: Mark must be a number from 0 to the Maximum Marks [40]."},
    };
    for (const auto& r : refused) {
        sink.clear();
        typeInCell(0, 3, QString::fromLatin1(r.typed));
        EXPECT_EQ(texts(), QStringList({QString::fromLatin1(r.message)})) << r.typed;
        EXPECT_EQ(titles(), QStringList({"Error Marks Entry"}));
        EXPECT_EQ(shown(0, 3), "40") << r.typed;
        EXPECT_EQ(shown(0, 8), "40");
    }
    sink.clear();
    typeInCell(0, 3, QString());
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(shown(0, 3), "0") << "an emptied cell counts 0";
    EXPECT_EQ(shown(0, 8), "0");
}

TEST_F(Form10Test, ARefusedMarkStillPutsTheTotalRight) {
    // The stored total disagrees with the mark on purpose. Loading shows the 99 as it is, and an
    // edit, even a refused one, makes the total again from the 30 that stays in the cell.
    ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA1Sub1A1 = 30, FA1Sub1Total = 99 WHERE AdmNo = 101"));
    open();
    goWith("6-A", "FA1", "Sub1 : Hindi");
    ASSERT_EQ(shown(0, 8), "99");
    typeInCell(0, 3, QStringLiteral("41"));
    EXPECT_EQ(texts(), QStringList({"Error: Mark cannot be greater than the Maximum Marks [40]."}));
    EXPECT_EQ(shown(0, 3), "30");
    EXPECT_EQ(shown(0, 8), "30") << "the total is made again after the refusal";
    EXPECT_EQ(stored("OriginalMarks", 101, "FA1Sub1Total").toDouble(), 30) << "and written";
}

TEST_F(Form10Test, TabbingOverAStoredMarkRunsNoCheck) {
    // A mark stored before the maximum was lowered.
    ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA1Sub1A1 = 45, FA1Sub1Total = 45 WHERE AdmNo = 102"));
    open();
    goWith("6-A", "FA1", "Sub1 : Hindi");
    // FA1 shows one activity, so Tab from the first student lands on the same column of the next,
    // where the 45 waits in an open editor.
    typeInCell(0, 3, QStringLiteral("35"));
    ASSERT_EQ(grid()->currentIndex(), cell(1, 3));
    QLineEdit* editor = testing::openEditor(grid()->viewport());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "45");
    // Leaves the editor without changing its text. Checking the mark here would report 45 against
    // a maximum of 40 although nobody had typed it.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sink.shown().isEmpty()) << "passing over is no edit";
    EXPECT_EQ(grid()->currentIndex(), cell(2, 3));
    EXPECT_EQ(shown(1, 3), "45");
    EXPECT_EQ(stored("OriginalMarks", 102, "FA1Sub1A1").toDouble(), 45);
}

TEST_F(Form10Test, TheTotalFollowsEachMarkAndBothAreWrittenAtOnce) {
    // A maximum of 0 hides the third activity, column 5, while a mark of 9 stays stored in it.
    // Counting that mark would make the total after two entries 36.5 instead of 27.5.
    setClassDetail("6-A", "FA23MM", 0);
    ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA2Sub2A3 = 9 WHERE AdmNo = 102"));
    open();
    goWith("6-A", "FA2", "Sub2 : English");
    EXPECT_TRUE(grid()->isColumnHidden(5));
    typeInCell(1, 3, QStringLiteral("12.5"));
    EXPECT_EQ(grid()->currentIndex().column(), 4) << "Tab goes to the next mark";
    EXPECT_EQ(shown(1, 8), "12.5");
    typeInCell(1, 4, QStringLiteral("15"));
    EXPECT_EQ(grid()->currentIndex().column(), 6) << "Tab passes the hidden activity";
    EXPECT_EQ(shown(1, 8), "27.5") << "a hidden activity never counts";
    typeInCell(1, 7, QStringLiteral("20"));
    EXPECT_EQ(grid()->currentIndex(), cell(2, 3)) << "Tab from the last mark goes to the next student";
    // 12.5 + 15 + 20. Column 6 was passed over and still counts as 0.
    EXPECT_EQ(stored("OriginalMarks", 102, "FA2Sub2Total").toDouble(), 47.5);
    EXPECT_EQ(stored("OriginalMarks", 102, "FA2Sub2A1").toDouble(), 12.5);

    typeInCell(2, 3, QStringLiteral("18"));
    EXPECT_EQ(shown(2, 8), "18");
    // The cursor is still on this student, so the write must come with the mark and not wait for a
    // change of row.
    EXPECT_EQ(stored("OriginalMarks", 103, "FA2Sub2A1").toDouble(), 18) << "written before the row is left";
    EXPECT_EQ(stored("OriginalMarks", 103, "FA2Sub2Total").toDouble(), 18);
    typeInCell(2, 4, QStringLiteral("abc"));
    EXPECT_EQ(shown(2, 3), "18") << "a refused mark keeps the row's other edits";
    // Leaving the row after a refused mark must not undo or overwrite the 18 stored earlier.
    grid()->setCurrentIndex(cell(0, 3));
    EXPECT_EQ(stored("OriginalMarks", 103, "FA2Sub2A1").toDouble(), 18);
    EXPECT_EQ(stored("OriginalMarks", 103, "FA2Sub2Total").toDouble(), 18);
}

TEST_F(Form10Test, TheLastMarkOfTheClassIsWrittenThoughTheCursorCannotLeaveItsRow) {
    open();
    goWith("6-A", "SA2", "All Subjects");
    ASSERT_TRUE(form->loadedGrid());
    const int last = int(form->loadedGrid()->columns.size()) - 1;
    const QString field = form->loadedGrid()->columns.back().field;
    // On the last cell neither key can change the row, so a write tied to leaving the row would
    // never happen. The marks differ, 41 and then 42, so that the second key's write can be told
    // from the first's.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        typeInCell(2, last, key == Qt::Key_Tab ? QStringLiteral("41") : QStringLiteral("42"), key);
        EXPECT_EQ(grid()->currentIndex().row(), 2) << "nowhere to go";
        EXPECT_EQ(stored("OriginalMarks", 103, field).toDouble(), key == Qt::Key_Tab ? 41 : 42);
    }
    EXPECT_TRUE(sink.shown().isEmpty());

    // The grid still shows the student whose row is now gone, so the write fails. The list check
    // also requires that the failure is reported once, even after more events have run.
    ASSERT_TRUE(db.db().exec("DELETE FROM OriginalMarks WHERE AdmNo = 103"));
    typeInCell(2, last - 1, QStringLiteral("30"));
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), QStringList({"The marks of the current row could not be saved."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
}

TEST_F(Form10Test, EnterAndTheArrowKeysMoveDownAndWriteTheRow) {
    open();
    goWith("6-A", "SA2", "All Subjects");
    typeInCell(0, 3, QStringLiteral("51"), Qt::Key_Return);
    EXPECT_EQ(grid()->currentIndex(), cell(1, 3));
    EXPECT_EQ(stored("OriginalMarks", 101, "SA2Sub1").toDouble(), 51);
    // Refused because the summative maximum is 60. The next entry on the same row must still be
    // saved, with SA2Sub1 left at 0.
    typeInCell(1, 3, QStringLiteral("61"), Qt::Key_Return);
    EXPECT_EQ(texts(), QStringList({"Error: Mark cannot be greater than the Maximum Marks [60]."}));
    typeInCell(1, 4, QStringLiteral("33"), Qt::Key_Down);
    EXPECT_EQ(grid()->currentIndex(), cell(2, 4));
    EXPECT_EQ(stored("OriginalMarks", 102, "SA2Sub2").toDouble(), 33);
    EXPECT_EQ(stored("OriginalMarks", 102, "SA2Sub1").toDouble(), 0);
}

TEST_F(Form10Test, ClearAllAsksFirstAndZeroesOnlyTheLoadedMarks) {
    // Sets the marks of every student, including the one in 6-B, and a mark of another subject, so
    // that clearing too much would show.
    ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA1Sub1A1 = 30, FA1Sub1Total = 30, FA1Sub2A1 = 25"));
    open();
    click(form.get(), "Command2");
    EXPECT_TRUE(sink.shown().isEmpty()) << "nothing loaded, nothing asked";
    goWith("6-A", "FA1", "Sub1 : Hindi");
    // Answers the question before it is asked: the click below shows it and takes this answer at
    // once.
    sink.answerNext(false);
    click(form.get(), "Command2");
    EXPECT_EQ(texts(), QStringList({"Clear all cells. Are you sure....?"}));
    EXPECT_EQ(titles(), QStringList({"Attention!"}));
    EXPECT_EQ(stored("OriginalMarks", 102, "FA1Sub1A1").toDouble(), 30);

    sink.answerNext(true);
    // Starts from the last row, so the later check for row 0 shows that clearing moves the cursor
    // back to the top.
    grid()->setCurrentIndex(cell(2, 3));
    click(form.get(), "Command2");
    for (int adm : {101, 102, 103}) {
        EXPECT_EQ(stored("OriginalMarks", adm, "FA1Sub1A1").toDouble(), 0) << adm;
        EXPECT_EQ(stored("OriginalMarks", adm, "FA1Sub1Total").toDouble(), 0) << adm;
        EXPECT_EQ(stored("OriginalMarks", adm, "FA1Sub2A1").toDouble(), 25) << adm;
    }
    EXPECT_EQ(stored("OriginalMarks", 201, "FA1Sub1A1").toDouble(), 30) << "another class is untouched";
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_EQ(shown(2, 3), "0");
}

TEST_F(Form10Test, UpdateDatabaseHandsOverTheLoadedClassWithItsLastMarkWritten) {
    open();
    QStringList handed;
    int storedWhenHanded = -1;
    // The stored mark is read while the handler runs, since a check after the click could not tell
    // whether the mark was written before the class was handed over or after.
    form->setUpdateDatabaseHandler([&](const QString& cls) {
        handed << cls;
        storedWhenHanded = stored("OriginalMarks", 101, "FA1Sub1A1").toInt();
    });
    EXPECT_FALSE(form->updateDatabaseButton()->isEnabled());
    goWith("6-A", "FA1", "Sub1 : Hindi");
    EXPECT_TRUE(form->updateDatabaseButton()->isEnabled());
    grid()->setCurrentIndex(cell(0, 3));
    // The first key opens the editor on the grid and the second goes to that editor. No key leaves
    // the cell, so 35 is still being typed when the button is clicked.
    QTest::keyClick(grid(), '3');
    QTest::keyClicks(testing::openEditor(grid()->viewport()), "5");
    typeInto(form.get(), "Combo1", "6-B");  // typed after Go: not the loaded class
    click(form.get(), "Command3");
    EXPECT_EQ(handed, QStringList({"6-A"}));
    EXPECT_EQ(storedWhenHanded, 35);

    sink.clear();
    // The empty class makes this Go a refused one. A refused Go keeps the loaded grid on screen
    // but still turns this button off.
    goWith("", "FA1", "Sub1 : Hindi");
    EXPECT_FALSE(form->updateDatabaseButton()->isEnabled()) << "every Go disables it first";
}

TEST_F(Form10Test, ClosingWritesTheRowBeingEdited) {
    open();
    goWith("6-A", "SA1", "All Subjects");
    // The last student's row is used with the editor left open, so neither a change of row nor a
    // leaving key can write the 44; closing has to do it.
    grid()->setCurrentIndex(cell(2, 4));
    QTest::keyClick(grid(), '4');
    QTest::keyClicks(testing::openEditor(grid()->viewport()), "4");
    form->close();
    EXPECT_EQ(stored("OriginalMarks", 103, "SA1Sub2").toDouble(), 44);
}

}  // namespace
}  // namespace quenlo::marks
