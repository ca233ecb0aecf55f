/*
 * Builds the print window, loads the class typed at Go and keeps it as the one source for the
 * print handlers. The constructor creates the widgets, registers those that depend on a class in
 * panel_ and the print buttons in buttons_ as well, then attaches the handlers and sets the tab
 * order. go() drops the old class, loads the new one, fills the student lists, shows the panel and
 * lets checkClass arrange the buttons. A handler comes back through goToStudent or
 * studentsHaveRows to check its data, and through deliver to hand over its document.
 */
#include "reports/screens/report_window.h"

#include "data/database.h"
#include "data/class_numbers.h"
#include "reports/reports_texts.h"
#include "ui/child_windows.h"
#include "ui/messages.h"
#include "ui/printout_delivery.h"
#include "ui/twips.h"
#include "ui/tab_order.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace quenlo::reports {
namespace {

// A button's position in twips. The name is also the button's key in buttons_.
struct Spot {
    const char* name;
    int left, top;
};

// Where each print button stands when it suits the class (the first four)
// and where it is parked.
constexpr Spot kJuniorSpots[] = {{"Command1", 7680, 1920},  {"Command2", 7680, 2400},  {"Command3", 7680, 3960},
                                 {"Command4", 7680, 4560},  {"Command14", 5880, 7200}, {"Command15", 5880, 7680},
                                 {"Command16", 7320, 7200}, {"Command17", 7320, 7680}};
// The same eight places with the two groups exchanged: Command14 takes 7680, 1920, where Command1
// stands in the junior list, and Command1 takes 5880, 7200 in return.
constexpr Spot kSeniorSpots[] = {{"Command14", 7680, 1920}, {"Command15", 7680, 2400}, {"Command16", 7680, 3960},
                                 {"Command17", 7680, 4560}, {"Command1", 5880, 7200},  {"Command2", 5880, 7680},
                                 {"Command3", 7320, 7200},  {"Command4", 7320, 7680}};
// Used only when the buttons are created. They stay hidden until a Go succeeds, and checkClass
// then moves all eight.
constexpr Spot kFirstSpots[] = {{"Command1", 7680, 1920},  {"Command2", 7680, 2400},  {"Command3", 7680, 3960},
                                {"Command4", 7680, 4560},  {"Command14", 3600, 1920}, {"Command15", 3600, 2400},
                                {"Command16", 3600, 3960}, {"Command17", 3600, 4560}};

// Left, top, width and height in twips. With the panel hidden the picture spans the width of the
// boxes: 120 + 8775 = 8895, the same right edge as 3840 + 5055. With the panel shown it ends at
// 120 + 5415 = 5535, left of the blank slip box at 5880.
constexpr ui::Place kPictureHidden{120, 1200, 8775, 6975};
constexpr ui::Place kPictureShown{120, 5280, 5415, 2895};

// A graduation cap beside a rolled diploma tied with a red ribbon, on white.
QPixmap capAndDiploma() {
    QPixmap p(541, 247);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(20, 20, 20));
    g.drawPolygon(QPolygon({{40, 100}, {170, 50}, {300, 100}, {170, 150}}));
    g.drawRect(110, 120, 120, 60);
    g.setPen(QPen(QColor(200, 160, 40), 4));
    g.drawLine(170, 100, 270, 125);
    g.drawLine(270, 125, 270, 185);
    g.setPen(QPen(QColor(150, 130, 90), 2));
    g.setBrush(QColor(245, 235, 205));
    g.drawRoundedRect(320, 120, 200, 46, 22, 22);
    // Drawn over the left end of the roll with the same pen and brush, so it reads as the rolled
    // edge. The ribbon comes after it without a pen, because later shapes cover earlier ones and
    // the ribbon has no outline.
    g.drawEllipse(320, 120, 30, 46);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 20, 30));
    g.drawRect(415, 116, 14, 54);
    g.drawPolygon(QPolygon({{422, 168}, {400, 215}, {415, 212}}));
    g.drawPolygon(QPolygon({{422, 168}, {444, 215}, {429, 212}}));
    return p;
}

// The width of 3000 is only a start. adjustSize must follow setFont, as it fits the label to the
// text in the bold 12-point font.
QLabel* boxHeading(QWidget* parent, const char* name, const char* text, int left, int top) {
    QLabel* l = ui::makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), {left, top, 3000, 300});
    ui::setFont(l, 12, true);
    l->adjustSize();
    return l;
}

}  // namespace

