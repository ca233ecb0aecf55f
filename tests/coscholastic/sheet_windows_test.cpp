// The eight sheets through their real windows: one table of what each area
// is, and the same user's moves on every one of them.
#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/screens/coscholastic_sheets.h"
#include "coscholastic/sheet_texts.h"
#include "marks/marks_fixture.h"
#include "support/layout_check.h"

#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <functional>
#include <memory>

namespace quenlo::coscholastic {
namespace {

// What differs between the eight windows, so that one set of tests can run on all of them. The
// form name also serves as object name, test name and screenshot name.
struct AreaCase {
    AreaId id;
    const char* form;
    const char* caption;
    const char* classWithStudents;  // offered by the window
    const char* emptyClass;         // offered, without students
    // A factory and not a window, because the table is filled before any test runs and a widget
    // needs the QApplication to exist first.
    std::function<CoScholasticSheet*()> make;
};

// Names the window in failure reports, where GoogleTest would otherwise print the struct as raw
// bytes.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.form; }

// Gives every form type the same factory signature, so windows of different classes fit in one
// table. The caller takes ownership of the new window.
template <class F>
std::function<CoScholasticSheet*()> maker() {
    return [] { return new F; };
}

const AreaCase kCases[] = {
    {AreaId::LifeSkills68, "Form29", "Life Skills", "7-A", "8-A", maker<Form29>()},
    {AreaId::LifeSkills910, "Form6", "Life Skills [Class: 9-10]", "9-A", "10-A", maker<Form6>()},
    {AreaId::WorkEducation, "Form30", "2B - Work Education", "7-A", "8-A", maker<Form30>()},
    {AreaId::Arts, "Form31", "2C - Visual and Performing Arts", "9-A", "8-A", maker<Form31>()},
    {AreaId::Attitude, "Form32", "2D - [1] Attitude", "7-A", "8-A", maker<Form32>()},
    {AreaId::ValueSystem, "Form33", "2D - [2] Value System", "9-A", "8-A", maker<Form33>()},
    {AreaId::CoCurricular, "Form34", "3A - Co-Curricular Activities", "7-A", "8-A", maker<Form34>()},
    {AreaId::Health, "Form35", "3B - Health and Physical Education", "9-A", "8-A", maker<Form35>()},
};

// Opens one area's window on a class of three: Asha with roll 3, Bela with 7 and Chand, who ends
// up with 7 as well. The tests act through the window's own controls and then compare three
// places: the boxes on screen, the stored rows, and the messages caught in sink. Moving off a
// student stores that student's cells, so many checks of stored marks come after next().
class SheetWindowTest : public marks::testing::MarksTest, public ::testing::WithParamInterface<AreaCase> {
protected:
    void SetUp() override {
        const char* cls = GetParam().classWithStudents;
        addStudent(QStringLiteral("Asha"), QString::fromLatin1(cls), 101, 3);
        addStudent(QStringLiteral("Bela"), QString::fromLatin1(cls), 102, 7);
        addStudent(QStringLiteral("Chand"), QString::fromLatin1(cls), 103, 8);
        // Two students with one roll make the tests fail if the window looks a student up by roll
        // where it should use the admission number.
        for (const QString& t : data::studentTables())  // editing never tests the roll: Chand shares Bela's
            ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET Roll = 7 WHERE AdmNo = 103").arg(t)));
        form.reset(GetParam().make());
        showActive(form.get());
    }
    const SheetArea& area() const { return sheetArea(GetParam().id); }
    // Loads a class as a user would: fill in the class box, then press the button. An empty string
    // stands for pressing it with nothing chosen.
    void go(const QString& cls) {
        typeInto(form.get(), "Combo1", cls);
        click(form.get(), "Command6");
    }
    void goToClass() { go(QString::fromLatin1(GetParam().classWithStudents)); }
    // Numbers match the area's cells, counted from 1. Boxes 74 and 75 hold the roll and the name;
    // the largest area ends at cell 70, so they never clash. An unknown number gives a null
    // pointer.
    QLineEdit* cell(int index) {
        return form->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(index));
    }
    // Hides the base class function of the same name, hence the MarksTest:: in the call. The
    // temporary byte array lives until the full expression ends, so the pointer into it stays
    // valid during the call.
    QString stored(int admNo, int cellIndex) {
        return MarksTest::stored(area().table.toLatin1().constData(), admNo, area().cellColumn(cellIndex)).toString();
    }
    QString finalGrade(int admNo, const QString& column) { return MarksTest::stored("FinalGrade", admNo, column).toString(); }
    // Writes behind the window's back. Call it before goToClass(), since the window shows what it
    // read when the class was loaded.
    void setStored(int admNo, int cellIndex, const char* text) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(area().table, area().cellColumn(cellIndex)),
                                 {QString::fromLatin1(text), admNo}));
    }
    // Also stores the cells of the student being left, which tests rely on to check what was
    // written without pressing Save.
    void next() { QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton); }
    void typeCell(int index, const QString& text) {
        typeKeys(form.get(), QStringLiteral("Text1(%1)").arg(index).toLatin1().constData(), text);
    }
    // Every mark of block b the same.
    void fillBlock(int b, const char* mark) {
        for (int r = 1; r <= area().marksPerBlock; ++r) typeCell(area().markCell(b, r), QString::fromLatin1(mark));
    }
    // Needs both the first cell and the Save button visible, so EXPECT_FALSE passes as soon as one
    // of them is hidden.
    bool sheetShown() { return cell(1)->isVisible() && get<QPushButton>(form.get(), "Command4")->isVisible(); }

    // Declared in the derived class, so the window is destroyed before the base fixture and the
    // database that belongs to it.
    std::unique_ptr<CoScholasticSheet> form;
};

