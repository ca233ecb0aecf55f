/*
 * Lets the user pick a class, step through its students, type speaking and listening marks for two
 * assessments, and store totals, best mark and grade. Go opens the student rows in rows_ and binds
 * the boxes to them, so Save, Find and Print do nothing until a current row exists. Edits travel
 * from the boxes through handOverBoxes into rows_ and are written by its update. loadedClass_
 * keeps the class that was opened, because the class box can be changed afterwards without loading
 * anything. Pending edits are written before another class is opened, before printing and on
 * closing.
 */
#include "marks/asl_marks_form.h"

#include "app/screen_openers.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/find_by_roll.h"
#include "data/numbers.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "documents/field_text.h"
#include "marks/asl_marks.h"
#include "marks/asl_marks_printout.h"
#include "marks/class_marks_details.h"
#include "marks/mark_boxes.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::marks {
namespace {

const QString kAttention = QStringLiteral("Attention");
const QString kRowNotSaved = QStringLiteral("The current record could not be saved.");
// Same order as marks_: 0 to 2 are the first assessment's speaking, listening and total, 3 to 5
// the second's. The binding in go and the index sums in save depend on it.
const std::array<const char*, 6> kMarkColumns{"SA1ASLSpeaking", "SA1ASLListening", "SA1ASLTotal",
                                              "SA2ASLSpeaking", "SA2ASLListening", "SA2ASLTotal"};
const QColor kBand(128, 128, 255);

// Columns are found by name later, so one that go binds, save sets or print reads has to be in
// this list.
QString rowColumns() {
    return QStringLiteral(
        "Roll, StudentName, ClassSec, AdmNo, SA1ASLSpeaking, SA1ASLListening, SA1ASLTotal, SA2ASLSpeaking, "
        "SA2ASLListening, SA2ASLTotal, BestASLMark, BestASLGrade");
}

}  // namespace

// The order matters: the navigation bar made in buildControls takes rows_, loadLists fills the
// class box made there, and setShown works on the editing_ list collected there.
Form22::Form22(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form22"), QStringLiteral("English ASL Marks [Class: 9 - 10]"), 9000, 5640);
    classDetails_ = new data::DataControl(this);
    rows_ = new data::DataControl(this);
    settings_ = new data::DataControl(this);
    settings1_ = new data::DataControl(this);
    buildControls();
    loadLists();
    setShown(false);
}

// Runs while the child widgets still exist, since Qt deletes them in the base class destructor
// after this body. A failed write can no longer be reported here.
Form22::~Form22() { writePending(); }

