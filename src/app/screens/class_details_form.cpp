/*
 * Shows the settings of one class and stores them: its name and teacher, the activities and maxima
 * of four assessments, two summative maxima and the subjects. The constructor builds the boxes,
 * load() binds them to columns of adodc1_ and hides them, and go() moves to the chosen class's row
 * and shows all groups or, for a primary class, just name and teacher. Each of these two cases has
 * its own Save button and save method. An Entry carries the texts from the boxes to the functions
 * that complete, check or fill them with defaults, and back.
 */
#include "app/screens/class_details_form.h"
#include "app/shell_texts.h"

#include "ui/widget_factory.h"
#include "data/class_numbers.h"
#include "data/data_control.h"
#include "ui/child_windows.h"
#include "ui/control_array.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/value_text.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::app {
namespace {

using namespace quenlo::classdetails;

// Where the Save buttons stand: the main place under the class choice, and
// the spare place of the button not in use.
constexpr int kSaveWidth = 1455, kSaveHeight = 400;
constexpr int kMainLeft = 12720, kMainTop = 1320;
constexpr int kSpareLeft = 7080, kSpareTop = 360;

// The designed names of each formative assessment's controls.
struct AssessmentNames {
    // In activity order, not number order: the first maximum of FA 1 stands in Text28 and the
    // fifth in Text24.
    int maxBoxes[kActivities];
    int totalBox;
    int heading, nameHead, maxHead, totalLabel, shape;
};
constexpr AssessmentNames kAssessmentNames[kAssessments] = {
    {{28, 27, 26, 25, 24}, 23, 33, 4, 5, 27, 10},
    {{2, 3, 4, 5, 6}, 7, 3, 6, 7, 9, 2},
    {{34, 33, 32, 31, 30}, 29, 40, 8, 10, 34, 12},
    {{9, 10, 11, 12, 13}, 14, 11, 12, 13, 17, 3},
};
// The index is the subject's number less one, so Subject 7 is in Text35 beside Label16. The boxes
// and labels must keep the same order.
constexpr int kSubjectBoxes[kSubjectSlots] = {17, 18, 19, 20, 21, 22, 35};
constexpr int kSubjectLabels[kSubjectSlots] = {24, 23, 22, 21, 20, 25, 16};
constexpr int kMiscBoxes[kMiscSubjects] = {38, 39, 40};
constexpr int kMiscLabels[kMiscSubjects] = {36, 35, 2};

QString text(int n) { return QStringLiteral("Text%1").arg(n); }
QString label(int n) { return QStringLiteral("Label%1").arg(n); }
QString shape(int n) { return QStringLiteral("Shape%1").arg(n); }

// Returns the box it was given, like locked(), so that both can be wrapped around the call that
// makes it.
QLineEdit* centred(QLineEdit* box) {
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLineEdit* locked(QLineEdit* box) {
    box->setReadOnly(true);
    return box;
}

// QLineEdit::setText() clears the undo history and moves the cursor even when the text is the
// same, so a box that already shows t is left alone.
void setText(QLineEdit* box, const QString& t) {
    if (box->text() != t) box->setText(t);
}

}  // namespace

// The order matters: the tab chain and load() use the boxes, so all of them must be built first.
Form62::Form62(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form62"), QStringLiteral("Class Details Setting"), kWidthTwips,
                         kHeightTwips);
    ui::makeTitle(this, ui::arrayName(QStringLiteral("Label1"), 9), QStringLiteral("Class Details Setting"),
              {120, 120, 6855, 495});
    buildClassChoice();
    buildClassBoxes();
    // The blocks start at 120, 3060, 6000 and 8940; each is 2835 wide, which leaves a gap of 105.
    for (int k = 0; k < kAssessments; ++k) buildAssessment(k, 120 + k * 2940);
    buildSummative();
    buildSubjects();
    // Down each column of each block, the blocks from left to right, then the buttons.
    QList<QWidget*> chain{combo1_, findChild<QWidget*>(QStringLiteral("Command3")), text37_, text8_, sa1_, sa2_};
    for (int k = 0; k < kAssessments; ++k) {
        for (QLineEdit* box : names_[k]) chain << box;
        for (QLineEdit* box : maxima_[k]) chain << box;
        chain << totals_[k];
    }
    for (QLineEdit* box : subjects_) chain << box;
    chain << totalSubjects_;
    for (QLineEdit* box : misc_) chain << box;
    chain << command1_ << command2_ << command6_;
    ui::setTabChain(chain);
    // Last, because it ends by hiding the groups that the build methods have filled.
    load();
}