TEST_P(SheetWindowTest, GoLoadsTheClassOrSaysWhyNot) {
    const AreaCase& c = GetParam();
    EXPECT_EQ(form->objectName(), QString::fromLatin1(c.form));
    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(get<QLabel>(form.get(), "Label1(9)")->text(), area().title);

    // With no class chosen an area answers in one of two ways, picked by refusesEmptyClass: it
    // asks for a class, or it searches and reports that there are no students.
    go(QString());
    if (area().refusesEmptyClass) {
        EXPECT_EQ(texts(), QStringList({texts::kSelectClass}));
        EXPECT_EQ(titles(), QStringList({texts::kSelectClassTitle}));
    } else {
        EXPECT_EQ(texts(), QStringList({texts::kNoStudentsForClass}));
        EXPECT_EQ(titles(), QStringList({texts::kInformation}));
    }
    sink.clear();
    go(QString::fromLatin1(c.emptyClass));
    // Areas that do not refuse an empty class add the class name to the message. With no class
    // chosen, above, that name was empty, so the bare text was expected there.
    EXPECT_EQ(texts(), QStringList({area().refusesEmptyClass
                                        ? texts::kNoStudentsAsPerCriteria
                                        : texts::kNoStudentsForClass + QString::fromLatin1(c.emptyClass)}));
    EXPECT_EQ(titles(), QStringList({texts::kInformation}));
    EXPECT_FALSE(sheetShown());

    sink.clear();
    goToClass();
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_TRUE(sheetShown());
    EXPECT_EQ(cell(75)->text(), "Asha") << "the lowest roll comes first";
    EXPECT_EQ(form->loadedClass(), QString::fromLatin1(c.classWithStudents));
    // Typing can start at once after loading, while averages and key boxes are closed to it.
    EXPECT_TRUE(cell(1)->hasFocus());
    EXPECT_TRUE(cell(area().averageCell(1))->isReadOnly());
    EXPECT_TRUE(cell(74)->isReadOnly());

    // Hide and Show are the window's own steps.
    QMetaObject::invokeMethod(get<QPushButton>(form.get(), "Command7"), "click");
    EXPECT_FALSE(sheetShown());
    QMetaObject::invokeMethod(get<QPushButton>(form.get(), "Command8"), "click");
    EXPECT_TRUE(sheetShown());
    quenlo::testing::expectControlsInside(form.get());
    quenlo::testing::grabScreen(form.get(), QString::fromLatin1(c.form));

    sink.clear();
    // Going to a class that cannot be loaded must also forget the earlier one; otherwise marks
    // could still be tied to a class no longer shown.
    go(QStringLiteral("5-A"));  // a class outside the area's range
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(form->loadedClass(), QString());
    quenlo::testing::grabScreen(form.get(), QString::fromLatin1(c.form) + QStringLiteral("-hidden"));
}