void Form22::buildControls() {
    // Labels go into editing_ unless the caller passes false, which the title and the class label
    // do so that they stay visible while no class is loaded.
    auto label = [this](const char* name, const char* text, ui::Place p, bool inEditing = true) {
        QLabel* l = ui::makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), p);
        l->setWordWrap(false);
        ui::setFont(l, 8.25, true);
        if (inEditing) editing_ << l;
        return l;
    };
    auto frame = [this](const char* name, ui::Place p) {
        QFrame* f = ui::makeShape(this, QString::fromLatin1(name), p);
        f->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(128, 128, 255); }"));
        // Lowered in the stacking order so that the frame does not cover the controls placed over
        // the same area.
        f->lower();
        return f;
    };
    QLabel* title = label("Label1(9)", "English ASL [Class: 9-10]", {240, 120, 8520, 450}, false);
    title->setAlignment(Qt::AlignCenter);
    ui::setFont(title, 12, true);
    ui::setBackground(title, kBand);
    title->setStyleSheet(QStringLiteral("color: white"));

    frame("Shape2", {240, 720, 8520, 615});
    label("Label7", "Class:", {480, 900, 855, 255}, false);
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {1440, 840, 1695, 360});
    ui::setFont(class_, 9.75, true);
    auto* goButton = ui::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Go"), {3360, 833, 1095, 375});

    // Roll, name and admission number identify the row on show, so their boxes are locked against
    // typing.
    auto keyBox = [this](const char* name, ui::Place p) {
        QLineEdit* box = ui::makeTextBox(this, QString::fromLatin1(name), p);
        ui::setLocked(box, true);
        editing_ << box;
        return box;
    };
    label("Label3", "Roll No:", {240, 1590, 855, 255});
    roll_ = keyBox("Text1(74)", {1140, 1560, 735, 315});
    label("Label4", "Student Name:", {2040, 1590, 1455, 255});
    name_ = keyBox("Text1(75)", {3480, 1560, 3015, 315});
    label("Label8", "Adm No.", {6660, 1590, 855, 255});
    admNo_ = keyBox("Text1(71)", {7560, 1560, 1200, 315});

    const int columns[3] = {3360, 5160, 6960};
    const std::array<std::pair<const char*, const char*>, 3> headings{
        {{"Label6", "Speaking Skill"}, {"Label9", "Listening Skill"}, {"Label10", "Total"}}};
    const std::array<std::pair<const char*, const char*>, 3> maxima{
        {{"Label11", "[MM: 20]"}, {"Label12", "[MM: 20]"}, {"Label13", "[MM: 100]"}}};
    for (int k = 0; k < 3; ++k) {
        label(headings[k].first, headings[k].second, {columns[k], 2160, 1695, 255})->setAlignment(Qt::AlignCenter);
        label(maxima[k].first, maxima[k].second, {columns[k], 2430, 1695, 255})->setAlignment(Qt::AlignCenter);
    }
    label("Label2", "Summative Assessment - 1", {240, 2925, 3015, 255});
    label("Label5", "Summative Assessment - 2", {240, 3405, 3015, 255});
    const std::array<const char*, 6> boxNames{"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the quotient the row: box 4 gets columns[1] = 5160
        // across and 2880 + 1 * 480 = 3360 down.
        QLineEdit* box = ui::makeTextBox(this, QString::fromLatin1(boxNames[i]), {columns[i % 3], 2880 + (i / 3) * 480, 1695, 345});
        // Boxes 2 and 5 are the totals. They are locked because save computes them, while the
        // other four take typed marks held to kSkillMaximum.
        if (i % 3 == 2) {
            box->setAlignment(Qt::AlignCenter);
            ui::setLocked(box, true);
        } else {
            makeMarkBox(box, kSkillMaximum, QStringLiteral("Marks cannot be greater than 20."));
        }
        marks_[i] = box;
        editing_ << box;
    }

    editing_ << frame("Shape1", {240, 3990, 8520, 615});
    label("Label14", "Enter Roll No:", {480, 4170, 1455, 255});
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text8"), {1920, 4140, 735, 315});
    findRoll_->setAlignment(Qt::AlignCenter);
    auto* findButton = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Find"), {2760, 4110, 840, 375});
    navigator_ = new ui::NavigationBar(this, rows_);
    navigator_->setObjectName(QStringLiteral("Adodc2"));
    ui::placeTwips(navigator_, 3840, 4110, 3000, 375);
    auto* saveButton = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save"), {6120, 4845, 1215, 375});
    auto* printButton = ui::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Print"), {7545, 4845, 1215, 375});
    editing_ << findRoll_ << findButton << navigator_ << saveButton << printButton;

    // Both buttons are hidden and left out of the tab chain; their click handlers only switch the
    // editing controls off and on.
    auto* hideButton = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Hide"), {0, 0, 15, 15});
    auto* showButton = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Show"), {0, 0, 15, 15});
    hideButton->hide();
    showButton->hide();

    // Tabbing runs through the four typed marks and skips the locked totals, boxes 2 and 5.
    ui::setTabChain({class_, goButton, marks_[0], marks_[1], marks_[3], marks_[4], saveButton, printButton, findRoll_,
                     findButton, navigator_});
    connect(goButton, &QPushButton::clicked, this, &Form22::go);
    connect(saveButton, &QPushButton::clicked, this, &Form22::save);
    connect(findButton, &QPushButton::clicked, this, &Form22::find);
    connect(printButton, &QPushButton::clicked, this, &Form22::print);
    connect(hideButton, &QPushButton::clicked, this, [this] { setShown(false); });
    connect(showButton, &QPushButton::clicked, this, [this] { setShown(true); });
}

void Form22::loadLists() {
    classDetails_->setRecordSource(QStringLiteral("SELECT * FROM ClassDetails"));
    classDetails_->refresh();
    class_->addItems(classes::classList(classes::ClassBound::Above8));
    // Filling an empty combo box makes Qt select its first entry, so the selection is taken back
    // to start with no class chosen.
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
    settings1_->setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    // The scale is loaded only when Settings1 could be read; otherwise scale_ keeps the value it
    // had. Save uses it to find the best grade.
    if (settings1_->refresh()) scale_ = grades::loadGradeScale(*settings1_);
}

// Applies to the controls gathered in editing_. The title, the class box, its label and frame, and
// Go are not in the list, so a class can still be chosen when the rest is hidden.
void Form22::setShown(bool shown) {
    for (QWidget* w : editing_) w->setVisible(shown);
}

// Moves the box texts into rows_ first, because an edit still in a box would not yet make the rows
// dirty. Returns true when there is nothing to write, and false only when update fails.
bool Form22::writePending() {
    handOverBoxes(this);
    return !rows_->isDirty() || rows_->update();
}

