/*
 * Builds and runs the mark sheet that the co-scholastic areas share, with the differences between
 * areas taken from the area, text and layout descriptions. The constructor lays out the controls
 * once; loadClass() then opens the rows of a class in rows_ and binds the boxes to the current
 * row. text1_ holds the mark cells and the student line under one numbering, which focus handling,
 * saving and printing all rely on. Focus on a cell lights its row and block and brings up that
 * block's texts. save() hands the shown cells to saveSheet() and reads the class again.
 */
#include "coscholastic/screens/coscholastic_sheet.h"

#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/screens/mark_cells.h"
#include "coscholastic/screens/sheet_layout.h"
#include "coscholastic/screens/sheet_picture.h"
#include "coscholastic/sheet_save.h"
#include "coscholastic/sheet_texts.h"
#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/database.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/word_report_writer.h"
#include "ui/data_bindings.h"
#include "ui/default_button.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/printout_delivery.h"
#include "ui/tab_order.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace quenlo::coscholastic {
namespace {

// The grid's resting colour and the colour of the lit cell with its labels.
const QColor kWhite{255, 255, 255};
const QColor kGreen{0, 255, 0};
// Indexes of the student line in text1_. The mark cells take 1 to cellCount() of the same array,
// so no cell may reach 71.
constexpr int kAdmNoBox = 71, kRollBox = 74, kNameBox = 75, kClassBox = 0;

// A line edit draws its background from the Base role, other widgets from Window, so the role
// depends on the widget. A label paints no background of its own unless autoFillBackground is on.
// Without a value for bold the font weight stays as it is.
void paint(QWidget* w, const QColor& colour, std::optional<bool> bold = std::nullopt) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    if (bold) ui::setBold(w, *bold);
}

int bottomOf(const ui::Place& p) { return p.top + p.height; }

// Takes the lowest edge among the last grid row, the hidden picture, the navigation frame and the
// second row of buttons, then adds a margin of 120. With buttonsTop 6000 and a row step of 480,
// the buttons end at 6000 + 480 + 400 = 6880, and if nothing reaches lower the height is 7000.
int clientHeight(const SheetArea& a, const SheetLayout& l) {
    const int grid = rowTop(l, a.cellsPerBlock()) + l.cellHeight;
    return std::max({grid, bottomOf(l.imageHidden), bottomOf(l.navFrame), l.buttonsTop + l.buttonsRowStep + 400}) +
           120;
}

// Names the columns read for a class. bindRow(), loadClass() and returnTo() find their values by
// these names, so a column they use has to be listed here.
QString rowColumns(const SheetArea& a) {
    return data::quotedList(QStringList{QStringLiteral("Roll"), QStringLiteral("StudentName"), QStringLiteral("AdmNo"),
                                        QStringLiteral("ClassSec")}
                            << a.cellColumns());
}

}  // namespace

// The base class is constructed before the members, so its arguments look up the area and layout
// again; area_ and layout_ are not usable yet at that point.
CoScholasticSheet::CoScholasticSheet(AreaId area, QWidget* parent)
    : OneStudentScreen(parent, sheetArea(area).form, sheetArea(area).caption, sheetLayout(area).width,
                       clientHeight(sheetArea(area), sheetLayout(area))),
      area_(sheetArea(area)),
      sheetTexts_(sheetTexts(area)),
      layout_(sheetLayout(area)) {
    rows_ = addDataControl("Adodc1");
    setStudentRows(rows_);
    // Areas that refuse an empty class report that no students meet the criteria, without the
    // class name; the others use the message that names the class.
    texts().noStudents = area_.refusesEmptyClass ? texts::kNoStudentsAsPerCriteria : texts::kNoStudentsForClass;
    texts().noStudentsNamesClass = !area_.refusesEmptyClass;
    buildControls();
    // Comes last, when buildControls() has already put the controls into the entry area that is
    // hidden here.
    setEntryShown(false);
}

