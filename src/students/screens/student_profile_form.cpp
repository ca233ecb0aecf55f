/*
 * Shows and edits the student profiles of one class and prints them singly, as a set or as a
 * table. The constructor builds every widget hidden behind a large picture; go() opens the class
 * rows in profiles_ and reveals them. The boxes are bound to columns of profiles_, so moving,
 * finding, saving and printing work on its current row. Typed text is handed over and written
 * before another class is loaded or the window closes. settings_ supplies the houses and the
 * school's meetings, which save() needs, so go() has to come first.
 */
#include "students/screens/student_profile_form.h"

#include "students/attendance.h"
#include "students/student_texts.h"

#include "data/class_numbers.h"
#include "data/find_by_roll.h"
#include "data/numbers.h"
#include "data/student_table_set.h"
#include "students/student_rows.h"
#include "ui/child_windows.h"
#include "ui/printout_delivery.h"
#include "ui/value_text.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace quenlo::students {
namespace {

const QColor kKeyLine(255, 224, 192);
const QColor kDetails(192, 255, 255);
const QColor kAttendance(192, 255, 192);
const QColor kNavigate(255, 255, 192);
// The height of a one-line box or list in twips, the unit of the positions on this form.
constexpr int kRow = 345;

// A locked key box shows a number or nothing.
void guardNumber(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        // clear() sends textChanged again, this time with an empty text, and the first test ends
        // the chain there.
        if (!text.isEmpty() && !numbers::isNumber(text)) box->clear();
    });
}

// Clicking into the locked name box selects the whole name, ready to copy.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The selection waits for the event loop, because the click that brought the focus is
            // still being handled and would set the cursor and drop a selection made now. With the
            // box as context, the call is dropped if the box is deleted first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        // The event is only watched; returning true would keep the focus change from the box.
        return false;
    }
};

}  // namespace

Form4::Form4(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form4"), QStringLiteral("Student Profile"), 10830, 7500);
    for (auto [control, name] : {std::pair{&classes_, "Adodc10"}, std::pair{&profiles_, "Adodc1"},
                                 std::pair{&settings_, "Adodc8"}}) {
        // The controls are members and children of the form at once. Members are destroyed before
        // the base class deletes its children, and a destroyed QObject leaves its parent, so they
        // are not deleted twice.
        control->setParent(this);
        control->setObjectName(QString::fromLatin1(name));
    }
    ui::makeBand(this, QStringLiteral("Label1(9)"), QStringLiteral("Student Profile"), {120, 120, 3500, 450}, 13.5);

    auto* classBar = ui::makeShape(this, QStringLiteral("Shape5"), {5880, 60, 4800, 540});
    classBar->lower();
    ui::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Class:"), {6000, 165, 700, 315});
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {6720, 135, 2250, kRow});
    class_->setToolTip(QStringLiteral("Select Class-Sec from the list. If Class-Sec not found then add it from the Setting Menu."));
    auto* goButton = ui::makeButton(this, QStringLiteral("Command9"), QStringLiteral("Go"), {9120, 105, 1440, 405});
    connect(goButton, &QPushButton::clicked, this, &Form4::go);

    auto* picture = ui::makeLabel(this, QStringLiteral("Image1"), QStringLiteral("STUDENT PROFILE"), {240, 1320, 10425, 6075});
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::Box);
    ui::setFont(picture, 18, true);
    ui::setBackground(picture, QColor(224, 232, 255));
    // The picture stays out of loadedView_, since it is visible in both states and setView changes
    // only its place and font.
    picture_ = picture;

    buildKeyLine();
    buildDetails();
    buildAttendance();
    buildNavigation();

    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        void (Form4::*handler)();
    } buttons[] = {{"Command2", "Save", "Save the current record.", &Form4::save},
                   {"Command3", "Print Current", "Print the current record.", &Form4::printCurrent},
                   {"Command6", "Print All [Single]", "", &Form4::printAllSingle},
                   {"Command7", "Print All [Table]", "", &Form4::printAllTable}};
    // Buttons stand 480 apart from 5400 on; the fourth starts at 6840 and ends at 7260, inside the
    // form's height of 7500. A fifth would not fit below it.
    for (int i = 0; i < 4; ++i) {
        auto* b = ui::makeButton(this, QString::fromLatin1(buttons[i].name), QString::fromLatin1(buttons[i].caption),
                                 {8520, 5400 + i * 480, 2145, 420});
        b->setToolTip(QString::fromLatin1(buttons[i].tip));
        connect(b, &QPushButton::clicked, this, buttons[i].handler);
        loadedView_ << b;
    }
    // Runs last, because it hides everything the builders have put into loadedView_.
    load();
}

