/*
 * Runs the entry screens of the primary areas from one class, with a layout supplying the labels,
 * boxes and places. A class is open in three data controls, one for each evaluation, paired row by
 * row so that one screen shows a student's values from all three. loadClass opens and checks the
 * rows, then connectBoxes binds every box to its evaluation's control; moving, finding and saving
 * are wired to the base screen. In a layout with text boxes the attendance percentage is worked
 * out from the counts, on Save and before a row is left.
 */
#include "primary/screens/primary_entry_form.h"

#include "data/data_control.h"
#include "data/grade_scale.h"
#include "data/numbers.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "primary/primary_documents.h"
#include "primary/primary_texts.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/tab_order.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace quenlo::primary {
namespace {

const QColor kHeadOrange{255, 224, 192};

// The keys every screen selects first, then its items; quoted, as some names are unusual.
QString selectedColumns(schema::PrimaryArea area) {
    // Whatever connectBoxes binds and classPaired compares has to be selected here: name, roll and
    // admission number as well as the area's own columns.
    QStringList columns{QStringLiteral("AdmNo"), QStringLiteral("StudentName"), QStringLiteral("Roll"),
                        QStringLiteral("ClassSec")};
    columns << schema::primaryItemColumns(area);
    return data::quotedList(columns);
}

// A remark box takes no more than the card holds on its pages; a longer
// remark an older file stored is shown whole all the same (a box cuts a text
// longer than its maximum, and an edit would then store it cut).
void limitRemarkLength(QLineEdit* box, data::DataControl* rows, const QString& column) {
    box->setMaxLength(kRemarkLength);
    // Connected before the box is bound, so that it runs before the box is filled.
    const auto fit = [box, rows, column] {
        // With no current row the stored length counts as 0, so the limit returns to
        // kRemarkLength. A stored remark 20 characters over it raises the limit by 20 for that row
        // only, as the next signal works it out afresh.
        const qsizetype stored = rows->hasCurrentRow() ? rows->value(column).toString().size() : 0;
        box->setMaxLength(int(std::max<qsizetype>(kRemarkLength, stored)));
    };
    // The three signals cover newly opened rows, a move to another row and a changed value.
    // Passing the box as context ends the connections when the box is destroyed.
    QObject::connect(rows, &data::DataControl::rowsReset, box, fit);
    QObject::connect(rows, &data::DataControl::currentChanged, box, fit);
    QObject::connect(rows, &data::DataControl::valueChanged, box, fit);
}

// The object name is built from the label's index, and buildPanel finds a label again by that
// name, so an index must not be used twice on one form.
QLabel* makeStyledLabel(QWidget* form, const LabelDesign& label) {
    QLabel* l = ui::makeLabel(form, ui::arrayName(QStringLiteral("Label1"), label.index), label.text, label.place,
                              ui::designFont(9.75, label.style == LabelStyle::ColumnHead));
    l->setWordWrap(false);
    if (label.style == LabelStyle::Heading) ui::setFont(l, 9.75, true, true);
    if (label.style == LabelStyle::ColumnHead) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        ui::setBackground(l, kHeadOrange);
    }
    return l;
}

}  // namespace

// The data controls come first because buildBoxes reads the grades through settings_ and hooks the
// boxes to evaluations_. The panel precedes the boxes because the tab chain looks up its buttons.
// Entry is hidden last, once all its widgets exist, as no class is loaded yet.
PrimaryEntryForm::PrimaryEntryForm(QWidget* parent, const EntryLayout& layout)
    : OneStudentScreen(parent, layout.name, layout.caption, layout.width, layout.height), layout_(layout) {
    const char* names[] = {"Adodc2", "Adodc3", "Adodc4"};
    for (size_t e = 0; e < 3; ++e) evaluations_[e] = addDataControl(names[e]);
    settings_ = addDataControl("Adodc5");
    // Evaluation 1 leads: the name, roll and admission number boxes are bound to it, and the other
    // two controls are paired with it. This holds only while all three list the same students in
    // the same order, which classPaired checks on every load.
    setStudentRows(evaluations_[0]);
    pairWithStudentRows(evaluations_[1]);
    pairWithStudentRows(evaluations_[2]);
    buildPanel();
    buildLabels();
    buildBoxes();
    setEntryShown(false);
}

