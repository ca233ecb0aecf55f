/*
 * Runs the entry screen for speaking and listening marks in two assessments, on top of a base
 * screen that is given the steps for loading, saving and printing. loadClass opens and binds a
 * class's rows, setTotals derives the totals and the best result for a save, and print gathers the
 * rows for paper. The six boxes in marks_ and the columns from aslMarkColumns share one order:
 * speaking, listening and total of the first assessment, then of the second.
 */
#include "marks/screens/asl_marks_form.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/numbers.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/field_text.h"
#include "documents/word_report_writer.h"
#include "marks/asl_marks.h"
#include "marks/asl_marks_printout.h"
#include "marks/class_marks_details.h"
#include "marks/screens/mark_boxes.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/navigation_bar.h"
#include "ui/one_student_screen.h"
#include "ui/printout_delivery.h"
#include "ui/tab_order.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::marks {
namespace {

// Columns that are bound, set or printed have to be among these, since the class is opened with
// this list. The best mark and grade have no box here and are set by setTotals.
QString rowColumns() {
    const QStringList columns = QStringList{QStringLiteral("Roll"), QStringLiteral("StudentName"),
                                            QStringLiteral("ClassSec"), QStringLiteral("AdmNo")}
                                << aslMarkColumns() << schema::bestAslMarkColumn() << schema::bestAslGradeColumn();
    return columns.join(QStringLiteral(", "));
}

}  // namespace

// The data controls come first because buildControls and the loading after it work on them. The
// entry controls stay hidden until a class has been loaded.
Form22::Form22(QWidget* parent)
    : OneStudentScreen(parent, QStringLiteral("Form22"), QStringLiteral("English ASL Marks [Class: 9 - 10]"), 9000, 5640) {
    classDetails_ = addDataControl("Adodc1");
    rows_ = addDataControl("Adodc2");
    settings_ = addDataControl("Adodc3");
    settings1_ = addDataControl("Adodc4");
    setStudentRows(rows_);
    buildControls();
    openClassDetails(*classDetails_);
    settings1_->setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    // If Settings1 cannot be read, scale_ keeps its initial value and the screen still opens.
    if (settings1_->refresh()) scale_ = grades::loadGradeScale(*settings1_);
    setEntryShown(false);
}

