/*
 * Runs the entry screen for the term marks of three subjects, one student at a time. Go opens a
 * class's rows, binds the boxes to their columns and reveals the entry controls; Save adds the
 * three totals and writes the row. Typed marks reach the row through handOverBoxes, so the steps
 * that leave a class, print or close call writePending first. The boxes, their columns and the
 * printed marks share one index order, and editing_ lists the widgets that appear once a class is
 * loaded.
 */
#include "marks/misc_marks_form.h"

#include "app/screen_openers.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/find_by_roll.h"
#include "data/numbers.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "marks/mark_boxes.h"
#include "marks/misc_marks.h"
#include "marks/misc_marks_printout.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/value_text.h"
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
// Index n * 2 + t stands for subject n and term t, both counted from 0, so index 3 is MiscSub2T2
// in box Text6. The bindings, the totals and the printout rely on this order; change both arrays
// together.
const std::array<const char*, 6> kMarkColumns{"MiscSub1T1", "MiscSub1T2", "MiscSub2T1",
                                              "MiscSub2T2", "MiscSub3T1", "MiscSub3T2"};
const std::array<const char*, 6> kMarkBoxes{"Text2", "Text3", "Text5", "Text6", "Text8", "Text9"};
const QColor kBand(128, 128, 255);

// Each field that is bound, totalled or printed below has to be named here, because the rows are
// opened with just these columns. The three totals have no box and are set by save.
QString rowColumns() {
    return QStringLiteral(
        "StudentName, Roll, AdmNo, ClassSec, MiscSub1T1, MiscSub1T2, MiscSub1Total, MiscSub2T1, MiscSub2T2, "
        "MiscSub2Total, MiscSub3T1, MiscSub3T2, MiscSub3Total");
}

}  // namespace

// The order matters: the navigation bar made in buildControls needs rows_, loadLists fills the
// combo box made there, and setShown works through the editing_ list gathered there. The data
// controls have this window as parent, so Qt deletes them with it.
Form13::Form13(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form13"), QStringLiteral("Assessment Marks [Misc Subjects]"), 7800, 6180);
    rows_ = new data::DataControl(this);
    classDetails_ = new data::DataControl(this);
    settings_ = new data::DataControl(this);
    buildControls();
    loadLists();
    setShown(false);
}

// The boxes and data controls still exist here, since QWidget deletes its children after this body
// has run. A row still waiting is therefore written even when no close event came first.
Form13::~Form13() { writePending(); }