void Form22::go() {
    // Must come before openClassRows, which reuses rows_ for the new class. If the write fails,
    // the old class stays loaded with its edits.
    if (!writePending()) return ui::message(this, kRowNotSaved, kAttention);
    const QString typed = class_->currentText();
    const bool opened = data::openClassRows(*rows_, QStringLiteral("StudentProfile"), typed, rowColumns());
    settings_->setRecordSource(QStringLiteral("SELECT * FROM Settings"));
    settings_->refresh();
    if (!opened || rows_->recordCount() == 0) {
        // Clearing the name and hiding the controls keeps the previous class from appearing to be
        // loaded still.
        loadedClass_.clear();
        setShown(false);
        ui::message(this, QStringLiteral("No student record found for the Class : ") + typed, QStringLiteral("Information"));
    } else {
        const int row = classDetailsRow(*classDetails_, typed);
        loadedClass_ = row >= 0 ? readClassDetails(*classDetails_, row).className : typed;
        setShown(true);
        navigator_->setCaption(loadedClass_);
        // Binding happens after the rows are open and known to hold at least one student.
        ui::bind(roll_, rows_, QStringLiteral("Roll"));
        ui::bind(name_, rows_, QStringLiteral("StudentName"));
        ui::bind(admNo_, rows_, QStringLiteral("AdmNo"));
        for (int i = 0; i < 6; ++i) ui::bind(marks_[i], rows_, QString::fromLatin1(kMarkColumns[i]));
    }
    const QString formula = aslFormula(classes::classNumber(typed));
    if (!formula.isEmpty()) {
        // The tooltip also carries data: print takes the formula for its note from the first total
        // box.
        marks_[2]->setToolTip(formula);
        marks_[5]->setToolTip(formula);
    }
}

// Does not go through writePending, because the totals, best mark and grade must be set on the row
// before the single update that stores them together with the typed marks.
void Form22::save() {
    if (!rows_->hasCurrentRow()) return;
    if (!handOverBoxes(this))
        return ui::message(this, QStringLiteral("A mark is not a number. The current record was not saved."), kAttention);
    auto value = [this](int box) { return numbers::numericValue(marks_[box]->text()); };
    const int classNumber = classes::classNumber(loadedClass_);
    bool ok = true;
    for (int sa = 0; sa < 2; ++sa) {
        // For sa = 1 this reads boxes 3 and 4 and sets column 5. When aslTotal gives no value the
        // stored total is left as it is. After one failed setValue the later ones are skipped.
        const auto total = aslTotal(classNumber, value(sa * 3), value(sa * 3 + 1));
        if (total) ok = ok && rows_->setValue(QString::fromLatin1(kMarkColumns[sa * 3 + 2]), *total);
    }
    // The best mark is the text of the total box it comes from.
    const BestAsl best = bestAsl(scale_, value(2), value(5));
    // On equal totals the second assessment's box is taken: 70 and 70 gives box 5, while 80 and 70
    // gives box 2.
    const QLineEdit* bestBox = value(5) < value(2) ? marks_[2] : marks_[5];
    ok = ok && rows_->setValue(QStringLiteral("BestASLMark"), bestBox->text()) &&
         rows_->setValue(QStringLiteral("BestASLGrade"), best.grade);
    if (!ok || !rows_->update()) return ui::message(this, kRowNotSaved, kAttention);
    ui::message(this, QStringLiteral("Current record saved successfully."), QStringLiteral("Record Saved"));
}

void Form22::find() {
    if (!rows_->hasCurrentRow()) return;
    if (!data::findByRoll(*rows_, findRoll_->text()))
        ui::message(this, QStringLiteral("Record not found."), QStringLiteral("Information"));
}

void Form22::print() {
    if (!rows_->hasCurrentRow()) return;
    // The printout is made from the values in rows_, so edits still in the boxes are handed over
    // and stored first.
    if (!writePending()) return ui::message(this, kRowNotSaved, kAttention);
    AslMarksContent content;
    settings_->moveFirst();
    content.school = documents::schoolInfoFrom(*settings_);
    content.className = loadedClass_;
    content.formula = marks_[2]->toolTip();
    for (int r = 0; r < rows_->recordCount(); ++r) {
        QStringList cells;
        for (const QString& column : aslPrintColumns()) {
            // Reads by row number without moving the current row. Each student gives one cell per
            // print column, in the order of aslPrintColumns.
            const QString text = documents::fieldText(rows_->valueAt(r, rows_->columnIndex(column)));
            cells << text;
        }
        content.rows << cells;
    }
    rows_->moveFirst();
    documents::WordReportWriter writer;
    writeAslMarks(writer, content);
    if (!documents::deliverDocument(writer, QStringLiteral("English ASL Marks - ") + content.className).ok)
        ui::message(this, QString::fromLatin1(documents::kDocumentFailedText),
                    QString::fromLatin1(documents::kDocumentFailedTitle));
}

void Form22::closeEvent(QCloseEvent* event) {
    // The question is asked only when the write fails. Answering no ignores the event, which keeps
    // the window open with the edits.
    if (!writePending() &&
        !ui::confirm(this, kRowNotSaved + QStringLiteral(" Close the window all the same?"), kAttention)) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace quenlo::marks

namespace quenlo {
void app::openForm22(const app::ScreenContext& c) { c.open<marks::Form22>(); }
}  // namespace quenlo
