/*
 * Gives a screen that shows one student at a time its class bar, navigator and buttons, and keeps
 * the student's row and its partner rows in step. Go loads a class, the student rows' signals move
 * the partners to the same position, and the entry area appears once a class is found. Moving,
 * finding, saving, printing, loading another class and closing go through writePendingRow, which
 * writes the changed rows in one transaction or puts them all back. Call setStudentRows before
 * addNavigator, which gives the bar the rows known at that moment.
 */
#include "ui/one_student_screen.h"

#include "data/data_control.h"
#include "data/database.h"
#include "data/find_by_roll.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::ui {
namespace {

const QString kAttention = QStringLiteral("Attention");
const QString kInformation = QStringLiteral("Information");

void place(QWidget* w, const Place& p) { placeTwips(w, p.left, p.top, p.width, p.height); }

}  // namespace

// Places are in twips, as left, top, width and height. Go ends at 3360 + 1095 = 4455 and the frame
// starts at 240, so a width under 4215 leaves the button sticking out.
ClassBarDesign commonClassBar(const QString& title, int width, classes::ClassBound bound) {
    ClassBarDesign d;
    d.title = title;
    d.titlePlace = {240, 120, width, 450};
    d.frame = {240, 720, width, 615};
    d.captionPlace = {480, 900, 855, 255};
    d.box = {1440, 840, 1695, 360};
    d.go = {3360, 833, 1095, 375};
    d.bound = bound;
    return d;
}

QLabel* makeBoldLabel(QWidget* form, const char* name, const QString& text, Place place) {
    QLabel* l = makeLabel(form, QString::fromLatin1(name), text, place);
    l->setWordWrap(false);
    setFont(l, 8.25, true);
    return l;
}

QFrame* makeBlueFrame(QWidget* form, const char* name, Place place) {
    return makeShape(form, QString::fromLatin1(name), place, kFrameBlue, 2);
}

// Box and column are paired by index and the shorter list ends the pairing: three boxes with two
// columns leave the third box unbound.
void bindBoxes(std::span<QLineEdit* const> boxes, data::DataControl* rows, std::span<const char* const> columns) {
    for (size_t i = 0; i < boxes.size() && i < columns.size(); ++i) bind(boxes[i], rows, QString::fromLatin1(columns[i]));
}

void bindBoxes(std::span<QLineEdit* const> boxes, data::DataControl* rows, const QStringList& columns) {
    for (size_t i = 0; i < boxes.size() && i < size_t(columns.size()); ++i) bind(boxes[i], rows, columns[qsizetype(i)]);
}

QLabel* EntryArea::label(const char* name, const QString& text, Place place) {
    QLabel* l = makeBoldLabel(form_, name, text, place);
    widgets_ << l;
    return l;
}

QLineEdit* EntryArea::keyBox(const char* name, Place place) {
    QLineEdit* box = makeTextBox(form_, QString::fromLatin1(name), place);
    setLocked(box, true);
    widgets_ << box;
    return box;
}

QFrame* EntryArea::frame(const char* name, Place place) {
    QFrame* f = makeBlueFrame(form_, name, place);
    widgets_ << f;
    return f;
}

// Takes in a widget made elsewhere; its visibility stays as it is until the next setShown.
EntryArea& EntryArea::operator<<(QWidget* w) {
    widgets_ << w;
    return *this;
}

// The picture is moved rather than hidden. It goes at once to the place for the current state, so
// it can be set before or after setShown.
void EntryArea::setPicture(QWidget* picture, Place hidden, Place shown) {
    picture_ = picture;
    pictureHidden_ = hidden;
    pictureShown_ = shown;
    if (picture) place(picture, shown_ ? shown : hidden);
}

void EntryArea::setShown(bool shown) {
    shown_ = shown;
    for (QWidget* w : widgets_)
        if (w) w->setVisible(shown);
    if (picture_) place(picture_, shown ? pictureShown_ : pictureHidden_);
}

OneStudentScreen::OneStudentScreen(QWidget* parent, const QString& name, const QString& caption, int widthTwips,
                                   int heightTwips)
    : QWidget(parent) {
    setupChildWindow(this, name, caption, widthTwips, heightTwips);
}

