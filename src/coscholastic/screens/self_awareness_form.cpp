#include "coscholastic/screens/self_awareness_form.h"

#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/self_awareness_printout.h"
#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/word_report_writer.h"
#include "marks/screens/failed_writes.h"
#include "marks/screens/one_student_controls.h"
#include "marks/screens/student_row_steps.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/default_button.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/value_text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quenlo::coscholastic {
namespace {

const std::array<const char*, 4> kTextColumns{"Goal", "Strength", "Interest", "Responsibility"};
const ui::Place kImageShown{5520, 1320, 3615, 3855};
const ui::Place kImageHidden{120, 1320, 9015, 6110};

QString rowColumns() {
    return QStringLiteral("\"Roll\", \"StudentName\", \"ClassSec\", \"AdmNo\", \"Goal\", \"Strength\", \"Interest\", "
                          "\"Responsibility\"");
}

}  // namespace

Form36::Form36(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form36"), QStringLiteral("Self Awareness"), 9210, 7560);
    rows_ = new data::DataControl(this);
    buildControls();
    class_->addItems(classes::classList(classes::ClassBound::Above5));
    class_->setCurrentIndex(-1);
    setShown(false);
}

Form36::~Form36() { marks::writePendingRow(this, *rows_); }

void Form36::buildControls() {
    ui::makeTitle(this, QStringLiteral("Label1(9)"), QStringLiteral("Self Awareness"), {120, 240, 3015, 465});
    marks::makeBlueFrame(this, "Shape2", {5040, 360, 4095, 615});
    const ui::Font bold = ui::designFont(9.75, true);
    ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Class:"), {5160, 480, 855, 255}, bold);
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {6000, 480, 1455, 360});
    ui::setFont(class_, 9.75, true);
    auto* go = ui::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Go"), {7920, 480, 1095, 375});
    connect(go, &QPushButton::clicked, this, &Form36::go);
    image_ = ui::makePicture(this, QStringLiteral("Image1"), kImageHidden, true);
    ui::setBackground(image_, QColor(235, 235, 250));

    const struct {
        const char *label, *caption, *box;
        ui::Place labelPlace, boxPlace;
    } keys[] = {{"Label3", "Roll No:", "Text1(74)", {120, 1440, 975, 345}, {1880, 1395, 735, 360}},
                {"Label1(0)", "Class-Sec:", "Text1(0)", {2880, 1440, 1215, 345}, {4200, 1440, 975, 360}},
                {"Label4", "Student Name:", "Text1(75)", {120, 1920, 1695, 345}, {1880, 1920, 3255, 360}}};
    for (size_t i = 0; i < 3; ++i) {
        studentPart_ << ui::makeLabel(this, QString::fromLatin1(keys[i].label), QString::fromLatin1(keys[i].caption),
                                      keys[i].labelPlace, bold);
        keys_[i] = ui::makeTextBox(this, QString::fromLatin1(keys[i].box), keys[i].boxPlace, bold);
        ui::setLocked(keys_[i], true);
        studentPart_ << keys_[i];
    }
    const struct {
        const char* caption;
        int top, labelHeight, labelWidth;
    } texts[] = {{"My Goals:", 3000, 240, 4995},
                 {"Strength:", 4080, 240, 4995},
                 {"My Interest and Hobbies:", 5160, 240, 4995},
                 {"Responsibilities Discharged / Exceptional Achievements:", 6240, 465, 3435}};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = ui::makeLabel(this, QStringLiteral("Label2(%1)").arg(i + 1), QString::fromLatin1(texts[i].caption),
                                      {120, texts[i].top, texts[i].labelWidth, texts[i].labelHeight}, bold);
        label->setWordWrap(true);
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i + 1));
        box->setFont(ui::designFont(9.75));
        box->setTabChangesFocus(true);
        ui::placeTwips(box, 120, i == 3 ? 6720 : texts[i].top + 240, 5000, 615);
        texts_[size_t(i)] = box;
        studentPart_ << label << box;
    }

    studentPart_ << marks::makeBlueFrame(this, "Shape1", {5520, 5280, 3615, 1335});
    const ui::Font plain = ui::designFont(9.75);
    studentPart_ << ui::makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Navigate:"), {5640, 5520, 1455, 255}, plain);
    navigator_ = marks::addNavigator(this, rows_, QStringLiteral("Adodc1"), {7080, 5400, 1935, 495});
    studentPart_ << navigator_;
    studentPart_ << ui::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Enter Roll No."), {5640, 6180, 1455, 255}, plain);
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text2"), {7080, 6120, 735, 350}, plain);
    auto* find = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {8040, 6120, 975, 375}, plain);
    auto* save = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Save"), {5520, 6960, 1000, 400});
    auto* clear = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Clear All"), {6840, 6960, 1000, 400});
    auto* print = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print All"), {8160, 6960, 1000, 400});
    studentPart_ << findRoll_ << find << save << clear << print;
    marks::addHideShowButtons(this, QStringLiteral("Command6"), QStringLiteral("Command7"),
                              [this](bool shown) { setShown(shown); });

    ui::setTabChain({class_, go, texts_[0], texts_[1], texts_[2], texts_[3], save, clear, print, navigator_, findRoll_, find});
    connect(findRoll_, &QLineEdit::textEdited, this, [this, find] { ui::setDefaultButton(this, find); });
    connect(find, &QPushButton::clicked, this, [this] {
        if (marks::pendingRowWritten(this, *rows_)) marks::findStudent(this, *rows_, findRoll_->text());
    });
    connect(save, &QPushButton::clicked, this, &Form36::save);
    connect(clear, &QPushButton::clicked, this, &Form36::clearAll);
    connect(print, &QPushButton::clicked, this, &Form36::printAll);
}