void Form62::buildClassChoice() {
    ui::makeShape(this, shape(1), {9240, 240, 5055, 600});
    ui::makeLabel(this, label(31), QStringLiteral("Select Class:"), {9360, 405, 1095, 300});
    combo1_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {10560, 360, 2055, 375});
    combo1_->setFont(ui::designFont(9.75, true));
    auto* command3 = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Go"), {kMainLeft, 360, 1455, 400});
    connect(command3, &QPushButton::clicked, this, &Form62::go);

    command1_ = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Put Dafault Value"),
                           {10560, kMainTop, 2055, kSaveHeight});
    command2_ = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Save"),
                           {kMainLeft, kMainTop, kSaveWidth, kSaveHeight});
    command2_->setToolTip(QStringLiteral("Save Settings for Secondary"));
    // Waits hidden in the spare place until unlockPrimary() moves it to the main one; the two Save
    // buttons trade places.
    command6_ = ui::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Save"),
                           {kSpareLeft, kSpareTop, kSaveWidth, kSaveHeight});
    command6_->setToolTip(QStringLiteral("Save Settings for Primary"));
    command6_->hide();
    connect(command1_, &QPushButton::clicked, this, &Form62::putDefaultValue);
    connect(command2_, &QPushButton::clicked, this, &Form62::saveSecondary);
    connect(command6_, &QPushButton::clicked, this, &Form62::savePrimary);

    // The hidden operations keep their buttons, never shown.
    const std::pair<const char*, void (Form62::*)()> operations[] = {
        {"Lock all", &Form62::lockAll}, {"Unlock All", &Form62::unlockAll}, {"Unlock Primary", &Form62::unlockPrimary}};
    // Paired with the operations by position: Lock all is Command4, Unlock All is Command5 and
    // Unlock Primary is Command7.
    const int numbers[] = {4, 5, 7};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(operations[i].first), this);
        b->setObjectName(QStringLiteral("Command%1").arg(numbers[i]));
        b->hide();
        connect(b, &QPushButton::clicked, this, operations[i].second);
    }
}

// Widgets are sorted into groups as they are made, since showing and hiding works by group. One
// that is left out of the groups would stay visible when no class is chosen.
void Form62::buildClassBoxes() {
    classNameGroup_ << ui::makeLabel(this, label(29), QStringLiteral("Name of Class:"), {120, 900, 1335, 300});
    text37_ = locked(ui::makeTextBox(this, text(37), {1500, 840, 1215, 375}, ui::designFont(9.75)));
    classNameGroup_ << text37_;
    // Lets eventFilter() see when the focus leaves the class name.
    text37_->installEventFilter(this);
    teacherGroup_ << ui::makeLabel(this, label(32), QStringLiteral("Name of Class Teacher:"), {2880, 900, 2055, 300});
    text8_ = ui::makeTextBox(this, text(8), {4980, 840, 3975, 375}, ui::designFont(9.75));
    teacherGroup_ << text8_;

    detailGroups_ << ui::makeShape(this, shape(7), {120, 1860, 6855, 495});
    QLabel* heading = ui::makeLabel(this, ui::arrayName(QStringLiteral("Label1"), 1),
                                QStringLiteral("Column Names and Maximum Marks"), {240, 1935, 6615, 345},
                                ui::designFont(9.75, true));
    heading->setAlignment(Qt::AlignCenter);
    detailGroups_ << heading;
}