TEST_P(SheetWindowTest, OnlyTypedMarksAreCheckedAndARefusedMarkKeepsTheOldValue) {
    // Stored before the class is loaded, so Bela's row arrives with a value that typing would
    // refuse.
    setStored(102, 1, "9");
    goToClass();
    typeCell(1, QStringLiteral("4"));
    // The key is added to the 4 already there, so the text tested is "45". The refusal has to
    // restore the 4, not leave the box empty.
    QTest::keyClicks(cell(1), QStringLiteral("5"));  // "45"
    EXPECT_EQ(texts(), QStringList({texts::kMarkAboveFive}));
    EXPECT_EQ(titles(), QStringList({texts::kAttention}));
    EXPECT_EQ(cell(1)->text(), "4");
    sink.clear();
    // Each bad key brings its own message, and neither may change the mark.
    for (const char* bad : {"-", "x"}) QTest::keyClicks(cell(1), QString::fromLatin1(bad));
    EXPECT_EQ(texts(), QStringList({texts::kMarkNotANumber, texts::kMarkNotANumber}));
    EXPECT_EQ(titles(), QStringList({texts::kAttention, texts::kAttention}));
    EXPECT_EQ(cell(1)->text(), "4");
    sink.clear();
    typeCell(2, QStringLiteral("4.5"));
    typeCell(3, QStringLiteral("5"));
    EXPECT_TRUE(sink.shown().isEmpty());

    // A value that was loaded, not typed, brings no message; a tooltip marks it instead. Leaving
    // Asha's row here also writes her marks.
    next();  // Bela's stored 9 is shown and flagged, never emptied or written back
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(cell(1)->text(), "9");
    EXPECT_EQ(cell(1)->toolTip(), texts::kMarkAboveFive);
    EXPECT_EQ(stored(101, 2), "4.5") << "stored on leaving the row";
    // Leaving Bela's row is the moment a write-back could lose the 9, so her stored cell is read
    // after this step.
    next();
    EXPECT_EQ(stored(102, 1), "9");
}

TEST_P(SheetWindowTest, SaveWritesEveryStudentsSummaryAndComesBackToTheSameStudent) {
    const SheetArea& a = area();
    // Planted without any marks, so a recomputed summary for Asha would be 0 and not 2.5.
    setStored(101, a.averageCell(1), "2.5");  // Asha's last Save
    setStored(101, a.gradeCell(1), "C");
    goToClass();
    // Bela and Chand share roll 7, so it takes two steps to reach Chand. If Save came back by roll
    // it could land on Bela.
    next();
    next();  // Chand, who shares Bela's roll
    ASSERT_EQ(cell(75)->text(), "Chand");
    fillBlock(1, "4");
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({texts::kSaved}));
    EXPECT_EQ(titles(), QStringList({texts::kSavedTitle}));
    EXPECT_EQ(cell(75)->text(), "Chand") << "back to the student by admission number";
    EXPECT_EQ(cell(a.averageCell(1))->text(), "4");
    EXPECT_EQ(cell(a.gradeCell(1))->text(), "B");
    EXPECT_EQ(stored(103, a.averageCell(1)), "4");
    const QString p1 = a.pointsColumn(1);
    // What the other students get depends on the area's rule: their own stored average, a mean
    // that is 0 when nothing was saved, or no write at all.
    switch (a.rule) {
        case SummaryRule::EachBlock:
        case SummaryRule::OneBlockTwice:
            EXPECT_EQ(finalGrade(103, p1), "4");
            EXPECT_EQ(finalGrade(101, p1), "2.5") << "from Asha's own stored average";
            EXPECT_EQ(finalGrade(102, p1), "") << "never saved";
            break;
        case SummaryRule::MeanOfBlocks:
            // Block 1 averages 4 and the rest are empty: two blocks give 4 / 2 = 2, ten blocks
            // give 4 / 10 = 0.4.
            EXPECT_EQ(finalGrade(103, p1), QString::fromLatin1(a.blocks == 2 ? "2" : "0.4"));
            EXPECT_EQ(finalGrade(102, p1), "0");
            EXPECT_EQ(finalGrade(102, a.gradeColumn(1)), "--");
            break;
        case SummaryRule::FirstTwoFilled:
            EXPECT_EQ(finalGrade(103, p1), "4");
            EXPECT_EQ(finalGrade(101, p1), "") << "only the current student";
            break;
    }
    if (a.rule == SummaryRule::OneBlockTwice) {
        EXPECT_EQ(finalGrade(103, a.pointsColumn(2)), "4");
    }

    // A write that fails is said, and never followed by the success message.
    ASSERT_TRUE(db.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON FinalGrade BEGIN SELECT RAISE(ABORT, 'no'); END"));
    sink.clear();
    fillBlock(1, "5");
    click(form.get(), "Command4");
    EXPECT_EQ(texts(), QStringList({texts::kSheetNotSaved}));
    EXPECT_EQ(titles(), QStringList({texts::kAttention}));
    EXPECT_EQ(stored(103, a.markCell(1, 1)), "4") << "nothing half-written";
    EXPECT_EQ(cell(a.markCell(1, 1))->text(), "5") << "the typed marks stay on screen";
}

