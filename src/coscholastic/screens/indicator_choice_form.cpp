/*
 * Edits 26 text columns of the final grade table for one student at a time, each in its own combo
 * box. The constructor builds the window; loadClass later fills the sentence lists, opens the
 * class rows and binds the boxes to them. One index order ties the parts together: kFields names
 * the column, Choice names the position and choices_ holds the box, so a change to one needs the
 * same change in the others. clearAll and refillSkillSentences empty boxes from code, so they also
 * mark the bindings as edited.
 */
#include "coscholastic/screens/indicator_choice_form.h"

#include "coscholastic/report_sentences.h"
#include "data/class_numbers.h"
#include "data/data_control.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "ui/data_bindings.h"
#include "ui/default_button.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/tab_order.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace quenlo::coscholastic {
namespace {

// The fields of the choices, in the order of choices_.
const std::array<const char*, Form37::kChoices> kFields{
    "LS1DI",   "LS2DI",   "LS3DI",   "LS4DI",   "LS5DI",   "LS6DI",   "LS7DI",   "LS8DI",   "LS9DI",
    "LS10DI",  "WE1DI",   "VPA1DI",  "AV1DI",   "AV2DI",   "AV3DI",   "AV4DI",   "CSA1ADI", "CSA1BDI",
    "CSA2ADI", "CSA2BDI", "HPE1ADI", "HPE1BDI", "HPE1CDI", "HPE2ADI", "HPE2BDI", "HPE2CDI"};
// Positions in choices_ and kFields, counted on from the ten life skills at 0 to 9: kWorkEducation
// is 10 for WE1DI, kSkill1 is 16 for CSA1ADI, kLevel2 is 25 for HPE2CDI. The order is that of the
// columns, not of the screen: a health row reads activity, level, sentence, which is 20, 22, 21.
enum Choice { kWorkEducation = 10, kVisualArts, kTeachers, kSchoolMates, kProgramme, kValues,
              kSkill1, kSkill1Sentence, kSkill2, kSkill2Sentence,
              kActivity1, kHealth1, kLevel1, kActivity2, kHealth2, kLevel2 };

// Caption k stands beside choices_[k], so its printed number is one more than its index: index 0
// shows 01 and is bound to LS1DI, index 9 shows 10 and is bound to LS10DI.
const std::array<const char*, 10> kLifeSkillCaptions{
    "01 - Self Awareness:",      "02 - Problem Solving:",   "03 - Decision Making:",
    "04 - Critical Thinking:",   "05 - Creative Thinking:", "06 - Interpersonal Relationship",
    "07 - Effective Communication:", "08 - Empathy:",       "09 - Managing Emotion:",
    "10 - Dealing with Stress:"};

// Four key columns and the 26 of kFields, 30 in all. loadClass binds boxes by these names, so a
// column it binds must be in this list.
QString rowColumns() {
    QStringList columns{QStringLiteral("StudentName"), QStringLiteral("ClassSec"), QStringLiteral("AdmNo"),
                        QStringLiteral("Roll")};
    for (const char* f : kFields) columns << QString::fromLatin1(f);
    return data::quotedList(columns);
}

// A white figure leaning on a large green plus sign, on white.
QPixmap approvalPicture() {
    QPixmap p(225, 225);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(46, 160, 67));
    g.drawRoundedRect(85, 25, 70, 180, 10, 10);
    g.drawRoundedRect(30, 80, 180, 70, 10, 10);
    g.setPen(QPen(QColor(120, 120, 120), 3));
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(60, 60), 18, 18);
    g.drawRoundedRect(45, 82, 30, 80, 12, 12);
    g.drawLine(QPointF(75, 100), QPointF(100, 80));
    g.drawEllipse(QPointF(104, 76), 6, 6);
    return p;
}