// Builds the block of assessment k, counted from 0, with its left edge at the given twips. All of
// it goes into detailGroups_, so a primary class does not show it.
void Form62::buildAssessment(int k, int left) {
    const AssessmentNames& n = kAssessmentNames[k];
    const QString exam = QStringLiteral("FA %1").arg(k + 1);
    detailGroups_ << ui::makeShape(this, shape(n.shape), {left, 2460, 2835, 3915});
    QLabel* heading = ui::makeLabel(this, label(n.heading), exam, {left + 120, 2520, 2595, 300}, ui::designFont(9.75, true));
    heading->setAlignment(Qt::AlignCenter);
    detailGroups_ << heading
                  << ui::makeLabel(this, label(n.nameHead), QStringLiteral("Name of Activity"), {left + 120, 2850, 1575, 300})
                  << ui::makeLabel(this, label(n.maxHead), QStringLiteral("Max. Mark"), {left + 1800, 2850, 915, 300});
    for (int j = 0; j < kActivities; ++j) {
        // Rows are 540 apart: the fifth starts at 5340 and ends at 5715, clear of the total at
        // 5880.
        const int top = 3180 + j * 540;
        // The name boxes form one array running through all blocks, counted from 1: with five
        // activities, the second name of FA 3 is number 2 * 5 + 1 + 1 = 12.
        names_[k][j] = ui::makeTextBox(this, ui::arrayName(QStringLiteral("Text1"), k * kActivities + j + 1),
                               {left + 120, top, 1575, 375}, ui::designFont(9.75));
        maxima_[k][j] = centred(ui::makeTextBox(this, text(n.maxBoxes[j]), {left + 1800, top, 915, 375}, ui::designFont(9.75)));
        maxima_[k][j]->setAccessibleName(QStringLiteral("%1 Max. Mark %2").arg(exam).arg(j + 1));
        detailGroups_ << names_[k][j] << maxima_[k][j];
        // Runs on changes made by code as well as by typing, so filling the maxima also recomputes
        // the total. k is captured by value because the connection outlives this call.
        connect(maxima_[k][j], &QLineEdit::textChanged, this, [this, k] { showTotal(k); });
    }
    QLabel* total = ui::makeLabel(this, label(n.totalLabel), exam + QStringLiteral(" Total:"), {left + 120, 5940, 1575, 300},
                              ui::designFont(8.25, true));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals_[k] = locked(centred(ui::makeTextBox(this, text(n.totalBox), {left + 1800, 5880, 915, 375}, ui::designFont(9.75, true))));
    detailGroups_ << total << totals_[k];
}

void Form62::buildSummative() {
    const struct {
        int shape, name, head, box, left;
        const char* caption;
    } exams[] = {{5, 18, 14, 15, 7080, "SA 1:"}, {6, 19, 15, 16, 9480, "SA 2:"}};
    // The box number tells the rows apart: Text15 becomes sa1_ and the other sa2_.
    for (const auto& e : exams) {
        detailGroups_ << ui::makeShape(this, shape(e.shape), {e.left, 1860, 2295, 495})
                      << ui::makeLabel(this, label(e.name), QString::fromLatin1(e.caption), {e.left + 120, 1950, 495, 300})
                      << ui::makeLabel(this, label(e.head), QStringLiteral("Max. Mark"), {e.left + 1455, 1950, 780, 300});
        QLineEdit* box = centred(ui::makeTextBox(this, text(e.box), {e.left + 660, 1920, 735, 375}, ui::designFont(9.75, true)));
        // The colon belongs to the caption on screen, so the accessible name reads "SA 1 Max.
        // Mark".
        box->setAccessibleName(QString::fromLatin1(e.caption).remove(u':') + QStringLiteral(" Max. Mark"));
        detailGroups_ << box;
        (e.box == 15 ? sa1_ : sa2_) = box;
    }
}