QLabel* Form4::label(const QString& name, const QString& text, int left, int top, int width) {
    // A label is 315 high and a box 345, so the 30 added here make both end on the same bottom
    // line when they are given the same top.
    auto* l = ui::makeLabel(this, name, text, {left, top + 30, width, 315});
    l->setWordWrap(false);
    loadedView_ << l;
    return l;
}

QLabel* Form4::heading(const QString& name, const QString& text, int left, int top, int width) {
    auto* l = ui::makeLabel(this, name, text, {left, top, width, 315});
    ui::setFont(l, 9.75, true, true);
    loadedView_ << l;
    return l;
}

// Makes a text box bound to a column of profiles_ and enters it in loadedView_, so that it appears
// with the class. The object name matters, because other methods look boxes up by it. DOB is the
// one column given a display format.
QLineEdit* Form4::box(const QString& name, const QString& column, int left, int top, int width, const QString& tip) {
    auto* b = ui::makeTextBox(this, name, {left, top, width, kRow});
    b->setToolTip(tip);
    ui::bind(b, &profiles_, column, column == u"DOB" ? QStringLiteral("dd/MM/yyyy") : QString());
    loadedView_ << b;
    return b;
}

QComboBox* Form4::list(const QString& name, const QString& column, int left, int top, int width,
                       const QStringList& items, const QString& tip) {
    auto* c = ui::makeComboBox(this, name, {left, top, width, kRow});
    // The items go in before the binding: the first item added to an empty QComboBox becomes its
    // current one, and that change must not reach the student's row.
    c->addItems(items);
    c->setToolTip(tip);
    ui::bind(c, &profiles_, column);
    loadedView_ << c;
    return c;
}

void Form4::buildKeyLine() {
    auto* band = ui::makeLabel(this, QStringLiteral("KeyLine"), QString(), {120, 660, 10560, 465});
    ui::setBackground(band, kKeyLine);
    loadedView_ << band;
    const struct {
        const char* labelName;
        const char* text;
        int labelLeft, labelWidth;
        const char* boxName;
        const char* column;
        int boxLeft, boxWidth;
        const char* tip;
    } keys[] = {{"Label5", "Name:", 180, 660, "Text9", "StudentName", 840, 3480, "Name of student"},
                {"Label6", "Class / Sec:", 4440, 1080, "Text2", "ClassSec", 5520, 1020, "Class and Section"},
                {"Label7", "Roll No:", 6660, 840, "Text8", "Roll", 7500, 840, "Roll no. of student"},
                {"Label8", "Adm. No:", 8460, 900, "Text10", "AdmNo", 9360, 1260, "Admission Number of Student"}};
    for (const auto& k : keys) {
        label(QString::fromLatin1(k.labelName), QString::fromLatin1(k.text), k.labelLeft, 720, k.labelWidth)
            ->setAutoFillBackground(false);
        QLineEdit* b = box(QString::fromLatin1(k.boxName), QString::fromLatin1(k.column), k.boxLeft, 720, k.boxWidth,
                           QString::fromLatin1(k.tip));
        // The key fields identify the student and are shown here, not edited; the locked boxes
        // still follow the current row through their binding.
        b->setReadOnly(true);
        ui::setFont(b, 9.75, true);
        // Comparing through string_view compares the letters; two char pointers would be compared
        // by address.
        if (k.boxName != std::string_view("Text9")) b->setAlignment(Qt::AlignCenter);
    }
    auto* name = findChild<QLineEdit*>(QStringLiteral("Text9"));
    // The filter is a child of the box it watches and is deleted with it. SelectOnFocus casts what
    // it watches to QLineEdit, so it may be installed on such boxes only.
    name->installEventFilter(new SelectOnFocus(name));
    guardNumber(findChild<QLineEdit*>(QStringLiteral("Text8")));
    guardNumber(findChild<QLineEdit*>(QStringLiteral("Text10")));
}