// A stored mark outside 0 to 5 (imported, or from an older file) is shown,
// and Save counts nothing while the sheet shows it.
TEST_P(SheetWindowTest, SaveRefusesAStoredMarkOutsideZeroToFiveAndNamesItsIndicator) {
    const SheetArea& a = area();
    const SheetTexts& t = sheetTexts(a.id);
    const struct {
        const char* mark;
        int block, row;
        // One mark too high in the very first place and one negative in the very last, so both
        // ends of the area's cell numbering are used to find the indicator. In an area with one
        // block both cases fall into that block.
        QString message;
    } cases[] = {{"9", 1, 1, texts::kMarkAboveFive}, {"-1", a.blocks, a.marksPerBlock, texts::kMarkNotANumber}};
    for (const auto& c : cases) {
        const int refused = a.markCell(c.block, c.row);
        setStored(101, refused, c.mark);
        // Serves as a marker: a save that went through would replace the 1 with a newly computed
        // average.
        setStored(101, a.averageCell(c.block), "1");
        goToClass();
        ASSERT_EQ(cell(75)->text(), "Asha");
        ASSERT_EQ(cell(refused)->text(), QString::fromLatin1(c.mark));
        // Another mark of the same block. It is valid and unsaved, so it shows that the refusal
        // neither stores it nor clears it from the screen.
        const int other = a.markCell(c.block, c.row == 1 ? 2 : 1);
        typeCell(other, QStringLiteral("4"));
        // Read before Save and compared afterwards, because the first case ends with a successful
        // save and may leave a value here for the second.
        const QString points = finalGrade(101, a.pointsColumn(1));
        sink.clear();
        click(form.get(), "Command4");
        ASSERT_EQ(texts().size(), 1) << c.mark;
        EXPECT_EQ(titles(), QStringList({texts::kAttention}));
        const QString text = texts().first();
        EXPECT_TRUE(text.startsWith(c.message)) << text.toStdString();
        // One area is checked for the whole wording; the others are checked by parts, since their
        // names and indicators differ.
        if (a.id == AreaId::Attitude && c.block == 1) {
            EXPECT_EQ(text, texts::kMarkAboveFive + QStringLiteral("\nIndicator: Attitude towards teachers - Shows decency "
                                                                  "and courtesy to teachers inside and outside the class"
                                                                  "\nThe sheet was not saved."));
        }
        if (c.block == 1) {
            // The message was caught by sink, so a box is built again from its text to be
            // pictured.
            const auto box = ui::makeMessageBox(form.get(), text, texts::kAttention, false);
            box->show();
            quenlo::testing::grabScreen(box.get(), QString::fromLatin1(GetParam().form) + QStringLiteral("-mark-refused"));
        }
        // Life Skills for classes 6 to 8 takes its indicators from the database, one text per cell
        // number; the other areas look them up by block and row.
        const QString indicator = a.id == AreaId::LifeSkills68
                                      ? loadLifeSkillsTexts(db.db(), a.cellCount()).value(refused - 1)
                                      : t.indicators.value(c.block - 1).value(c.row - 1);
        // value() returns an empty string past the end, and any text contains an empty string, so
        // without this check the next one could pass for nothing.
        EXPECT_FALSE(indicator.isEmpty());
        EXPECT_TRUE(text.contains(indicator)) << text.toStdString();
        // The block name is required only where there are several blocks to tell apart.
        if (a.blocks > 1) {
            EXPECT_TRUE(text.contains(t.blockNames.value(c.block - 1))) << text.toStdString();
        }
        EXPECT_EQ(stored(101, refused), QString::fromLatin1(c.mark)) << "nothing written";
        EXPECT_EQ(stored(101, other), "");
        EXPECT_EQ(stored(101, a.averageCell(c.block)), "1");
        EXPECT_EQ(finalGrade(101, a.pointsColumn(1)), points);
        EXPECT_EQ(cell(other)->text(), "4") << "what was typed stays on screen";

        // Correcting the one refused mark is enough for the same Save to go through.
        typeCell(refused, QStringLiteral("3"));
        sink.clear();
        click(form.get(), "Command4");
        EXPECT_EQ(texts(), QStringList({texts::kSaved}));
        EXPECT_EQ(stored(101, refused), "3");
        // Empties the cell for the next case, whose Save would otherwise start from this case's
        // mark.
        setStored(101, refused, "");
    }
}

