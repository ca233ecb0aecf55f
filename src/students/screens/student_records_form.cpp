/*
 * Builds a window for adding, searching, editing and deleting student records, all through one
 * data::StudentTableSet held in set_. The constructor lays out the panels first, then opens the
 * database, and leaves disabled or hidden whatever needs an earlier click. Adding runs from addNew
 * to saveNew; searching runs through find, after which the arrows, edit, saveEdit and the delete
 * handlers work on the set's current or found students. showCurrentStudent carries values from the
 * set back to the boxes and decides which found-panel buttons are usable, so handlers call it
 * after moving, adding or deleting. The flag editing_, set by edit, feeds that decision.
 */
#include "students/screens/student_records_form.h"

#include "data/class_numbers.h"
#include "data/numbers.h"
#include "students/student_texts.h"
#include "ui/child_windows.h"
#include "ui/control_array.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::students {
namespace {

const QColor kPanelTitle(255, 192, 255);

// The panels tile the 11310 by 7395 window: the left one ends at 240 + 5175 = 5415, the right one
// runs from 5880 to 11055. The top row ends at 840 + 2535 = 3375, just above the bottom row at
// 3480, which ends at 3480 + 3735 = 7215.
constexpr int kPanelWidth = 5175;
constexpr int kLeftPanel = 240, kRightPanel = 5880, kTopRow = 840, kBottomRow = 3480;
// Offsets within a panel: a label from 120 ends at 1935, before the box at 2040. A normal box ends
// at 3990, which leaves room for a button at 4110; the wide name box, 3015, ends at 5055, in line
// with that button's right edge. Widening one of these means checking the others.
constexpr int kLabelWidth = 1815, kBoxLeft = 2040, kBoxWidth = 1950, kRowHeight = 345, kRowStep = 480;

// Gives checkPresent one way to read both kinds of input. A widget that is neither a line edit nor
// a combo box yields an empty string and would therefore be reported as not filled in.
QString textOf(QWidget* w) {
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return {};
}

}  // namespace

// The order of calls matters: useTextFont only reaches children that already exist,
// connectDatabase fills the combo boxes the panels created, and the two show calls at the end need
// the finished boxes and the filled foundPanel_ list.
Form12::Form12(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form12"), QStringLiteral("Manage Student Records"), 11310, 7395);
    ui::makeBand(this, QStringLiteral("Label1(6)"), QStringLiteral("Student Record : Entry, Edit & Delete"),
                 {2760, 120, 5295, 465}, 13.5);
    // Only the two upper frames are made here. The frame of the found panel is created in
    // buildFoundPanel, because it has to be hidden together with that panel. Qt stacks later
    // siblings on top, so the frames come before the controls drawn inside them.
    for (auto [name, left, top, height] : {std::tuple{"Shape1", kLeftPanel, kTopRow, 2535},
                                           std::tuple{"Shape3", kRightPanel, kTopRow, 2535}}) {
        ui::makeShape(this, QString::fromLatin1(name), {left, top, kPanelWidth, height}, ui::kFrameBlue, 2);
    }
    auto* picture = ui::makeLabel(this, QStringLiteral("Image1"), QString(), {kLeftPanel, kBottomRow, kPanelWidth, 3735});
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    picture->setText(QStringLiteral("STUDENT RECORDS"));
    ui::setFont(picture, 18, true);
    ui::setBackground(picture, QColor(224, 232, 255));
    buildAddPanel();
    buildFilterPanel();
    buildFoundPanel();
    useTextFont();
    // Table indexes run from 0 in the set but from 1 in the object names, so set_.set(0) is named
    // with number 1.
    for (int i = 0; i < data::StudentTableSet::kTables; ++i) {
        set_.set(i).setParent(this);
        set_.set(i).setObjectName(ui::arrayName(QStringLiteral("Adodc1"), i + 1));
    }
    connectDatabase();
    // Entry starts locked until addNew is clicked, and the found panel stays hidden until a search
    // has a hit.
    showAddNew(false);
    showFoundRecord(false);
}

