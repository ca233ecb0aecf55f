#pragma once
// What tells the seven primary entry screens apart: names, captions, the
// item columns, and where every control stands. The screen class builds any
// of them from this.

#include "data/school_schema.h"
#include "ui/widget_factory.h"

#include <QString>
#include <QVector>
#include <array>

namespace quenlo::primary {

enum class LabelStyle {
    Caption,     // 9.75 pt
    Heading,     // 9.75 pt bold underlined: a group heading, or an item of no group
    ColumnHead,  // bold, bordered, centred, on light orange
};

// An element of the label array Label1.
struct LabelDesign {
    int index = 0;
    QString text;
    ui::Place place;
    LabelStyle style = LabelStyle::Caption;
};

// An item box: Combo1(index), or Text5(index) on the health screen, bound to
// `column` of the rows of `evaluation` (1 to 3).
struct BoxSpec {
    int index = 0;
    int evaluation = 1;
    QString column;
    ui::Place place;
};

// The controls every member has, where this member puts them.
struct PanelPlaces {
    ui::Place title;
    ui::Place classFrame, classCaption, classBox, go;
    ui::Place nameLabel, name, rollLabel, roll, admLabel, adm;
    ui::Place navFrame, navLabel, buttonFrame;
    std::array<ui::Place, 4> buttons;  // "<<", "<", ">", ">>"
    ui::Place findLabel, findBox, find;
    ui::Place save;
};

struct EntryLayout {
    QString name;     // "Form14"
    QString caption;  // the window's
    QString title;    // Label1(19)
    int width = 0, height = 0;
    schema::PrimaryArea area = schema::PrimaryArea::English;
    bool textBoxes = false;  // the health screen: text boxes, no grade list
    bool goAfterItems = false;  // the focus reaches "Go" only after the item boxes
    PanelPlaces panel{};
    QVector<LabelDesign> labels{};
    QVector<BoxSpec> boxes{};  // in the order Connect binds them
    QVector<int> focusOrder{};  // the box indexes in the order the focus walks them; empty: as bound
};

const EntryLayout& englishLayout();
const EntryLayout& hindiLayout();
const EntryLayout& mathematicsLayout();
const EntryLayout& evsComputerLayout();
const EntryLayout& ccaLayout();
const EntryLayout& personalityLayout();
const EntryLayout& healthLayout();

}  // namespace quenlo::primary