// Keeps a sentence box showing the start of its sentence when the focus comes by
// Tab (which selects the whole text and puts the cursor at its end) and when it leaves.
class ShowsStart : public QObject {
public:
    explicit ShowsStart(QComboBox* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            // After the box has done its own handling of the focus.
            QMetaObject::invokeMethod(this, &ShowsStart::showStart, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    // Without focus the cursor goes to 0. With focus only a fully selected text is touched, so a
    // cursor the user placed with a click, or a partial selection, stays where it is.
    void showStart() {
        QLineEdit* edit = box_->lineEdit();
        if (!edit) return;
        const qsizetype length = edit->text().size();
        // The negative length selects backwards: for 40 characters, setSelection(40, -40) starts
        // at the end and leaves the cursor at 0. The whole text stays selected, so typing still
        // replaces it, but its start is in view.
        if (!box_->hasFocus()) edit->setCursorPosition(0);
        else if (length > 0 && edit->selectedText() == edit->text()) edit->setSelection(int(length), -int(length));
    }

    QComboBox* box_;
};

}  // namespace

Form37::Form37(QWidget* parent)
    : OneStudentScreen(parent, QStringLiteral("Form37"), QStringLiteral("Descriptive Indicators to be printed on Report Card"),
                       13125, 8340) {
    // Needed before buildControls, which connects to the signals of rows_. The entry area is
    // hidden last, after its controls have been added.
    rows_ = addDataControl("Adodc1");
    setStudentRows(rows_);
    texts().savedTitle = QStringLiteral("Congratulation!");
    buildControls();
    setEntryShown(false);
}

void Form37::buildControls() {
    addClassBar({.title = QStringLiteral("Descriptive Indicators for Report Cards"),
                 .titleName = QStringLiteral("Label1(24)"),
                 .titlePlace = {120, 240, 6015, 465},
                 .titleBox = true,
                 .frameName = QStringLiteral("Shape6"),
                 .frame = {8880, 360, 4095, 615},
                 .captionPlace = {9000, 480, 975, 255},
                 .boxName = QStringLiteral("Combo6"),
                 .box = {10080, 480, 1335, 315},
                 .go = {11760, 480, 1095, 375},
                 .face = ui::designFont(9.75),
                 .bound = classes::ClassBound::Above5});
    QLabel* image = ui::makePicture(this, QStringLiteral("Image1"), {120, 1320, 12855, 6855}, true);
    image->setPixmap(approvalPicture());
    image->lower();
    entryArea().setPicture(image, {120, 1320, 12855, 6855}, {3600, 6960, 2535, 735});
    buildStudentLine();
    buildLifeSkills();
    buildAreas2();
    buildAreas3();
    buildNavigation();
    addHideShowButtons(QStringLiteral("Command7"), QStringLiteral("Command8"));
    // A long sentence shows from its start once the boxes show the row.
    auto showStarts = [this] {
        // A box with the focus is left out, because setting its cursor would drop the selection;
        // ShowsStart looks after that box.
        for (QComboBox* box : choices_)
            if (box->lineEdit() && !box->lineEdit()->hasFocus()) box->lineEdit()->setCursorPosition(0);
    };
    // Queued, so the lambda runs after the slots that answer the same signal directly. That
    // matters because the boxes are bound later than this connect, in loadClass.
    connect(rows_, &data::DataControl::currentChanged, this, showStarts, Qt::QueuedConnection);
    connect(rows_, &data::DataControl::rowsReset, this, showStarts, Qt::QueuedConnection);
}

QComboBox* Form37::choiceBox(const char* name, ui::Place place) {
    QComboBox* box = ui::makeComboBox(this, QString::fromLatin1(name), place);
    new ShowsStart(box);
    entryArea() << box;
    return box;
}

void Form37::buildStudentLine() {
    ui::EntryArea& entry = entryArea();
    entry.frame("Shape4", {120, 1320, 6015, 1095});
    entry.label("Label8", QStringLiteral("Adm No."), {240, 1500, 700, 255});
    // The index is the place in keyColumns of loadClass, not the order on screen: 0 Roll, 1
    // StudentName, 2 ClassSec, 3 AdmNo.
    keys_[3] = entry.keyBox("Text1(71)", {960, 1440, 735, 360});
    entry.label("Label1(23)", QStringLiteral("Class-Sec:"), {2280, 1500, 1000, 255});
    keys_[2] = entry.keyBox("Text1(1)", {3360, 1440, 975, 360});
    entry.label("Label1(0)", QStringLiteral("Roll No:"), {240, 1980, 700, 255});
    keys_[0] = entry.keyBox("Text1(0)", {960, 1920, 735, 350});
    entry.label("Label1(1)", QStringLiteral("Student's Name:"), {1920, 1980, 1400, 255});
    keys_[1] = entry.keyBox("Text2", {3360, 1920, 2655, 350});
    for (int k : {0, 2, 3}) keys_[size_t(k)]->setAlignment(Qt::AlignCenter);
}

void Form37::buildLifeSkills() {
    ui::EntryArea& entry = entryArea();
    entry.frame("Shape1", {120, 2520, 6015, 4335});
    ui::setFont(entry.label("Label1(2)", QStringLiteral("2A - Life Skills"), {240, 2640, 3000, 255}), 8.25, true, true);
    // Rows are 360 apart: k = 0 stands at 3120 and k = 9 at 3120 + 3240 = 6360. The object names
    // count from other numbers than k, so k = 0 gives Label1(3) and Combo1(1).
    for (int k = 0; k < kLifeSkillItems; ++k) {
        const int top = 3120 + 360 * k;
        ui::setFont(entry.label(QStringLiteral("Label1(%1)").arg(k + 3).toLatin1().constData(),
                                QString::fromLatin1(kLifeSkillCaptions[size_t(k)]), {240, top, 2505, 345}),
                    8.25);
        choices_[size_t(k)] = choiceBox(QStringLiteral("Combo1(%1)").arg(k + 1).toLatin1().constData(),
                                        {2520, top, 3500, 315});
    }
}

void Form37::buildAreas2() {
    ui::EntryArea& entry = entryArea();
    entry.frame("Shape2", {6360, 1320, 6615, 3975});
    const std::array<std::pair<const char*, const char*>, 3> headings{
        {{"Label1(13)", "2B - Work Education"}, {"Label1(15)", "2C - Visual and Performing Arts"},
         {"Label1(17)", "2D - Attitudes and Values"}}};
    const std::array<int, 3> headingTops{1440, 2400, 3360};
    for (size_t i = 0; i < headings.size(); ++i)
        ui::setFont(entry.label(headings[i].first, QString::fromLatin1(headings[i].second), {6480, headingTops[i], 4000, 255}),
                    8.25, true, true);
    const std::array<std::tuple<const char*, const char*, int>, 6> rows{{
        {"Label1(14)", "01 - Work Education:", 1800},
        {"Label1(16)", "01 - Visual and Performing Arts", 2760},
        {"Label1(18)", "01 - Attitude towards teachers:", 3720},
        {"Label1(19)", "02 - Attitude towards school-mates:", 4080},
        {"Label1(20)", "03 - School Program and Environment:", 4440},
        {"Label1(31)", "04 - Value System:", 4800},
    }};
    // Row i fills position 10 + i and names its box Combo1(11 + i): i = 0 is work education at 10,
    // i = 5 the value system at 15. The rows must therefore stay in the order of Choice from
    // kWorkEducation to kValues.
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [label, caption, top] = rows[i];
        ui::setFont(entry.label(label, QString::fromLatin1(caption), {6480, top, 2850, 315}), 8.25);
        choices_[kWorkEducation + i] =
            choiceBox(QStringLiteral("Combo1(%1)").arg(11 + int(i)).toLatin1().constData(), {9360, top, 3500, 315});
    }
}