// Places are in twips. A widget that should stay hidden until a class is loaded must be put in
// editing_, either by the helpers below or by hand.
void Form13::buildControls() {
    // Puts the label into editing_ unless told otherwise; the title passes false and so stays in
    // view.
    auto label = [this](const QString& name, const QString& text, ui::Place p, bool inEditing = true) {
        QLabel* l = ui::makeLabel(this, name, text, p);
        l->setWordWrap(false);
        ui::setFont(l, 8.25, true);
        if (inEditing) editing_ << l;
        return l;
    };
    auto frame = [this](const char* name, ui::Place p) {
        QFrame* f = ui::makeShape(this, QString::fromLatin1(name), p);
        f->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(128, 128, 255); }"));
        // Moves the frame behind its siblings so that it does not cover the controls placed inside
        // it.
        f->lower();
        // The caller decides whether the frame joins editing_; the one round the class choice does
        // not, and stays visible.
        return f;
    };
    QLabel* title = label(QStringLiteral("Label1(9)"), QStringLiteral("Assessment Marks [Misc. Subjects]"),
                          {240, 120, 7320, 450}, false);
    title->setAlignment(Qt::AlignCenter);
    ui::setFont(title, 12, true);
    ui::setBackground(title, kBand);
    title->setStyleSheet(QStringLiteral("color: white"));

    frame("Shape2", {240, 720, 7320, 615});
    label(QStringLiteral("Label7"), QStringLiteral("Class:"), {480, 900, 855, 255});
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {1440, 840, 1695, 360});
    ui::setFont(class_, 9.75, true);
    auto* goButton = ui::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Go"), {3360, 833, 1095, 375});

    // Makes a locked box for the fields that identify the student: they follow the current row but
    // cannot be typed into.
    auto keyBox = [this](const char* name, ui::Place p) {
        QLineEdit* box = ui::makeTextBox(this, QString::fromLatin1(name), p);
        ui::setLocked(box, true);
        editing_ << box;
        return box;
    };
    label(QStringLiteral("Label8"), QStringLiteral("Adm No."), {240, 1560, 975, 255});
    admNo_ = keyBox("Text1(71)", {1200, 1530, 1095, 315});
    label(QStringLiteral("Label1(0)"), QStringLiteral("Class-Sec:"), {2520, 1560, 1095, 255});
    classSec_ = keyBox("Text1(0)", {3600, 1530, 975, 315});
    label(QStringLiteral("Label3"), QStringLiteral("Roll No:"), {4800, 1560, 855, 255});
    roll_ = keyBox("Text1(74)", {5760, 1530, 855, 315});
    label(QStringLiteral("Label4"), QStringLiteral("Student Name:"), {240, 2010, 1455, 255});
    name_ = keyBox("Text1(75)", {1680, 1980, 5880, 315});

    editing_ << frame("Shape3", {240, 2445, 7320, 2715});
    QLabel* heading = label(QStringLiteral("Label15"), QStringLiteral("Enter Marks out of 100"), {480, 2565, 6840, 255});
    heading->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("Label2"), QStringLiteral("Subect    Names"), {480, 2925, 2640, 255});
    label(QStringLiteral("Label13"), QStringLiteral("Term - 1"), {4200, 2925, 1215, 255})->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("Label14"), QStringLiteral("Term - 2"), {5760, 2925, 1215, 255})->setAlignment(Qt::AlignCenter);
    const std::array<std::pair<const char*, const char*>, 3> captions{
        {{"Label5", "Sub 1 "}, {"Label6", "Sub 2 "}, {"Label9", "Sub 3"}}};
    const std::array<const char*, 3> nameLabels{"Label10", "Label11", "Label12"};
    for (int n = 0; n < 3; ++n) {
        // Subject rows are 480 apart and term columns 1560. For n = 1 and t = 1 the box is Text6
        // at left 5760, top 3825 - 45 = 3780, kept as marks_[3]; the lefts 4200 and 5760 line up
        // with the term headings.
        const int top = 3345 + n * 480;
        label(QString::fromLatin1(captions[n].first), QString::fromLatin1(captions[n].second), {480, top, 735, 255});
        subjectNames_[n] = label(QString::fromLatin1(nameLabels[n]), QString(), {1320, top, 2760, 255});
        // The names come from the class's data. Plain text keeps a name with markup characters
        // from being drawn as rich text.
        subjectNames_[n]->setTextFormat(Qt::PlainText);
        for (int t = 0; t < 2; ++t) {
            QLineEdit* box = ui::makeTextBox(this, QString::fromLatin1(kMarkBoxes[n * 2 + t]), {4200 + t * 1560, top - 45, 1215, 315});
            makeMarkBox(box, kTermMarkMaximum, QStringLiteral("Marks cannot be greater than 100."));
            marks_[n * 2 + t] = box;
        }
    }
    auto* clearButton = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Clear"), {2400, 4725, 1215, 375});
    auto* saveButton = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Save"), {3960, 4725, 1215, 375});
    auto* printButton = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Print All"), {5520, 4725, 1215, 375});

    editing_ << frame("Shape1", {240, 5325, 7320, 615});
    label(QStringLiteral("Label17"), QStringLiteral("Navigate:"), {480, 5490, 975, 255});
    navigator_ = new ui::NavigationBar(this, rows_);
    navigator_->setObjectName(QStringLiteral("Adodc1"));
    ui::placeTwips(navigator_, 1440, 5430, 3000, 375);
    label(QStringLiteral("Label16"), QStringLiteral("Enter Roll No."), {4560, 5490, 1335, 255});
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text11"), {5880, 5460, 735, 315});
    findRoll_->setAlignment(Qt::AlignCenter);
    auto* findButton = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {6720, 5430, 720, 375});
    editing_ << navigator_ << findRoll_ << clearButton << saveButton << printButton << findButton;
    // The mark boxes belong to the list too, although setShown may hide some of them again.
    for (QLineEdit* box : marks_) editing_ << box;

    // Invisible step buttons, pressed only by the screen's own code.
    auto* hideButton = ui::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Hide"), {0, 0, 15, 15});
    auto* showButton = ui::makeButton(this, QStringLiteral("Command7"), QStringLiteral("Show"), {0, 0, 15, 15});
    hideButton->hide();
    showButton->hide();

    ui::setTabChain({class_, goButton, marks_[0], marks_[1], marks_[2], marks_[3], marks_[4], marks_[5], saveButton,
                     clearButton, printButton, navigator_, findRoll_, findButton});
    connect(goButton, &QPushButton::clicked, this, &Form13::go);
    connect(saveButton, &QPushButton::clicked, this, &Form13::save);
    connect(clearButton, &QPushButton::clicked, this, &Form13::clear);
    connect(findButton, &QPushButton::clicked, this, &Form13::find);
    connect(printButton, &QPushButton::clicked, this, &Form13::printAll);
    connect(hideButton, &QPushButton::clicked, this, [this] { setShown(false); });
    connect(showButton, &QPushButton::clicked, this, [this] { setShown(true); });
}