void PrimaryEntryForm::buildPanel() {
    const PanelPlaces& p = layout_.panel;
    const ui::ClassBar bar = addClassBar({.title = layout_.title,
                                          .titleName = QStringLiteral("Label1(19)"),
                                          .titlePlace = p.title,
                                          .titleBox = true,
                                          .frameName = QStringLiteral("Shape3"),
                                          .frame = p.classFrame,
                                          .captionName = QStringLiteral("Label1(0)"),
                                          .caption = QStringLiteral("Select Class:"),
                                          .captionPlace = p.classCaption,
                                          .captionPoints = 9.75,
                                          .captionBold = false,
                                          .boxName = QStringLiteral("Combo1(0)"),
                                          .box = p.classBox,
                                          .goName = QStringLiteral("Command1"),
                                          .go = p.go,
                                          .face = ui::designFont(9.75),
                                          .bound = classes::ClassBound::Below6});
    // The class box takes index 0 in the same array that the grade boxes join in buildBoxes, so
    // that index is not free for a grade box.
    combos_.add(0, bar.classBox);
    ui::EntryArea& entry = entryArea();
    entry.frame("Shape2", p.navFrame);
    entry.frame("Shape1", p.buttonFrame);
    const auto label = [&](int index, const QString& text, ui::Place place, bool bold = false) {
        entry << makeStyledLabel(this, {index, text, place, LabelStyle::Caption});
        if (bold) ui::setFont(findChild<QLabel*>(ui::arrayName(QStringLiteral("Label1"), index)), 9.75, true);
    };
    label(23, QStringLiteral("Name:"), p.nameLabel);
    label(24, QStringLiteral("Roll:"), p.rollLabel);
    label(25, QStringLiteral("Adm. No:"), p.admLabel);
    label(27, QStringLiteral("Navigate"), p.navLabel, true);
    label(26, QStringLiteral("Enter Roll No:"), p.findLabel);
    name_ = entry.keyBox("Text1", p.name);
    roll_ = entry.keyBox("Text2", p.roll);
    admNo_ = entry.keyBox("Text3", p.adm);
    for (QLineEdit* box : {name_, roll_, admNo_}) ui::setFont(box, 8.25, true);

    const struct {
        const char* name;
        const char* caption;
        QString tip;
        ui::StudentMove move;
    } moves[] = {{"Command2", "<<", texts::moveFirstTip(), ui::StudentMove::First},
                 {"Command3", "<", texts::movePreviousTip(), ui::StudentMove::Previous},
                 {"Command4", ">", texts::moveNextTip(), ui::StudentMove::Next},
                 {"Command5", ">>", texts::moveLastTip(), ui::StudentMove::Last}};
    // Button i takes place i of the panel's buttons, so the layout must list the places in the
    // order first, previous, next, last.
    for (size_t i = 0; i < 4; ++i) {
        auto* b = ui::makeButton(this, QString::fromLatin1(moves[i].name), QString::fromLatin1(moves[i].caption),
                                 p.buttons[i], ui::designFont(9.75, true));
        b->setToolTip(moves[i].tip);
        // Copied into a local for the lambda to capture by value, because the click comes long
        // after this function and its moves array are gone.
        const ui::StudentMove move = moves[i].move;
        connect(b, &QPushButton::clicked, this, [this, move] { moveStudent(move); });
        entry << b;
    }
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text4"), p.findBox);
    auto* find = ui::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Find"), p.find);
    auto* save = ui::makeButton(this, QStringLiteral("Command8"), QStringLiteral("Save"), p.save);
    entry << findRoll_ << find << save;
    addFind(findRoll_, find);
    // Save goes through setPercentages, so that a count typed just before it is matched by its
    // percentage.
    addSave(save, [this] { return setPercentages(); });

    auto* connectButton = ui::makeButton(this, QStringLiteral("Command7"), QStringLiteral("Connect Combo with Database"),
                                         {0, 0, 15, 15});
    connectButton->hide();
    connect(connectButton, &QPushButton::clicked, this, &PrimaryEntryForm::connectBoxes);
    addHideShowButtons(QStringLiteral("Command9"), QStringLiteral("Command10"));
}

void PrimaryEntryForm::buildLabels() {
    for (const LabelDesign& label : layout_.labels) entryArea() << makeStyledLabel(this, label);
}