void Form62::buildSubjects() {
    detailGroups_ << ui::makeShape(this, shape(9), {11880, 1860, 2415, 3900})
                  << ui::makeLabel(this, label(26), QStringLiteral("Main Subjects"), {12000, 1935, 2175, 300},
                               ui::designFont(8.25, true));
    for (int n = 0; n < kSubjectSlots; ++n) {
        // The seventh box starts at 4860 and ends at 5235, just above the total at 5310; another
        // slot would need the boxes below moved.
        const int top = 2340 + n * 420;
        detailGroups_ << ui::makeLabel(this, label(kSubjectLabels[n]), QStringLiteral("Subject %1").arg(n + 1),
                                   {12000, top + 30, 855, 300});
        subjects_[n] = ui::makeTextBox(this, text(kSubjectBoxes[n]), {12900, top, 1275, 375}, ui::designFont(9.75));
        detailGroups_ << subjects_[n];
    }
    detailGroups_ << ui::makeLabel(this, label(28), QStringLiteral("Total Subjects:"), {12000, 5340, 1095, 300});
    // The user cannot type here; the text comes from the bound column or from showEntry().
    totalSubjects_ = locked(centred(ui::makeTextBox(this, text(36), {13200, 5310, 975, 375}, ui::designFont(9.75))));
    detailGroups_ << totalSubjects_;

    detailGroups_ << ui::makeShape(this, shape(4), {11880, 5880, 2415, 1680})
                  << ui::makeLabel(this, label(37), QStringLiteral("Misc. Subjects"), {12000, 5955, 2175, 300},
                               ui::designFont(8.25, true));
    for (int n = 0; n < kMiscSubjects; ++n) {
        const int top = 6330 + n * 390;
        detailGroups_ << ui::makeLabel(this, label(kMiscLabels[n]), QStringLiteral("Subject %1").arg(n + 1),
                                   {12000, top + 30, 855, 300});
        misc_[n] = ui::makeTextBox(this, text(kMiscBoxes[n]), {12900, top, 1275, 375}, ui::designFont(9.75));
        detailGroups_ << misc_[n];
    }
}

// The rows are fetched before the boxes are bound to them. The data control is a child of the form
// and is deleted with it.
void Form62::load() {
    adodc1_ = new data::DataControl(this);
    adodc1_->setObjectName(QStringLiteral("Adodc1"));
    adodc1_->setRecordSource(allRowsQuery());
    adodc1_->refresh();
    combo1_->addItems(classes::classList());
    // No class is chosen until the user chooses one.
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(QString());
    adodc1_->moveFirst();
    bindBoxes();
    // The first row is current now, but nobody has chosen it, so its boxes stay hidden until go()
    // finds a class.
    lockAll();
}

// Binds each box to its column and notes it in bound_, the list that discardEdits() and writeRow()
// walk. A box missing from it would be neither reset nor written by them.
void Form62::bindBoxes() {
    const auto bindBox = [this](QLineEdit* box, const QString& column) {
        ui::bind(box, adodc1_, column);
        bound_ << box;
    };
    bindBox(text37_, QStringLiteral("ClassName"));
    bindBox(text8_, QStringLiteral("ClassTeacher"));
    for (int k = 0; k < kAssessments; ++k) {
        const schema::Exam exam = assessmentExam(k);
        for (int j = 0; j < kActivities; ++j) bindBox(names_[k][j], schema::activityNameColumn(exam, j + 1));
        for (int j = 0; j < kActivities; ++j) bindBox(maxima_[k][j], schema::activityMaximumColumn(exam, j + 1));
        // Bound after its maxima, which puts it after them in bound_ too: a walk through the list
        // reaches the total once changes to its maxima have already recomputed it.
        bindBox(totals_[k], schema::examMaximumColumn(exam));
    }
    bindBox(sa1_, schema::examMaximumColumn(schema::Exam::SA1));
    bindBox(sa2_, schema::examMaximumColumn(schema::Exam::SA2));
    for (int n = 0; n < kSubjectSlots; ++n) bindBox(subjects_[n], schema::subjectColumn(n + 1));
    bindBox(totalSubjects_, QStringLiteral("TotalSubjects"));
    for (int n = 0; n < kMiscSubjects; ++n) bindBox(misc_[n], schema::miscSubjectNameColumn(n + 1));
    ui::keepRefusedTexts(this);
}

// Switches the three groups and the default button together; the Save buttons are left to the
// callers.
void Form62::showGroups(bool shown) {
    for (QList<QWidget*>* group : {&classNameGroup_, &teacherGroup_, &detailGroups_})
        for (QWidget* w : *group) w->setVisible(shown);
    command1_->setVisible(shown);
}

void Form62::lockAll() {
    showGroups(false);
    command2_->hide();
}