// Labels, boxes and lists without a size of their own take the designed 9.75 pt.
void Form12::useTextFont() {
    // Only direct children are visited, so the inner editor of a combo box is left to its parent.
    // WA_SetFont is present on widgets given a font explicitly, which is how the larger headings
    // and the bold count keep theirs. Buttons are not matched at all.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        if (text && !w->testAttribute(Qt::WA_SetFont)) w->setFont(ui::designFont(9.75));
    }
}

// Insets the title by 120 on both sides, 5175 - 240 = 4935 wide. The label is returned so that
// buildFoundPanel can add it to the widgets it hides; the other panels ignore the result.
QLabel* Form12::panelTitle(const QString& name, const QString& text, int left, int top) {
    auto* l = ui::makeLabel(this, name, text, {left + 120, top + 105, kPanelWidth - 240, 375});
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    ui::setFont(l, 12, true);
    ui::setBackground(l, kPanelTitle);
    return l;
}

// Row i starts at y + 600 + i * 480, so with y = 840 the four rows lie at 1440, 1920, 2400 and
// 2880. Boxes sit 30 higher than their labels.
void Form12::buildAddPanel() {
    const int x = kLeftPanel, y = kTopRow;
    panelTitle(QStringLiteral("Label1(0)"), QStringLiteral("Add New Student"), x, y);
    auto row = [&](int i) { return y + 600 + i * kRowStep; };
    ui::makeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("Name of Student:"), {x + 120, row(0), kLabelWidth, kRowHeight});
    name_ = ui::makeTextBox(this, QStringLiteral("Text1"), {x + kBoxLeft, row(0) - 30, 3015, kRowHeight});
    ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Select Class:"), {x + 120, row(1), kLabelWidth, kRowHeight});
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {x + kBoxLeft, row(1) - 30, kBoxWidth, kRowHeight});
    ui::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Admission No.:"), {x + 120, row(2), kLabelWidth, kRowHeight});
    admission_ = ui::makeTextBox(this, QStringLiteral("Text2"), {x + kBoxLeft, row(2) - 30, kBoxWidth, kRowHeight});
    ui::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Roll No.:"), {x + 120, row(3), kLabelWidth, kRowHeight});
    roll_ = ui::makeTextBox(this, QStringLiteral("Text3"), {x + kBoxLeft, row(3) - 30, kBoxWidth, kRowHeight});
    addNew_ = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Add New"), {x + 4110, row(1) - 30, 945, 420});
    saveNew_ = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Save"), {x + 4110, row(2) + 90, 945, 420});
    // Add New and Save take turns: addNew enables Save and disables itself, and a successful
    // saveNew swaps them back.
    saveNew_->setEnabled(false);
    connect(addNew_, &QPushButton::clicked, this, &Form12::addNew);
    connect(saveNew_, &QPushButton::clicked, this, &Form12::saveNew);
}

// Uses the same row grid as the add panel. The two buttons are plain locals because their state is
// not changed later; the form is passed as their parent.
void Form12::buildFilterPanel() {
    const int x = kRightPanel, y = kTopRow;
    panelTitle(QStringLiteral("Label1(2)"), QStringLiteral("Student Record : Filter"), x, y);
    auto row = [&](int i) { return y + 600 + i * kRowStep; };
    ui::makeLabel(this, QStringLiteral("Label1(3)"), QStringLiteral("Name of Student:"), {x + 120, row(0), kLabelWidth, kRowHeight});
    findName_ = ui::makeTextBox(this, QStringLiteral("Text6"), {x + kBoxLeft, row(0) - 30, 3015, kRowHeight});
    ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Select Class:"), {x + 120, row(1), kLabelWidth, kRowHeight});
    findClass_ = ui::makeComboBox(this, QStringLiteral("Combo2"), {x + kBoxLeft, row(1) - 30, kBoxWidth, kRowHeight});
    ui::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Admission No.:"), {x + 120, row(2), kLabelWidth, kRowHeight});
    findAdmission_ = ui::makeTextBox(this, QStringLiteral("Text5"), {x + kBoxLeft, row(2) - 30, kBoxWidth, kRowHeight});
    ui::makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Roll No.:"), {x + 120, row(3), kLabelWidth, kRowHeight});
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text4"), {x + kBoxLeft, row(3) - 30, kBoxWidth, kRowHeight});
    auto* clear = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Clear"), {x + 4110, row(1) - 30, 945, 420});
    auto* findButton = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {x + 4110, row(2) + 90, 945, 420});
    connect(clear, &QPushButton::clicked, this, &Form12::clearFilter);
    connect(findButton, &QPushButton::clicked, this, &Form12::find);
}

