/*
 * Shows and edits four free texts for one student at a time and prints them for the whole class.
 * loadClass opens the class rows and binds three key boxes and four text boxes to them; save,
 * clearAll and printAll then work on what was loaded. A position from 0 to 3 means the same text
 * everywhere: in kTextColumns, in the caption table of buildControls and in textBoxes_.
 */
#include "coscholastic/screens/self_awareness_form.h"

#include "coscholastic/coscholastic_texts.h"
#include "coscholastic/screens/sheet_picture.h"
#include "coscholastic/self_awareness_printout.h"
#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/word_report_writer.h"
#include "ui/data_bindings.h"
#include "ui/default_button.h"
#include "ui/failed_writes.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/printout_delivery.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/value_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quenlo::coscholastic {
namespace {

// Column i belongs to textBoxes_[i] and to the i-th caption of buildControls: 0 is Goal under "My
// Goals:". If the order changes in one place only, a text lands in the wrong column.
const std::array<const char*, 4> kTextColumns{"Goal", "Strength", "Interest", "Responsibility"};

QString rowColumns() {
    return QStringLiteral("\"Roll\", \"StudentName\", \"ClassSec\", \"AdmNo\", \"Goal\", \"Strength\", \"Interest\", "
                          "\"Responsibility\"");
}

}  // namespace

Form36::Form36(QWidget* parent)
    : OneStudentScreen(parent, QStringLiteral("Form36"), QStringLiteral("Self Awareness"), 9210, 7560) {
    rows_ = addDataControl("Adodc1");
    setStudentRows(rows_);
    texts().noStudents = texts::kNoStudentsForSelectedClass;
    texts().noStudentsNamesClass = false;
    buildControls();
    setEntryShown(false);
}

void Form36::buildControls() {
    const ui::ClassBar bar = addClassBar({.title = QStringLiteral("Self Awareness"),
                                          .titlePlace = {120, 240, 3015, 465},
                                          .titleBox = true,
                                          .frame = {5040, 360, 4095, 615},
                                          .captionPlace = {5160, 480, 855, 255},
                                          .captionPoints = 9.75,
                                          .box = {6000, 480, 1455, 360},
                                          .goName = QStringLiteral("Command5"),
                                          .go = {7920, 480, 1095, 375},
                                          .bound = classes::ClassBound::Above5});
    QLabel* image = ui::makePicture(this, QStringLiteral("Image1"), {120, 1320, 9015, 6110}, false);
    showSheetPicture(image);
    image->lower();
    ui::EntryArea& entry = entryArea();
    entry.setPicture(image, {120, 1320, 9015, 6110}, {5520, 1320, 3615, 3855});

    const ui::Font bold = ui::designFont(9.75, true);
    const struct {
        const char *label, *caption, *box;
        ui::Place labelPlace, boxPlace;
    } keys[] = {{"Label3", "Roll No:", "Text1(74)", {120, 1440, 975, 345}, {1880, 1395, 735, 360}},
                {"Label1(0)", "Class-Sec:", "Text1(0)", {2880, 1440, 1215, 345}, {4200, 1440, 975, 360}},
                {"Label4", "Student Name:", "Text1(75)", {120, 1920, 1695, 345}, {1880, 1920, 3255, 360}}};
    // The table is in the order of keys_: roll, class, name. loadClass binds by these positions.
    for (size_t i = 0; i < 3; ++i) {
        ui::setFont(entry.label(keys[i].label, QString::fromLatin1(keys[i].caption), keys[i].labelPlace), 9.75, true);
        keys_[i] = entry.keyBox(keys[i].box, keys[i].boxPlace);
        ui::setFont(keys_[i], 9.75, true);
    }
    const struct {
        const char* caption;
        int top, labelHeight, labelWidth;
    } texts[] = {{"My Goals:", 3000, 345, 4995},
                 {"Strength:", 4080, 345, 4995},
                 {"My Interest and Hobbies:", 5160, 345, 4995},
                 {"Responsibilities Discharged / Exceptional Achievements:", 6240, 465, 3435}};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = ui::makeLabel(this, QStringLiteral("Label2(%1)").arg(i + 1), QString::fromLatin1(texts[i].caption),
                                      {120, texts[i].top, texts[i].labelWidth, texts[i].labelHeight}, bold);
        label->setWordWrap(true);
        // It reaches under its box: the caption stands at its top.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i + 1));
        box->setFont(ui::designFont(9.75));
        // Otherwise Tab would put a tab character into the text, and the tab chain would stop at
        // the first of these boxes.
        box->setTabChangesFocus(true);
        // The first three boxes start 240 below the top of their caption, at 3240, 4320 and 5400.
        // The last caption is narrower and taller and ends at 6240 + 465 = 6705, so its box starts
        // at 6720 instead of 6480.
        ui::placeTwips(box, 120, i == 3 ? 6720 : texts[i].top + 240, 5000, 615);
        textBoxes_[size_t(i)] = box;
        entry << label << box;
    }

    entry.frame("Shape1", {5520, 5280, 3615, 1335});
    const ui::Font plain = ui::designFont(9.75);
    entry << ui::makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Navigate:"), {5640, 5520, 1455, 255}, plain);
    ui::NavigationBar* navigator = addNavigator(QStringLiteral("Adodc1"), {7080, 5400, 1935, 495});
    entry << navigator;
    entry << ui::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Enter Roll No."), {5640, 6180, 1455, 255}, plain);
    QLineEdit* findRoll = ui::makeTextBox(this, QStringLiteral("Text2"), {7080, 6120, 735, 350}, plain);
    auto* find = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {8040, 6120, 975, 375}, plain);
    auto* save = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Save"), {5520, 6960, 1000, 400});
    auto* clear = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Clear All"), {6840, 6960, 1000, 400});
    auto* print = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print All"), {8160, 6960, 1000, 400});
    entry << findRoll << find << save << clear << print;
    addHideShowButtons(QStringLiteral("Command6"), QStringLiteral("Command7"));
    addFind(findRoll, find);
    addPrint(print, [this] { printAll(); });

    ui::setTabChain({bar.classBox, bar.go, textBoxes_[0], textBoxes_[1], textBoxes_[2], textBoxes_[3], navigator,
                     findRoll, find, save, clear, print});
    connect(findRoll, &QLineEdit::textEdited, this, [this, find] { ui::setDefaultButton(this, find); });
    connect(save, &QPushButton::clicked, this, &Form36::save);
    connect(clear, &QPushButton::clicked, this, &Form36::clearAll);
}

