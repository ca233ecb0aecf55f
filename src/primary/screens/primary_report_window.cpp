/*
 * Loads a class on "Go", lists its students and prints report cards or grade slips for it. The
 * state that ties the steps together is loaded_: go() empties it, fills it again only when the
 * load succeeds, and shows the print panels only then. The print methods work from loaded_ and not
 * from the class box, so a class typed afterwards has no effect until the next "Go". Each of them
 * fetches its students, reports a failure as a message, and otherwise hands ui::deliverPrintout()
 * a callback that writes the document.
 */
#include "primary/screens/primary_report_window.h"

#include "data/class_numbers.h"
#include "data/database.h"
#include "documents/word_report_writer.h"
#include "primary/primary_documents.h"
#include "primary/primary_texts.h"
#include "ui/child_windows.h"
#include "ui/messages.h"
#include "ui/printout_delivery.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace quenlo::primary {
namespace {

constexpr double kPanelFont = 9.75;

QLabel* panelHeading(QWidget* parent, const QString& text, ui::Place place) {
    QLabel* l = ui::makeBand(parent, QString(), text, place, kPanelFont);
    l->setFrameShape(QFrame::Box);
    return l;
}

}  // namespace

Form21::Form21(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form21"), QStringLiteral("Primary : Report Cards / Grade Slips"), 9165,
                         4710);
    // The build steps come first because the lines below use what they create: class_ from the
    // class bar, and panels_, which has to be complete before setPanelsShown(false) can hide it.
    buildClassBar();
    buildPanels();
    buildHiddenSteps();
    QStringList classList = classes::classList(classes::ClassBound::Below6);
    // The bound only limits the list from above; this drops the entries whose class number is
    // below 1.
    classList.removeIf([](const QString& c) { return classes::classNumber(c) < 1; });
    class_->addItems(classList);
    // Filling an empty combo box selects its first entry, so the choice is taken back to make the
    // user pick a class.
    class_->setCurrentIndex(-1);
    class_->setCurrentText(QString());
    setPanelsShown(false);
}

void Form21::buildClassBar() {
    labels_.add(19, ui::makeTitle(this, QString(), QStringLiteral("Primary [1-5] : Report Cards / Grade Slips"),
                                  {1680, 240, 6255, 465}));
    ui::makeShape(this, QStringLiteral("Shape2"), {2760, 960, 3975, 615});
    QLabel* caption = ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Class:"), {2880, 1080, 855, 255});
    ui::setFont(caption, kPanelFont, true);
    class_ = ui::makeComboBox(this, QStringLiteral("Combo1"), {3840, 1080, 1335, 360});
    ui::setFont(class_, kPanelFont, true);
    ui::centreOnBox(caption, class_);
    auto* go = ui::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Go"), {5520, 1080, 1095, 375});
    connect(go, &QPushButton::clicked, this, &Form21::go);
}

// Registers a control for showing and hiding together, and returns it so that the call can wrap
// its creation. A control that skips this stays visible when no class is loaded.
QWidget* Form21::panelControl(QWidget* control) {
    panels_ << control;
    return control;
}

void Form21::buildPanels() {
    const QFont font = ui::designFont(kPanelFont);
    auto button = [&](const char* name, const char* caption, ui::Place place) {
        auto* b = ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), place, font);
        panelControl(b);
        return b;
    };
    panelControl(ui::makeShape(this, QStringLiteral("Shape1"), {240, 2400, 3255, 2055}));
    panelControl(labels_.add(0, panelHeading(this, QStringLiteral("Grade Slips : All Students"), {360, 2520, 2955, 300})));
    const std::pair<const char*, int> slips[] = {{"Command4", 1}, {"Command5", 2}, {"Command7", 3}};
    // The lambda copies the evaluation number, as a click comes long after this table is gone. The
    // tops are 3000, 3480 and 3960 for evaluations 1 to 3.
    for (const auto& [name, evaluation] : slips) {
        QPushButton* b = button(name, "", {960, 3000 + 480 * (evaluation - 1), 1500, 375});
        b->setText(texts::evaluationCaption(evaluation));
        connect(b, &QPushButton::clicked, this, [this, e = evaluation] { printSlips(e); });
    }
    panelControl(ui::makeShape(this, QStringLiteral("Shape3"), {4320, 2400, 4575, 2055}));
    panelControl(labels_.add(
        1, panelHeading(this, QStringLiteral("Report Card : Individual / All Students"), {4440, 2520, 4350, 300})));
    panelControl(ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Select Student's Name"),
                               {4440, 3000, 2535, 255}, font));
    students_ = ui::makeComboBox(this, QStringLiteral("Combo2"), {4440, 3360, 2655, 360});
    students_->setFont(font);
    // Otherwise Enter on a typed name could add it as an item without an AdmNo, which
    // chosenStudent() would then read as 0.
    students_->setInsertPolicy(QComboBox::NoInsert);
    panelControl(students_);
    connect(button("Command1", "Print Selected", {7200, 3360, 1575, 375}), &QPushButton::clicked, this,
            &Form21::printSelected);
    connect(button("Command2", "Print All", {7200, 3900, 1575, 375}), &QPushButton::clicked, this,
            &Form21::printAll);
}