data::DataControl* OneStudentScreen::addDataControl(const char* name) {
    auto* control = new data::DataControl(this);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

ClassBar OneStudentScreen::addClassBar(const ClassBarDesign& d) {
    if (d.titleBox) makeTitle(this, d.titleName, d.title, d.titlePlace);
    else makeBand(this, d.titleName, d.title, d.titlePlace, d.titlePoints);
    makeBlueFrame(this, d.frameName.toLatin1().constData(), d.frame);
    bar_.caption = makeLabel(this, d.captionName, d.caption, d.captionPlace, d.face);
    bar_.caption->setWordWrap(false);
    ui::setFont(bar_.caption, d.captionPoints, d.captionBold);
    bar_.classBox = makeComboBox(this, d.boxName, d.box);
    ui::setFont(bar_.classBox, 9.75, true);
    centreOnBox(bar_.caption, bar_.classBox);
    bar_.go = makeButton(this, d.goName, QStringLiteral("Go"), d.go, d.face);
    if (d.captionHides) entry_ << bar_.caption;
    bar_.classBox->addItems(classes::classList(d.bound));
    // Filling an empty combo box selects its first item; clearing index and text leaves no class
    // chosen until the user picks one.
    bar_.classBox->setCurrentIndex(-1);
    bar_.classBox->setCurrentText(QString());
    connect(bar_.go, &QPushButton::clicked, this, &OneStudentScreen::go);
    return bar_;
}

void OneStudentScreen::setStudentRows(data::DataControl* rows) {
    rows_ = rows;
    connect(rows, &data::DataControl::currentChanged, this, &OneStudentScreen::movePartners);
    connect(rows, &data::DataControl::rowsReset, this, &OneStudentScreen::movePartners);
}

void OneStudentScreen::pairWithStudentRows(data::DataControl* partner) { partners_ << partner; }

// Partners follow by position, not by key, so their rows must come in the same order as the
// student rows; rowsPaired checks that by AdmNo. A partner already in place is left alone.
void OneStudentScreen::movePartners() {
    if (!rows_) return;
    for (data::DataControl* partner : partners_)
        if (partner && partner->isOpen() && partner->position() != rows_->position()) partner->moveTo(rows_->position());
}

// Both position and AdmNo must agree. With the student row at position 4 holding AdmNo 17, a
// partner at 4 holding 18 fails, and so does one without a current row. With no partners, a
// current student row is enough.
bool OneStudentScreen::rowsPaired() const {
    if (!rows_ || !rows_->hasCurrentRow()) return false;
    const QVariant admNo = rows_->value(QStringLiteral("AdmNo"));
    for (data::DataControl* partner : partners_) {
        if (!partner || !partner->hasCurrentRow() || partner->position() != rows_->position()) return false;
        if (partner->value(QStringLiteral("AdmNo")) != admNo) return false;
    }
    return true;
}

NavigationBar* OneStudentScreen::addNavigator(const QString& name, Place where, NavigatorCaption caption) {
    navigator_ = new NavigationBar(this, rows_);
    navigatorCaption_ = caption;
    navigator_->setObjectName(name);
    place(navigator_, where);
    return navigator_;
}

// The row is written before the move, and a failed write keeps the student on screen. Where a step
// past either end leaves no current row, it comes back to the last or first one.
void OneStudentScreen::moveStudent(StudentMove move) {
    if (!rows_ || rows_->recordCount() == 0 || !checkBoxesFit(this)) return;
    if (!writePendingRow()) return message(this, notSavedText(), kAttention);
    switch (move) {
        case StudentMove::First: rows_->moveFirst(); break;
        case StudentMove::Last: rows_->moveLast(); break;
        case StudentMove::Next:
            rows_->moveNext();
            if (!rows_->hasCurrentRow()) rows_->moveLast();
            break;
        case StudentMove::Previous:
            rows_->movePrevious();
            if (!rows_->hasCurrentRow()) rows_->moveFirst();
            break;
    }
}

void OneStudentScreen::addFind(QLineEdit* box, QPushButton* find) {
    connect(find, &QPushButton::clicked, this, [this, box] {
        if (!rows_ || !rows_->hasCurrentRow() || !checkBoxesFit(this)) return;
        if (!writePendingRow()) return message(this, notSavedText(), kAttention);
        if (!data::findByRoll(*rows_, box->text())) message(this, texts_.notFound, kInformation);
    });
}

void OneStudentScreen::addHideShowButtons(const QString& hideName, const QString& showName) {
    auto* hideButton = makeButton(this, hideName, QStringLiteral("Hide"), {0, 0, 15, 15});
    auto* showButton = makeButton(this, showName, QStringLiteral("Show"), {0, 0, 15, 15});
    hideButton->hide();
    showButton->hide();
    connect(hideButton, &QPushButton::clicked, this, [this] { setEntryShown(false); });
    connect(showButton, &QPushButton::clicked, this, [this] { setEntryShown(true); });
}

void OneStudentScreen::setEntryShown(bool shown) {
    entry_.setShown(shown);
    entryShown(shown);
}

// The steps run in order and stop at the first that fails: boxes handed over, rows paired,
// setValues, the write, then afterWrite if there is one. afterWrite runs outside the transaction,
// after its commit, and also when no row had changed.
void OneStudentScreen::addSave(QPushButton* save, std::function<bool()> setValues, std::function<bool()> afterWrite) {
    connect(save, &QPushButton::clicked, this, [this, setValues = std::move(setValues), afterWrite = std::move(afterWrite)] {
        if (!rows_ || !rows_->hasCurrentRow() || !checkBoxesFit(this)) return;
        if (!handOverBoxes()) return message(this, texts_.boxRefused, kAttention);
        if (!rowsPaired()) return message(this, texts_.rowsUnpaired, kAttention);
        // setValues can fail before writePendingRow clears the list, which would leave the rows of
        // an earlier failure in it.
        failed_.clear();
        const bool written = setValues() && writePendingRow() && (!afterWrite || afterWrite());
        if (!written) return message(this, notSavedText(), kAttention);
        message(this, texts_.saved, texts_.savedTitle);
    });
}

void OneStudentScreen::addPrint(QPushButton* print, std::function<void()> run) {
    connect(print, &QPushButton::clicked, this, [this, run = std::move(run)] {
        if (!rows_ || !rows_->hasCurrentRow() || !checkBoxesFit(this)) return;
        if (!writePendingRow()) return message(this, notSavedText(), kAttention);
        run();
    });
}

bool OneStudentScreen::handOverBoxes() {
    bool taken = true;
    // handOver() stands left of the && so that it runs for each binding, even after one has
    // refused.
    for (FieldBinding* b : findChildren<FieldBinding*>()) taken = b->handOver() && taken;
    return taken;
}

bool OneStudentScreen::writePendingRow() {
    // The result is not used here: the callers check for refused texts first.
    handOverBoxes();
    QList<data::DataControl*> dirty;
    if (rows_ && rows_->isDirty()) dirty << rows_;
    for (data::DataControl* partner : partners_)
        if (partner && partner->isDirty()) dirty << partner;
    if (dirty.isEmpty()) return true;
    QList<data::DataControl::State> before;
    // A rollback undoes the database only. The saved states give the controls back their pending
    // edits: if the student row is written and a partner then fails, both are put back as they
    // were before the attempt.
    for (data::DataControl* rows : dirty) before << rows->saveState();
    failed_.clear();
    data::Transaction transaction(data::Database::shared());
    // Without a transaction nothing is written: the first changed row stands as the failed one and
    // the loop below ends at once.
    if (!transaction.isActive()) failed_ << dirty.first();
    // The first failure ends the save: the engine may have ended the
    // transaction with it, and a later row would then be written on its own.
    for (data::DataControl* rows : dirty) {
        if (!failed_.isEmpty()) break;
        if (!rows->update()) failed_ << rows;
    }
    if (failed_.isEmpty() && transaction.commit()) return true;
    // A failed commit belongs to no single row, so the first changed one is named.
    if (failed_.isEmpty()) failed_ << dirty.first();
    transaction.rollback();
    for (qsizetype i = 0; i < dirty.size(); ++i) dirty[i]->restoreState(before[i]);
    return false;
}

QList<data::DataControl*> OneStudentScreen::failedRows() const {
    QList<data::DataControl*> out;
    for (const auto& rows : failed_)
        if (rows) out << rows.data();
    return out;
}

void OneStudentScreen::dropPendingRows() {
    if (rows_) rows_->cancelUpdate();
    for (data::DataControl* partner : partners_)
        if (partner) partner->cancelUpdate();
}

void OneStudentScreen::go() {
    if (!checkBoxesFit(this)) return;
    // Comes before loadClass, which brings other rows: the old class's edits are written while
    // they are still there.
    if (!writePendingRow()) return message(this, notSavedText(), kAttention);
    const QString typed = bar_.classBox->currentText();
    QString className;
    const ClassLoad load = loadClass(typed, className);
    // Nothing changes here on a refusal: the caption, the entry area and loadedClass_ stay.
    if (load == ClassLoad::Refused) return;
    if (load != ClassLoad::Found) {
        // No class of the last Go stays behind rows that are now another class's, or none.
        loadedClass_.clear();
        if (navigator_) navigator_->setCaption(QString());
        setEntryShown(false);
        if (load == ClassLoad::NotRead) return message(this, texts_.notRead, kAttention);
        return message(this, texts_.noStudentsNamesClass ? texts_.noStudents + typed : texts_.noStudents, kInformation);
    }
    loadedClass_ = className;
    // What is typed is never dropped: a text its column refuses stays in its box until Save names it.
    keepRefusedTexts(this);
    if (navigator_ && navigatorCaption_ == NavigatorCaption::ClassName) navigator_->setCaption(className);
    setEntryShown(true);
}

void OneStudentScreen::closeEvent(QCloseEvent* event) {
    const QWidget* refused = firstRefusedBox(this);
    const bool written = !refused && writePendingRow();
    // A refused box comes first: the write is then not tried, and the refusal is the reason given.
    // notSavedText() is called after the write, so failed_ already holds the rows that just
    // failed.
    closeHoldingRow(this, event, written, refused ? refusalOf(refused) : notSavedText(), [this] { dropPendingRows(); });
}

}  // namespace quenlo::ui
