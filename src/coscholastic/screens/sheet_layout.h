#pragma once
// Where each sheet's controls stand, in twips. Every sheet has the same parts:
// the title and the class bar, the student line, the grid with its heads and
// row labels, the picture, the navigation frame and the buttons; the sheets
// differ in their places and in how their labels are named.

#include "coscholastic/sheet_area.h"
#include "ui/widget_factory.h"

#include <QList>
#include <QString>
#include <optional>

namespace quenlo::coscholastic {

struct SheetLayout {
    // Family: row labels Label2(1..) with the header Label2(0) and column
    // heads from Label2(13); Numbered: row labels Label1(1..) with the header
    // Label1(8) and column heads Label2(1..).
    enum class Labels { Family, Numbered };

    int width = 0;  // client area
    ui::Place title;
    ui::Place classFrame;  // "Class:", the list and "Go" stand inside it
    int classTopOffset = 120;
    ui::Place admLabel, admBox, classSecLabel, classSecBox, rollLabel, rollBox, nameLabel, nameBox;
    QString classSecLabelName;
    Labels labels = Labels::Family;
    ui::Place header;  // the heading over the row labels
    int headTop = 0, headWidth = 1200, headHeight = 345;
    int gridLeft = 0, gridTop = 0, colStep = 1440, rowStep = 480, cellWidth = 1200, cellHeight = 360;
    int rowLabelLeft = 120, rowLabelWidth = 4995, rowLabelHeight = 345, rowLabelOffset = 0;
    // Rows whose texts take a line more than the others: taller by this much,
    // their cells in the middle of the row.
    QList<int> tallRows;
    int tallRowExtra = 0;
    int totalsLabelLeft = 3600, totalsLabelWidth = 1515;  // "Average Points:" and "Grade:"
    bool totalsFromTexts = false;  // their captions come with the indicator texts
    ui::Place imageShown, imageHidden;
    ui::Place navFrame;
    int navLabelOffset = 120, navBoxOffset = 1560;
    int buttonsLeft = 0, buttonsTop = 0, buttonsRowStep = 600;
    std::optional<ui::Place> extraLabel;  // Form33's "Descriptive Indicators", Form34's hint
    QString extraText;
    bool printIsCommand5 = false;  // Form29 names its buttons the other way round
    bool goInClassType = false;    // "Go" in the 9.75 pt bold of "Class:" and the list
    QString rollCaption = QStringLiteral("Roll No:");
};

const SheetLayout& sheetLayout(AreaId id);

// The top of grid row r (from 1), below the taller rows above it.
int rowTop(const SheetLayout& l, int r);

}  // namespace quenlo::coscholastic