TEST_P(SheetWindowTest, FindAndClearAllMoveAndEmptyAsAUserExpects) {
    // Gives Asha a mark and an average to lose, so that clearing can be seen on screen and in the
    // table.
    setStored(101, 2, "4");
    setStored(101, area().averageCell(1), "0.4");
    goToClass();
    // "07" finds roll 7, so the entry is compared as a number. Two students have that roll, and
    // the first of them, Bela, is shown.
    typeKeys(form.get(), "Text2", QStringLiteral("07"));
    click(form.get(), "Command2");
    EXPECT_EQ(cell(75)->text(), "Bela");
    // No student has roll 9. The window says so and goes back to the first student instead of
    // staying on Bela; the single message also shows that the earlier search was silent.
    typeKeys(form.get(), "Text2", QStringLiteral("9"));
    click(form.get(), "Command2");
    EXPECT_EQ(texts(), QStringList({texts::kRecordNotFound}));
    EXPECT_EQ(titles(), QStringList({texts::kInformation}));
    EXPECT_EQ(cell(75)->text(), "Asha");

    typeCell(1, QStringLiteral("3"));
    sink.clear();
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is being handled. First No, which must leave the 3, then Yes.
    sink.answerNext(false);
    click(form.get(), "Command3");
    EXPECT_EQ(texts(), QStringList({texts::kClearCells}));
    EXPECT_EQ(cell(1)->text(), "3");
    sink.answerNext(true);
    click(form.get(), "Command3");
    EXPECT_EQ(cell(1)->text(), "");
    EXPECT_EQ(cell(74)->text(), "3") << "the key boxes stay";
    EXPECT_EQ(cell(area().averageCell(1))->text(), "");
    // Clearing empties the boxes on screen; this step off the row is what carries the blanks into
    // the table.
    next();
    EXPECT_EQ(stored(101, 2), "") << "the emptied cells are stored on leaving the row";
    EXPECT_EQ(stored(101, area().averageCell(1)), "");
}

// Adds the form name to each test name, so a failing window can be seen and run on its own.
// GoogleTest needs these names to be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Areas, SheetWindowTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AreaCase>& i) { return std::string(i.param.form); });

class FocusTextsTest : public marks::testing::MarksTest {};