void Form22::buildControls() {
    const ui::ClassBar bar =
        addClassBar(ui::commonClassBar(QStringLiteral("English ASL [Class: 9-10]"), 8520, classes::ClassBound::Above8));
    ui::EntryArea& entry = entryArea();

    entry.label("Label3", QStringLiteral("Roll No:"), {240, 1590, 855, 255});
    roll_ = entry.keyBox("Text1(74)", {1140, 1560, 735, 315});
    entry.label("Label4", QStringLiteral("Student Name:"), {2040, 1590, 1455, 255});
    name_ = entry.keyBox("Text1(75)", {3480, 1560, 3015, 315});
    entry.label("Label8", QStringLiteral("Adm No."), {6660, 1590, 855, 255});
    admNo_ = entry.keyBox("Text1(71)", {7560, 1560, 1200, 315});

    // The left edges shared by the headings, the maxima and the boxes, so each box stands under
    // its own heading.
    const int columns[3] = {3360, 5160, 6960};
    const std::array<std::pair<const char*, const char*>, 3> headings{
        {{"Label6", "Speaking Skill"}, {"Label9", "Listening Skill"}, {"Label10", "Total"}}};
    const std::array<std::pair<const char*, const char*>, 3> maxima{
        {{"Label11", "[MM: 20]"}, {"Label12", "[MM: 20]"}, {"Label13", "[MM: 100]"}}};
    for (int k = 0; k < 3; ++k) {
        entry.label(headings[k].first, QString::fromLatin1(headings[k].second), {columns[k], 2160, 1695, 255})
            ->setAlignment(Qt::AlignCenter);
        entry.label(maxima[k].first, QString::fromLatin1(maxima[k].second), {columns[k], 2430, 1695, 255})
            ->setAlignment(Qt::AlignCenter);
    }
    entry.label("Label2", QStringLiteral("Summative Assessment - 1"), {240, 2925, 3015, 255});
    entry.label("Label5", QStringLiteral("Summative Assessment - 2"), {240, 3405, 3015, 255});
    const std::array<const char*, 6> boxNames{"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
    for (int i = 0; i < 6; ++i) {
        // i % 3 picks the column and i / 3 the assessment. For i = 4 that is Text6 at left 5160
        // and top 2880 + 480 = 3360, the listening mark of the second assessment.
        QLineEdit* box = ui::makeTextBox(this, QString::fromLatin1(boxNames[i]), {columns[i % 3], 2880 + (i / 3) * 480, 1695, 345});
        // Each third box is a total. It is locked because setTotals works it out from the two
        // boxes before it.
        if (i % 3 == 2) {
            box->setAlignment(Qt::AlignCenter);
            ui::setLocked(box, true);
        } else {
            makeMarkBox(box, kSkillMaximum, QStringLiteral("Marks cannot be greater than 20."));
            // The headings stand apart from the boxes, so each box carries its full name for
            // assistive tools: i = 4 gives "SA-2 Listening Skill".
            box->setAccessibleName(QStringLiteral("SA-%1 %2").arg(i / 3 + 1).arg(QString::fromLatin1(headings[i % 3].second)));
        }
        marks_[i] = box;
        entry << box;
    }

    entry.frame("Shape1", {240, 3990, 8520, 615});
    entry.label("Label14", QStringLiteral("Enter Roll No:"), {480, 4170, 1455, 255});
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text8"), {1920, 4140, 735, 315});
    findRoll_->setAlignment(Qt::AlignCenter);
    auto* findButton = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Find"), {2760, 4110, 840, 375});
    ui::NavigationBar* navigator = addNavigator(QStringLiteral("Adodc2"), {3840, 4110, 3000, 375});
    auto* saveButton = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save"), {6120, 4845, 1215, 375});
    auto* printButton = ui::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Print"), {7545, 4845, 1215, 375});
    entry << findRoll_ << findButton << navigator << saveButton << printButton;
    addHideShowButtons(QStringLiteral("Command2"), QStringLiteral("Command3"));

    // Down each column of the marks (the totals too), the find row, then the buttons below it.
    ui::setTabChain({bar.classBox, bar.go, marks_[0], marks_[3], marks_[1], marks_[4], marks_[2], marks_[5],
                     findRoll_, findButton, navigator, saveButton, printButton});
    // The totals are handed over as a step of the save; a false result reports that a value could
    // not be set.
    addSave(saveButton, [this] { return setTotals(); });
    addFind(findRoll_, findButton);
    addPrint(printButton, [this] { print(); });
}

// Opens the class's rows and reports how that went. className is filled and the boxes are bound
// only when there are students, so the caller can use the name on Found alone.
ui::ClassLoad Form22::loadClass(const QString& typed, QString& className) {
    const bool opened = data::openClassRows(*rows_, QStringLiteral("StudentProfile"), typed, rowColumns());
    settings_->setRecordSource(QStringLiteral("SELECT * FROM Settings"));
    settings_->refresh();
    const QString formula = aslFormula(classes::classNumber(typed));
    if (!formula.isEmpty()) {
        // The formula is shown on both total boxes, and print later reads it back from the first.
        marks_[2]->setToolTip(formula);
        marks_[5]->setToolTip(formula);
    }
    // A failed read is told apart from an empty class, and has to be tested before the record
    // count is used.
    if (!opened) return ui::ClassLoad::NotRead;
    if (rows_->recordCount() == 0) return ui::ClassLoad::NoStudents;
    className = detailsOfClass(*classDetails_, typed).className;
    ui::bind(roll_, rows_, QStringLiteral("Roll"));
    ui::bind(name_, rows_, QStringLiteral("StudentName"));
    ui::bind(admNo_, rows_, QStringLiteral("AdmNo"));
    // Pairs boxes and columns by position, so marks_ must keep the order of aslMarkColumns.
    ui::bindBoxes(marks_, rows_, aslMarkColumns());
    return ui::ClassLoad::Found;
}

// Works out both totals, then the best mark and grade, and sets them in the current row. It does
// not call update itself. The first refused value makes the result false, and the values after it
// are not set.
bool Form22::setTotals() {
    auto value = [this](int box) { return numbers::numericValue(marks_[box]->text()); };
    const int classNumber = classes::classNumber(loadedClass());
    bool ok = true;
    for (int sa = 0; sa < 2; ++sa) {
        // For sa = 1 the marks come from boxes 3 and 4, and the total goes to column 5.
        const auto total = aslTotal(classNumber, value(sa * 3), value(sa * 3 + 1));
        // No total is not a failure here: the column keeps its value and the save can go on.
        if (total) ok = ok && rows_->setValue(aslMarkColumns()[sa * 3 + 2], *total);
    }
    // Reads the text of the two total boxes, not the totals computed above, so it relies on the
    // bound boxes showing the values just set. It must stay after the loop.
    const BestAslEntry best = bestAslEntry(scale_, marks_[2]->text(), marks_[5]->text());
    return ok && rows_->setValue(schema::bestAslMarkColumn(), best.mark) &&
           rows_->setValue(schema::bestAslGradeColumn(), best.grade);
}

// Collects the class's rows as text and hands them to the delivery.
void Form22::print() {
    AslMarksContent content;
    content.school = documents::loadSchoolInfo(data::Database::shared());
    content.className = loadedClass();
    // The tooltip set by loadClass is the formula's source here, so changing the tooltip's wording
    // changes the printout too.
    content.formula = marks_[2]->toolTip();
    for (int r = 0; r < rows_->recordCount(); ++r) {
        QStringList cells;
        // aslPrintColumns fixes which cells a row has and in what order; each name must also be
        // among the opened columns.
        for (const QString& column : aslPrintColumns()) {
            const QString text = documents::fieldText(rows_->valueAt(r, rows_->columnIndex(column)));
            cells << text;
        }
        content.rows << cells;
    }
    // Leaves the screen on the first student after the rows have been read.
    rows_->moveFirst();
    ui::deliverPrintout(this, QStringLiteral("English ASL Marks - ") + content.className,
                        [&](documents::WordReportWriter& writer) { writeAslMarks(writer, content); });
}

}  // namespace quenlo::marks