void Form4::buildDetails() {
    for (auto [shape, left, width] : {std::tuple{"Shape1", 120, 4140}, std::tuple{"Shape2", 4380, 3960}}) {
        auto* frame = ui::makeShape(this, QString::fromLatin1(shape), {left, 1260, width, 3600});
        ui::setBackground(frame, kDetails);
        loadedView_ << frame;
    }
    heading(QStringLiteral("Label28"), QStringLiteral("Important Details of Student"), 240, 1320, 3900);
    heading(QStringLiteral("Label29"), QStringLiteral("Other Details"), 4500, 1320, 3720);
    const int x1 = 240, b1 = 1800, w1 = 2340;
    // Eight rows clear of the frame's bottom line.
    auto row = [](int i) { return 1700 + i * 390; };
    label(QStringLiteral("Label9"), QStringLiteral("Date of Birth:"), x1, row(0), 1500);
    box(QStringLiteral("Text11"), QStringLiteral("DOB"), b1, row(0), w1,
        QStringLiteral("Enter date of birth of student. Format DD-MM-YYYY"));
    label(QStringLiteral("Label10"), QStringLiteral("Sex:"), x1, row(1), 1500);
    list(QStringLiteral("Combo4"), QStringLiteral("Sex"), b1, row(1), w1, {QStringLiteral("Boy"), QStringLiteral("Girl")},
         QStringLiteral("Select Sex of the student."));
    label(QStringLiteral("Label11"), QStringLiteral("House:"), x1, row(2), 1500);
    // The list starts empty, as the houses are stored in Settings and go() adds them once a class
    // is loaded.
    houses_ = list(QStringLiteral("Combo3"), QStringLiteral("House"), b1, row(2), w1, {},
                   QStringLiteral("Select house of the student from the list. If house is not present in the list, then go to Setting."));
    label(QStringLiteral("Label12"), QStringLiteral("Mother's Name:"), x1, row(3), 1500);
    box(QStringLiteral("Text12"), QStringLiteral("MotherName"), b1, row(3), w1, QStringLiteral("Enter mother's name of the student."));
    label(QStringLiteral("Label13"), QStringLiteral("Father's Name:"), x1, row(4), 1500);
    box(QStringLiteral("Text13"), QStringLiteral("FatherName"), b1, row(4), w1, QStringLiteral("Enter father's name of the student."));
    label(QStringLiteral("Label14"), QStringLiteral("Mobile / Phone:"), x1, row(5), 1500);
    box(QStringLiteral("Text15"), QStringLiteral("Mobile"), b1, row(5), w1, QStringLiteral("Enter mobile or phone number."));
    label(QStringLiteral("Label15"), QStringLiteral("Address:"), x1, row(6), 1500);
    auto* address = new QPlainTextEdit(this);
    address->setObjectName(QStringLiteral("Text14"));
    // The address takes the last two rows on this side: from 4040 it runs 660 down to 4700, still
    // inside the frame.
    ui::placeTwips(address, b1, row(6), w1, 660);
    address->setToolTip(QStringLiteral("Enter full address of the student."));
    // A plain text edit would otherwise take Tab as a character and hold the keyboard user in the
    // address.
    address->setTabChangesFocus(true);
    ui::bind(address, &profiles_, QStringLiteral("Address"));
    loadedView_ << address;

    const int x2 = 4500, b2 = 5880, w2 = 2340;
    label(QStringLiteral("Label16"), QStringLiteral("SC/ST/OBC:"), x2, row(0), 1320);
    list(QStringLiteral("Combo6"), QStringLiteral("CasteCategory"), b2, row(0), w2,
         {QStringLiteral("Gen"), QStringLiteral("SC"), QStringLiteral("ST"), QStringLiteral("OBC"), QStringLiteral("Other")},
         QStringLiteral("Select SC, ST, OBC or GEN from the list."));
    label(QStringLiteral("Label17"), QStringLiteral("Religion:"), x2, row(1), 1320);
    list(QStringLiteral("Combo7"), QStringLiteral("Religion"), b2, row(1), w2,
         {QStringLiteral("Hindu"), QStringLiteral("Muslim"), QStringLiteral("Sikh"), QStringLiteral("Christian"),
          QStringLiteral("Other")},
         QStringLiteral("Select religion of the student."));
    const struct {
        const char* labelName;
        const char* text;
        const char* boxName;
        const char* column;
        const char* tip;
    } health[] = {{"Label18", "Height:", "Text16", "Height", "Enter height in cms."},
                  {"Label19", "Weight:", "Text17", "Weight", "Enter weight in kg."},
                  {"Label20", "Blood Group:", "Text18", "BloodGroup", "Enter blood group."},
                  {"Label21", "Vision L:", "Text19", "VisionL", "Enter Vision Left Eye"},
                  {"Label22", "Vision R:", "Text20", "VisionR", "Enter Vision Right Eye"},
                  {"Label23", "Dental Hygiene:", "Text21", "DentalHygiene", "Enter Dental Hygiene"}};
    for (int i = 0; i < 6; ++i) {
        // The first two rows are taken by category and religion, so the six health fields use rows
        // 2 to 7. label() and box() have already put them into loadedView_; listing them here as
        // well lets go() hide them again for the lower classes.
        secondaryOnly_ << label(QString::fromLatin1(health[i].labelName), QString::fromLatin1(health[i].text), x2, row(i + 2), 1320)
                       << box(QString::fromLatin1(health[i].boxName), QString::fromLatin1(health[i].column), b2, row(i + 2),
                              w2, QString::fromLatin1(health[i].tip));
    }
}