// The builders must run before the rest: setPanelShown needs picture_ and panel_, attach finds its
// buttons in buttons_, and the tab chain looks widgets up by name.
Form41::Form41(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form41"), QStringLiteral("Print Mark Slips and Report Cards"), 9045,
                         8310);
    buildBar();
    buildSlipBox();
    buildStudentBoxes();
    buildBlankSlipBox();
    // Steps the window runs itself; never shown.
    const std::pair<const char*, const char*> hidden[] = {
        {"Command18", "Check Class"}, {"Command19", "Hide"}, {"Command20", "Show"}};
    // An explicit hide() keeps a child hidden when its parent is shown. These buttons are not in
    // panel_ either, so setPanelShown never brings them up.
    for (auto [name, caption] : hidden)
        ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), {120, 7680, 1000, 375})->hide();
    class_->addItems(classes::classList(classes::ClassBound::Above5));
    // Qt selects the first item added to an empty combo box, so index and text are cleared to
    // start with no class chosen.
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
    setPanelShown(false);
    attachPrintButtons(*this);
    // Each panel's list before its buttons; of each pair of buttons only the pair that suits the class is shown.
    QList<QWidget*> chain{class_, findChild<QWidget*>(QStringLiteral("Command13")), gradeOnly_, marksAndGrades_};
    // The slip buttons follow their rows on the screen: 7, 8 and 11 at 3360, Command6 at 3885,
    // then 9, 10 and 12 at 4440.
    for (const char* name : {"Command7", "Command8", "Command11", "Command6", "Command9", "Command10", "Command12",
                             "Combo1", "Command1", "Command2", "Command14", "Command15", "Combo2", "Command3",
                             "Command4", "Command16", "Command17", "Command5"})
        chain << findChild<QWidget*>(QString::fromLatin1(name));
    ui::setTabChain(chain);
}

void Form41::buildBar() {
    ui::makeTitle(this, QStringLiteral("Label1(9)"), QStringLiteral("Print Report Card / Grade Slips"),
                  {120, 240, 4455, 465});
    ui::makeShape(this, QStringLiteral("Shape5"), {4800, 240, 4095, 615});
    QLabel* caption = ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Class:"), {4920, 360, 735, 255});
    ui::setFont(caption, 9.75, true);
    class_ = ui::makeComboBox(this, QStringLiteral("Combo3"), {5760, 360, 1455, 360});
    ui::setFont(class_, 9.75, true);
    ui::centreOnBox(caption, class_);
    auto* go = ui::makeButton(this, QStringLiteral("Command13"), QStringLiteral("Go"), {7680, 360, 1000, 375});
    connect(go, &QPushButton::clicked, this, &Form41::go);
    QLabel* note = ui::makeLabel(this, QStringLiteral("Label15"),
                                 QStringLiteral("Note: Update database and make up scaling [in case of Class IX or X] "
                                                "before taking Print Out of Report Cards."),
                                 {5640, 7320, 3135, 855});
    ui::setFont(note, 8.25, true);
    note->setWordWrap(true);
    note->setAttribute(Qt::WA_TranslucentBackground);
    picture_ = ui::makePicture(this, QStringLiteral("Image1"), kPictureShown, true);
    picture_->setPixmap(capAndDiploma());
    // In its larger place the picture reaches down to 1200 + 6975 = 8175 and so lies under the
    // note at 7320. The note was created earlier and would be covered if the picture were not
    // lowered.
    picture_->lower();
}

// Registers the button in two places: in buttons_, where attach and checkClass find it by name,
// and in panel_, so that it hides and shows with the rest. A button made without this method is
// unknown to attach.
QPushButton* Form41::panelButton(const char* name, const QString& caption, int left, int top, int width, int height) {
    QPushButton* b = ui::makeButton(this, QString::fromLatin1(name), caption, {left, top, width, height});
    buttons_.insert(QString::fromLatin1(name), b);
    panel_ << b;
    return b;
}