// Reads the class details once; go looks up each chosen class in these rows. The settings rows
// serve printAll.
void Form13::loadLists() {
    classDetails_->setRecordSource(QStringLiteral("SELECT * FROM ClassDetails"));
    classDetails_->refresh();
    settings_->setRecordSource(QStringLiteral("SELECT * FROM Settings"));
    settings_->refresh();
    class_->addItems(classes::classList(classes::ClassBound::Above5));
    // A combo box selects its first item when items are added to an empty list. Index -1 and the
    // empty text undo that, so the screen starts with no class chosen.
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
}

// Shows or hides the entry controls together. When showing, it then hides both mark boxes of a
// subject without a name: with names for the first two subjects, marks_[4] and marks_[5]
// disappear. The name labels must be filled before this is called.
void Form13::setShown(bool shown) {
    for (QWidget* w : editing_) w->setVisible(shown);
    if (!shown) return;
    for (int n = 0; n < 3; ++n) {
        const bool named = !subjectNames_[n]->text().isEmpty();
        marks_[n * 2]->setVisible(named);
        marks_[n * 2 + 1]->setVisible(named);
    }
}

// Moves the typed marks into the current row, then writes it if anything changed. The hand-over
// has to come first, as the row may turn dirty only through it. A row without changes counts as
// success and causes no write.
bool Form13::writePending() {
    handOverBoxes(this);
    return !rows_->isDirty() || rows_->update();
}

void Form13::go() {
    // The waiting row belongs to the class now open and must be written before its rows are
    // replaced. If that fails, the old class stays loaded.
    if (!writePending()) return ui::message(this, kRowNotSaved, kAttention);
    const QString typed = class_->currentText();
    const bool opened = data::openClassRows(*rows_, QStringLiteral("FinalGrade"), typed, rowColumns());
    // A failed opening and a class without students end alike: the details are emptied and the
    // controls hidden, so nothing of the previous class stays on view.
    if (!opened || rows_->recordCount() == 0) {
        details_ = {};
        setShown(false);
        ui::message(this, QStringLiteral("No student record found for the Class : ") + typed, QStringLiteral("Information"));
        return;
    }
    const int row = classDetailsRow(*classDetails_, typed);
    details_ = row >= 0 ? readClassDetails(*classDetails_, row) : ClassMarksDetails{};
    // Without a details row the typed text serves as the class name, which the navigation bar and
    // the printout both use.
    if (row < 0) details_.className = typed;
    ui::bind(roll_, rows_, QStringLiteral("Roll"));
    ui::bind(name_, rows_, QStringLiteral("StudentName"));
    ui::bind(classSec_, rows_, QStringLiteral("ClassSec"));
    ui::bind(admNo_, rows_, QStringLiteral("AdmNo"));
    // Box i goes with column i.
    for (int i = 0; i < 6; ++i) ui::bind(marks_[i], rows_, QString::fromLatin1(kMarkColumns[i]));
    // Set before setShown(true), which reads these labels to decide which mark boxes to show.
    for (int n = 0; n < 3; ++n) subjectNames_[n]->setText(details_.miscSubjects[n]);
    navigator_->setCaption(details_.className);
    setShown(true);
}