void Form36::setShown(bool shown) {
    for (QWidget* w : studentPart_) w->setVisible(shown);
    const ui::Place& p = shown ? kImageShown : kImageHidden;
    ui::placeTwips(image_, p.left, p.top, p.width, p.height);
    image_->lower();
}

void Form36::go() {
    if (!marks::pendingRowWritten(this, *rows_)) return;
    const QString typed = class_->currentText();
    loadedClass_.clear();
    if (typed.isEmpty()) {
        setShown(false);
        return ui::message(this, texts::kSelectClass, texts::kSelectClassTitle);
    }
    const bool offered = class_->findText(typed, Qt::MatchFixedString) >= 0;
    const bool opened =
        offered && data::openClassRows(*rows_, QString::fromLatin1(schema::table::kFinalGrade), typed, rowColumns());
    if (offered && !opened) {
        setShown(false);
        return ui::message(this, texts::kClassNotRead, texts::kAttention);
    }
    if (!opened || rows_->recordCount() == 0) {
        rows_->close();
        setShown(false);
        return ui::message(this, texts::kNoStudentsForSelectedClass, texts::kInformation);
    }
    setShown(true);
    ui::bind(keys_[0], rows_, QStringLiteral("Roll"));
    ui::bind(keys_[1], rows_, QStringLiteral("ClassSec"));
    ui::bind(keys_[2], rows_, QStringLiteral("StudentName"));
    for (size_t i = 0; i < 4; ++i) ui::bind(texts_[i], rows_, QString::fromLatin1(kTextColumns[i]));
    loadedClass_ = rows_->value(QStringLiteral("ClassSec")).toString();
    navigator_->setCaption(loadedClass_);
}

void Form36::save() {
    if (!rows_->hasCurrentRow()) return;
    if (!marks::rowWritten(this, marks::writePendingRow(this, *rows_), texts::kRecordNotSaved)) return;
    ui::message(this, texts::kSaved, texts::kSavedTitle);
}

void Form36::clearAll() {
    if (!ui::confirm(this, texts::kClearTexts, texts::kAttention)) return;
    for (QPlainTextEdit* box : texts_) {
        box->setPlainText(QString());
        if (ui::FieldBinding* b = ui::bindingOf(box)) b->markEdited();
    }
    texts_[0]->setFocus();
}

void Form36::printAll() {
    if (!rows_->hasCurrentRow() || !marks::pendingRowWritten(this, *rows_)) return;
    auto text = [this](int row, const char* column) {
        return ui::displayText(rows_->valueAt(row, rows_->columnIndex(QString::fromLatin1(column))));
    };
    QVector<SelfAwarenessStudent> students;
    for (int r = 0; r < rows_->recordCount(); ++r)
        students << SelfAwarenessStudent{text(r, "StudentName"), text(r, "Roll"),     text(r, "Goal"),
                                         text(r, "Strength"),    text(r, "Interest"), text(r, "Responsibility")};
    rows_->moveFirst();
    documents::WordReportWriter writer;
    writeSelfAwareness(writer, students);
    marks::deliverPrintout(this, writer, QStringLiteral("Self Awareness - ") + loadedClass_);
}

void Form36::closeEvent(QCloseEvent* event) {
    marks::closeUnlessKept(this, event, marks::writePendingRow(this, *rows_), texts::kRecordNotSaved);
}

}  // namespace quenlo::coscholastic