// Each widget made here must also go into foundPanel_, since showFoundRecord shows and hides
// exactly that list. One left out would stay on screen when a search finds nothing.
void Form12::buildFoundPanel() {
    const int x = kRightPanel, y = kBottomRow;
    auto* frame = ui::makeShape(this, QStringLiteral("Shape4"), {x, y, kPanelWidth, 3735}, ui::kFrameBlue, 2);
    auto row = [&](int i) { return y + 560 + i * kRowStep; };
    foundPanel_ << frame << panelTitle(QStringLiteral("Label1(5)"), QStringLiteral("Student Record : Found"), x, y);
    foundPanel_ << ui::makeLabel(this, QStringLiteral("Label1(4)"), QStringLiteral("Name of Student:"), {x + 120, row(0), kLabelWidth, kRowHeight});
    foundName_ = ui::makeTextBox(this, QStringLiteral("Text7"), {x + kBoxLeft, row(0) - 30, 3015, kRowHeight});
    foundPanel_ << ui::makeLabel(this, QStringLiteral("Label8"), QStringLiteral("Class:"), {x + 120, row(1), kLabelWidth, kRowHeight});
    foundClass_ = ui::makeComboBox(this, QStringLiteral("Combo3"), {x + kBoxLeft, row(1) - 30, kBoxWidth, kRowHeight});
    foundPanel_ << ui::makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Admission No.:"), {x + 120, row(2), kLabelWidth, kRowHeight});
    foundAdmission_ = ui::makeTextBox(this, QStringLiteral("Text9"), {x + kBoxLeft, row(2) - 30, kBoxWidth, kRowHeight});
    foundPanel_ << ui::makeLabel(this, QStringLiteral("Label9"), QStringLiteral("Roll No.:"), {x + 120, row(3), kLabelWidth, kRowHeight});
    foundRoll_ = ui::makeTextBox(this, QStringLiteral("Text10"), {x + kBoxLeft, row(3) - 30, kBoxWidth, kRowHeight});
    auto* countFrame = ui::makeShape(this, QStringLiteral("Shape2"), {x + 120, row(4) - 60, kPanelWidth - 240, 420});
    foundPanel_ << countFrame
                << ui::makeLabel(this, QStringLiteral("Label11"), QStringLiteral("Total Records Found:"), {x + 240, row(4) - 30, 2400, kRowHeight});
    foundCount_ = ui::makeLabel(this, QStringLiteral("Label12"), QStringLiteral("0"), {x + 2760, row(4) - 30, 1500, kRowHeight});
    ui::setFont(foundCount_, 9.75, true);
    foundPanel_ << foundName_ << foundClass_ << foundAdmission_ << foundRoll_ << foundCount_;

    // The arrows in their frame on the left, the four other buttons two by two on the right.
    const int buttonsTop = row(4) + 430, buttonHeight = 360, buttonStep = 405;
    // Centres the 420 high arrows on the two button lines beside them. Those start at row(4) + 430
    // = 6390 and span 405 + 360 = 765, so the arrows start at 6390 + 345 / 2 = 6562 in integer
    // arithmetic.
    const int navTop = buttonsTop + (buttonStep + buttonHeight - 420) / 2;
    foundPanel_ << ui::makeShape(this, QStringLiteral("Shape5"), {x + 120, navTop - 60, 2460, 540});
    // The four moves share one signature, so a member pointer per row lets a single loop create
    // and connect the arrows.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        bool (data::StudentTableSet::*step)();
    } nav[] = {{"Command8", "<<", "Move to first record.", &data::StudentTableSet::moveFirst},
               {"Command9", "<", "Move one record previous.", &data::StudentTableSet::movePrevious},
               {"Command10", ">", "Move one record next.", &data::StudentTableSet::moveNext},
               {"Command11", ">>", "Move to last record.", &data::StudentTableSet::moveLast}};
    for (int i = 0; i < 4; ++i) {
        auto* b = ui::makeButton(this, QString::fromLatin1(nav[i].name), QString::fromLatin1(nav[i].caption),
                                 {x + 180 + i * 600, navTop, 555, 420});
        b->setToolTip(QString::fromLatin1(nav[i].tip));
        ui::setFont(b, 9.75, true);
        // The lambda keeps its own copy of the pointer, because nav is a local array that is gone
        // by the time a button is clicked.
        const auto step = nav[i].step;
        connect(b, &QPushButton::clicked, this, [this, step] { stepStudents(step); });
        foundPanel_ << b;
    }
    // Column and line count from 0. place(1, 1) gives left 5880 + 2700 + 1200 = 9780 and top 6390
    // + 405 = 6795; its right edge, 10920, stays inside the panel's 11055.
    const auto place = [&](int column, int line) {
        return ui::Place{x + 2700 + column * 1200, buttonsTop + line * buttonStep, 1140, buttonHeight};
    };
    edit_ = ui::makeButton(this, QStringLiteral("Command13"), QStringLiteral("Edit"), place(0, 0));
    saveEdit_ = ui::makeButton(this, QStringLiteral("Command14"), QStringLiteral("Save"), place(1, 0));
    deleteCurrent_ = ui::makeButton(this, QStringLiteral("Command15"), QStringLiteral("Delete Current"), place(0, 1));
    deleteAll_ = ui::makeButton(this, QStringLiteral("Command16"), QStringLiteral("Delete All"), place(1, 1));
    saveEdit_->setEnabled(false);
    foundPanel_ << edit_ << saveEdit_ << deleteCurrent_ << deleteAll_;
    // The found boxes are read-only until edit unlocks three of them. The admission number stays
    // locked, as saveEdit does not pass it on.
    ui::setLocked(foundName_, true);
    ui::setLocked(foundClass_, true);
    ui::setLocked(foundAdmission_, true);
    ui::setLocked(foundRoll_, true);
    connect(edit_, &QPushButton::clicked, this, &Form12::edit);
    connect(saveEdit_, &QPushButton::clicked, this, &Form12::saveEdit);
    connect(deleteCurrent_, &QPushButton::clicked, this, &Form12::deleteCurrent);
    connect(deleteAll_, &QPushButton::clicked, this, &Form12::deleteAll);
}