// Hands over the marks, sets the totals in the same row and updates once, so marks and totals are
// written together. A mark that cannot be handed over stops it before any total is set.
void Form13::save() {
    if (!rows_->hasCurrentRow()) return;
    if (!handOverBoxes(this))
        return ui::message(this, QStringLiteral("A mark is not a number. The current record was not saved."), kAttention);
    bool ok = true;
    for (int n = 0; n < 3; ++n) {
        // The totals come from the text in the boxes: 45 and 46 in marks_[0] and marks_[1] set
        // MiscSub1Total to 46.
        const auto total = miscSubjectTotal(numbers::numericValue(marks_[n * 2]->text()),
                                            numbers::numericValue(marks_[n * 2 + 1]->text()));
        // A missing total or a refused value makes ok false; the totals after it are then skipped
        // and the update below is not tried.
        ok = ok && total && rows_->setValue(QStringLiteral("MiscSub%1Total").arg(n + 1), *total);
    }
    if (!ok || !rows_->update()) return ui::message(this, kRowNotSaved, kAttention);
    ui::message(this, QStringLiteral("Current record saved successfully."), QStringLiteral("Record Saved"));
}

// Empties the boxes without writing the row; the change waits for save or the next writePending.
void Form13::clear() {
    for (QLineEdit* box : marks_) {
        box->clear();
        // Clearing from code does not raise the line edit's textEdited signal, so the binding is
        // told of the change directly. A box not yet bound has no binding and is passed over.
        if (ui::FieldBinding* b = ui::bindingOf(box)) b->markEdited();
    }
}

void Form13::find() {
    if (!rows_->hasCurrentRow()) return;
    // The search covers the loaded class, as rows_ holds just the rows that go opened.
    if (!data::findByRoll(*rows_, findRoll_->text()))
        ui::message(this, QStringLiteral("Record not found."), QStringLiteral("Information"));
}

void Form13::printAll() {
    if (!rows_->hasCurrentRow()) return;
    // The printout is filled from rows_, so marks still in the boxes must reach it first or the
    // paper would show the old ones.
    if (!writePending()) return ui::message(this, kRowNotSaved, kAttention);
    MiscMarksContent content;
    settings_->moveFirst();
    content.school = documents::schoolInfoFrom(*settings_);
    content.principal = ui::displayText(settings_->value(QStringLiteral("Principal")));
    content.className = details_.className;
    content.classTeacher = details_.classTeacher;
    // Takes the names from the labels on the screen; a subject not in use gives an empty one.
    for (int n = 0; n < 3; ++n) content.subjects[n] = subjectNames_[n]->text();
    auto text = [this](int row, const QString& column) {
        return ui::displayText(rows_->valueAt(row, rows_->columnIndex(column)));
    };
    for (int r = 0; r < rows_->recordCount(); ++r) {
        MiscMarksRow row{text(r, QStringLiteral("Roll")), text(r, QStringLiteral("StudentName")), {}};
        // Keeps the order of kMarkColumns, which is the order the printout's columns expect.
        for (int i = 0; i < 6; ++i) row.marks[i] = text(r, QString::fromLatin1(kMarkColumns[i]));
        content.rows << row;
    }
    // After printing, the screen stands on the first student, whichever one was shown before.
    rows_->moveFirst();
    documents::WordReportWriter writer;
    writeMiscMarks(writer, content);
    // A failed delivery costs the printout alone; the marks were already written above.
    if (!documents::deliverDocument(writer, QStringLiteral("Misc Subjects Marks - ") + content.className).ok)
        ui::message(this, QString::fromLatin1(documents::kDocumentFailedText),
                    QString::fromLatin1(documents::kDocumentFailedTitle));
}

void Form13::closeEvent(QCloseEvent* event) {
    // The question is asked only when the write fails, because && stops at a successful one.
    // Answering no keeps the window open with the marks still in its boxes.
    if (!writePending() &&
        !ui::confirm(this, kRowNotSaved + QStringLiteral(" Close the window all the same?"), kAttention)) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace quenlo::marks

namespace quenlo {
// The opener is defined beside the form, so its callers need the declaration and not the form's
// header.
void app::openForm13(const app::ScreenContext& c) { c.open<marks::Form13>(); }
}  // namespace quenlo