// The texts beside the cells follow the keyboard focus. Form29 and Form31 are both tried, because
// their block names and texts sit in different labels.
TEST_F(FocusTextsTest, TheFocusedBlockShowsItsNameAndTexts) {
    addStudent(QStringLiteral("Asha"), QStringLiteral("7-A"), 101, 1);
    addStudent(QStringLiteral("Bela"), QStringLiteral("9-A"), 102, 1);
    Form29 ls;
    showActive(&ls);
    typeInto(&ls, "Combo1", QStringLiteral("7-A"));
    click(&ls, "Command6");
    // Cell 38 is the third mark of block 6, which covers cells 36 to 42. So the block name starts
    // with 6, and the third label is the green one.
    ls.findChild<QLineEdit*>(QStringLiteral("Text1(38)"))->setFocus();
    // Lets pending events be handled before the labels are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(get<QLabel>(&ls, "Label1(8)")->text(), "6) Interpersonal Relationship");
    // Skips 35 rows to reach the 36th text, that of the block's first cell: the labels list the
    // block from its start, not from the focused cell.
    const auto n1 = db.db().select("SELECT DICText FROM N1DIText ORDER BY DISNO LIMIT 1 OFFSET 35");
    ASSERT_TRUE(n1 && !n1->isEmpty());
    EXPECT_EQ(get<QLabel>(&ls, "Label1(1)")->text(), n1->first().value(0).toString());
    EXPECT_EQ(get<QLabel>(&ls, "Label1(3)")->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(get<QLabel>(&ls, "Label2(6)")->font().bold());
    quenlo::testing::grabScreen(&ls, QStringLiteral("Form29-focus"));
    EXPECT_EQ(ls.findChild<QComboBox*>(QStringLiteral("Combo1"))->count(), 6) << "classes 6 to 8 only";

    Form31 arts;
    showActive(&arts);
    typeInto(&arts, "Combo1", QStringLiteral("9-A"));
    click(&arts, "Command6");
    EXPECT_EQ(get<QLabel>(&arts, "Label2(0)")->text(), "Visual Arts");
    // Cell 24 is the last of block 2, its grade. Focusing it still switches the texts to that
    // block and colours the twelfth label.
    arts.findChild<QLineEdit*>(QStringLiteral("Text1(24)"))->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(get<QLabel>(&arts, "Label2(0)")->text(), "Performing Arts");
    EXPECT_EQ(get<QLabel>(&arts, "Label2(1)")->text(), "Sings and plays instrumental music");
    EXPECT_EQ(get<QLabel>(&arts, "Label2(12)")->palette().color(QPalette::Window), QColor(0, 255, 0));
    // The name box belongs to no block, so the highlight is taken away but the texts remain.
    arts.findChild<QLineEdit*>(QStringLiteral("Text1(75)"))->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(get<QLabel>(&arts, "Label2(12)")->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(get<QLabel>(&arts, "Label2(0)")->text(), "Performing Arts") << "the texts of the last block stay";
    quenlo::testing::grabScreen(&arts, QStringLiteral("Form31-focus"));
}

TEST_F(FocusTextsTest, TheCoCurricularSheetRefusesAThirdBlockAndSaysFinalGradeWasNotUpdated) {
    addStudent(QStringLiteral("Asha"), QStringLiteral("7-A"), 101, 1);
    Form34 csa;
    showActive(&csa);
    typeInto(&csa, "Combo1", QStringLiteral("7-A"));
    click(&csa, "Command6");
    // One mark in each of three blocks, in cells 1, 13 and 25. A 5 over the fixed ten gives 0.5,
    // which is enough for a block to count as filled.
    for (int b : {1, 2, 3}) typeKeys(&csa, QStringLiteral("Text1(%1)").arg(12 * (b - 1) + 1).toLatin1().constData(), QStringLiteral("5"));
    click(&csa, "Command4");
    // Two messages in this order: why the summary was refused, then that FinalGrade was not
    // updated. No message of success may follow, although the cells are stored.
    EXPECT_EQ(texts(), QStringList({texts::kTooManyBlocks, texts::kFinalGradeNotUpdated}));
    EXPECT_EQ(titles(), QStringList({texts::kTooManyBlocksTitle, texts::kAttention}));
    EXPECT_EQ(stored("N4DI3AB", 101, QStringLiteral("DI237")).toString(), "0.5") << "the cells are stored";
    EXPECT_EQ(stored("FinalGrade", 101, QStringLiteral("CSA1P")).toString(), "");
    // Cell 35 is the average of block 3, stored as DI237. The screen shows the computed value even
    // though the summary was refused.
    EXPECT_EQ(csa.findChild<QLineEdit*>(QStringLiteral("Text1(35)"))->text(), "0.5");
}

}  // namespace
}  // namespace quenlo::coscholastic