void Form37::buildAreas3() {
    ui::EntryArea& entry = entryArea();
    entry.frame("Shape3", {6360, 5400, 6615, 2775});
    ui::setFont(entry.label("Label1(32)", QStringLiteral("3A - Co-Scholastic Activities"), {6480, 5520, 2600, 255}),
                8.25, true, true);
    entry.label("Label1(21)", QStringLiteral("[Select any two]"), {9120, 5520, 1800, 255});
    entry.label("Label1(33)", QStringLiteral("01"), {6480, 5880, 300, 255});
    entry.label("Label1(34)", QStringLiteral("02"), {6480, 6240, 300, 255});
    choices_[kSkill1] = choiceBox("Combo2", {6840, 5880, 2295, 315});
    choices_[kSkill1Sentence] = choiceBox("Combo1(17)", {9360, 5880, 3500, 315});
    choices_[kSkill2] = choiceBox("Combo3", {6840, 6240, 2295, 315});
    choices_[kSkill2Sentence] = choiceBox("Combo1(18)", {9360, 6240, 3500, 315});
    ui::setFont(entry.label("Label1(35)", QStringLiteral("3B - Health and Physical Education"), {6480, 6960, 3200, 255}),
                8.25, true, true);
    entry.label("Label1(22)", QStringLiteral("[Select any two]"), {9720, 6960, 1800, 255});
    entry.label("Label1(36)", QStringLiteral("01"), {6480, 7320, 300, 255});
    entry.label("Label1(37)", QStringLiteral("02"), {6480, 7680, 300, 255});
    choices_[kActivity1] = choiceBox("Combo1(23)", {6840, 7320, 1335, 315});
    choices_[kLevel1] = choiceBox("Combo4", {8280, 7320, 975, 315});
    choices_[kHealth1] = choiceBox("Combo1(19)", {9360, 7320, 3500, 315});
    choices_[kActivity2] = choiceBox("Combo1(24)", {6840, 7680, 1335, 315});
    choices_[kLevel2] = choiceBox("Combo5", {8280, 7680, 975, 315});
    choices_[kHealth2] = choiceBox("Combo1(20)", {9360, 7680, 3500, 315});
    for (auto [box, list] : {std::pair{kSkill1, &coCurricularSkills()}, {kSkill2, &coCurricularSkills()},
                             {kActivity1, &healthActivities()}, {kActivity2, &healthActivities()},
                             {kLevel1, &activityLevels()}, {kLevel2, &activityLevels()}}) {
        // These lists do not depend on the class, so they are filled once here and
        // fillSentenceLists leaves them alone. Adding to an empty combo box makes the first item
        // current; -1 undoes that, and the box starts blank.
        choices_[box]->addItems(*list);
        choices_[box]->setCurrentIndex(-1);
    }
    // A pick refills the row's sentences; typing a skill name does not.
    for (auto [skill, sentences] : {std::pair{kSkill1, kSkill1Sentence}, {kSkill2, kSkill2Sentence}})
        connect(choices_[skill], &QComboBox::textActivated, this,
                [this, sentences](const QString& picked) { refillSkillSentences(choices_[sentences], picked); });
}

