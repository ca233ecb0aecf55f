#pragma once
// The engine of the screens that show one student of a loaded class at a
// time: the marks screens, the co-scholastic sheets, the primary screens and
// the views. It owns what they share: the class bar (title band, "Class:",
// the class list trimmed to the screen's range, "Go"), the entry area that
// Hide and Show swap for the class bar alone, the navigator over the
// student rows and the rows moved with them (paired by AdmNo), Find by roll,
// the Save and Print steps, and the close policy. A screen derives from it,
// builds its own boxes, and says in loadClass what its Go opens.

#include "data/class_numbers.h"
#include "ui/widget_factory.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::ui {

class NavigationBar;

// Bold 8.25 pt on one line.
QLabel* makeBoldLabel(QWidget* form, const char* name, const QString& text, Place place);
// A light blue frame around a group of controls.
QFrame* makeBlueFrame(QWidget* form, const char* name, Place place);

// Binds each box to the column of the same place.
void bindBoxes(std::span<QLineEdit* const> boxes, data::DataControl* rows, std::span<const char* const> columns);
void bindBoxes(std::span<QLineEdit* const> boxes, data::DataControl* rows, const QStringList& columns);

// The title and the class choice framed beside or below it: "Class:", the
// class list of the bound and "Go". The defaults are the names and fonts
// most screens share; commonClassBar adds the places most share.
struct ClassBarDesign {
    QString title;
    QString titleName = QStringLiteral("Label1(9)");
    Place titlePlace{};
    bool titleBox = false;    // the bordered 13.5 pt title (makeTitle) instead of the band
    double titlePoints = 12;  // of the band
    QString frameName = QStringLiteral("Shape2");
    Place frame{};
    QString captionName = QStringLiteral("Label7");
    QString caption = QStringLiteral("Class:");
    Place captionPlace{};
    double captionPoints = 8.25;
    bool captionBold = true;
    QString boxName = QStringLiteral("Combo1");
    Place box{};
    QString goName = QStringLiteral("Command6");
    Place go{};
    Font face{};  // the face "Class:" and Go start from; none: the window's
    classes::ClassBound bound = classes::ClassBound::Any;
    bool captionHides = false;  // "Class:" belongs to the entry area
};

// The common design: the 12 pt band, and below it the frame holding
// "Class:", the list and Go, both `width` twips wide.
ClassBarDesign commonClassBar(const QString& title, int width, classes::ClassBound bound);

struct ClassBar {
    QLabel* caption = nullptr;      // Label7 "Class:"
    QComboBox* classBox = nullptr;  // Combo1
    QPushButton* go = nullptr;      // Command6
};

// What Hide hides and Show shows; a picture, when given, takes its large
// place while the area is hidden and its small one beside it.
class EntryArea {
public:
    explicit EntryArea(QWidget* form) : form_(form) {}

    QLabel* label(const char* name, const QString& text, Place place);
    QLineEdit* keyBox(const char* name, Place place);  // locked: the row's key is never typed
    QFrame* frame(const char* name, Place place);
    EntryArea& operator<<(QWidget* w);
    void setPicture(QWidget* picture, Place hidden, Place shown);

    bool isShown() const { return shown_; }
    void setShown(bool shown);

private:
    QWidget* form_;
    QList<QPointer<QWidget>> widgets_;
    QPointer<QWidget> picture_;
    Place pictureHidden_, pictureShown_;
    bool shown_ = true;
};

// The texts the engine shows; a screen whose design words them otherwise sets its own.
struct StudentScreenTexts {
    QString notSaved = QStringLiteral("The current record could not be saved.");
    QString boxRefused = QStringLiteral("A mark is not a number. The current record was not saved.");
    QString saved = QStringLiteral("Current record saved successfully.");
    QString savedTitle = QStringLiteral("Record Saved");
    QString noStudents = QStringLiteral("No student record found for the Class : ");  // the class text follows
    bool noStudentsNamesClass = true;  // false: the text stands alone
    QString notFound = QStringLiteral("Record not found.");
    QString rowsUnpaired = QStringLiteral("The rows of the tables do not belong to the same students.");
    QString notRead = QStringLiteral("The class could not be read.");
};

