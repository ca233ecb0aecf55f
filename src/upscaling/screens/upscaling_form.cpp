/*
 * Shows one student of a class 9 or 10 at a time, with the work rows behind the choice of
 * subjects, and starts the run for the whole class. loadClass() opens the student rows and asks
 * planClass() for a plan held in plan_; showWorkRows() then looks up the current student in it
 * whenever the row changes or the rows are reset. The grid is thus filled from the plan in memory,
 * while the labels are bound to the columns of rows_. runUpscaling() writes through
 * upscaleClass(), then plans again and refreshes the rows.
 */
#include "upscaling/screens/upscaling_form.h"

#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/student_table_set.h"
#include "ui/busy_cursor.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/value_text.h"
#include "ui/widget_factory.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace quenlo::upscaling {
namespace {

// The columns of the work table, in table order, with their widths in twips.
struct GridColumn {
    const char* name;
    int width;
};
constexpr std::array<GridColumn, 7> kWorkColumns{{{"SNo", 500},
                                                  {"SubjectName", 1600},
                                                  {"OriginalGP", 1700},
                                                  {"NewGP", 1700},
                                                  {"OverallMarks", 1700},
                                                  {"OverallSAMarks", 1700},
                                                  {"OverallFAMarks", 1700}}};
// Position of "NewGP" in kWorkColumns, which buildGrid() hides; it must follow if the columns are
// reordered.
constexpr int kNewGP = 3;

QString studentColumns() {
    // Holds the columns the labels in buildStudentPanel() are bound to, and AdmNo, by which
    // showWorkRows() finds the student's plan. A label bound to a further column needs that column
    // added here.
    return QStringLiteral("\"StudentName\", \"ClassSec\", \"AdmNo\", \"Roll\", \"TotalGrade\", \"Upscale\", "
                          "\"UpSub1Name\", \"UpSub2Name\"");
}

QLabel* boxedLabel(QWidget* form, const char* name, const QString& text, ui::Place place, bool bold,
                   Qt::Alignment align) {
    QLabel* l = ui::makeLabel(form, QString::fromLatin1(name), text, place, ui::designFont(9.75, bold));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

bool isUpscalingClass(const QString& className) {
    // The number alone is not enough: the class must also be known to the database, so a
    // well-formed name of a class that was never set up is refused.
    const int number = classes::classNumber(className);
    return (number == 9 || number == 10) && data::isKnownClass(data::Database::shared(), className);
}

}  // namespace

Form9::Form9(QWidget* parent) : OneStudentScreen(parent, QStringLiteral("Form9"), windowCaption(), 9915, 8040) {
    // The data control comes first, because buildControls() binds labels to it and connects its
    // signals.
    rows_ = addDataControl("Adodc1");
    setStudentRows(rows_);
    buildControls();
    setEntryShown(false);
}

void Form9::buildControls() {
    addClassBar({.title = QStringLiteral("Upscaling Grades [Class: 9-10]"),
                 .titlePlace = {120, 240, 4695, 465},
                 .titleBox = true,
                 .frame = {5640, 240, 4095, 615},
                 .captionName = QStringLiteral("Label21"),
                 .captionPlace = {5760, 360, 855, 255},
                 .captionPoints = 9.75,
                 .box = {6600, 360, 1455, 360},
                 .goName = QStringLiteral("Command10"),
                 .go = {8520, 360, 1095, 375},
                 .face = ui::designFont(9.75),
                 .bound = classes::ClassBound::Above8});
    // The panels come before the connections below, since showWorkRows() writes to work_, which is
    // null until buildGrid() has run.
    buildStudentPanel();
    buildBandTable();
    buildGrid();
    addHideShowButtons(QStringLiteral("Command9"), QStringLiteral("Command11"));
    // Both signals are needed: one follows a move to another student, the other a new set of rows.
    connect(rows_, &data::DataControl::currentChanged, this, &Form9::showWorkRows);
    connect(rows_, &data::DataControl::rowsReset, this, &Form9::showWorkRows);
}

void Form9::buildStudentPanel() {
    ui::EntryArea& entry = entryArea();
    const std::array<std::tuple<const char*, const char*, int>, 4> captions{{{"Label1(1)", "Roll No:", 1200},
                                                                            {"Label2", "Name of Student:", 1680},
                                                                            {"Label3", "Total Grade Points:", 2160},
                                                                            {"Label4", "Upscaling done in:", 2640}}};
    for (const auto& [name, text, top] : captions)
        entry << boxedLabel(this, name, QString::fromLatin1(text), {120, top, 2475, 300}, false, Qt::AlignLeft);
    entry << boxedLabel(this, "Label9", QStringLiteral("Subjects"), {3840, 2640, 915, 300}, false, Qt::AlignLeft);
    const std::array<std::tuple<const char*, const char*, ui::Place, bool, Qt::Alignment>, 6> values{{
        {"Label5", "Roll", {2880, 1200, 795, 300}, false, Qt::AlignHCenter},
        {"Label6", "StudentName", {2880, 1680, 2715, 300}, true, Qt::AlignLeft},
        {"Label7", "TotalGrade", {2880, 2160, 795, 300}, false, Qt::AlignHCenter},
        {"Label8", "Upscale", {2880, 2640, 795, 300}, true, Qt::AlignHCenter},
        {"Label19", "UpSub1Name", {2880, 3120, 1155, 300}, true, Qt::AlignHCenter},
        {"Label20", "UpSub2Name", {4080, 3120, 1155, 300}, true, Qt::AlignHCenter},
    }};
    for (const auto& [name, column, place, bold, align] : values) {
        QLabel* label = boxedLabel(this, name, QString(), place, bold, align);
        // The label follows the current row of rows_ from here on, so no code in this class sets
        // its text.
        ui::bind(label, rows_, QString::fromLatin1(column));
        entry << label;
    }
    const std::array<std::tuple<const char*, const char*, int, ui::StudentMove>, 4> moves{
        {{"Command2", "<<", 2880, ui::StudentMove::First},
         {"Command3", "<", 3360, ui::StudentMove::Previous},
         {"Command4", ">", 3840, ui::StudentMove::Next},
         {"Command5", ">>", 4320, ui::StudentMove::Last}}};
    for (const auto& [name, caption, left, move] : moves) {
        QPushButton* b = ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption),
                                        {left, 3600, 400, 400}, ui::designFont(9.75, true));
        connect(b, &QPushButton::clicked, this, [this, move] { moveStudent(move); });
        entry << b;
    }
    QPushButton* run = ui::makeButton(this, QStringLiteral("Command7"), QStringLiteral("Upscale Grades"),
                                      {2880, 4200, 1815, 375}, ui::designFont(8.25, true));
    connect(run, &QPushButton::clicked, this, &Form9::runUpscaling);
    entry << run;
}