// Four tests come before any box is bound: an empty name, a name not in the class list, a failed
// read and a class with no rows. Both NoStudents paths close rows_ first, so no opened rows stay
// behind that answer.
ui::ClassLoad Form36::loadClass(const QString& typed, QString& className) {
    if (typed.isEmpty()) {
        setEntryShown(false);
        ui::message(this, texts::kSelectClass, texts::kSelectClassTitle);
        return ui::ClassLoad::Refused;
    }
    // findText without flags compares the whole text and its case, so a name that differs from the
    // list only in case ends here, without a query.
    if (classBar().classBox->findText(typed) < 0) {
        rows_->close();
        return ui::ClassLoad::NoStudents;
    }
    if (!data::openClassRows(*rows_, QString::fromLatin1(schema::table::kFinalGrade), typed, rowColumns()))
        return ui::ClassLoad::NotRead;
    if (rows_->recordCount() == 0) {
        rows_->close();
        return ui::ClassLoad::NoStudents;
    }
    ui::bind(keys_[0], rows_, QStringLiteral("Roll"));
    ui::bind(keys_[1], rows_, QStringLiteral("ClassSec"));
    ui::bind(keys_[2], rows_, QStringLiteral("StudentName"));
    for (size_t i = 0; i < 4; ++i) ui::bind(textBoxes_[i], rows_, QString::fromLatin1(kTextColumns[i]));
    // Taken from the row and not from the typed text; the count test above makes sure there is
    // one.
    className = rows_->value(QStringLiteral("ClassSec")).toString();
    return ui::ClassLoad::Found;
}

// Does nothing without a current row. writePendingRow runs first and its result goes to
// rowWritten; if that returns false, the saved message is left out.
void Form36::save() {
    if (!rows_->hasCurrentRow()) return;
    if (!ui::rowWritten(this, writePendingRow(), texts::kRecordNotSaved)) return;
    ui::message(this, texts::kSaved, texts::kSavedTitle);
}

// After a no, nothing changes, the focus included. After a yes the four texts are emptied, but not
// the key boxes, and marked as edited because code and not typing changed them.
void Form36::clearAll() {
    if (!ui::confirm(this, texts::kClearTexts, texts::kAttention)) return;
    for (QPlainTextEdit* box : textBoxes_) {
        box->setPlainText(QString());
        if (ui::FieldBinding* b = ui::bindingOf(box)) b->markEdited();
    }
    textBoxes_[0]->setFocus();
}

// Prints the whole class, whichever student is shown. The rows are first copied into display texts
// by row number, so the writer works from the list and not from the rows.
void Form36::printAll() {
    auto text = [this](int row, const char* column) {
        return ui::displayText(rows_->valueAt(row, rows_->columnIndex(QString::fromLatin1(column))));
    };
    QVector<SelfAwarenessStudent> students;
    // The values are given by position, so they must keep the field order of SelfAwarenessStudent:
    // name before roll, then the four texts.
    for (int r = 0; r < rows_->recordCount(); ++r)
        students << SelfAwarenessStudent{text(r, "StudentName"), text(r, "Roll"),     text(r, "Goal"),
                                         text(r, "Strength"),    text(r, "Interest"), text(r, "Responsibility")};
    // The window goes to the first student before the printout; the one shown until then is not
    // returned to.
    rows_->moveFirst();
    ui::deliverPrintout(this, QStringLiteral("Self Awareness - ") + loadedClass(),
                        [&](documents::WordReportWriter& writer) { writeSelfAwareness(writer, students); });
}

}  // namespace quenlo::coscholastic