void Form37::buildNavigation() {
    ui::EntryArea& entry = entryArea();
    entry.frame("Shape5", {120, 6960, 3255, 1215});
    ui::setFont(entry.label("Label6", QStringLiteral("Navigate:"), {240, 7200, 1300, 255}), 9.75);
    ui::NavigationBar* navigator = addNavigator(QStringLiteral("Adodc1"), {1680, 7080, 1575, 495}, NavigatorCaption::None);
    ui::setFont(entry.label("Label5", QStringLiteral("Enter Roll No."), {240, 7740, 1400, 255}), 9.75);
    findRoll_ = ui::makeTextBox(this, QStringLiteral("Text3"), {1680, 7680, 735, 350}, ui::designFont(9.75));
    auto* find = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Find"), {2520, 7680, 735, 375},
                                ui::designFont(9.75));
    auto* save = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Save"), {3600, 7800, 1095, 400});
    auto* clear = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Clear All"), {4800, 7800, 1095, 400});
    entry << navigator << findRoll_ << find << save << clear;
    addFind(findRoll_, find);
    connect(findRoll_, &QLineEdit::textChanged, this, [this, find] { ui::setDefaultButton(this, find); });
    addSave(save, [] { return true; });
    connect(clear, &QPushButton::clicked, this, &Form37::clearAll);
    QList<QWidget*> chain{classBar().classBox, classBar().go};
    // Positions 0 to 19 already stand in reading order. From kActivity1 on they do not, because
    // the sentence comes before the level in the columns, so the last six are listed by name.
    for (int i = 0; i < kActivity1; ++i) chain << choices_[i];
    // The health rows as they read: activity, level, sentence.
    for (int i : {kActivity1, kLevel1, kHealth1, kActivity2, kLevel2, kHealth2}) chain << choices_[i];
    chain << navigator << findRoll_ << find << save << clear;
    ui::setTabChain(chain);
}