// Places the class bar relative to its frame and then calls the other builders. buildNavigation()
// has to follow buildStudentLine() and buildGrid(), because its tab chain takes boxes that those
// two create.
void CoScholasticSheet::buildControls() {
    const ui::Place& f = layout_.classFrame;
    const int top = f.top + layout_.classTopOffset;
    const ui::ClassBar bar = addClassBar({.title = area_.title,
                                          .titlePlace = layout_.title,
                                          .titleBox = true,
                                          .frame = f,
                                          .captionPlace = {f.left + 120, top, 855, 255},
                                          .captionPoints = 9.75,
                                          .box = {f.left + 960, top, 1455, 360},
                                          .go = {f.left + 2880, top, 1095, 375},
                                          .face = layout_.goInClassType ? ui::Font(ui::designFont(9.75, true))
                                                                        : ui::Font(),
                                          .bound = area_.classes});
    QLabel* image = ui::makePicture(this, QStringLiteral("Image1"), layout_.imageHidden, false);
    showSheetPicture(image);
    // Puts the picture behind its sibling widgets so that it cannot cover the controls.
    image->lower();
    entryArea().setPicture(image, layout_.imageHidden, layout_.imageShown);
    buildStudentLine();
    buildGrid();
    buildNavigation();
    addHideShowButtons(QStringLiteral("Command7"), QStringLiteral("Command8"));
    if (area_.refusesEmptyClass) {
        auto* filter = ui::makeButton(this, QStringLiteral("Command9"), QStringLiteral("Filter Class"), {0, 0, 15, 15});
        filter->hide();
        connect(filter, &QPushButton::clicked, this, [this, box = bar.classBox] {
            // The texts are copied out before the box is cleared, and the box is refilled from the
            // same list after classFilter() has had it. Clearing first would leave nothing to
            // filter.
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            classes::classFilter(items, area_.classes);
            box->clear();
            box->addItems(items);
        });
    }
}

// Creates the four boxes that identify the student. They are locked because they only show the
// current row, but they still take focus, and the event filter uses that to put out the lit cell.
void CoScholasticSheet::buildStudentLine() {
    const SheetLayout& l = layout_;
    const std::array<std::tuple<QString, QString, ui::Place, int, ui::Place>, 4> keys{{
        {QStringLiteral("Label8"), QStringLiteral("Adm No."), l.admLabel, kAdmNoBox, l.admBox},
        {l.classSecLabelName, QStringLiteral("Class-Sec:"), l.classSecLabel, kClassBox, l.classSecBox},
        {QStringLiteral("Label3"), l.rollCaption, l.rollLabel, kRollBox, l.rollBox},
        {QStringLiteral("Label4"), QStringLiteral("Student Name:"), l.nameLabel, kNameBox, l.nameBox},
    }};
    for (const auto& [labelName, caption, labelPlace, index, boxPlace] : keys) {
        QLabel* label = ui::makeLabel(this, labelName, caption, labelPlace, ui::designFont(9.75, true));
        label->setWordWrap(false);
        QLineEdit* box = text1_.add(index, ui::makeTextBox(this, QString(), boxPlace, ui::designFont(9.75, true)));
        ui::setLocked(box, true);
        box->installEventFilter(this);
        entryArea() << label << box;
    }
}

// Gives captions, heads and row labels one look, boxed and wrapped, and adds them to the entry
// area so that they are shown and hidden with the cells.
QLabel* CoScholasticSheet::gridLabel(const QString& name, const QString& text, ui::Place place, bool bold) {
    QLabel* l = ui::makeLabel(this, name, text, place, ui::designFont(8.25, bold));
    l->setFrameShape(QFrame::Box);
    l->setWordWrap(true);
    ui::setBackground(l, palette().color(QPalette::Base));
    entryArea() << l;
    return l;
}