void Form9::buildBandTable() {
    ui::EntryArea& entry = entryArea();
    entry << ui::makeShape(this, QStringLiteral("Shape1"), {6000, 1200, 3735, 1695});
    // These texts are fixed and take no part in the decision. The bounds 53 and 40 repeat those of
    // subjectsToRaise(), so a change to either must be made in both places.
    const std::array<std::tuple<const char*, const char*, ui::Place, bool>, 8> bands{{
        {"Label11", "Total Grade", {6120, 1320, 1695, 255}, true},
        {"Label12", "Upscaling in Subject", {7800, 1320, 1815, 255}, true},
        {"Label13", "53 - 65", {6120, 1800, 1335, 255}, false},
        {"Label16", "Upscaling in 2 subjects", {7800, 1800, 1815, 255}, false},
        {"Label14", "40 - 52", {6120, 2160, 1575, 255}, false},
        {"Label17", "Upscaling in 1 subject", {7800, 2160, 1695, 255}, false},
        {"Label15", "Less than 40", {6120, 2520, 1575, 255}, false},
        {"Label18", "No upscaling needed", {7800, 2520, 1695, 255}, false},
    }};
    for (const auto& [name, text, place, bold] : bands)
        entry << ui::makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), place,
                               ui::designFont(8.25, bold));
}