void Form41::buildSlipBox() {
    // The shape is created before the labels and buttons of its box, since later siblings are
    // stacked above earlier ones.
    panel_ << ui::makeShape(this, QStringLiteral("Shape1"), {120, 1200, 3495, 3855});
    panel_ << boxHeading(this, "Label8", "Print  Mark / Grade Slips", 240, 1320);
    auto* frame = new QGroupBox(QStringLiteral("Select Details "), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    ui::placeTwips(frame, 600, 1800, 2535, 1095);
    // Both options are children of the frame, so their positions count from its corner. Sharing a
    // parent also makes Qt treat them as one exclusive group, so checking one clears the other.
    gradeOnly_ = ui::makeOption(frame, QStringLiteral("Option3"), QStringLiteral("With Grade Only"), {240, 360, 2175, 255});
    marksAndGrades_ =
        ui::makeOption(frame, QStringLiteral("Option4"), QStringLiteral("With Mark and Grade "), {240, 720, 2175, 255});
    panel_ << frame << gradeOnly_ << marksAndGrades_;
    const Spot assessments[] = {{"Command7", 360, 3360},  {"Command8", 1440, 3360}, {"Command11", 2520, 3360},
                                {"Command9", 360, 4440},  {"Command10", 1440, 4440}, {"Command12", 2520, 4440}};
    // Paired with assessments by index, so both arrays must keep the same order: the third entries
    // make Command11 the "SA - 1" button.
    const char* captions[] = {"FA - 1", "FA - 2", "SA - 1", "FA - 3", "FA - 4", "SA - 2"};
    for (int i = 0; i < 6; ++i)
        panelButton(assessments[i].name, QString::fromLatin1(captions[i]), assessments[i].left, assessments[i].top, 800,
                    400);
    panelButton("Command6", QStringLiteral("Term - 1 [FA-1, FA-2 && SA-1]"), 360, 3885, 2950, 400);
}

void Form41::buildStudentBoxes() {
    panel_ << ui::makeShape(this, QStringLiteral("Shape2"), {3840, 1200, 5055, 1815});
    panel_ << boxHeading(this, "Label11", "Print Report Card", 4800, 1320);
    panel_ << ui::makeLabel(this, QStringLiteral("Label9"), QStringLiteral("Select Student:"), {3960, 1995, 1215, 255});
    panel_ << ui::makeComboBox(this, QStringLiteral("Combo1"), {5280, 1920, 2295, 315});
    panel_ << ui::makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Print Report Card for All Students:"),
                            {3960, 2580, 3615, 255});
    panel_ << ui::makeShape(this, QStringLiteral("Shape3"), {3840, 3240, 5055, 1815});
    panel_ << boxHeading(this, "Label12", "Print Teachers' Record", 4800, 3360);
    panel_ << ui::makeLabel(this, QStringLiteral("Label13"), QStringLiteral("Select Student:"), {3960, 4035, 1215, 255});
    panel_ << ui::makeComboBox(this, QStringLiteral("Combo2"), {5280, 3960, 2295, 315});
    panel_ << ui::makeLabel(this, QStringLiteral("Label14"), QStringLiteral("Print Report Card for All Students:"),
                            {3960, 4620, 3615, 255});
    for (const Spot& s : kFirstSpots) panelButton(s.name, QStringLiteral("Print"), s.left, s.top);
}

void Form41::buildBlankSlipBox() {
    panel_ << ui::makeShape(this, QStringLiteral("Shape4"), {5880, 5280, 3015, 1215});
    panel_ << boxHeading(this, "Label16", "Print Blank Mark Slip", 6000, 5400);
    panelButton("Command5", QStringLiteral("Print "), 6840, 6000, 1095, 375);
}

void Form41::attach(const QString& buttonName, PrintHandler handler) {
    QPushButton* b = buttons_.value(buttonName);
    // A name that panelButton never registered is ignored.
    if (!b) return;
    // One printout a button: a later attach takes the button over.
    disconnect(attached_.value(buttonName));
    // loaded_ is tested at each click, not when the handler is attached, so a handler may count on
    // a loaded class. The connection is stored for the next attach to cut; a button that had none
    // yields an empty connection, which disconnect accepts without effect.
    attached_.insert(buttonName, connect(b, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        if (loaded_) handler(*this);
    }));
}

// The reference points into loaded_ and is valid only until the next Go resets it. Before a class
// is loaded, callers get a shared empty class instead.
const SecondaryClass& Form41::loadedClass() const {
    static const SecondaryClass none;
    return loaded_ ? *loaded_ : none;
}

bool Form41::marksAndGrades() const { return marksAndGrades_->isChecked(); }

