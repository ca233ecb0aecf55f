/*
 * Lets the user load one class's marks for an exam and subject into a grid, edit, clear and print
 * them, and pass the class on for conversion. Go checks the three boxes, has planGrid() turn them
 * into a plan, writes the row being edited and then swaps in a model built on that plan. rows_,
 * model_ and plan_ belong together: the later actions take their class and columns from plan_, not
 * from the boxes, and do nothing without it. Before the rows are replaced, printed, converted or
 * left by closing, saveCurrentRow() has to bring the open editor's text into the table.
 */
#include "marks/screens/marks_entry_form.h"

#include "conversion/screens/conversion_window.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/student_table_set.h"
#include "documents/word_report_writer.h"
#include "marks/clear_marks.h"
#include "marks/marks_texts.h"
#include "marks/mark_check.h"
#include "marks/screens/marks_grid.h"
#include "marks/marks_table_printout.h"
#include "ui/printout_delivery.h"
#include "ui/child_windows.h"
#include "ui/failed_writes.h"
#include "ui/messages.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

namespace quenlo::marks {
namespace {


// Names the box the user still has to fill. Other refusals give an empty text; go() leaves on
// NotAnExam before it would ask for one.
QString selectionText(GridRefusal refusal) {
    switch (refusal) {
    case GridRefusal::Class:
        return texts::selectClass();
    case GridRefusal::Exam:
        return texts::selectExam();
    case GridRefusal::Subject:
        return texts::selectSubject();
    default:
        return {};
    }
}

}  // namespace

Form10::Form10(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form10"), QStringLiteral("Original Marks Entry Form"), 12825, 9675);
    rows_ = new data::DataControl(this);
    rows_->setObjectName(QStringLiteral("Adodc1"));
    settings_ = new data::DataControl(this);
    settings_->setObjectName(QStringLiteral("Adodc2"));
    classDetails_ = new data::DataControl(this);
    classDetails_->setObjectName(QStringLiteral("Adodc3"));
    // The controls must exist first, because loadLists() fills the combo boxes made here.
    buildControls();
    loadLists();
}

void Form10::buildControls() {
    auto label = [this](const char* name, const char* text, ui::Place p) {
        QLabel* l = ui::makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), p);
        ui::setFont(l, 9.75, true);
        return l;
    };
    QLabel* classCaption = label("Label5", "Class:", {240, 240, 855, 255});
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {1320, 240, 1455, 360});
    QLabel* examCaption = label("Label14", "Exam:", {3840, 240, 855, 255});
    exam_ = ui::makeComboBox(this, QStringLiteral("Combo2"), {4920, 240, 1455, 360});
    QLabel* subjectCaption = label("Label15", "Subject:", {7320, 240, 855, 255});
    subject_ = ui::makeComboBox(this, QStringLiteral("Combo3"), {8400, 240, 2775, 360});
    for (QComboBox* box : {class_, exam_, subject_}) {
        ui::setFont(box, 9.75, true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    ui::centreOnBox(classCaption, class_);
    ui::centreOnBox(examCaption, exam_);
    ui::centreOnBox(subjectCaption, subject_);
    go_ = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Go"), {11280, 240, 1335, 375});

    title_ = ui::makeTitle(this, QStringLiteral("Label3"), QStringLiteral("Select Class, Exam and Subject"),
                           {240, 720, 12375, 450});
    maxCaption_ = label("Label2", "Max. Marks:", {8760, 1320, 1455, 255});
    maxMarks_ = ui::makeLabel(this, QStringLiteral("Label1"), QString(), {10320, 1320, 2295, 270});
    maxMarks_->setAlignment(Qt::AlignCenter);
    maxMarks_->setFrameShape(QFrame::Box);
    ui::setFont(maxMarks_, 8.25, true);
    ui::setBackground(maxMarks_, QColor(255, 224, 192));
    maxCaption_->hide();
    maxMarks_->hide();

    grid_ = new MarksGridView(this);
    grid_->setObjectName(QStringLiteral("DataGrid1"));
    ui::placeTwips(grid_, 240, 1695, 12375, 7320);
    grid_->hide();

    QLabel* note = ui::makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("Note: Marks are saving automatically. Click on \"Update Database\" when entry is done."),
        {240, 9240, 7695, 255});
    note->setWordWrap(false);
    ui::setFont(note, 8.25, true);
    update_ = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Update Database"), {8280, 9120, 1575, 375});
    update_->setToolTip(QStringLiteral("Convert the original marks into 100 and then make grades."));
    clear_ = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Clear All"), {10080, 9120, 1215, 375});
    print_ = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print Table"), {11520, 9120, 1095, 375});
    // There is nothing to convert, clear or print until load() has found rows.
    for (QPushButton* b : {update_, clear_, print_}) b->setEnabled(false);
    ui::setTabChain({class_, exam_, subject_, go_, grid_, update_, clear_, print_});

    connect(class_, &QComboBox::textActivated, this, &Form10::classChosen);
    connect(exam_, &QComboBox::textActivated, this, &Form10::examChosen);
    connect(go_, &QPushButton::clicked, this, &Form10::go);
    connect(clear_, &QPushButton::clicked, this, &Form10::clearAll);
    connect(print_, &QPushButton::clicked, this, &Form10::printTable);
    connect(update_, &QPushButton::clicked, this, &Form10::updateDatabase);
}