void Form9::buildGrid() {
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DataGrid1"));
    ui::placeTwips(grid_, 120, 4920, 9615, 2775);
    // The grid owns the model, so both go together with the form.
    work_ = new QStandardItemModel(0, int(kWorkColumns.size()), grid_);
    for (size_t c = 0; c < kWorkColumns.size(); ++c)
        work_->setHeaderData(int(c), Qt::Horizontal, QString::fromLatin1(kWorkColumns[c].name));
    // The model is set before the widths and the hidden column, because a view without columns
    // ignores both.
    grid_->setModel(work_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing is typed in it: Tab goes on to the next control, the arrows move between cells.
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->setDefaultSectionSize(ui::twips(255));
    for (size_t c = 0; c < kWorkColumns.size(); ++c) grid_->setColumnWidth(int(c), ui::twips(kWorkColumns[c].width));
    grid_->setColumnHidden(kNewGP, true);
    entryArea() << grid_;
}

ui::ClassLoad Form9::loadClass(const QString& typed, QString& className) {
    // Both refusals return before anything is changed, so the class on screen keeps its rows, plan
    // and grid.
    if (typed.isEmpty()) {
        ui::message(this, selectClassText(), selectClassTitle());
        return ui::ClassLoad::Refused;
    }
    if (!isUpscalingClass(typed)) {
        ui::message(this, classRefusedText(), selectClassTitle());
        return ui::ClassLoad::Refused;
    }
    // The old plan goes before the new rows are opened. A signal from rows_ during the opening
    // then finds no plan and leaves the grid empty, instead of looking up a new student in the old
    // class's plan.
    plan_.reset();
    work_->setRowCount(0);
    const bool opened = data::openClassRows(*rows_, QString::fromLatin1(schema::table::kFinalGrade), typed,
                                            studentColumns());
    if (!opened) return ui::ClassLoad::NotRead;
    if (rows_->recordCount() == 0) return ui::ClassLoad::NoStudents;
    // Set only once there are students; after a failed read or an empty class the caller's
    // className stays as it was.
    className = typed;
    auto plan = planClass(typed, data::Database::shared());
    // A class that cannot be planned still counts as found: its students can be viewed, and the
    // grid stays empty because plan_ does. The reason is not shown here; the run reports it.
    if (plan) plan_ = std::move(*plan);
    // Called directly, as signals raised while the rows were opened came before the plan existed.
    showWorkRows();
    return ui::ClassLoad::Found;
}

// The current student's work table in choice order, as the run would choose.
void Form9::showWorkRows() {
    work_->setRowCount(0);
    // The grid is already cleared, so without a plan, a current row or a matching student it is
    // left empty.
    if (!plan_ || !rows_->hasCurrentRow()) return;
    const StudentPlan* student = plan_->find(rows_->value(QStringLiteral("AdmNo")).toLongLong());
    if (!student) return;
    for (const WorkRow& r : student->workRows) {
        QList<QStandardItem*> items;
        // The values follow the order of kWorkColumns; the empty QVariant holds the place of
        // NewGP.
        for (const QVariant& v : {QVariant(r.slot), QVariant(r.subject), r.gradePoint, QVariant(), r.overall,
                                  r.summativeTotal, r.formativeTotal}) {
            auto* item = new QStandardItem(ui::displayText(v));
            // The item is not yet in the list, so the size is its column index: 1 is SubjectName,
            // which reads from the left while the figures are centred.
            item->setTextAlignment(items.size() == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            items << item;
        }
        work_->appendRow(items);
    }
}

void Form9::runUpscaling() {
    // The run takes the class that was loaded, not what may since have been typed in the class
    // box.
    if (loadedClass().isEmpty()) return;
    const ui::BusyCursor busy;
    const UpscaleResult result = upscaleClass(loadedClass());
    // After a failure the plan and the rows on screen are left as they were.
    if (!result.succeeded()) return ui::message(this, result.message(), result.title);
    // The run may have changed stored grades and points, so the plan is made afresh from the
    // tables. It is replaced, or dropped if planning fails, before the refresh, so that a row
    // signal raised by it fills the grid from the new figures.
    auto plan = planClass(loadedClass(), data::Database::shared());
    if (plan) plan_ = std::move(*plan);
    else plan_.reset();
    rows_->refresh();
    ui::message(this, result.message(), result.title);
}

}  // namespace quenlo::upscaling