// If the school database does not open, the window still appears, with empty class lists.
void Form12::connectDatabase() {
    if (!set_.openSchool()) return;
    const QStringList classes = classes::classList(classes::ClassBound::Any);
    for (QComboBox* list : {class_, findClass_, foundClass_}) {
        list->addItems(classes);
        // Qt selects the first item when items are added to an empty combo box. Resetting the
        // index and the text makes "no class chosen" the starting state, which the presence checks
        // and the filter rely on.
        list->setCurrentIndex(-1);
        list->setCurrentText(QString());
    }
}

void Form12::showAddNew(bool enabled) {
    // The element type is spelled out because a braced list mixing QLineEdit and QComboBox
    // pointers has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{name_, admission_, roll_, class_}) w->setEnabled(enabled);
}

void Form12::showFoundRecord(bool shown) {
    for (QWidget* w : foundPanel_) w->setVisible(shown);
}

// The found boxes show the current student; what was typed there unsaved is
// dropped, so the twelve tables never part.
void Form12::showCurrentStudent() {
    // The first table of the set supplies all four values. Without a current student the boxes are
    // blanked, so a deleted student's details do not linger.
    data::DataControl& profile = set_.set(0);
    const bool has = set_.hasCurrentStudent();
    foundName_->setText(has ? profile.value(QStringLiteral("StudentName")).toString() : QString());
    foundClass_->setCurrentText(has ? profile.value(QStringLiteral("ClassSec")).toString() : QString());
    foundAdmission_->setText(has ? numbers::textForm(profile.value(QStringLiteral("AdmNo")).toDouble()) : QString());
    foundRoll_->setText(has ? numbers::textForm(profile.value(QStringLiteral("Roll")).toDouble()) : QString());
    edit_->setEnabled(has);
    // Save needs both a student to write to and a previous click on Edit.
    saveEdit_->setEnabled(has && editing_);
    deleteCurrent_->setEnabled(has);
    // This depends on the number of records rather than on a current student, since Delete All
    // works on the whole found list.
    deleteAll_->setEnabled(set_.recordCount() > 0);
}