// Two numbering schemes decide where labels are kept. In the Family layout the header is
// label2_[0], row r is label2_[r] and the head of block b is label2_[12 + b], so row 3 is 3 and
// block 2 is 14. Otherwise the header is label1_[8], rows are label1_[r] and heads label2_[b].
// Rows share an array with the header or the heads, so their numbers must not meet. rowLabel(),
// columnHead() and header() repeat this scheme and have to change with it.
void CoScholasticSheet::buildGrid() {
    const SheetLayout& l = layout_;
    const SheetArea& a = area_;
    const bool family = l.labels == SheetLayout::Labels::Family;
    ui::ControlArray<QLabel>& rowLabels = family ? label2_ : label1_;
    const int firstHead = family ? 12 : 0;
    QLabel* head = gridLabel(QString(), sheetTexts_.header, l.header, true);
    (family ? label2_.add(0, head) : label1_.add(8, head));
    if (l.extraLabel) {
        QLabel* extra = label1_.add(0, gridLabel(QString(), l.extraText, *l.extraLabel, true));
        extra->setFrameShape(QFrame::NoFrame);
        if (a.id == AreaId::CoCurricular) extra->setAlignment(Qt::AlignCenter);
    }
    // Blocks stand side by side, colStep apart: with gridLeft 3000 and colStep 900, block 3 starts
    // at 3000 + 2 * 900 = 4800. A block without a head text gets an empty head.
    for (int b = 1; b <= a.blocks; ++b) {
        QLabel* h = label2_.add(firstHead + b, gridLabel(QString(), sheetTexts_.columnHeads.value(b - 1),
                                                         {l.gridLeft + (b - 1) * l.colStep, l.headTop, l.headWidth,
                                                          l.headHeight},
                                                         true));
        h->setAlignment(Qt::AlignCenter);
    }
    for (int r = 1; r <= a.cellsPerBlock(); ++r) {
        // A tall row's label grows by the whole extra height and its cells move down by half of
        // it, which centres them beside the label: an extra of 240 lowers the cells by 120.
        const bool tall = l.tallRows.contains(r);
        const int top = rowTop(l, r), cellTop = top + (tall ? l.tallRowExtra / 2 : 0);
        // Rows beyond the marks are totals. With five marks per block, row 6 is the average and
        // row 7 the grade.
        const bool total = r > a.marksPerBlock;
        QString text;
        if (total && !l.totalsFromTexts) text = r == a.marksPerBlock + 1 ? kAverageLabel : kGradeLabel;
        // Only a single block gets its indicator texts here, because showBlockTexts() leaves such
        // a sheet alone. With more blocks the labels stay empty until a cell is lit.
        if (!total && a.blocks == 1) text = sheetTexts_.indicators.value(0).value(r - 1);
        const ui::Place place = total && !l.totalsFromTexts
                                    ? ui::Place{l.totalsLabelLeft, top, l.totalsLabelWidth, family ? 345 : 330}
                                    : ui::Place{l.rowLabelLeft, top + l.rowLabelOffset, l.rowLabelWidth,
                                                l.rowLabelHeight + (tall ? l.tallRowExtra : 0)};
        rowLabels.add(r, gridLabel(QString(), text, place, total && !l.totalsFromTexts));
        for (int b = 1; b <= a.blocks; ++b) {
            // The same cell number is the index in text1_, the argument of cellColumn() when
            // binding and, less one, the position in the indicator texts of LifeSkills68.
            const int cell = a.markCell(b, r);
            QLineEdit* box = text1_.add(cell, ui::makeTextBox(this, QString(),
                                                              {l.gridLeft + (b - 1) * l.colStep, cellTop, l.cellWidth,
                                                               l.cellHeight},
                                                              ui::designFont(family ? 8.25 : 9.75, true)));
            box->setAlignment(Qt::AlignCenter);
            // Totals are shown but cannot be typed; only mark rows become entry cells.
            if (total) ui::setLocked(box, true);
            else makeMarkCell(box);
            box->installEventFilter(this);
            entryArea() << box;
        }
    }
}