void Form4::buildAttendance() {
    auto* frame = ui::makeShape(this, QStringLiteral("Shape3"), {120, 4980, 8220, 2400});
    ui::setBackground(frame, kAttendance);
    secondaryOnly_ << frame << heading(QStringLiteral("Label30"), QStringLiteral("Details of Attendance"), 240, 5040, 4000);
    loadedView_ << frame;
    const struct {
        const char* labelName;
        const char* text;
        const char* boxName;
        const char* column;
        bool locked;
        const char* tip;
    } boxes[] = {
        {"Label24", "Term 1 - Total Attendance:", "Text22", "Term1TotalAttendance", false,
         "Enter total number of attendance in the 1st Term."},
        {"Label25", "Term 1 - Total Meetings:", "Text23", "Term1TotalMeeting", true, ""},
        {"Label26", "Term 1 - Percent", "Text24", "Term1Percent", true, ""},
        {"Label27", "Term 2 - Total Attendance:", "Text25", "Term2TotalAttendance", false,
         "Enter total number of attendance upto 2nd Term."},
        {"Label32", "Term 2 - Total Meetings:", "Text26", "Term2TotalMeeting", true, ""},
        {"Label33", "Term 2 - Percent:", "Text27", "Term2Percent", true, ""},
    };
    for (int i = 0; i < 6; ++i) {
        // The first three boxes form the column of term 1 and the rest that of term 2. Index 4,
        // the meetings of term 2, gets left 4320 and top 5520 + 540 = 6060, with its box 2580
        // further right at 6900.
        const int left = i < 3 ? 240 : 4320, top = 5520 + (i % 3) * 540;
        QLineEdit* b = box(QString::fromLatin1(boxes[i].boxName), QString::fromLatin1(boxes[i].column), left + 2580, top,
                           1260, QString::fromLatin1(boxes[i].tip));
        b->setAlignment(Qt::AlignCenter);
        // Meetings and percentages are locked because save() works them out; only the days
        // attended are typed.
        b->setReadOnly(boxes[i].locked);
        secondaryOnly_ << label(QString::fromLatin1(boxes[i].labelName), QString::fromLatin1(boxes[i].text), left, top, 2520)
                       << b;
    }
}

void Form4::buildNavigation() {
    auto* frame = ui::makeShape(this, QStringLiteral("Shape4"), {8460, 1260, 2220, 2820});
    ui::setBackground(frame, kDetails);
    loadedView_ << frame;
    heading(QStringLiteral("Label31"), QStringLiteral("Navigate"), 8580, 1320, 1980);
    // The bar works on the same control the boxes are bound to, so a step on it changes the
    // student shown in the whole form.
    navigator_ = new ui::NavigationBar(this, &profiles_);
    navigator_->setObjectName(QStringLiteral("Adodc1"));
    ui::placeTwips(navigator_, 8580, 1740, 1980, 420);
    ui::setBackground(navigator_, kNavigate);
    auto* searchLabel = label(QStringLiteral("Label3"), QStringLiteral("Enter Roll No."), 8580, 2280, 1980);
    ui::setBackground(searchLabel, kNavigate);
    search_ = ui::makeTextBox(this, QStringLiteral("Text1"), {8580, 2700, 1980, kRow});
    ui::setBackground(search_, kNavigate);
    auto* findButton = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Find"), {8580, 3240, 1980, 420});
    connect(findButton, &QPushButton::clicked, this, &Form4::find);
    loadedView_ << navigator_ << search_ << findButton;
}