void Form10::loadLists() {
    settings_->setRecordSource(QStringLiteral(
        "SELECT SchoolName, SchoolAddress1, SchoolAddress2, SchoolAddress3, Principal, SessionY FROM Settings"));
    settings_->refresh();
    openClassDetails(*classDetails_);
    class_->addItems(classes::classList(classes::ClassBound::Above5));
    // The formative exams first, as the office lists them.
    for (schema::Exam exam : schema::kFormativeExams) exam_->addItem(schema::examKey(exam));
    for (schema::Exam exam : schema::kSummativeExams) exam_->addItem(schema::examKey(exam));
    // QComboBox makes the first item added the current one; undoing that leaves the boxes empty,
    // so selectionPresent() can tell that nothing was chosen.
    for (QComboBox* box : {class_, exam_, subject_}) {
        box->setCurrentIndex(-1);
        box->setCurrentText(QString());
    }
}

void Form10::setUpdateDatabaseHandler(UpdateDatabaseHandler handler) {
    updateHandler_ = std::move(handler);
    // Handler and loaded class are both needed, whichever comes first: load() tests for the
    // handler when it was set earlier.
    update_->setEnabled(updateHandler_ && plan_);
}

QString Form10::loadedClass() const { return plan_ ? plan_->className : QString(); }

// Only the subject list follows the class; what the boxes hold stays, so a
// class changed after choosing the exam and subject needs no new choice.
void Form10::classChosen() {
    // Kept before clear(), which empties the box's text as well.
    const QString subject = subject_->currentText();
    subject_->clear();
    const int row = classDetailsRow(*classDetails_, class_->currentText());
    if (row >= 0) subject_->addItems(subjectEntries(readClassDetails(*classDetails_, row)));
    // A subject the new class does not have gives index -1; the next line then puts its text back
    // in an editable box, and it is left to Go to judge it.
    subject_->setCurrentIndex(subject_->findText(subject, Qt::MatchExactly | Qt::MatchCaseSensitive));
    subject_->setCurrentText(subject);
}

// A summative exam sets the subject box to its one choice and locks it. Other text, including one
// that is no exam key, empties the box and opens it, so a subject picked before the exam has to be
// picked again.
void Form10::examChosen() {
    const std::optional<schema::Exam> exam = schema::examOfKey(exam_->currentText());
    const bool summative = exam && !schema::isFormative(*exam);
    subject_->setCurrentText(summative ? QStringLiteral("All Subjects") : QString());
    subject_->setEnabled(!summative);
}