// Only opens the panel for typing; nothing is stored before saveNew. The boxes are enabled before
// setFocus because a disabled widget cannot take the focus.
void Form12::addNew() {
    addNew_->setEnabled(false);
    saveNew_->setEnabled(true);
    showAddNew(true);
    name_->setFocus();
}

// Goes through the whole list instead of stopping at the first gap, so two empty boxes give two
// messages, in list order. Returns true only if none was empty.
bool Form12::checkPresent(const QList<std::pair<QWidget*, QString>>& boxes) {
    bool ok = true;
    for (const auto& [box, text] : boxes) {
        if (!textOf(box).isEmpty()) continue;
        ui::message(this, text, texts::entryError());
        ok = false;
    }
    return ok;
}

// Runs all checks before giving up, collecting the result in ok, so the user learns of several
// mistakes in one attempt. The later checks skip empty boxes, which checkPresent has already
// reported.
void Form12::saveNew() {
    bool ok = checkPresent({{name_, texts::enterName()},
                            {class_, texts::selectClassFromList()},
                            {admission_, texts::enterAdmissionNumber()},
                            {roll_, texts::enterRoll()}});
    const QString cls = class_->currentText();
    if (!cls.isEmpty() && !data::isKnownClass(set_.database(), cls)) {
        ui::message(this, texts::selectClassFromList(), texts::entryError());
        ok = false;
    }
    // Text that does not convert is reported as not a whole number; only a converted number is
    // looked up for duplicates. If both admission and roll number fail, the focus ends on the roll
    // box, since its setFocus comes last.
    const auto admission = data::admissionNumberOf(admission_->text());
    if (!admission_->text().isEmpty() && !admission) {
        ui::message(this, texts::admissionNotWhole(), texts::entryError());
        admission_->setFocus();
        ok = false;
    } else if (admission && data::isAdmissionNumberTaken(set_.database(), *admission)) {
        ui::message(this, texts::admissionTaken(), texts::entryError());
        admission_->setFocus();
        ok = false;
    }
    const auto roll = data::rollNumberOf(roll_->text());
    if (!roll_->text().isEmpty() && !roll) {
        ui::message(this, texts::rollNotWhole(), texts::entryError());
        roll_->setFocus();
        // The roll number is looked up together with the class, whereas the admission number above
        // is looked up without one.
        ok = false;
    } else if (roll && data::isRollTaken(set_.database(), cls, *roll)) {
        ui::message(this, texts::rollTaken(cls), texts::entryError());
        roll_->setFocus();
        ok = false;
    }
    if (!ok) {
        ui::message(this, texts::entrySorry(), texts::entryError());
        return;
    }
    // Another copy of the program may have taken the number since the checks above.
    switch (set_.add(name_->text(), cls, admission_->text(), roll_->text())) {
    // Only this outcome reaches the clean-up below. The others return with the boxes still filled
    // and enabled, so the user can correct an entry and press Save again.
    case data::AddOutcome::Added:
        break;
    case data::AddOutcome::AdmissionNumberTaken:
        ui::message(this, texts::admissionTaken(), texts::entryError());
        admission_->setFocus();
        return;
    case data::AddOutcome::RollTaken:
        ui::message(this, texts::rollTaken(cls), texts::entryError());
        roll_->setFocus();
        return;
    default:
        ui::message(this, texts::newStudentNotSaved(), texts::attention());
        return;
    }
    // The add went through the same table set the found panel displays, so its boxes and buttons
    // are refreshed even if the panel is hidden.
    showCurrentStudent();
    ui::message(this, texts::recordAdded());
    addNew_->setEnabled(true);
    saveNew_->setEnabled(false);
    showAddNew(false);
    name_->clear();
    admission_->clear();
    roll_->clear();
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
}

