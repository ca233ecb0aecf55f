/*
 * Shows and edits two term marks in each of three subjects for one student at a time, sets the
 * totals on Save and prints the class. loadClass() opens the class's rows, binds the boxes to them
 * and fills in the subject names, on which entryShown() relies to hide the boxes of a subject
 * without a name. Boxes, mark columns and printed marks share one order: the mark of subject n and
 * term t, both counted from 0, is at n * 2 + t. details_ keeps the loaded class's data for the
 * printout and is emptied when a load finds no students.
 */
#include "marks/screens/misc_marks_form.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/numbers.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/word_report_writer.h"
#include "marks/screens/mark_boxes.h"
#include "marks/misc_marks.h"
#include "marks/misc_marks_printout.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/navigation_bar.h"
#include "ui/one_student_screen.h"
#include "ui/printout_delivery.h"
#include "ui/tab_order.h"
#include "ui/value_text.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::marks {
namespace {

// The two term marks of each subject, in the order of the mark boxes.
QStringList markColumns() {
    QStringList columns;
    // Subject 1 takes places 0 and 1, subject 2 places 2 and 3, subject 3 places 4 and 5; binding
    // and printing depend on this order.
    for (int n = 1; n <= schema::kMiscSubjectCount; ++n)
        columns << schema::miscTermMarkColumn(n, 1) << schema::miscTermMarkColumn(n, 2);
    return columns;
}
// Control names in the same order as markColumns(): Text6, at place 3, belongs to subject 2, term
// 2.
const std::array<const char*, 6> kMarkBoxes{"Text2", "Text3", "Text5", "Text6", "Text8", "Text9"};

QString rowColumns() {
    QStringList columns{QStringLiteral("StudentName"), QStringLiteral("Roll"), QStringLiteral("AdmNo"),
                        QStringLiteral("ClassSec")};
    // The totals are selected along with the marks because setTotals() stores its results through
    // this same set of rows.
    for (int n = 1; n <= schema::kMiscSubjectCount; ++n)
        columns << schema::miscTermMarkColumn(n, 1) << schema::miscTermMarkColumn(n, 2) << schema::miscTotalColumn(n);
    return columns.join(QStringLiteral(", "));
}

}  // namespace

Form13::Form13(QWidget* parent)
    : OneStudentScreen(parent, QStringLiteral("Form13"), QStringLiteral("Assessment Marks [Misc Subjects]"), 7800, 6180) {
    rows_ = addDataControl("Adodc1");
    classDetails_ = addDataControl("Adodc2");
    settings_ = addDataControl("Adodc3");
    setStudentRows(rows_);
    buildControls();
    openClassDetails(*classDetails_);
    settings_->setRecordSource(QStringLiteral("SELECT * FROM Settings"));
    settings_->refresh();
    // No class is loaded yet, so the entry controls start out of sight.
    setEntryShown(false);
}