bool Form10::selectionPresent() {
    bool present = true;
    for (auto [box, refusal] : {std::pair{class_, GridRefusal::Class}, std::pair{exam_, GridRefusal::Exam},
                                std::pair{subject_, GridRefusal::Subject}}) {
        // The loop goes on after an empty box, so three empty boxes bring three messages, the
        // class first.
        if (!box->currentText().isEmpty()) continue;
        ui::message(this, selectionText(refusal), texts::selectionError());
        present = false;
    }
    return present;
}

void Form10::refuseSelection(GridRefusal refusal) { ui::message(this, selectionText(refusal), texts::selectionError()); }

void Form10::go() {
    // Done before the checks, so a mark still in the editor reaches the model even when this Go is
    // refused.
    grid_->commitEdit();
    const bool present = selectionPresent();
    // Off while the choice is checked; load() turns it on again once rows are found and a handler
    // is set.
    update_->setEnabled(false);
    if (!present) return;
    // Only a class of the list, as ClassDetails holds it, is loaded.
    const QString typedClass = class_->currentText();
    // The typed text has to equal a list entry, case included. classDetailsRow() is asked only
    // then, and -1 from either test leads to the same message.
    const int listed = class_->findText(typedClass, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    const int row = listed < 0 ? -1 : classDetailsRow(*classDetails_, typedClass);
    if (row < 0) return refuseSelection(GridRefusal::Class);

    const GridChoice choice = planGrid(readClassDetails(*classDetails_, row), exam_->currentText(), subject_->currentText());
    // The text names no exam: Go ends without a message and the grid loaded before stays.
    if (choice.refusal == GridRefusal::NotAnExam) return;
    if (!choice.plan) return refuseSelection(choice.refusal);
    // load() reopens rows_ on the new class, so a row still being edited has to be written before
    // that; if the write fails, the old class stays loaded.
    if (!ui::rowWritten(this, saveCurrentRow(), texts::rowNotSaved())) return;
    load(*choice.plan);
}

void Form10::load(const MarksGridPlan& plan) {
    title_->setText(plan.title);
    const bool summative = plan.mode == GridMode::Summative;
    maxCaption_->setVisible(summative);
    maxMarks_->setVisible(summative);
    if (summative) maxMarks_->setText(QString::number(plan.examMaximum) + QStringLiteral("  [For All Subjects]"));

    // The view lets go of the model before it is deleted, and plan_ is emptied before the rows are
    // opened, so a load that finds nothing leaves loadedClass() empty and the later actions
    // without effect.
    grid_->setModel(nullptr);
    delete model_;
    model_ = nullptr;
    plan_.reset();
    const bool opened = data::openClassRows(*rows_, QStringLiteral("OriginalMarks"), plan.className, plan.selectList());
    if (!opened || rows_->recordCount() == 0) return showNoRows(opened);

    plan_ = plan;
    model_ = new MarksGridModel(rows_, plan, this);
    // Queued, because the signal comes from inside setData(): the message box must not run its
    // event loop while the editor is still handing over its text.
    connect(model_, &MarksGridModel::markRefused, this, &Form10::showRefusedMark, Qt::QueuedConnection);
    connect(model_, &MarksGridModel::rowNotWritten, this, [this] { ui::message(this, texts::rowNotSaved(), texts::attention()); },
            Qt::QueuedConnection);
    ui::connectTableView(grid_, model_);
    for (int i = 0; i < plan.columns.size(); ++i) grid_->setColumnWidth(i, ui::twips(plan.columns[i].widthTwips));
    // A model given to the view brings a new selection model with it, so the watch is connected
    // again on every load that finds rows, and has to follow connectTableView().
    watchRowWrites();
    // The cursor starts in the first row, at the first column that is shown and not locked, ready
    // for typing.
    for (int c = 0; c < plan.columns.size(); ++c) {
        if (plan.columns[c].locked || !plan.columns[c].shown) continue;
        grid_->setCurrentIndex(model_->index(0, c));
        break;
    }
    grid_->show();
    clear_->setEnabled(true);
    print_->setEnabled(true);
    update_->setEnabled(bool(updateHandler_));
    emit classLoaded(plan.className);
}

// load() has already emptied plan_ and deleted the model, so the hidden grid and the disabled
// buttons match that state. A failed read and a class without rows get different messages.
void Form10::showNoRows(bool opened) {
    grid_->hide();
    for (QPushButton* b : {update_, clear_, print_}) b->setEnabled(false);
    if (opened)
        ui::message(this, texts::noRows(), texts::noRowsTitle());
    else
        ui::message(this, texts::marksNotRead(), texts::attention());
}

// A row the grid could not write holds the cursor; the user is told so.
void Form10::watchRowWrites() {
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // A move within a row is no change of row, and neither is the first cell after a
                // load, which has no previous one.
                if (!current.isValid() || !previous.isValid() || current.row() == previous.row()) return;
                // After a move from row 3 to row 4, rows_ still standing on 3 with unwritten
                // changes means that row 3 could not be written.
                if (rows_->position() == previous.row() && rows_->isDirty())
                    ui::message(this, texts::rowNotSaved(), texts::attention());
            });
}