// What a screen's Go found.
enum class ClassLoad {
    Found,       // the class has students; the entry area is shown
    NoStudents,  // the entry area is hidden and the user is told
    Refused,     // the screen told the user why; nothing changes
    NotRead,     // its rows could not be read: the entry area is hidden and the user is told
};

enum class StudentMove { First, Previous, Next, Last };

class OneStudentScreen : public QWidget {
    Q_OBJECT
public:
    // The class the last Go loaded with students; empty when none is loaded.
    QString loadedClass() const { return loadedClass_; }
    data::DataControl* studentRows() const { return rows_; }
    bool isEntryShown() const { return entry_.isShown(); }

    // Hands the boxes' edits to the current rows and writes them, the student
    // rows and their partners in one transaction: all or nothing. False when
    // one could not be written; then nothing is written and the edits stay.
    bool writePendingRow();
    // The rows whose write failed the last time writePendingRow failed.
    QList<data::DataControl*> failedRows() const;

protected:
    OneStudentScreen(QWidget* parent, const QString& name, const QString& caption, int widthTwips, int heightTwips);

    // What Go opens, for the text of the class box: the screen opens its
    // rows, binds its boxes and fills its captions. `className` receives
    // the loaded class as the class details name it.
    virtual ClassLoad loadClass(const QString& typed, QString& className) = 0;
    // After Hide or Show, for what a screen shows or hides beyond the entry area.
    virtual void entryShown(bool /*shown*/) {}
    // What the user is told when the current rows could not be written.
    virtual QString notSavedText() const { return texts_.notSaved; }

    // Building, in the order a screen needs them.
    // A data control of the screen under its designed name ("Adodc2").
    data::DataControl* addDataControl(const char* name);
    // The title and the class bar; Go loads the class typed or chosen.
    ClassBar addClassBar(const ClassBarDesign& design);
    // The rows whose current row is the student shown; the navigator moves them.
    void setStudentRows(data::DataControl* rows);
    // Rows of another table that follow every move of the student rows,
    // row for row; a row that is not the same student (by AdmNo) stops the
    // screen's steps with a message.
    void pairWithStudentRows(data::DataControl* partner);
    // Its caption names the loaded class, unless the screen's navigator has none.
    enum class NavigatorCaption { ClassName, None };
    NavigationBar* addNavigator(const QString& name, Place place, NavigatorCaption caption = NavigatorCaption::ClassName);
    // For a screen with navigation buttons of its own: the current rows are
    // written first, and a row that cannot be written keeps the student shown.
    // Next on the last student and Previous on the first stay there.
    void moveStudent(StudentMove move);
    // Find by roll: the box's roll number is looked for from the first student.
    void addFind(QLineEdit* box, QPushButton* find);
    // Invisible Hide and Show buttons, pressed only by the screen's own steps.
    void addHideShowButtons(const QString& hideName, const QString& showName);
    // Save: the boxes' edits are taken, `setValues` sets what Save works out on
    // the current rows, the rows are written, then `afterWrite` (a walk of
    // the class) runs; the user is told how it went.
    void addSave(QPushButton* save, std::function<bool()> setValues, std::function<bool()> afterWrite = {});
    // A printout of the loaded class, after the current row is written as a move would write it.
    void addPrint(QPushButton* print, std::function<void()> run);

    EntryArea& entryArea() { return entry_; }
    ClassBar classBar() const { return bar_; }
    NavigationBar* navigator() const { return navigator_; }
    StudentScreenTexts& texts() { return texts_; }

    void go();
    void setEntryShown(bool shown);
    // The current rows of the student rows and their partners are one student.
    bool rowsPaired() const;

    void closeEvent(QCloseEvent* event) override;

private:
    bool handOverBoxes();
    void movePartners();
    void dropPendingRows();

    EntryArea entry_{this};
    ClassBar bar_;
    StudentScreenTexts texts_;
    data::DataControl* rows_ = nullptr;
    QList<QPointer<data::DataControl>> partners_;
    QList<QPointer<data::DataControl>> failed_;
    NavigationBar* navigator_ = nullptr;
    NavigatorCaption navigatorCaption_ = NavigatorCaption::ClassName;
    QString loadedClass_;
};

}  // namespace quenlo::ui
