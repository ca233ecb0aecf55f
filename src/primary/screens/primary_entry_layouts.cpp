/*
 * Builds the fixed layouts of the seven entry screens, each on the first call of its getter and
 * then kept until the program ends. A maker sets the names and size, lets the placing helpers fill
 * the panel from a few left, top and width values, and then appends labels and boxes. Six screens
 * do the last step through addItemRows(), which turns a table of rows into labels and numbered
 * boxes; the health screen fills its own, because its boxes fit no single grid. The database
 * column of a box comes from the schema list of the layout's area, so the item numbers in the
 * tables must follow the order of that list.
 */
#include "primary/screens/primary_entry_layout.h"

#include <initializer_list>

namespace quenlo::primary {
namespace {

using schema::PrimaryArea;

// Boxes 315 high at a step of 360 leave 45 between rows.
constexpr int kRowStep = 360;
constexpr int kBoxHeight = 315;
constexpr int kLabelHeight = 255;
// The stride must be at least the largest item number in use, which is 13 on the language screens.
// With a fourteenth item, evaluation 1 item 14 would get index 14, already taken by evaluation 2
// item 1.
constexpr int kStride = 13;  // item k of evaluation e is box 13 * (e - 1) + k on every screen

// The title band at the top left.
void titleAt(PanelPlaces& p, int width) { p.title = {240, 240, width, 465}; }

// "Select Class:", the class box and "Go" in their frame.
void classChoiceAt(PanelPlaces& p, int left, int top, int width) {
    p.classFrame = {left, top, width, 615};
    p.classCaption = {left + 120, top + 180, 1215, kLabelHeight};
    // The box takes what the fixed parts leave: 1380 before it, a gap of 120, 975 for "Go" and 45
    // at the right edge, 2520 in all. A frame of 3975 gives a box of 1455, with "Go" ending at
    // left + 3930. The width must therefore be well above 2520.
    const int boxWidth = width - 2520;
    p.classBox = {left + 1380, top + 120, boxWidth, 360};
    p.go = {left + 1500 + boxWidth, top + 120, 975, 375};
}

// "Navigate" with the four buttons in their own frame, and Find under them.
void navigationAt(PanelPlaces& p, int left, int top, int width) {
    // Only the frame follows the width; everything inside stands at fixed offsets. The Find button
    // ends at left + 3375, so a narrower frame than that would cut through it.
    p.navFrame = {left, top, width, 1815};
    p.navLabel = {left + 240, top + 120, 1215, kLabelHeight};
    p.buttonFrame = {left + 240, top + 480, 2400, 495};
    // A pitch of 540 leaves 40 between buttons 500 wide. The last one runs from left + 1980 to
    // left + 2480, inside the button frame, which ends at left + 2640.
    for (int i = 0; i < 4; ++i) p.buttons[size_t(i)] = {left + 360 + i * 540, top + 555, 500, 350};
    p.findLabel = {left + 240, top + 1200, 1335, kLabelHeight};
    p.findBox = {left + 1620, top + 1155, 735, kBoxHeight};
    p.find = {left + 2520, top + 1125, 855, 375};
}

// Name, roll and admission number on one row across the window.
void studentRowAt(PanelPlaces& p, int top) {
    // A label 255 high set 30 lower than a box 315 high has its middle at the same height as the
    // box. The item rows use the same 30.
    p.nameLabel = {240, top + 30, 615, kLabelHeight};
    p.name = {900, top, 2895, kBoxHeight};
    p.rollLabel = {4080, top + 30, 495, kLabelHeight};
    p.roll = {4620, top, 735, kBoxHeight};
    p.admLabel = {5640, top + 30, 855, kLabelHeight};
    p.adm = {6540, top, 1095, kBoxHeight};
}

// Name on one row; roll and admission number on the row below.
void studentTwoRowsAt(PanelPlaces& p, int top) {
    p.nameLabel = {240, top + 30, 615, kLabelHeight};
    p.name = {900, top, 3735, kBoxHeight};
    p.rollLabel = {240, top + 510, 495, kLabelHeight};
    p.roll = {780, top + 480, 735, kBoxHeight};
    p.admLabel = {1740, top + 510, 855, kLabelHeight};
    p.adm = {2640, top + 480, 1095, kBoxHeight};
}

// Name, roll and admission number each on a row of its own.
void studentColumnAt(PanelPlaces& p, int top) {
    p.nameLabel = {240, top + 30, 855, kLabelHeight};
    p.name = {1140, top, 3075, kBoxHeight};
    p.rollLabel = {240, top + 450, 855, kLabelHeight};
    p.roll = {1140, top + 420, 855, kBoxHeight};
    p.admLabel = {240, top + 870, 855, kLabelHeight};
    p.adm = {1140, top + 840, 1095, kBoxHeight};
}

// Where the item area's columns stand.
struct ItemColumns {
    // The layouts fill this struct by position, so moving or inserting a field shifts their
    // numbers without a compile error.
    int labelLeft = 0, labelWidth = 0;
    // Entry e - 1 belongs to evaluation e.
    std::array<int, 3> boxLefts{};
    int boxWidth = 975;
    int headTop = 0;
    int headWidth = 1575;
};

// A row of the item area: a group heading (item 0) or item k.
struct Row {
    // The element number in Label1, unrelated to the item number: on the CCA screen "Interest" is
    // label 8 but item 5.
    int label = 0;
    const char* text = "";
    LabelStyle style = LabelStyle::Caption;
    // Counted from 1, as 0 means that the row has a label and no box. Item k is bound to entry k -
    // 1 of the area's column list.
    int item = 0;
    // Overwritten by stacked(); only rows that are not passed through it need a top of their own.
    int top = 0;
};

// Sets the heads centred over their box columns as labels 20, 21 and 22, so the row labels of a
// layout must stay below 20. No more than three heads fit, one for each entry of boxLefts.
void addColumnHeads(EntryLayout& l, const ItemColumns& c, std::initializer_list<const char*> heads) {
    int e = 0;
    for (const char* head : heads) {
        // Heads may be wider than the boxes. For a box at 6540, 975 wide, the centre is 6540 + 487
        // = 7027, and a head of 1575 starts at 7027 - 787 = 6240.
        const int centre = c.boxLefts[size_t(e)] + c.boxWidth / 2;
        l.labels.push_back({20 + e, QString::fromLatin1(head), {centre - c.headWidth / 2, c.headTop, c.headWidth, kBoxHeight},
                            LabelStyle::ColumnHead});
        ++e;
    }
}

// The labels of the rows, then the boxes: evaluation by evaluation, each in item order.
void addItemRows(EntryLayout& l, const ItemColumns& c, const QVector<Row>& rows) {
    addColumnHeads(l, c, {"Evaluation-1", "Evaluation-2", "Evaluation-3"});
    // The list must have an entry for the highest item number in the rows, since it is indexed
    // below without a check.
    const QStringList& columns = schema::primaryItemColumns(l.area);
    for (const Row& r : rows)
        l.labels.push_back({r.label, QString::fromLatin1(r.text), {c.labelLeft, r.top + 30, c.labelWidth, kLabelHeight}, r.style});
    // The outer loop runs over the evaluations because the order of the boxes is the order of
    // binding and, with focusOrder left empty, also of the focus. In mathematics, item 2 of
    // evaluation 3 becomes box 13 * 2 + 2 = 28, bound to columns[1], at left 9900 and top 2400.
    for (int e = 1; e <= 3; ++e)
        for (const Row& r : rows)
            if (r.item > 0)
                l.boxes.push_back({kStride * (e - 1) + r.item, e, columns[r.item - 1],
                                   {c.boxLefts[size_t(e - 1)], r.top, c.boxWidth, kBoxHeight}});
}

// Tops for rows that follow one another at the usual step.
QVector<Row> stacked(int firstTop, QVector<Row> rows) {
    // Headings take up a step like any item: with a first top of 360, the row at position 4 stands
    // at 360 + 4 * 360 = 1800.
    for (int i = 0; i < rows.size(); ++i) rows[i].top = firstTop + i * kRowStep;
    return rows;
}

// The style decides only how the label looks. "Extra Reading" is drawn as a heading and still has
// a box, because its item number is not 0.
constexpr LabelStyle H = LabelStyle::Heading;
constexpr LabelStyle C = LabelStyle::Caption;

// English and Hindi / Mother Tongue share their rows: only the columns differ.
QVector<Row> languageRows() {
    // The two "Comprehension" rows are different items, 3 and 11, and are told apart by number
    // only. Thirteen items for three evaluations fill the box indexes 1 to 39 without a gap.
    return stacked(360, {{2, "Reading Skills", H, 0},
                         {3, "Pronunciation", C, 1},
                         {4, "Fluency", C, 2},
                         {5, "Comprehension", C, 3},
                         {6, "Writing Skills", H, 0},
                         {7, "Creative Writing", C, 4},
                         {8, "Handwriting", C, 5},
                         {9, "Grammer", C, 6},
                         {10, "Spellings", C, 7},
                         {11, "Vocabulary", C, 8},
                         {12, "Speaking Skills", H, 0},
                         {13, "Conversation", C, 9},
                         {14, "Recitation", C, 10},
                         {15, "Listening Skills", H, 0},
                         {16, "Comprehension", C, 11},
                         {17, "Extra Reading", H, 12},
                         {18, "Activity / Project", H, 13}});
}

// The left column of the language screens: title, class choice, student, navigation, Save.
EntryLayout languageLayout(const char* name, const char* caption, const char* title, int width, int height,
                           PrimaryArea area) {
    // Fields not named here keep their defaults: grade lists instead of text boxes, "Go" before
    // the items, and the focus in binding order.
    EntryLayout l{.name = QString::fromLatin1(name),
                  .caption = QString::fromLatin1(caption),
                  .title = QString::fromLatin1(title),
                  .width = width,
                  .height = height,
                  .area = area};
    titleAt(l.panel, 3975);
    classChoiceAt(l.panel, 240, 840, 3975);
    studentColumnAt(l.panel, 1680);
    navigationAt(l.panel, 240, 3120, 3975);
    l.panel.save = {240, 5160, 1215, 375};
    // The column heads stand at 360, the same top as the first row. That works because this row is
    // a heading without boxes, which leaves the space under the heads' columns free.
    addItemRows(l, {4560, 2040, {6840, 8760, 10680}, 1335, 360, 1575}, languageRows());
    return l;
}

EntryLayout makeMathematics() {
    EntryLayout l{.name = QStringLiteral("Form16"),
                  .caption = QStringLiteral("Primary [1-5] : Mathematics"),
                  .title = QStringLiteral("Primary [1-5] : Mathematics"),
                  .width = 11610,
                  .height = 4950,
                  .area = PrimaryArea::Mathematics};
    titleAt(l.panel, 4575);
    classChoiceAt(l.panel, 6960, 240, 4335);
    studentRowAt(l.panel, 1080);
    navigationAt(l.panel, 240, 1680, 3735);
    l.panel.save = {9840, 4080, 1095, 375};
    // Here too the heads share their top, 1680, with the box-less "Aspects" row.
    addItemRows(l, {4320, 1875, {6540, 8220, 9900}, 975, 1680, 1575},
                stacked(1680, {{2, "Aspects", H, 0},
                               {3, "Concept", C, 1},
                               {4, "Activity", C, 2},
                               {5, "Tables", C, 3},
                               {6, "Mental Ability", C, 4},
                               {7, "Written Work", C, 5}}));
    return l;
}

EntryLayout makeEvsComputer() {
    EntryLayout l{.name = QStringLiteral("Form17"),
                  .caption = QStringLiteral("Primary EVS / Computer"),
                  .title = QStringLiteral("Primary [1-5] : EVS / Computer"),
                  .width = 11805,
                  .height = 5985,
                  .area = PrimaryArea::EvsComputer};
    titleAt(l.panel, 4575);
    classChoiceAt(l.panel, 7200, 240, 4335);
    studentRowAt(l.panel, 1440);
    navigationAt(l.panel, 240, 2160, 3735);
    l.panel.save = {2880, 5280, 1095, 375};
    // Two stacks make up this table, as one stack can't hold a wider gap. The first ends with its
    // last row at 2040 + 6 * 360 = 4200.
    QVector<Row> rows = stacked(2040, {{2, "E V S", H, 0},
                                       {3, "Envi. Sensitity", C, 1},
                                       {4, "Concept", C, 2},
                                       {5, "Scientific Skill", C, 3},
                                       {6, "Activity / Project", C, 4},
                                       {7, "Group Discussion", C, 5},
                                       {8, "Written Work", C, 6}});
    // The second stack starts at 4680, 480 below the last row instead of 360. Its item numbers
    // carry on at 7, since both groups share one column list and one run of box indexes.
    for (Row r : stacked(4680, {{9, "Computer", H, 0}, {10, "Skills", C, 7}, {11, "Aptitude", C, 8}})) rows << r;
    addItemRows(l, {4560, 1995, {6840, 8640, 10440}, 975, 2040, 1575}, rows);
    return l;
}

EntryLayout makeCca() {
    EntryLayout l{.name = QStringLiteral("Form18"),
                  .caption = QStringLiteral("Primary : CCA"),
                  .title = QStringLiteral("Primary [1-5] : CCA"),
                  .width = 12840,
                  .height = 6225,
                  .area = PrimaryArea::Cca};
    titleAt(l.panel, 4575);
    classChoiceAt(l.panel, 8160, 240, 4335);
    studentTwoRowsAt(l.panel, 960);
    navigationAt(l.panel, 240, 1980, 3735);
    l.panel.save = {240, 5520, 1215, 375};
    // Ten items with a stride of 13 use the box indexes 1 to 10, 14 to 23 and 27 to 36; the
    // numbers between are left out. The heads stand one step above the first row.
    addItemRows(l, {5400, 1995, {7740, 9540, 11340}, 975, 1080, 1575},
                stacked(1440, {{2, "Games", H, 0},
                               {3, "Enthusiasm", C, 1},
                               {4, "Discipliine", C, 2},
                               {5, "Team Spirit", C, 3},
                               {6, "Talent", C, 4},
                               {7, "Art / Craft", H, 0},
                               {8, "Interest", C, 5},
                               {9, "Creativity", C, 6},
                               {10, "Skill", C, 7},
                               {11, "Music / Dance", H, 0},
                               {12, "Interest", C, 8},
                               {13, "Rhythm", C, 9},
                               {14, "Melody", C, 10}}));
    return l;
}

// The tops are written out here instead of coming from stacked(): 360 within a group of three and
// 480 between groups, as from 2280 to 2760. The first row has boxes, so the heads need a line of
// their own above it, at 1200.
EntryLayout makePersonality() {
    EntryLayout l{.name = QStringLiteral("Form19"),
                  .caption = QStringLiteral("Primary : Personality Development"),
                  .title = QStringLiteral("Primary [1-5] : Personality Development"),
                  .width = 12975,
                  .height = 5235,
                  .area = PrimaryArea::Personality,
                  .goAfterItems = true};
    titleAt(l.panel, 5775);
    classChoiceAt(l.panel, 8400, 240, 4335);
    studentTwoRowsAt(l.panel, 1080);
    navigationAt(l.panel, 240, 2040, 3735);
    l.panel.save = {240, 4560, 1215, 375};
    // Wider gaps set the items off in threes.
    addItemRows(l, {5640, 2175, {7920, 9720, 11520}, 975, 1200, 1575},
                {{3, "Courteousness", C, 1, 1560},
                 {4, "Confidence", C, 2, 1920},
                 {5, "Care of Belongings", C, 3, 2280},
                 {6, "Neatness", C, 4, 2760},
                 {7, "Regularity", C, 5, 3120},
                 {8, "Initiative", C, 6, 3480},
                 {9, "Sharing / Caring", C, 7, 3960},
                 {10, "Respect for Others", C, 8, 4320},
                 {11, "Self Control", C, 9, 4680}});
    return l;
}

// The health screen's boxes: Text5(index) of each column and evaluation.
struct HealthBox {
    // Counted from 0, unlike Row::item.
    int column;  // in the health screen's column list
    // Entry e - 1 is the box of evaluation e. These indexes are listed one by one because they
    // don't follow kStride.
    std::array<int, 3> index;
};

// Places two blocks that are turned against each other: above, evaluations are columns and values
// are rows; below, evaluations are rows and the two remarks are columns. Labels and boxes come
// from separate tables, which have to be changed together.
EntryLayout makeHealth() {
    EntryLayout l{.name = QStringLiteral("Form20"),
                  .caption = QStringLiteral("Primary : Health / Attendance / Remarks"),
                  .title = QStringLiteral("Primary [1-5] : Health / Attendance / Remarks"),
                  .width = 12600,
                  .height = 6360,
                  .area = PrimaryArea::HealthAttendance,
                  .textBoxes = true};
    titleAt(l.panel, 6975);
    classChoiceAt(l.panel, 7920, 240, 4335);
    studentRowAt(l.panel, 1080);
    navigationAt(l.panel, 240, 1680, 3735);
    l.panel.save = {240, 3720, 1215, 375};

    // Upper block: health and attendance, narrow boxes under "Eva-1" to "Eva-3".
    const ItemColumns upper{4440, 2535, {7320, 8880, 10440}, 1095, 1680, 1335};
    addColumnHeads(l, upper, {"Eva-1", "Eva-2", "Eva-3"});
    // Labels only; the boxes beside them take their tops from upperTops.
    const struct {
        int label;
        const char* text;
        LabelStyle style;
        int top;
    } rows[] = {{2, "Health", H, 1680},          {3, "Height [cms.]", C, 2040},  {4, "Weight [kg.]", C, 2400},
                {5, "Attendance", H, 2760},      {6, "Total Meetings", C, 3120}, {7, "Total Attendance", C, 3480},
                {8, "Attendance Percent", C, 3840}};
    for (const auto& r : rows)
        l.labels.push_back({r.label, QString::fromLatin1(r.text), {upper.labelLeft, r.top + 30, upper.labelWidth, kLabelHeight},
                            r.style});
    // Height, weight, meetings, attendance, percentage.
    const HealthBox upperBoxes[] = {{0, {1, 6, 11}}, {1, {2, 7, 12}}, {4, {3, 8, 13}}, {5, {4, 9, 14}}, {6, {5, 10, 15}}};
    // Entry i is the top of upperBoxes[i] and has to equal the top of its caption above. The
    // headings at 1680 and 2760 have no entry, so the third value, 3120, is that of "Total
    // Meetings".
    const int upperTops[] = {2040, 2400, 3120, 3480, 3840};

    // Lower block: one row per evaluation, wide boxes under the two remarks heads.
    l.labels.push_back({9, QStringLiteral("Specific Participation"), {1800, 4440, 5055, kBoxHeight}, LabelStyle::ColumnHead});
    l.labels.push_back({10, QStringLiteral("General Remarks"), {7080, 4440, 5055, kBoxHeight}, LabelStyle::ColumnHead});
    // One top for each evaluation, shared by its label and both of its remarks boxes.
    const int lowerTops[] = {4800, 5220, 5640};
    for (int e = 0; e < 3; ++e)
        l.labels.push_back({11 + e, QStringLiteral("Evaluation-%1").arg(e + 1), {240, lowerTops[e] + 30, 1455, kLabelHeight}, C});
    // Specific participation; general remarks, whose boxes run upwards in index.
    const HealthBox lowerBoxes[] = {{2, {19, 20, 21}}, {3, {18, 17, 16}}};
    // One left edge for each entry of lowerBoxes, equal to that of the head above it.
    const int lowerLefts[] = {1800, 7080};

    // The tables use the entries 0 to 6, so this list needs at least seven.
    const QStringList& columns = schema::primaryItemColumns(l.area);
    // Adds seven boxes for each evaluation, 21 in all. Evaluation 2 gets 6, 7, 8, 9, 10 from the
    // upper block and then 20 and 17 from the lower one.
    for (int e = 1; e <= 3; ++e) {
        const size_t ev = size_t(e - 1);
        // The counts 5 here and 2 below are the lengths of the tables; a new table entry gets no
        // box until they are raised.
        for (int i = 0; i < 5; ++i)
            l.boxes.push_back({upperBoxes[i].index[ev], e, columns[upperBoxes[i].column],
                               {upper.boxLefts[ev], upperTops[i], upper.boxWidth, kBoxHeight}});
        // The roles are swapped against the upper block: the column picks the left edge and the
        // evaluation picks the top.
        for (int i = 0; i < 2; ++i)
            l.boxes.push_back({lowerBoxes[i].index[ev], e, columns[lowerBoxes[i].column],
                               {lowerLefts[i], lowerTops[ev], 5055, kBoxHeight}});
    }
    // Bound evaluation by evaluation, read as the window stands: down each evaluation's column
    // above, then down each remarks column below.
    for (size_t ev = 0; ev < 3; ++ev)
        for (const HealthBox& b : upperBoxes) l.focusOrder.push_back(b.index[ev]);
    // After 1 to 15 from the upper block this adds 19, 20, 21, then 18, 17, 16, so each box
    // appears exactly once.
    for (const HealthBox& b : lowerBoxes)
        for (int index : b.index) l.focusOrder.push_back(index);
    return l;
}

}  // namespace

// The entry form keeps a reference to its layout, not a copy, so the object has to outlive every
// form. The local static ensures this and is initialised only once, even if two threads call at
// the same time.
const EntryLayout& englishLayout() {
    static const EntryLayout l = languageLayout("Form14", "Primary [1-5] English", "Primary [1-5] : English", 12840,
                                                7170, PrimaryArea::English);
    return l;
}

// Shares each position with the English screen; the area is what leads its boxes to other columns.
const EntryLayout& hindiLayout() {
    static const EntryLayout l = languageLayout("Form15", "Primary [1-5] : Hindi / Mother Tongue",
                                                "Primary [1-5] : Hindi / MT", 13035, 7335, PrimaryArea::Hindi);
    return l;
}

const EntryLayout& mathematicsLayout() {
    static const EntryLayout l = makeMathematics();
    return l;
}

const EntryLayout& evsComputerLayout() {
    static const EntryLayout l = makeEvsComputer();
    return l;
}

const EntryLayout& ccaLayout() {
    static const EntryLayout l = makeCca();
    return l;
}

const EntryLayout& personalityLayout() {
    static const EntryLayout l = makePersonality();
    return l;
}

const EntryLayout& healthLayout() {
    static const EntryLayout l = makeHealth();
    return l;
}

}  // namespace quenlo::primary