std::optional<qint64> Form41::goToStudent(const QString& listName) {
    auto* list = findChild<QComboBox*>(listName);
    if (!loaded_ || !list) return std::nullopt;
    const int i = list->currentIndex();
    std::optional<qint64> found;
    // The item's AdmNo counts only while the text still matches the item. This tells two students
    // of the same name apart by the item picked. Text that differs from the current item is looked
    // up by studentNamed, which gives nothing if two students share the name.
    if (i >= 0 && list->itemText(i) == list->currentText())
        found = list->itemData(i).toLongLong();
    else
        found = loaded_->studentNamed(list->currentText());
    // The number must belong to a student of the loaded class, so a caller never receives one that
    // the class cannot resolve.
    if (found && loaded_->student(*found)) return found;
    ui::message(this, QString::fromLatin1(kStudentNotFoundText), QString::fromLatin1(kAttentionTitle));
    return std::nullopt;
}

bool Form41::studentsHaveRows(std::initializer_list<StudentTable> tables) {
    if (!loaded_) return false;
    // Tables are checked in the order given, and the first gap ends the check, so at most one box
    // appears for each click.
    for (StudentTable t : tables) {
        if (const SecondaryStudent* s = loaded_->firstWithoutRow(t)) {
            // Indexed by the enum's number, so the order must stay that of StudentTable. The last
            // name depends on the class, which is why the array is built here.
            const QString names[] = {QStringLiteral("StudentProfile"), QStringLiteral("OriginalMarks"),
                                     QStringLiteral("ConvertedMarks"), QStringLiteral("FinalGrade"),
                                     loaded_->gradeTable()};
            ui::message(this, missingRowText(s->name(), names[int(t)]), QString::fromLatin1(kAttentionTitle));
            return false;
        }
    }
    return true;
}

bool Form41::deliver(const QString& documentName, const std::function<void(documents::WordReportWriter&)>& build) {
    return ui::deliverPrintout(this, documentName, build);
}

void Form41::go() {
    const QString typed = class_->currentText();
    // Nothing of the previous class stays behind the buttons.
    loaded_.reset();
    setPanelShown(false);
    for (const char* name : {"Combo1", "Combo2"}) findChild<QComboBox*>(QString::fromLatin1(name))->clear();
    gradeOnly_->setChecked(true);
    data::Result<SecondaryClass> result = loadSecondaryClass(data::Database::shared(), typed);
    // A refusal leaves loaded_ empty and the panel hidden, so nothing can be printed from the
    // previous class.
    if (!result) {
        ui::message(this, result.reason(), refusalTitle(result.reason()));
        return;
    }
    // Must come before the calls below, as fillStudentLists and checkClass read loaded_ without
    // testing it.
    loaded_ = std::move(*result);
    fillStudentLists();
    // This shows all eight student buttons, so checkClass has to follow and hide the four that do
    // not suit the class.
    setPanelShown(true);
    checkClass();
}

void Form41::fillStudentLists() {
    for (const char* name : {"Combo1", "Combo2"}) {
        auto* list = findChild<QComboBox*>(QString::fromLatin1(name));
        // Each item carries its student's AdmNo, which goToStudent reads back. A student with a
        // null name gets no item, and students who share a name get one each.
        for (const SecondaryStudent& s : loaded_->students)
            if (!s.name().isNull()) list->addItem(s.name(), s.admNo);
        // Clears the selection Qt made with the first item, so that a print button cannot take a
        // student nobody chose.
        list->setCurrentIndex(-1);
        list->setCurrentText(QString());
    }
}

void Form41::setPanelShown(bool shown) {
    // The picture is not in panel_: it stays visible and only changes its place.
    for (QWidget* w : panel_) w->setVisible(shown);
    const ui::Place& p = shown ? kPictureShown : kPictureHidden;
    ui::placeTwips(picture_, p.left, p.top, p.width, p.height);
}

// Needs a loaded class. For an upscaled one, Command14 to Command17 are shown in the column at
// 7680 and Command1 to Command4 are moved away and hidden; for the others it is the reverse.
void Form41::checkClass() {
    // The four that suit the class come first in either order.
    const Spot* spots = loaded_->upscaled() ? kSeniorSpots : kJuniorSpots;
    for (int i = 0; i < 8; ++i) {
        // Each name in the spot lists must have been registered by panelButton, because the
        // pointer is used without a test.
        QPushButton* b = buttons_.value(QString::fromLatin1(spots[i].name));
        b->setVisible(i < 4);
        ui::moveTwips(b, spots[i].left, spots[i].top);
    }
}

}  // namespace quenlo::reports