void PrimaryEntryForm::buildBoxes() {
    QStringList grades;
    if (!layout_.textBoxes) {
        // The grade scale is read once, while the window is built. If the read fails the list
        // stays empty and the boxes are still created, without grades to choose from.
        settings_->setRecordSource(QString::fromLatin1(schema::table::kGradeScales));
        if (settings_->refresh()) grades = grades::offeredPrimaryGrades(grades::loadPrimaryGrades(*settings_));
    }
    const QString percent = schema::primaryPercentColumn();
    const QStringList& columns = schema::primaryItemColumns(layout_.area);
    for (const BoxSpec& b : layout_.boxes) {
        QWidget* box = nullptr;
        if (layout_.textBoxes) {
            QLineEdit* text = textBoxes_.add(b.index, ui::makeTextBox(this, QString(), b.place));
            // Height to percentage are short and centred; the two remarks are long.
            const bool remarks = b.column == columns[2] || b.column == columns[3];
            text->setAlignment(remarks ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // Evaluations count from 1 in the layout and from 0 in the array: a remark of
            // evaluation 3 follows evaluations_[2].
            if (remarks) limitRemarkLength(text, evaluations_[size_t(b.evaluation - 1)], b.column);
            // Locked against typing because setPercentage derives this value from the two counts.
            if (b.column == percent) ui::setLocked(text, true);
            box = text;
        } else {
            QComboBox* combo = combos_.add(b.index, ui::makeComboBox(this, QString(), b.place));
            ui::setFont(combo, 8.25, true);
            combo->addItems(grades);
            // A QComboBox selects its first item when items are added to an empty box. Clearing
            // that keeps a grade from showing before a stored one is bound.
            combo->setCurrentIndex(-1);
            box = combo;
        }
        entryArea() << box;
        // Filled in step with layout_.boxes, so position i means the same box in both;
        // connectBoxes and the focus order below rely on it.
        itemBoxes_ << box;
    }

    const ui::ClassBar bar = classBar();
    QList<QWidget*> chain{bar.classBox};
    if (!layout_.goAfterItems) chain << bar.go;
    if (layout_.focusOrder.isEmpty()) chain << itemBoxes_;
    // focusOrder holds box indexes, not positions, so each is searched for in the layout. With an
    // order of 7, 4 the box whose index is 7 comes first, wherever it stands. An index without a
    // box adds nothing, and a box missing from a non-empty order stays out of the chain.
    for (int index : layout_.focusOrder)
        for (qsizetype i = 0; i < layout_.boxes.size(); ++i)
            if (layout_.boxes[i].index == index) chain << itemBoxes_[i];
    if (layout_.goAfterItems) chain << bar.go;
    chain << name_ << roll_ << admNo_;
    // These names must match the ones buildPanel gave its buttons, as findChild returns null for a
    // name it does not find.
    for (const char* n : {"Command2", "Command3", "Command4", "Command5"})
        chain << findChild<QPushButton*>(QString::fromLatin1(n));
    chain << findRoll_ << findChild<QPushButton*>(QStringLiteral("Command6"))
          << findChild<QPushButton*>(QStringLiteral("Command8"));
    ui::setTabChain(chain);

    // Only a layout with text boxes has counts to follow; grade layouts need nothing done when a
    // row is left.
    if (layout_.textBoxes)
        for (data::DataControl* rows : evaluations_)
            connect(rows, &data::DataControl::aboutToLeaveRow, this, [this, rows] { followCounts(rows); });
}

ui::ClassLoad PrimaryEntryForm::loadClass(const QString& typed, QString& className) {
    const QString columns = selectedColumns(layout_.area);
    bool read = true;
    // The earlier result stands last in the condition, so all three tables are opened even after
    // one has failed, while a single failure still makes the whole load NotRead.
    for (int e = 1; e <= 3; ++e)
        read = data::openClassRows(*evaluations_[size_t(e - 1)], schema::primaryEvaluationTable(e), typed, columns) && read;
    if (!read) return ui::ClassLoad::NotRead;
    // Evaluation 1 alone decides whether the class has students. This is asked before the pairing
    // check, so an empty first table reports NoStudents even if the others hold rows.
    if (evaluations_[0]->recordCount() == 0) return ui::ClassLoad::NoStudents;
    // Unpaired rows would show one student's grades beside another's name, so the three controls
    // are closed and the entry hidden before the message. className is set only when the load
    // succeeds.
    if (!classPaired()) {
        for (data::DataControl* rows : evaluations_) rows->close();
        setEntryShown(false);
        ui::message(this, texts().rowsUnpaired, QStringLiteral("Attention"));
        return ui::ClassLoad::Refused;
    }
    connectBoxes();
    className = typed;
    return ui::ClassLoad::Found;
}

// The three tables hold the same students of the class, in the same order.
bool PrimaryEntryForm::classPaired() const {
    // The counts are compared first, which keeps every row number valid in both controls. Then
    // AdmNo is compared position by position: 30 rows against 29 fail at once, and so do two equal
    // lists with two students swapped. Names and rolls are not compared.
    const data::DataControl* lead = evaluations_[0];
    const int leadKey = lead->columnIndex(QStringLiteral("AdmNo"));
    for (size_t e = 1; e < 3; ++e) {
        const data::DataControl* rows = evaluations_[e];
        if (rows->recordCount() != lead->recordCount()) return false;
        const int key = rows->columnIndex(QStringLiteral("AdmNo"));
        for (int r = 0; r < lead->recordCount(); ++r)
            if (rows->valueAt(r, key) != lead->valueAt(r, leadKey)) return false;
    }
    return true;
}

void PrimaryEntryForm::connectBoxes() {
    ui::bind(name_, evaluations_[0], QStringLiteral("StudentName"));
    ui::bind(roll_, evaluations_[0], QStringLiteral("Roll"));
    ui::bind(admNo_, evaluations_[0], QStringLiteral("AdmNo"));
    for (qsizetype i = 0; i < layout_.boxes.size(); ++i) {
        const BoxSpec& b = layout_.boxes[i];
        data::DataControl* rows = evaluations_[size_t(b.evaluation - 1)];
        // qobject_cast gives null for a widget of another kind, so each box reaches the bind call
        // for its own type.
        if (auto* combo = qobject_cast<QComboBox*>(itemBoxes_[i]))
            ui::bind(combo, rows, b.column);
        else if (auto* text = qobject_cast<QLineEdit*>(itemBoxes_[i]))
            ui::bind(text, rows, b.column);
    }
}

// Turns the controls that failed back into evaluation names, in the order failedRows gives them.
// Failures of evaluations 1 and 3 read "Evaluation-1 and Evaluation-3". If no failed control is an
// evaluation, the base screen's text is used.
QString PrimaryEntryForm::notSavedText() const {
    QStringList names;
    for (data::DataControl* rows : failedRows())
        for (int e = 1; e <= 3; ++e)
            if (rows == evaluations_[size_t(e - 1)]) names << texts::evaluationName(e);
    return names.isEmpty() ? OneStudentScreen::notSavedText() : texts::evaluationsNotSaved(names);
}

// Save works out the percentage of each evaluation whose counts were typed;
// the others' are left as stored, which another copy of the program may
// have written since this window read them.
bool PrimaryEntryForm::setPercentages() {
    if (!layout_.textBoxes) return true;
    // Values still standing in the boxes must reach the rows first, or countsChanged would miss a
    // count typed just before Save.
    ui::handOverAll(this);
    bool set = true;
    // The call stands before the earlier result, so a failure in one evaluation does not keep the
    // others from being worked out; the method still returns false.
    for (data::DataControl* rows : evaluations_)
        if (countsChanged(rows)) set = setPercentage(rows) && set;
    return set;
}

// Only the two counts are asked about, so editing a height or a remark does not cause the
// percentage to be written again.
bool PrimaryEntryForm::countsChanged(const data::DataControl* rows) {
    return rows->isChanged(schema::primaryMeetingsColumn()) || rows->isChanged(schema::primaryAttendanceColumn());
}

// The attended count goes first: for 180 of 200 meetings the call is percentText(180, 200).
// Without a current row there is nothing to write to, and the false result makes setPercentages
// fail too.
bool PrimaryEntryForm::setPercentage(data::DataControl* rows) {
    if (!rows->hasCurrentRow()) return false;
    const double attended = numbers::numericValue(rows->value(schema::primaryAttendanceColumn()));
    const double meetings = numbers::numericValue(rows->value(schema::primaryMeetingsColumn()));
    return rows->setValue(schema::primaryPercentColumn(), numbers::percentText(attended, meetings));
}

// A row whose counts are written carries the percentage of those counts, so
// the stored percentage never contradicts them.
void PrimaryEntryForm::followCounts(data::DataControl* rows) {
    // Called from aboutToLeaveRow, while the old row is still current, so the percentage goes to
    // the row whose counts were typed and not to the next student's.
    if (!rows->hasCurrentRow()) return;
    ui::handOverAll(this);
    if (countsChanged(rows)) setPercentage(rows);
}

// These constructors only choose a layout. Behaviour belongs in PrimaryEntryForm, where a change
// reaches all seven screens; differences such as grade or text boxes belong in the layouts.
Form14::Form14(QWidget* parent) : PrimaryEntryForm(parent, englishLayout()) {}
Form15::Form15(QWidget* parent) : PrimaryEntryForm(parent, hindiLayout()) {}
Form16::Form16(QWidget* parent) : PrimaryEntryForm(parent, mathematicsLayout()) {}
Form17::Form17(QWidget* parent) : PrimaryEntryForm(parent, evsComputerLayout()) {}
Form18::Form18(QWidget* parent) : PrimaryEntryForm(parent, ccaLayout()) {}
Form19::Form19(QWidget* parent) : PrimaryEntryForm(parent, personalityLayout()) {}
Form20::Form20(QWidget* parent) : PrimaryEntryForm(parent, healthLayout()) {}

}  // namespace quenlo::primary