// Each list holds each sentence once after any number of loads, and the
// text a box shows stays.
void Form37::fillSentenceLists() {
    // Each pair joins a position with the address of a list, not a copy, so the functions must
    // hand out lists that outlive this call.
    std::vector<std::pair<int, const QStringList*>> lists;
    for (int k = 0; k < kLifeSkillItems; ++k) lists.emplace_back(k, &lifeSkillSentences()[size_t(k)]);
    lists.insert(lists.end(), {{kWorkEducation, &workEducationSentences()},
                               {kVisualArts, &visualArtsSentences()},
                               {kTeachers, &teacherAttitudeSentences()},
                               {kSchoolMates, &schoolMatesAttitudeSentences()},
                               {kProgramme, &schoolProgrammeSentences()},
                               {kValues, &valueSystemSentences()},
                               {kHealth1, &healthSentences()},
                               {kHealth2, &healthSentences()}});
    for (const auto& [k, list] : lists) {
        QComboBox* box = choices_[size_t(k)];
        // clear() also empties the edit text, so the text is taken first and put back last.
        // setCurrentIndex(-1) has to come before setEditText, because it empties the text too. A
        // sentence typed by hand and absent from the list is kept this way.
        const QString shown = box->currentText();
        box->clear();
        box->addItems(*list);
        box->setCurrentIndex(-1);
        box->setEditText(shown);
    }
}

// Runs when a skill is picked. The old sentence belongs to the earlier pick, so it is emptied and
// not kept, unlike in fillSentenceLists; picking the same skill again empties it as well. A box
// that has no binding yet is simply not marked.
void Form37::refillSkillSentences(QComboBox* sentences, const QString& skill) {
    sentences->clear();
    sentences->addItems(sentencesOfSkill(skill));
    sentences->setCurrentIndex(-1);
    sentences->setEditText(QString());
    // The emptied sentence reaches the row like a typed one.
    if (ui::FieldBinding* b = ui::bindingOf(sentences)) b->markEdited();
}

// Empties all 26 boxes after a yes, skill names and levels included; the four key boxes are not
// touched. The lists stay, so a sentence can be picked again at once. The focus goes to the first
// life skill box on either answer.
void Form37::clearAll() {
    if (ui::confirm(this, QStringLiteral("Clear all fields. Are you sure.....?"), QStringLiteral("Attention!"))) {
        for (QComboBox* box : choices_) {
            box->setEditText(QString());
            if (ui::FieldBinding* b = ui::bindingOf(box)) b->markEdited();
        }
    }
    choices_[0]->setFocus();
}

// Nothing is bound unless the rows were opened and hold a student: a failed read gives NotRead and
// an empty class NoStudents. The sentence lists are filled before either is known, and a later
// load refills them.
ui::ClassLoad Form37::loadClass(const QString& typed, QString& className) {
    fillSentenceLists();
    const bool opened =
        data::openClassRows(*rows_, QString::fromLatin1(schema::table::kFinalGrade), typed, rowColumns());
    if (!opened) return ui::ClassLoad::NotRead;
    if (rows_->recordCount() == 0) return ui::ClassLoad::NoStudents;
    // Same order as keys_, since the loop pairs them by index.
    const std::array<const char*, 4> keyColumns{"Roll", "StudentName", "ClassSec", "AdmNo"};
    for (size_t i = 0; i < keys_.size(); ++i) ui::bind(keys_[i], rows_, QString::fromLatin1(keyColumns[i]));
    for (size_t i = 0; i < choices_.size(); ++i) ui::bind(choices_[i], rows_, QString::fromLatin1(kFields[i]));
    className = typed;
    return ui::ClassLoad::Found;
}

}  // namespace quenlo::coscholastic