void Form13::buildControls() {
    ui::ClassBarDesign design =
        ui::commonClassBar(QStringLiteral("Assessment Marks [Misc. Subjects]"), 7320, classes::ClassBound::Above5);
    design.captionHides = true;
    const ui::ClassBar bar = addClassBar(design);
    ui::EntryArea& entry = entryArea();

    entry.label("Label8", QStringLiteral("Adm No."), {240, 1560, 975, 255});
    admNo_ = entry.keyBox("Text1(71)", {1200, 1530, 1095, 315});
    entry.label("Label1(0)", QStringLiteral("Class-Sec:"), {2520, 1560, 1095, 255});
    classSec_ = entry.keyBox("Text1(0)", {3600, 1530, 975, 315});
    entry.label("Label3", QStringLiteral("Roll No:"), {4800, 1560, 855, 255});
    roll_ = entry.keyBox("Text1(74)", {5760, 1530, 855, 315});
    entry.label("Label4", QStringLiteral("Student Name:"), {240, 2010, 1455, 255});
    name_ = entry.keyBox("Text1(75)", {1680, 1980, 5880, 315});

    entry.frame("Shape3", {240, 2445, 7320, 2715});
    entry.label("Label15", QStringLiteral("Enter Marks out of 100"), {480, 2565, 6840, 255})->setAlignment(Qt::AlignCenter);
    entry.label("Label2", QStringLiteral("Subect    Names"), {480, 2925, 2640, 255});
    entry.label("Label13", QStringLiteral("Term - 1"), {4200, 2925, 1215, 255})->setAlignment(Qt::AlignCenter);
    entry.label("Label14", QStringLiteral("Term - 2"), {5760, 2925, 1215, 255})->setAlignment(Qt::AlignCenter);
    const std::array<std::pair<const char*, const char*>, 3> captions{
        {{"Label5", "Sub 1 "}, {"Label6", "Sub 2 "}, {"Label9", "Sub 3"}}};
    const std::array<const char*, 3> nameLabels{"Label10", "Label11", "Label12"};
    for (int n = 0; n < 3; ++n) {
        // The subject rows stand 480 apart, at 3345, 3825 and 4305.
        const int top = 3345 + n * 480;
        entry.label(captions[n].first, QString::fromLatin1(captions[n].second), {480, top, 735, 255});
        subjectNames_[n] = entry.label(nameLabels[n], QString(), {1320, top, 2760, 255});
        for (int t = 0; t < 2; ++t) {
            // Term 1 stands at 4200 and term 2 at 5760, under their captions; the box begins 45
            // above its row's label, being taller than it.
            QLineEdit* box = ui::makeTextBox(this, QString::fromLatin1(kMarkBoxes[n * 2 + t]), {4200 + t * 1560, top - 45, 1215, 315});
            makeMarkBox(box, kTermMarkMaximum, QStringLiteral("Marks cannot be greater than 100."));
            marks_[n * 2 + t] = box;
        }
    }
    auto* clearButton = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Clear"), {2400, 4725, 1215, 375});
    auto* saveButton = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Save"), {3960, 4725, 1215, 375});
    auto* printButton = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Print All"), {5520, 4725, 1215, 375});

    entry.frame("Shape1", {240, 5325, 7320, 615});
    entry.label("Label17", QStringLiteral("Navigate:"), {480, 5490, 975, 255});
    ui::NavigationBar* navigator = addNavigator(QStringLiteral("Adodc1"), {1440, 5430, 3000, 375});
    entry.label("Label16", QStringLiteral("Enter Roll No."), {4560, 5490, 1335, 255});
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text11"), {5880, 5460, 735, 315});
    findRoll_->setAlignment(Qt::AlignCenter);
    auto* findButton = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {6720, 5430, 720, 375});
    // These controls were made directly on the form and not through the entry area, so they are
    // added to it here.
    entry << navigator << findRoll_ << clearButton << saveButton << printButton << findButton;
    for (QLineEdit* box : marks_) entry << box;
    addHideShowButtons(QStringLiteral("Command5"), QStringLiteral("Command7"));

    // Down the Term - 1 column, then the Term - 2 column.
    ui::setTabChain({bar.classBox, bar.go, marks_[0], marks_[2], marks_[4], marks_[1], marks_[3], marks_[5],
                     clearButton, saveButton, printButton, navigator, findRoll_, findButton});
    // Save is given setTotals() as a step of its own, which answers false when a total could not
    // be formed or stored.
    addSave(saveButton, [this] { return setTotals(); });
    addFind(findRoll_, findButton);
    addPrint(printButton, [this] { printAll(); });
    connect(clearButton, &QPushButton::clicked, this, &Form13::clear);
}

void Form13::entryShown(bool shown) {
    if (!shown) return;
    // A subject whose name is empty gets no mark boxes. The names come from loadClass(), so the
    // labels have to be filled before the area is shown.
    for (int n = 0; n < 3; ++n) {
        const bool named = !subjectNames_[n]->text().isEmpty();
        marks_[n * 2]->setVisible(named);
        marks_[n * 2 + 1]->setVisible(named);
    }
}