// Creates the navigator, the search by roll number and the action buttons, then sets the tab
// order, which needs all of these to exist.
void CoScholasticSheet::buildNavigation() {
    const SheetLayout& l = layout_;
    const ui::Place& f = l.navFrame;
    entryArea().frame("Shape1", f);
    const ui::Font font = ui::designFont(9.75);
    entryArea() << ui::makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Navigate:"),
                                {f.left + l.navLabelOffset, f.top + 240, 1455, 255}, font);
    entryArea() << addNavigator(QStringLiteral("Adodc1"), {f.left + l.navBoxOffset, f.top + 120, 1935, 495});
    entryArea() << ui::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Enter Roll No."),
                                {f.left + l.navLabelOffset, f.top + 900, 1455, 255}, font);
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text2"), {f.left + l.navBoxOffset, f.top + 840, 735, 350}, font);
    findButton_ = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"),
                                 {f.left + l.navBoxOffset + 960, f.top + 840, 975, 375}, font);
    entryArea() << findRoll_ << findButton_;
    // Typing a roll number makes Find the default button, so Enter starts the search. textEdited
    // fires for typing only, not for text set by code.
    connect(findRoll_, &QLineEdit::textEdited, this, [this] { ui::setDefaultButton(this, findButton_); });
    addFind(findRoll_, findButton_);

    const int x = l.buttonsLeft, y = l.buttonsTop, dy = l.buttonsRowStep;
    auto* clear = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Clear All"), {x, y, 1000, 400});
    auto* save = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Save"), {x + 1200, y, 1000, 400});
    // The layout decides which of the two print buttons is called Command5 and which Command1;
    // captions, places and actions stay the same.
    auto* print = ui::makeButton(this, l.printIsCommand5 ? QStringLiteral("Command5") : QStringLiteral("Command1"),
                                 QStringLiteral("Print"), {x, y + dy, 1000, 400});
    auto* printAll = ui::makeButton(this, l.printIsCommand5 ? QStringLiteral("Command1") : QStringLiteral("Command5"),
                                    QStringLiteral("Print All"), {x + 1200, y + dy, 1000, 400});
    entryArea() << clear << save << print << printAll;

    // Down each block in index order, then the next block; the student line and the class bar last.
    QList<QWidget*> chain;
    for (int cell = 1; cell <= area_.cellCount(); ++cell) chain << text1_[cell];
    chain << navigator() << findRoll_ << findButton_ << clear << save << print << printAll;
    for (int key : {kAdmNoBox, kClassBox, kRollBox, kNameBox}) chain << text1_[key];
    chain << classBar().classBox << classBar().go;
    ui::setTabChain(chain);
    connect(clear, &QPushButton::clicked, this, &CoScholasticSheet::clearAll);
    connect(save, &QPushButton::clicked, this, &CoScholasticSheet::save);
    addPrint(print, [this] { printSheets(SheetRun::OneStudent); });
    addPrint(printAll, [this] { printSheets(SheetRun::WholeClass); });
}

QLabel* CoScholasticSheet::rowLabel(int row) const {
    return layout_.labels == SheetLayout::Labels::Family ? label2_[row] : label1_[row];
}

// Block 2 is label2_[14] in the Family layout and label2_[2] otherwise.
QLabel* CoScholasticSheet::columnHead(int block) const {
    return label2_[layout_.labels == SheetLayout::Labels::Family ? 12 + block : block];
}

QLabel* CoScholasticSheet::header() const {
    return layout_.labels == SheetLayout::Labels::Family ? label2_[0] : label1_[8];
}

// Opens the rows of the typed class, binds the boxes and reports how it went. className is set
// only on Found and comes from the stored row, not from the typed text. Refused has already shown
// its own message. The grade scale is read first, on every load, and save() later passes it on.
ui::ClassLoad CoScholasticSheet::loadClass(const QString& typed, QString& className) {
    scale_ = grades::loadFivePointScale();
    if (area_.refusesEmptyClass && typed.isEmpty()) {
        ui::message(this, texts::kSelectClass, texts::kSelectClassTitle);
        return ui::ClassLoad::Refused;
    }
    // A class outside the list (another section's, or none) is one without students here.
    if (classBar().classBox->findText(typed) < 0) {
        // Closes the rows of the class loaded before, so they do not stay open behind an answer of
        // no students.
        rows_->close();
        return ui::ClassLoad::NoStudents;
    }
    if (!data::openClassRows(*rows_, area_.table, typed, rowColumns(area_))) return ui::ClassLoad::NotRead;
    // A query that succeeds can still return no rows; the boxes are bound only once there is a row
    // to show.
    if (rows_->recordCount() == 0) {
        rows_->close();
        return ui::ClassLoad::NoStudents;
    }
    bindRow();
    loadIndicatorTexts();
    className = rows_->value(QStringLiteral("ClassSec")).toString();
    return ui::ClassLoad::Found;
}