// The state for a class that is not primary: every group is shown, and the secondary Save takes
// the main place while the primary one is hidden in the spare place.
void Form62::unlockAll() {
    showGroups(true);
    command2_->show();
    ui::moveTwips(command2_, kMainLeft, kMainTop);
    command6_->hide();
    ui::moveTwips(command6_, kSpareLeft, kSpareTop);
}

// Shows just the name and teacher and swaps the Save buttons. It does not hide the detail group,
// so go() calls lockAll() first to clear what an earlier class left on screen.
void Form62::unlockPrimary() {
    for (QList<QWidget*>* group : {&classNameGroup_, &teacherGroup_})
        for (QWidget* w : *group) w->show();
    command2_->hide();
    ui::moveTwips(command2_, kSpareLeft, kSpareTop);
    command6_->show();
    ui::moveTwips(command6_, kMainLeft, kMainTop);
}

// Recomputes the total of assessment k from the texts of its maxima. A null box counts as empty
// text and a null total is skipped.
void Form62::showTotal(int k) {
    Five maxima;
    for (int j = 0; j < kActivities; ++j) maxima[j] = maxima_[k][j] ? maxima_[k][j]->text() : QString();
    if (totals_[k]) setText(totals_[k], activityTotal(maxima));
}

void Form62::discardEdits() {
    // Unchecked values never reach the row past Save: what was typed and not
    // saved belongs to no class once another is chosen.
    for (QLineEdit* box : bound_)
        if (auto* b = ui::bindingOf(box)) b->refresh();
    adodc1_->cancelUpdate();
}

// Finds the row by comparing class names and unlocks the form to suit the class. Edits are dropped
// before the row changes, so they cannot be carried over to another class.
void Form62::go() {
    discardEdits();
    adodc1_->moveFirst();
    const QString chosen = combo1_->currentText();
    const int nameColumn = adodc1_->columnIndex(QStringLiteral("ClassName"));
    for (int row = 0; row < adodc1_->recordCount(); ++row) {
        // Both sides are put in upper case, so "ix a" finds "IX A". The first matching row wins.
        if (adodc1_->valueAt(row, nameColumn).toString().toUpper() != chosen.toUpper()) continue;
        adodc1_->moveTo(row);
        if (classes::isPrimary(chosen)) {
            lockAll();
            unlockPrimary();
        } else {
            unlockAll();
        }
        return;
    }
    // No row matched: the groups are hidden before the message appears, and the control then
    // returns to the first row.
    lockAll();
    ui::message(this, texts::invalidClass(), texts::invalidClassTitle());
    adodc1_->moveFirst();
}

// Takes the texts as they stand, without converting or checking them, so numbers may still be
// empty or malformed here.
Entry Form62::entry() const {
    Entry e;
    e.className = text37_->text();
    e.classTeacher = text8_->text();
    for (int k = 0; k < kAssessments; ++k) {
        for (int j = 0; j < kActivities; ++j) {
            e.activityNames[k][j] = names_[k][j]->text();
            e.activityMaxima[k][j] = maxima_[k][j]->text();
        }
        e.assessmentMaxima[k] = totals_[k]->text();
    }
    e.sa1Max = sa1_->text();
    e.sa2Max = sa2_->text();
    for (int n = 0; n < kSubjectSlots; ++n) e.subjects[n] = subjects_[n]->text();
    e.totalSubjects = totalSubjects_->text();
    for (int n = 0; n < kMiscSubjects; ++n) e.miscSubjects[n] = misc_[n]->text();
    return e;
}

// The reverse of entry(), except that the class name is not written back. Boxes whose text is
// unchanged are not touched.
void Form62::showEntry(const Entry& e) {
    setText(text8_, e.classTeacher);
    for (int k = 0; k < kAssessments; ++k) {
        for (int j = 0; j < kActivities; ++j) {
            setText(names_[k][j], e.activityNames[k][j]);
            setText(maxima_[k][j], e.activityMaxima[k][j]);
        }
        // After its maxima, so it ends as given whatever the live total made of them.
        setText(totals_[k], e.assessmentMaxima[k]);
    }
    setText(sa1_, e.sa1Max);
    setText(sa2_, e.sa2Max);
    for (int n = 0; n < kSubjectSlots; ++n) setText(subjects_[n], e.subjects[n]);
    setText(totalSubjects_, e.totalSubjects);
    for (int n = 0; n < kMiscSubjects; ++n) setText(misc_[n], e.miscSubjects[n]);
}