void Form4::load() {
    class_->addItems(classes::classList(classes::ClassBound::Any));
    // Filling an empty QComboBox selects its first item. Taking the selection back makes Go
    // without a choice end at the message that asks for a class, not load the first one.
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
    setView(false);
}

void Form4::setView(bool loaded) {
    // This shows the fields of the higher classes too, so a caller that loads a class has to hide
    // secondaryOnly_ afterwards.
    for (QWidget* w : loadedView_) w->setVisible(loaded);
    if (loaded) {
        ui::placeTwips(picture_, 8520, 4200, 2145, 1035);
        ui::setFont(picture_, 7.5, true);
    } else {
        ui::placeTwips(picture_, 240, 1320, 10425, 6075);
        ui::setFont(picture_, 18, true);
    }
}

bool Form4::writeShownRow() {
    // The text in the boxes has to reach the row first, or isDirty() would not know of the last
    // typing. A row without changes counts as written and update() is not called. False means that
    // the changes are still unsaved.
    ui::handOverAll(this);
    return !profiles_.isDirty() || profiles_.update();
}

void Form4::closeEvent(QCloseEvent* event) {
    // A box that refuses its text stops the write before it starts, and its own reason is shown
    // instead of the general one. closeHoldingRow gets the outcome and a way to drop the pending
    // changes.
    const QWidget* refused = ui::firstRefusedBox(this);
    const bool written = !refused && writeShownRow();
    ui::closeHoldingRow(this, event, written, refused ? ui::refusalOf(refused) : texts::recordNotWritten(),
                        [this] { profiles_.cancelUpdate(); });
}

void Form4::go() {
    // What was typed into the student shown is kept, as a move to another student keeps it.
    if (!ui::checkBoxesFit(this)) return;
    // The class is changed only after this write succeeds; opening the new rows first would lose
    // the changes of the student on screen.
    if (!writeShownRow()) {
        ui::message(this, texts::recordNotWritten(), texts::attention());
        return;
    }
    const QString cls = class_->currentText();
    if (cls.isEmpty()) {
        ui::message(this, texts::chooseClass(), texts::chooseClassTitle());
        return;
    }
    data::openClassRows(profiles_, QStringLiteral("StudentProfile"), cls);
    if (profiles_.recordCount() == 0) {
        // By now the rows of the former class have been replaced, so its name and its view have to
        // go as well.
        loadedClass_.clear();
        setView(false);
        ui::message(this, texts::noStudents(cls), texts::information());
        return;
    }
    // Kept apart from the class list, whose choice can change without Go; the printouts of the
    // whole class take their name from here.
    loadedClass_ = cls;
    settings_.setRecordSource(QStringLiteral("Select * From Settings"));
    settings_.refresh();
    for (const char* house : {"House1", "House2", "House3", "House4"}) {
        const QVariant v = settings_.value(QString::fromLatin1(house));
        if (!data::isNull(v)) houses_->addItem(v.toString());
    }
    // The list choice must not replace the student's stored house.
    if (auto* b = ui::bindingOf(houses_)) b->refresh();
    setView(true);
    // Class 5 hides the health and attendance fields and class 6 shows them. This has to follow
    // setView(true), which makes every field visible.
    const bool secondary = classes::classNumber(cls) > 5;
    for (QWidget* w : secondaryOnly_) w->setVisible(secondary);
}

void Form4::find() {
    // Finding moves to another row, so the boxes of the current student have to pass first.
    if (!ui::checkBoxesFit(this)) return;
    if (!data::findByRoll(profiles_, search_->text()))
        ui::message(this, texts::recordNotFound(), texts::information());
}