// The editor's text goes to the model first, since it may be what makes the row dirty. A row
// without changes counts as saved, and update() is not called for it.
bool Form10::saveCurrentRow() {
    grid_->commitEdit();
    return !rows_->isDirty() || rows_->update();
}

void Form10::showRefusedMark(const QString& text) { ui::message(this, text, QString::fromLatin1(kMarkErrorTitle)); }

void Form10::clearAll() {
    if (!plan_ || !model_ || grid_->isHidden()) return;
    // Closes an open editor before the clearing, so its text cannot be committed over the emptied
    // marks afterwards.
    grid_->commitEdit();
    if (!ui::confirm(this, texts::confirmClearAll(), texts::confirmClearAllTitle())) return;
    // Every column after the three keys holds a mark.
    QStringList marks;
    // Columns the grid hides are included here, unlike in printTable().
    for (int c = 3; c < plan_->columns.size(); ++c) marks << plan_->columns[c].field;
    // The result is tested as a success flag; on failure it carries the text shown to the user.
    const data::Outcome cleared = clearMarks(*rows_, marks);
    if (!cleared) ui::message(this, cleared.reason, texts::attention());
}

void Form10::printTable() {
    if (!plan_ || !model_) return;
    if (!ui::rowWritten(this, saveCurrentRow(), texts::rowNotSaved())) return;
    MarksTableContent content;
    content.school = documents::loadSchoolInfo(data::Database::shared());
    content.classLine = title_->text();
    // Holds the numbers of the visible columns. The row loop uses the same list, so cells and
    // headers stay aligned: with column 1 of four hidden, it holds 0, 2 and 3.
    QVector<int> shown;
    for (int c = 0; c < plan_->columns.size(); ++c) {
        if (grid_->isColumnHidden(c)) continue;
        shown << c;
        content.headers << plan_->columns[c].caption;
    }
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStringList cells;
        for (int c : shown) cells << model_->cellText(r, c);
        content.rows << cells;
    }
    // A plan without a slot ends the document name at the exam key.
    const QString name = QStringLiteral("Consolidated Marks - ") + plan_->className + u' ' + schema::examKey(plan_->exam) +
                         (plan_->slot ? u' ' + schema::slotKey(plan_->slot) : QString());
    ui::deliverPrintout(this, name, [&](documents::WordReportWriter& writer) {
        writeMarksTable(writer, content);
        // The content is complete before this callback runs, so moving the cursor back to the
        // first row cannot change what is printed.
        rows_->moveFirst();
    });
}

void Form10::updateDatabase() {
    if (!plan_ || !updateHandler_) return;
    // The handler is given only the class name, so the edited marks must be in the table before it
    // is called.
    if (!ui::rowWritten(this, saveCurrentRow(), texts::rowNotSaved())) return;
    updateHandler_(plan_->className);
}

// saveCurrentRow() runs while the arguments are formed, so the close policy is told whether the
// row was written; the lambda is its means to drop a row that was not.
void Form10::closeEvent(QCloseEvent* event) {
    ui::closeHoldingRow(this, event, saveCurrentRow(), texts::rowNotSaved(), [this] { rows_->cancelUpdate(); });
}

}  // namespace quenlo::marks

