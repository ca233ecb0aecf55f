/*
 * Builds one SheetLayout per sheet and hands it out by AreaId. Each builder starts from the
 * struct's defaults and overwrites what its sheet needs; twoLines and familyGrid fill in the parts
 * several sheets share, so a builder's own corrections must come after those calls or they are
 * overwritten. The results sit in a static array whose order has to follow AreaId. rowTop then
 * turns a layout and a row number into a position, adding the extra height of taller rows.
 */
#include "coscholastic/screens/sheet_layout.h"

#include <array>

namespace quenlo::coscholastic {
namespace {

// The student line of the sheets whose two lines stand at `top1` and `top2`.
void twoLines(SheetLayout& l, int top1, int top2, int boxLeft = 1080, int secondLeft = 2040, int secondBox = 3720,
              int nameWidth = 2775) {
    // On the first line labels and boxes share one top; on the second the boxes go 45 twips higher
    // than their labels.
    l.admLabel = {120, top1, 975, 345};
    l.admBox = {boxLeft, top1, 735, 360};
    l.classSecLabel = {secondLeft, top1, 1215, 345};
    l.classSecBox = {secondBox, top1, 975, 360};
    l.rollLabel = {120, top2, 975, 345};
    l.rollBox = {boxLeft, top2 - 45, 735, 360};
    l.nameLabel = {secondLeft, top2, 1695, 345};
    l.nameBox = {secondBox, top2 - 45, nameWidth, 360};
}

// The grid of the sheets whose blocks are columns of 1200-twip cells beside
// 4995-twip row labels.
void familyGrid(SheetLayout& l, int headerTop, int cellsLeft) {
    l.header = {120, headerTop, 4995, 345};
    l.headTop = headerTop;
    l.gridLeft = cellsLeft;
    // Heads are 345 twips high by default, so 480 leaves 135 twips between them and the first row.
    l.gridTop = headerTop + 480;
    // Two lines of an indicator need the gap down to the next row.
    l.rowLabelHeight = l.rowStep - 15;
}

// Ten narrow columns: the last cell starts at 5040 + 9 * 600 = 10440 and ends at 10940, inside the
// width of 11100. Seven rows end at 3480 + 6 * 600 + 360 = 7440, above the picture and navigation
// frame at 7680. valueSystem() starts from a copy of this layout, so a change here moves that
// sheet too, unless it sets the field itself.
SheetLayout lifeSkills68() {
    SheetLayout l;
    l.width = 11100;
    l.title = {120, 240, 4095, 465};
    l.classFrame = {6840, 240, 4095, 615};
    twoLines(l, 1200, 1680, 1200, 2280, 3960, 2895);
    l.classSecLabelName = QStringLiteral("Label1(0)");
    l.labels = SheetLayout::Labels::Numbered;
    l.header = {120, 2880, 4500, 450};
    l.headTop = 3000;
    l.headWidth = 495;
    l.headHeight = 300;
    l.gridLeft = 5040;
    l.gridTop = 3480;
    l.colStep = 600;
    l.rowStep = 600;
    l.cellWidth = 500;
    l.rowLabelWidth = 4500;
    l.rowLabelHeight = 450;
    // The label is 450 high beside a 360 cell; 45 is half the difference.
    l.rowLabelOffset = -45;
    l.totalsFromTexts = true;
    l.imageShown = {120, 7680, 1935, 1335};
    l.imageHidden = {240, 1080, 10815, 7935};
    l.navFrame = {5040, 7680, 3615, 1335};
    l.buttonsLeft = 8760;
    l.buttonsTop = 7920;
    l.printIsCommand5 = true;
    l.rollCaption = QStringLiteral("Roll:");
    return l;
}

// The student's fields stand on a single line here, so twoLines is not used. Three columns end at
// 5400 + 2 * 1440 + 1200 = 9480, left of the picture at 9840.
SheetLayout lifeSkills910() {
    SheetLayout l;
    l.width = 13590;
    l.title = {240, 240, 4095, 465};
    l.classFrame = {9360, 360, 4095, 615};
    l.admLabel = {2760, 1725, 1095, 345};
    l.admBox = {3840, 1680, 855, 360};
    l.classSecLabel = {240, 1680, 1215, 345};
    l.classSecBox = {1560, 1680, 975, 360};
    l.rollLabel = {5040, 1680, 975, 345};
    l.rollBox = {6000, 1680, 735, 360};
    l.nameLabel = {6960, 1680, 1695, 345};
    l.nameBox = {8640, 1680, 2775, 360};
    l.classSecLabelName = QStringLiteral("Label1(0)");
    familyGrid(l, 2280, 5400);
    // familyGrid has just put the header at 120, so the shift to 240 has to follow it. Header and
    // row labels then end at 240 + 4995 = 5235, and the totals labels at 3720 + 1515 meet the same
    // edge.
    l.header.left = l.rowLabelLeft = 240;
    l.totalsLabelLeft = 3720;
    l.imageShown = {9840, 2280, 3615, 3135};
    l.imageHidden = {240, 1440, 13215, 6975};
    l.navFrame = {9840, 5640, 3615, 1335};
    l.buttonsLeft = 11160;
    l.buttonsTop = 7200;
    l.buttonsRowStep = 840;
    return l;
}

SheetLayout workEducation() {
    SheetLayout l;
    l.width = 10380;
    l.title = {120, 120, 3255, 465};
    l.classFrame = {6240, 120, 4095, 855};
    // The class frame is 240 twips taller than the usual 615; half of that goes into the offset,
    // raising it from 120 to 240.
    l.classTopOffset = 240;
    twoLines(l, 1320, 2040, 1080, 2400);
    // twoLines gives both labels of the second column the same left. At 2400 this one, 1695 wide,
    // would run to 4095 and into the name box at 3720.
    l.nameLabel.left = 2040;
    l.classSecLabelName = QStringLiteral("Label1(0)");
    familyGrid(l, 2640, 5280);
    l.imageShown = {6720, 2640, 3615, 3495};
    l.imageHidden = {120, 1320, 10215, 7575};
    l.navFrame = {6720, 6480, 3615, 1335};
    l.buttonsLeft = 8040;
    l.buttonsTop = 7920;
    l.buttonsRowStep = 480;
    l.goInClassType = true;
    return l;
}

SheetLayout arts() {
    SheetLayout l;
    l.width = 11805;
    l.title = {120, 240, 5055, 465};
    l.classFrame = {7680, 120, 4095, 855};
    l.classTopOffset = 240;
    twoLines(l, 1200, 1680);
    l.classSecLabelName = QStringLiteral("Label1(0)");
    familyGrid(l, 2280, 5280);
    l.imageShown = {8160, 2280, 3615, 3495};
    l.imageHidden = {120, 1200, 11655, 7215};
    l.navFrame = {8160, 5880, 3615, 1335};
    l.buttonsLeft = 9600;
    l.buttonsTop = 7320;
    return l;
}

SheetLayout attitude() {
    SheetLayout l;
    l.width = 13365;
    l.title = {120, 240, 4095, 465};
    l.classFrame = {9240, 240, 4095, 615};
    twoLines(l, 1080, 1680);
    l.classSecLabelName = QStringLiteral("Label1(0)");
    familyGrid(l, 2280, 5280);
    l.imageShown = {9600, 2280, 3735, 3495};
    l.imageHidden = {120, 1200, 13215, 7215};
    l.navFrame = {9600, 5880, 3735, 1335};
    // The navigation frame is 120 twips wider than 3615, and both offsets grow by the same 120.
    l.navLabelOffset = 240;
    l.navBoxOffset = 1680;
    l.buttonsLeft = 11040;
    l.buttonsTop = 7440;
    l.goInClassType = true;
    return l;
}

SheetLayout valueSystem() {
    // Grid position, steps, cell sizes and numbered labels come from the copy; the assignments
    // below replace what differs.
    SheetLayout l = lifeSkills68();
    l.width = 10980;
    l.rollCaption = QStringLiteral("Roll No:");
    l.classSecLabelName = QStringLiteral("Label1(7)");
    l.header = {120, 2400, 10800, 450};
    l.totalsFromTexts = false;
    // The totals labels end at 2760 + 1860 = 4620, the right edge of the row labels. They start
    // right of the picture, which ends at 2655 and whose top, 5880, is that of row 5, the average
    // row of a four-mark block.
    l.totalsLabelLeft = 2760;
    l.totalsLabelWidth = 1860;
    l.imageShown = {120, 5880, 2535, 2535};
    l.imageHidden = {120, 1080, 10815, 7335};
    l.navFrame = {5040, 7080, 3615, 1335};
    l.buttonsTop = 7320;
    l.extraLabel = ui::Place{120, 3000, 4500, 300};
    l.extraText = QStringLiteral("Descriptive Indicators");
    l.printIsCommand5 = false;
    return l;
}

SheetLayout coCurricular() {
    SheetLayout l;
    l.width = 11955;
    l.title = {120, 120, 4095, 465};
    l.classFrame = {7800, 240, 4095, 615};
    twoLines(l, 1200, 1800);
    l.classSecLabelName = QStringLiteral("Label1(7)");
    familyGrid(l, 2640, 5280);
    l.header.height = 420;
    // Four columns at a step of 720 end at 5280 + 3 * 720 + 500 = 7940, short of the picture at
    // 8160.
    l.headWidth = 495;
    l.colStep = 720;
    l.cellWidth = 500;
    // Some indicators of the fifth and sixth rows take three lines.
    l.tallRows = {5, 6};
    l.tallRowExtra = 180;
    l.imageShown = {8160, 2640, 3735, 3255};
    l.imageHidden = {120, 1200, 11775, 7575};
    l.navFrame = {8160, 6120, 3735, 1335};
    l.navLabelOffset = 240;
    l.navBoxOffset = 1680;
    l.buttonsLeft = 9600;
    l.buttonsTop = 7680;
    l.extraLabel = ui::Place{5040, 2280, 3255, 255};
    l.extraText = QStringLiteral("Enter marks in any two columns only.");
    return l;
}

SheetLayout health() {
    SheetLayout l;
    l.width = 10365;
    l.title = {120, 240, 4935, 465};
    l.classFrame = {6240, 240, 4095, 615};
    twoLines(l, 1440, 1920);
    l.classSecLabelName = QStringLiteral("Label1(7)");
    familyGrid(l, 2520, 5280);
    l.imageShown = {6720, 2520, 3615, 3495};
    l.imageHidden = {120, 1320, 10215, 7335};
    l.navFrame = {6720, 6120, 3615, 1335};
    l.buttonsLeft = 8040;
    l.buttonsTop = 7560;
    l.goInClassType = true;
    return l;
}

}  // namespace

// A tall row starts at its ordinary place and pushes down just the rows after it. With gridTop
// 3120, rowStep 480 and rows 5 and 6 taller by 180, row 5 starts at 5040, row 6 at 5700 and row 7
// at 6360.
int rowTop(const SheetLayout& l, int r) {
    int top = l.gridTop + (r - 1) * l.rowStep;
    for (int tall : l.tallRows)
        if (tall < r) top += l.tallRowExtra;
    return top;
}

// The layouts are built on the first call and live until the program ends, so callers may keep the
// reference. The index is the enumerator's value and is not range-checked: a new AreaId needs its
// builder at the same position in this list.
const SheetLayout& sheetLayout(AreaId id) {
    static const std::array<SheetLayout, 8> all{lifeSkills68(), lifeSkills910(), workEducation(), arts(),
                                                attitude(),     valueSystem(),   coCurricular(),  health()};
    return all[size_t(id)];
}

}  // namespace quenlo::coscholastic