void Form4::save() {
    if (!ui::checkBoxesFit(this)) return;
    // Saves in two rounds: this writes what was typed, the second writes the attendance figures
    // worked out below. ok gathers the result of every step, so a failure early on is still
    // reported at the end.
    bool ok = profiles_.update();
    // findChild gives null for a name that no box carries, so the names below must stay the same
    // as those in buildAttendance.
    auto text = [this](const char* name) { return findChild<QLineEdit*>(QString::fromLatin1(name)); };
    for (auto [attended, held, percent, meetings] :
         {std::tuple{"Text22", "Text23", "Text24", "Term1TotalMeeting"},
          std::tuple{"Text25", "Text26", "Text27", "Term2TotalMeeting"}}) {
        // The meetings come from the Settings row that go() read, under the same column names as
        // in StudentProfile, and not from the locked box. The shown percentage goes in as the
        // value to keep when there are no meetings to divide by.
        const TermAttendance term = termAttendance(
            text(attended)->text(), settings_.value(QString::fromLatin1(meetings)), text(percent)->text());
        text(held)->setText(term.meetings);
        text(percent)->setText(term.percent);
    }
    const struct {
        const char* box;
        const char* column;
    } copies[] = {{"Text22", "Term1TotalAttendance"}, {"Text23", "Term1TotalMeeting"}, {"Text24", "Term1Percent"},
                  {"Text25", "Term2TotalAttendance"}, {"Text26", "Term2TotalMeeting"}, {"Text27", "Term2Percent"}};
    // setValue stands before && ok, so each column is still set after an earlier one has failed;
    // turned round, the first failure would skip the rest. The same order keeps the final update()
    // running.
    for (const auto& c : copies) ok = profiles_.setValue(QString::fromLatin1(c.column), text(c.box)->text()) && ok;
    ok = profiles_.update() && ok;
    if (!ok) {
        ui::message(this, texts::notSavedCompletely(), texts::attention());
        return;
    }
    ui::message(this, texts::recordSaved(), texts::recordSavedTitle());
}

namespace {

// What the screen shows of a row: the date of birth as its box shows it.
documents::StudentValues shownStudent(const data::DataControl& rows) {
    documents::StudentValues s = studentValuesFrom(rows);
    s.dob = ui::displayText(rows.value(QStringLiteral("DOB")), QStringLiteral("dd/MM/yyyy"));
    return s;
}

}  // namespace

void Form4::printCurrent() {
    // Brings text still being typed into the row, so that it is printed; this method does not
    // itself call update().
    ui::handOverAll(this);
    if (profiles_.recordCount() < 1) {
        ui::message(this, QString::fromLatin1(kEmptyClassText), QString::fromLatin1(kEmptyClassTitle));
        return;
    }
    const documents::StudentValues student = shownStudent(profiles_);
    // The callback uses student by reference, so it has to run before deliverPrintout returns. The
    // school's details are read when the callback runs.
    ui::deliverPrintout(this, studentProfileName(student), [&](documents::WordReportWriter& writer) {
        writeStudentProfile(writer, student, documents::loadSchoolInfo(data::Database::shared()));
    });
}

void Form4::printAllSingle() {
    if (profiles_.recordCount() < 1) {
        ui::message(this, QString::fromLatin1(kEmptyClassText), QString::fromLatin1(kEmptyClassTitle));
        return;
    }
    // The walk over the class ends past its last row; the screen goes back to
    // the student it showed.
    const int shown = profiles_.position();
    ui::deliverPrintout(this, classProfilesName(loadedClass_), [&](documents::WordReportWriter& writer) {
        writeClassProfiles(writer, loadClassStudents(profiles_, shownStudent),
                           documents::loadSchoolInfo(data::Database::shared()));
        // Still inside the callback, after the walk that loadClassStudents made. When the former
        // position cannot be reached, the first student is shown, so the bound boxes have a row
        // again.
        if (!profiles_.moveTo(shown)) profiles_.moveFirst();
    });
}

void Form4::printAllTable() {
    // Needs the class loaded by go(): the name comes from loadedClass_ and the rows from
    // profiles_, which loadRegisterRows reads when the callback runs.
    ui::deliverPrintout(this, classRegisterName(loadedClass_), [&](documents::WordReportWriter& writer) {
        writeClassRegister(writer, loadRegisterRows(profiles_), documents::loadSchoolInfo(data::Database::shared()));
    });
}

}  // namespace quenlo::students

