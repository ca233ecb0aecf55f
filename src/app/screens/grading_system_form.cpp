/*
 * Lays out three frames of numbered edit boxes and ties the boxes to columns of one database row
 * through a shared data control. The box number is the key throughout: it picks the box in text1_,
 * its column through fieldOfBox and its default through defaultTextOfBox. The constructor builds
 * the boxes, then load() reads the row and binds them. Both buttons end in write(), which stores
 * the first row and reports a failure with the text its caller passes.
 */
#include "app/screens/grading_system_form.h"
#include "app/shell_texts.h"

#include "ui/widget_factory.h"
#include "data/grading_fields.h"
#include "data/data_control.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::app {
namespace {

// All in twips. The pitches exceed the box sizes, which leaves gaps of 75 between columns (855 -
// 780) and 45 between rows (375 - 330).
constexpr int kColumnPitch = 855, kBoxWidth = 780, kRowPitch = 375, kBoxHeight = 330, kFirstRow = 600;

// A framed section: columns of boxes, each column a heading and its boxes from top to bottom.
struct Column {
    const char* heading;
    int width;
    // Numbers in text1_, not positions: the place in this list sets the row on screen, the number
    // decides which field the box shows.
    QVector<int> boxes;
};

// Consecutive box numbers, so range(10, 9) gives 10 to 18. A count of zero or less gives an empty
// list.
QVector<int> range(int first, int count) {
    QVector<int> r;
    for (int i = 0; i < count; ++i) r << first + i;
    return r;
}

}  // namespace

Form7::Form7(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form7"), QStringLiteral("Grading System"), kWidthTwips, kHeightTwips);
    ui::makeTitle(this, QStringLiteral("Label1"), QStringLiteral("Quenlo Gradeing System"), {120, 120, 10710, 495});
    ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Secondary Section [6-10]"), {120, 750, 6615, 300},
              ui::designFont(9.75, true));
    // The boxes must exist before load(), which looks them up by number to bind them.
    buildBoxes();
    auto* command2 =
        ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Default Value"), {7575, 5295, 1575, 495});
    auto* command1 = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save"), {9375, 5295, 1455, 495});
    connect(command1, &QPushButton::clicked, this, &Form7::save);
    connect(command2, &QPushButton::clicked, this, &Form7::defaultValue);

    adodc1_ = new data::DataControl(this);
    adodc1_->setObjectName(QStringLiteral("Adodc1"));
    if (!load()) {
        // The screen cannot work on a scale it could not read.
        command1->setEnabled(false);
        command2->setEnabled(false);
        ui::message(this, texts::gradingSystemNotRead(), texts::attention());
    }
}

void Form7::buildBoxes() {
    struct Section {
        const char* name;
        const char* heading;
        ui::Place place;
        QVector<Column> columns;
        bool rowLabels;
    };
    // Together the columns use each number from 0 to 68 once. The primary grades break the run:
    // rows 1 to 7 are boxes 52 to 58, row 8 is box 0 and row 9 is box 59. Renumbering a box would
    // tie it to another field.
    const Section sections[] = {
        {"Frame1", "9 Point Grade System", {120, 1080, 3660, 4095},
         {{"Min", kBoxWidth, range(1, 9)}, {"Max", kBoxWidth, range(10, 9)}, {"Grade", kBoxWidth, range(19, 9)},
          {"GP", kBoxWidth, range(28, 9)}},
         false},
        {"Frame2", "5 Point Grade System", {3900, 1080, 2805, 2595},
         {{"Min", kBoxWidth, range(37, 5)}, {"Max", kBoxWidth, range(42, 5)}, {"Grade", kBoxWidth, range(47, 5)}},
         false},
        {"Frame3", "Primary Section [1-5]", {6855, 720, 3975, 4455},
         {{"Grades", kBoxWidth, range(52, 7) << 0 << 59}, {"Grade Name", 1935, range(60, 9)}},
         true},
    };
    // Label1 and Label2 are taken by the title and the section line above the frames.
    int labelNumber = 3;
    for (const Section& s : sections) {
        auto* frame = new QGroupBox(QString::fromLatin1(s.heading), this);
        frame->setObjectName(QString::fromLatin1(s.name));
        frame->setFont(ui::designFont(8.25, true));
        ui::placeTwips(frame, s.place.left, s.place.top, s.place.width, s.place.height);
        // A frame with row labels starts its rows 360 lower, at 960 instead of 600. Headings sit
        // 330 above the first row in either case.
        const int top = s.rowLabels ? kFirstRow + 360 : kFirstRow;
        int left = 180;
        if (s.rowLabels) {
            for (int r = 0; r < 9; ++r)
                ui::makeLabel(frame, QStringLiteral("Label%1").arg(labelNumber++), QStringLiteral("Grade %1:").arg(r + 1),
                          {left, top + r * kRowPitch + 15, 780, 300});
            left += kColumnPitch;
        }
        for (const Column& c : s.columns) {
            QLabel* head = ui::makeLabel(frame, QStringLiteral("Label%1").arg(labelNumber++), QString::fromLatin1(c.heading),
                                     {left, top - 330, c.width, 300}, ui::designFont(8.25, true));
            head->setAlignment(Qt::AlignCenter);
            for (int r = 0; r < c.boxes.size(); ++r) {
                QLineEdit* box = text1_.add(c.boxes[r], new QLineEdit(frame));
                // A refused text is named by its place: "9 Point Grade System Min 3".
                box->setAccessibleName(
                    QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(s.heading), QString::fromLatin1(c.heading)).arg(r + 1));
                box->setFont(ui::designFont(9.75));
                box->setAlignment(Qt::AlignCenter);
                ui::placeTwips(box, left, top + r * kRowPitch, c.width, kBoxHeight);
            }
            // Steps by the column's own width plus the usual gap of 75, so the wide Grade Name
            // column advances by 2010 and an ordinary one by 855.
            left += c.width + (kColumnPitch - kBoxWidth);
        }
    }
}

// False when the row source cannot be read, with no box bound, or when a column is missing, with
// the binding loop still run to its end.
bool Form7::load() {
    adodc1_->setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    if (!adodc1_->refresh()) return false;
    bool complete = true;
    for (int index : grading::boxesInFieldOrder()) {
        const QString field = grading::fieldOfBox(index);
        complete = adodc1_->columnIndex(field) >= 0 && complete;
        ui::bind(text1_[index], adodc1_, field);
    }
    ui::keepRefusedTexts(this);
    return complete;
}

void Form7::write(const QString& what) {
    // An empty table has nothing to store and nothing to say.
    adodc1_->moveFirst();
    if (adodc1_->hasCurrentRow() && !adodc1_->update())
        ui::message(this, what, texts::attention());
}

void Form7::save() {
    if (!ui::checkBoxesFit(this)) return;
    write(texts::gradingSystemNotSaved());
    adodc1_->moveFirst();
}

// Fills the boxes and writes them at once, with no press of Save needed.
void Form7::defaultValue() {
    adodc1_->moveFirst();
    for (int index : grading::boxesInFieldOrder()) {
        QLineEdit* box = text1_[index];
        box->setText(grading::defaultTextOfBox(index));
        // Stored as if typed.
        if (auto* b = ui::bindingOf(box)) b->markEdited();
    }
    write(texts::defaultGradingSystemNotSaved());
}


}  // namespace quenlo::app