// The boxes are filled before the panel is shown, so the previous search's student does not flash
// up. With no hits the panel is hidden, which also takes its edit and delete buttons out of reach.
void Form12::find() {
    set_.find({findClass_->currentText(), findAdmission_->text(), findRoll_->text(), findName_->text()});
    if (set_.recordCount() > 0) {
        foundCount_->setText(QString::number(set_.recordCount()));
        showCurrentStudent();
        showFoundRecord(true);
        return;
    }
    showFoundRecord(false);
    ui::message(this, texts::nothingFound(), texts::findResultTitle());
}

void Form12::clearFilter() {
    findRoll_->clear();
    findAdmission_->clear();
    findName_->clear();
    findClass_->setCurrentIndex(-1);
    findClass_->setCurrentText(QString());
}

// Shared handler of the four arrows; step is the move to make. A move that returns false is
// reported only if there are records and the tables no longer stand on matching rows. Otherwise it
// passes silently, and the boxes are refreshed either way.
void Form12::stepStudents(bool (data::StudentTableSet::*step)()) {
    if (!(set_.*step)() && set_.recordCount() > 0 && !set_.inStep()) {
        ui::message(this, texts::rowsOutOfStep(), texts::attention());
    }
    showCurrentStudent();
}

void Form12::edit() {
    ui::message(this,
                texts::editHint(), texts::attention());
    // Must be set before showCurrentStudent runs below, which enables Save from it. That call also
    // reloads the stored values, so editing starts from what the tables hold.
    editing_ = true;
    ui::setLocked(foundName_, false);
    ui::setLocked(foundRoll_, false);
    ui::setLocked(foundClass_, false);
    showCurrentStudent();
}

// Follows the pattern of saveNew, but checks only the three values that can be edited. Every
// failing path returns without reloading the boxes, so the typed text survives for another try.
void Form12::saveEdit() {
    bool ok = checkPresent({{foundName_, texts::enterName()},
                            {foundClass_, texts::selectClassFromList()},
                            {foundRoll_, texts::enterRoll()}});
    const QString cls = foundClass_->currentText();
    if (!cls.isEmpty() && !data::isKnownClass(set_.database(), cls)) {
        ui::message(this, texts::selectClassFromList(), texts::entryError());
        ok = false;
    }
    // An empty roll box is skipped here, or it would earn a second message after the one from
    // checkPresent.
    if (!foundRoll_->text().isEmpty() && !data::rollNumberOf(foundRoll_->text())) {
        ui::message(this, texts::rollNotWhole(), texts::entryError());
        ok = false;
    }
    if (!ok) {
        ui::message(this, texts::entrySorry(), texts::entryError());
        return;
    }
    if (!set_.changeKeys(foundName_->text(), cls, foundRoll_->text())) {
        ui::message(this, texts::changesNotSaved(), texts::attention());
        return;
    }
    ui::message(this, texts::recordEdited());
}

void Form12::deleteCurrent() {
    if (!ui::confirm(this, texts::deleteCurrentQuestion(), texts::attention())) return;
    if (!set_.deleteCurrent()) {
        ui::message(this, texts::studentNotDeleted(), texts::attention());
        return;
    }
    // Shows whichever student the set now stands on, or blank boxes and disabled buttons when none
    // is left.
    showCurrentStudent();
    ui::message(this, texts::recordDeleted(), texts::recordDeletedTitle());
}

void Form12::deleteAll() {
    // The students counted in the question are the ones deleted: not one
    // added since the find, nor one deleted on its own since.
    const QVector<qint64> students = set_.foundStudents();
    // The same list gives the number in the question and the rows to delete, so what the user
    // agrees to does not shift while the question is open.
    if (!ui::confirm(this, texts::deleteAllQuestion(int(students.size())), texts::attention())) return;
    const auto deleted = set_.deleteAll(students);
    // Tests whether there is a result at all, not whether the count is zero; the count is read
    // from it only after this check.
    if (!deleted) {
        ui::message(this, texts::studentsNotDeleted(), texts::attention());
        return;
    }
    showCurrentStudent();
    ui::message(this, texts::recordsDeleted(*deleted), texts::recordDeletedTitle());
}

}  // namespace quenlo::students