void Form21::buildHiddenSteps() {
    // Steps the window runs itself; never shown.
    const std::pair<const char*, const char*> hidden[] = {
        {"Command3", "Go to student"}, {"Command8", "Page1"},  {"Command9", "Page2"},  {"Command10", "Page1"},
        {"Command11", "Page2"},        {"Command12", "Hide"}, {"Command13", "Show"}};
    // These buttons are kept out of panels_, so showing the panels does not reveal them.
    for (auto [name, caption] : hidden)
        ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), {240, 4200, 1095, 375})->hide();
}

void Form21::setPanelsShown(bool shown) {
    for (QWidget* w : panels_) w->setVisible(shown);
}

void Form21::go() {
    const QString typed = class_->currentText();
    // The old class is dropped before the new one is read. If the read fails or finds nobody, the
    // method returns with no class loaded and the panels hidden, so the previous class can't be
    // printed by mistake.
    loaded_.reset();
    students_->clear();
    students_->setCurrentText(QString());
    setPanelsShown(false);
    LoadedPrimaryClass result = loadPrimaryClass(typed);
    if (result.outcome == PrimaryLoad::ReadFailed) {
        ui::message(this, texts::kClassNotRead, texts::kAttentionTitle);
        return;
    }
    if (result.outcome == PrimaryLoad::NoStudents) {
        ui::message(this, texts::noStudentsText(typed), texts::kNoStudentsTitle);
        return;
    }
    loaded_ = std::move(result.cls);
    // The names come from the rows of evaluation 1. Each item carries its AdmNo, which keeps two
    // students of the same name apart.
    for (const EvaluationRow& row : loaded_->evaluations[0]) students_->addItem(row.studentName, row.admNo);
    students_->setCurrentIndex(-1);
    students_->setCurrentText(QString());
    setPanelsShown(true);
}

// The AdmNo of the chosen item; a typed name only when it names exactly one student.
std::optional<qint64> Form21::chosenStudent() {
    const QString text = students_->currentText();
    const int current = students_->currentIndex();
    if (!text.isEmpty()) {
        // Typing in the box can leave the index on an earlier choice, so the index counts only
        // while its item still matches the text. When a name occurs twice, this is what lets the
        // user pick one of the two from the list.
        if (current >= 0 && students_->itemText(current) == text) return students_->itemData(current).toLongLong();
        // No list choice fits, so the text is compared with every item, exactly and with case. No
        // match, or two students of that name, leads to the message below instead of a guess.
        QList<int> named;
        for (int i = 0; i < students_->count(); ++i)
            if (students_->itemText(i) == text) named << i;
        if (named.size() == 1) return students_->itemData(named.front()).toLongLong();
    }
    ui::message(this, texts::kSelectStudentText, texts::kSelectStudentTitle);
    return std::nullopt;
}

// Callers must have checked loaded_, which is used here without a test.
void Form21::printCards(const data::Result<QVector<PrimaryStudent>>& students, const QString& documentName) {
    if (!students) {
        ui::message(this, students.reason(), texts::kAttentionTitle);
        return;
    }
    // The callback captures by reference, so it has to run before this method returns.
    ui::deliverPrintout(this, documentName, [&](documents::WordReportWriter& writer) {
        writeReportCards(writer, documentContent(*loaded_, *students, data::Database::shared()));
    });
}

void Form21::printSelected() {
    if (!loaded_) return;
    const std::optional<qint64> admNo = chosenStudent();
    if (!admNo) return;
    const auto students = cardStudents(*loaded_, admNo);
    // The order of the tests matters: front() is reached only after a successful read with at
    // least one student. Otherwise the text of the box stands in; after a failed read it is never
    // used, because printCards() stops at the reason.
    const QString name = students && !students->isEmpty() ? students->front().profile.name : students_->currentText();
    printCards(students, reportCardName(name));
}

void Form21::printAll() {
    if (!loaded_) return;
    // Without an AdmNo the selection is not narrowed to one student.
    printCards(cardStudents(*loaded_), reportCardsName(loaded_->className));
}

void Form21::printSlips(int evaluation) {
    if (!loaded_) return;
    const auto students = slipStudents(*loaded_, evaluation);
    if (!students) {
        ui::message(this, students.reason(), texts::kAttentionTitle);
        return;
    }
    // A successful read can still yield no students for this evaluation, so this is checked apart
    // from the failure above, and no empty document is delivered.
    if (students->isEmpty()) {
        ui::message(this, texts::noStudentsText(loaded_->className), texts::kNoStudentsTitle);
        return;
    }
    ui::deliverPrintout(this, gradeSlipsName(evaluation, loaded_->className), [&](documents::WordReportWriter& writer) {
        writeGradeSlips(writer, documentContent(*loaded_, *students, data::Database::shared()), evaluation);
    });
}

}  // namespace quenlo::primary