// Starts entry at the first cell. setFocus() brings no FocusIn event when the box already has
// focus or the window is inactive, so the cell is lit directly as well.
void CoScholasticSheet::entryShown(bool shown) {
    if (!shown) return;
    text1_[1]->setFocus();
    highlight(1);
}

// Ties each box to its column in rows_, so the boxes follow the current row; this runs after every
// successful load.
void CoScholasticSheet::bindRow() {
    ui::bind(text1_[kRollBox], rows_, QStringLiteral("Roll"));
    ui::bind(text1_[kNameBox], rows_, QStringLiteral("StudentName"));
    ui::bind(text1_[kClassBox], rows_, QStringLiteral("ClassSec"));
    ui::bind(text1_[kAdmNoBox], rows_, QStringLiteral("AdmNo"));
    for (int cell = 1; cell <= area_.cellCount(); ++cell) ui::bind(text1_[cell], rows_, area_.cellColumn(cell));
}

// Only LifeSkills68 reads its indicator texts from the database; the other areas use the ones in
// sheetTexts_.
void CoScholasticSheet::loadIndicatorTexts() {
    if (area_.id != AreaId::LifeSkills68) return;
    indicatorTexts_ = loadLifeSkillsTexts(data::Database::shared(), area_.cellCount());
}

// Lights the cell that receives focus. A box of the student line belongs to no block, so it passes
// 0 and only clears the light. The event is not consumed, and the box handles its focus as usual.
bool CoScholasticSheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const int index = text1_.indexOf(watched);
        if (index >= 0) highlight(area_.blockOf(index) ? index : 0);
    }
    return QWidget::eventFilter(watched, event);
}

// Resets the whole grid before lighting one cell, so it need not know which cell was lit before. A
// cell outside the blocks stops after the reset and leaves the texts of the last block standing.
// Heads change weight only in the Numbered layout.
void CoScholasticSheet::highlight(int cell) {
    const bool numbered = layout_.labels == SheetLayout::Labels::Numbered;
    for (int r = 1; r <= area_.cellsPerBlock(); ++r) paint(rowLabel(r), kWhite);
    // A single block's head (the marks column) is never lit.
    const bool lightsHead = area_.blocks > 1;
    if (lightsHead)
        for (int b = 1; b <= area_.blocks; ++b)
            paint(columnHead(b), kWhite, numbered ? std::optional<bool>(false) : std::nullopt);
    for (int c = 1; c <= area_.cellCount(); ++c) paint(text1_[c], kWhite, false);
    const int block = area_.blockOf(cell);
    if (block == 0) return;
    paint(rowLabel(area_.rowOf(cell)), kGreen);
    paint(text1_[cell], kGreen, true);
    if (lightsHead) paint(columnHead(block), kGreen, numbered ? std::optional<bool>(true) : std::nullopt);
    showBlockTexts(block);
}

// Rewrites the header and row labels for the block in focus, since all blocks share one column of
// labels.
void CoScholasticSheet::showBlockTexts(int block) {
    if (area_.blocks == 1) return;  // a single block's texts stand fixed
    header()->setText(sheetTexts_.blockNames.value(block - 1));
    if (area_.id == AreaId::LifeSkills68) {
        // Covers the total rows too, as this area's texts include them. Cells count from 1 and the
        // list from 0, so cell 9 reads entry 8; an entry that is not there gives an empty label.
        for (int r = 1; r <= area_.cellsPerBlock(); ++r)
            rowLabel(r)->setText(indicatorTexts_.value(area_.markCell(block, r) - 1));
        return;
    }
    const QStringList& indicators = sheetTexts_.indicators.value(block - 1);
    // Stops at the mark rows, so the average and grade captions set by buildGrid() remain.
    for (int r = 1; r <= area_.marksPerBlock; ++r) rowLabel(r)->setText(indicators.value(r - 1));
}