void Form62::putDefaultValue() {
    // Does nothing unless a class is on show and has a name. isVisibleTo() asks whether the box is
    // hidden within this form, whatever the state of the form itself.
    if (!text37_->isVisibleTo(this) || text37_->text().isEmpty()) return;
    if (!ui::confirm(this, texts::putDefaultsQuestion(), texts::attention()))
        return;
    // The defaults are applied to a copy of what the boxes hold and then shown; this method does
    // not call update(), so storing them is left to Save.
    Entry e = entry();
    putDefaults(e);
    showEntry(e);
}

// Writes the changed boxes to the current row, all or nothing: one refused value means that
// update() is not called and the pending changes are cancelled.
data::Outcome Form62::writeRow(int miscCount) {
    bool taken = true;
    for (QLineEdit* box : bound_) {
        if (box == text37_) continue;  // no operation writes a class name
        const QString column = ui::bindingOf(box)->column();
        // Compared as displayed text, so a value that merely looks different in storage is not
        // rewritten. setValue() stands before taken in the expression, so the remaining columns
        // are still tried after a refusal.
        if (box->text() != ui::displayText(adodc1_->value(column))) taken = adodc1_->setValue(column, box->text()) && taken;
    }
    // The count has no box of its own, so the loop above cannot cover it.
    if (adodc1_->value(QStringLiteral("MiscSubNo")) != QVariant(miscCount))
        taken = adodc1_->setValue(QStringLiteral("MiscSubNo"), miscCount) && taken;
    if (taken && adodc1_->update()) return data::Outcome::success();
    adodc1_->cancelUpdate();
    return data::Outcome::failure(notSavedNotice().text);
}

void Form62::reportNotSaved(const data::Outcome& outcome) {
    ui::message(this, outcome.reason, notSavedNotice().title);
}

// Checks that the texts fit, hands them over, completes the entry and writes the row. A failed
// step ends the save before the success message.
void Form62::saveSecondary() {
    if (!ui::checkBoxesFit(this)) return;
    ui::handOverAll(this);
    Entry e = entry();
    const QVector<Refusal> refusals = completeSecondaryEntry(e);
    // Shown even when something was refused, so the user sees the entry the messages speak about
    // and writeRow() reads the same texts.
    showEntry(e);
    for (Refusal r : refusals) {
        const Notice n = refusalNotice(r);
        ui::message(this, n.text, n.title);
    }
    // Each refusal has had its own message by now; a single one is enough to leave the row
    // unwritten.
    if (!refusals.isEmpty()) return;
    if (const data::Outcome written = writeRow(miscSubjectCount(e)); !written) {
        reportNotSaved(written);
        return;
    }
    const Notice saved = savedNotice();
    ui::message(this, saved.text, saved.title);
}

// Needs no Entry and no writeRow(): the bound texts are handed over and update() stores them. The
// teacher's name is the one value it insists on.
void Form62::savePrimary() {
    if (!ui::checkBoxesFit(this)) return;
    ui::handOverAll(this);
    if (text8_->text().isEmpty()) {
        ui::message(this, texts::classTeacherEmpty(), texts::classTeacherEmptyTitle());
        return;
    }
    if (!adodc1_->update()) {
        // Drops the failed change, so that it is not still pending when the user goes on to
        // another class.
        adodc1_->cancelUpdate();
        reportNotSaved(data::Outcome::failure(notSavedNotice().text));
        return;
    }
    const Notice saved = savedNotice();
    ui::message(this, saved.text, saved.title);
}

// Brings the user back to the class name when it is left empty. The event is still passed on, so
// the box handles its own loss of focus.
bool Form62::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text37_ && event->type() == QEvent::FocusOut && !checkingName_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or menu taking the focus is not the user leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && text37_->text().isEmpty()) {
            // The message and setFocus() move the focus themselves; the flag keeps those moves
            // from raising a second message inside the first.
            checkingName_ = true;
            ui::message(this, texts::classNameEmpty(), texts::attention());
            text37_->setFocus();
            checkingName_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}


}  // namespace quenlo::app