ui::ClassLoad Form13::loadClass(const QString& typed, QString& className) {
    const bool opened = data::openClassRows(*rows_, QStringLiteral("FinalGrade"), typed, rowColumns());
    if (!opened || rows_->recordCount() == 0) {
        // Drops the details of the class loaded before, so its name and teacher cannot stay
        // behind. The caller learns whether the read failed or the class has no students.
        details_ = {};
        return opened ? ui::ClassLoad::NoStudents : ui::ClassLoad::NotRead;
    }
    details_ = detailsOfClass(*classDetails_, typed);
    ui::bind(roll_, rows_, QStringLiteral("Roll"));
    ui::bind(name_, rows_, QStringLiteral("StudentName"));
    ui::bind(classSec_, rows_, QStringLiteral("ClassSec"));
    ui::bind(admNo_, rows_, QStringLiteral("AdmNo"));
    // Boxes and columns are paired by position, so a change to the order of one list needs the
    // same change in the other.
    ui::bindBoxes(marks_, rows_, markColumns());
    for (int n = 0; n < 3; ++n) {
        subjectNames_[n]->setText(details_.miscSubjects[n]);
        // A refused mark is named as the user reads its place: "G. K. Term-1".
        for (int t = 0; t < 2; ++t)
            marks_[n * 2 + t]->setAccessibleName(QStringLiteral("%1 Term-%2").arg(details_.miscSubjects[n]).arg(t + 1));
    }
    // The caller gets the name held in the class details, not the text that was typed.
    className = details_.className;
    return ui::ClassLoad::Found;
}

bool Form13::setTotals() {
    bool ok = true;
    for (int n = 0; n < 3; ++n) {
        // The marks are taken from the boxes and not from the row, so the totals follow what is on
        // the screen.
        const auto total = miscSubjectTotal(numbers::numericValue(marks_[n * 2]->text()),
                                            numbers::numericValue(marks_[n * 2 + 1]->text()));
        // The total is read only once it is known to hold a value. After the first failure the
        // chain stops: later subjects get no new total and the result stays false, while totals
        // set before it remain set.
        ok = ok && total && rows_->setValue(schema::miscTotalColumn(n + 1), *total);
    }
    return ok;
}

void Form13::clear() {
    for (QLineEdit* box : marks_) {
        box->clear();
        // clear() emits no textEdited, so the binding is told explicitly that the box was changed.
        // A box without a binding is just emptied.
        if (ui::FieldBinding* b = ui::bindingOf(box)) b->markEdited();
    }
}

void Form13::printAll() {
    MiscMarksContent content;
    content.school = documents::loadSchoolInfo(data::Database::shared());
    content.className = details_.className;
    content.classTeacher = details_.classTeacher;
    for (int n = 0; n < 3; ++n) content.subjects[n] = subjectNames_[n]->text();
    // Takes a row number, so the loop below can read the whole class whichever student is on the
    // screen.
    auto text = [this](int row, const QString& column) {
        return ui::displayText(rows_->valueAt(row, rows_->columnIndex(column)));
    };
    const QStringList columns = markColumns();
    for (int r = 0; r < rows_->recordCount(); ++r) {
        MiscMarksRow row{text(r, QStringLiteral("Roll")), text(r, QStringLiteral("StudentName")), {}};
        // The places follow markColumns(): 0 and 1 are the two terms of subject 1, and 5 is term 2
        // of subject 3.
        for (int i = 0; i < 6; ++i) row.marks[i] = text(r, columns[i]);
        content.rows << row;
    }
    // The rows are already copied into content, so moving the cursor to the first student does not
    // affect the printout.
    rows_->moveFirst();
    ui::deliverPrintout(this, QStringLiteral("Misc Subjects Marks - ") + content.className,
                        [&](documents::WordReportWriter& writer) { writeMiscMarks(writer, content); });
}

}  // namespace quenlo::marks