// Empties the boxes of the shown student, totals included, after a confirmation.
void CoScholasticSheet::clearAll() {
    if (!ui::confirm(this, texts::kClearCells, texts::kAttention)) return;
    for (int cell = 1; cell <= area_.cellCount(); ++cell) {
        QLineEdit* box = text1_[cell];
        box->setText(QString());
        // Text set by code does not count as an edit in a QLineEdit, so the binding is told
        // explicitly that the cell has changed. A box not yet bound is skipped.
        if (ui::FieldBinding* b = ui::bindingOf(box)) b->markEdited();
    }
    const bool focusStays = area_.id == AreaId::LifeSkills68 || area_.id == AreaId::ValueSystem;
    if (!focusStays) text1_[1]->setFocus();
}

// Passes every shown cell, totals included, to saveSheet() in index order. Without a current row
// it does nothing. On failure it returns before touching rows_, so what was typed stays in the
// boxes.
void CoScholasticSheet::save() {
    if (!rows_->hasCurrentRow()) return;
    SheetSave request{&area_, loadedClass(), rows_->value(QStringLiteral("AdmNo")).toLongLong(), {}, scale_};
    for (int cell = 1; cell <= area_.cellCount(); ++cell) request.cells << text1_[cell]->text();
    const SaveResult result = saveSheet(data::Database::shared(), request);
    if (result.outcome == SaveResult::Outcome::Failed) return ui::message(this, result.reason, texts::kAttention);
    // The run wrote the shown cells itself: read the class again and stand on the student.
    rows_->cancelUpdate();
    // Reading the class again can lose the position, so the student is looked up by the admission
    // number taken before the save. If refresh() fails, the search is not tried.
    const bool back = rows_->refresh() && returnTo(request.admissionNumber);
    // Tested before the failed reading, so a refused summary is reported even when the class could
    // not be read again.
    if (result.outcome == SaveResult::Outcome::SummaryRefused) {
        ui::message(this, texts::kTooManyBlocks, texts::kTooManyBlocksTitle);
        return ui::message(this, texts::kFinalGradeNotUpdated, texts::kAttention);
    }
    if (!back) return ui::message(this, texts::kClassNotRead, texts::kAttention);
    ui::message(this, texts::kSaved, texts::kSavedTitle);
}

// Walks the rows from the top and moves to the first one with this admission number. If none
// matches, it returns false and moves nothing.
bool CoScholasticSheet::returnTo(qint64 admissionNumber) {
    const int column = rows_->columnIndex(QStringLiteral("AdmNo"));
    for (int row = 0; row < rows_->recordCount(); ++row)
        if (rows_->valueAt(row, column).toLongLong() == admissionNumber) return rows_->moveTo(row);
    return false;
}

// The pending edit is written by then (addPrint): the class's rows are what
// the boxes showed, and the walk moves nothing until the document is made.
void CoScholasticSheet::printSheets(SheetRun run) {
    SheetContent content;
    content.school = documents::loadSchoolInfo(data::Database::shared());
    content.className = loadedClass();
    content.indicatorTexts = indicatorTexts_;
    if (run == SheetRun::OneStudent) {
        // One student is taken from the boxes as shown; a whole class is read from rows_, after
        // which the screen stands on its first student.
        content.students << shownStudent();
    } else {
        content.students = sheetStudents(*rows_, area_);
        rows_->moveFirst();
    }
    // The function that writes the document refers to run and content in this call, so it may be
    // used only until deliverPrintout() returns.
    ui::deliverPrintout(this, sheetPrintoutName(area_.id, run, content), [&](documents::WordReportWriter& writer) {
        writeSheetPrintout(writer, area_.id, run, content);
    });
}

// Fills the fields in the order name, class, roll, admission number, then the cells. The cells
// count from 0, so cells[0] is the text of cell 1.
SheetStudent CoScholasticSheet::shownStudent() const {
    SheetStudent s{text1_[kNameBox]->text(), text1_[kClassBox]->text(), text1_[kRollBox]->text(),
                   text1_[kAdmNoBox]->text(), {}};
    for (int cell = 1; cell <= area_.cellCount(); ++cell) s.cells << text1_[cell]->text();
    return s;
}

}  // namespace quenlo::coscholastic
