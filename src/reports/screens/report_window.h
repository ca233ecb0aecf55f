#pragma once
// Form41 "Print Mark Slips and Report Cards": loads a class of 6 to 10 at Go
// and hosts the buttons that print its slips, report cards and teachers'
// records. Every document prints from the loaded class, never from the text
// of the class box.
//
// A printout attaches to its button in report_window_buttons.cpp, one line
// per button: form.attach("Command1", printReportCard). The handler runs only
// while a class is loaded.

#include "reports/secondary_class.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::reports {

class Form41 : public QWidget {
    Q_OBJECT
public:
    explicit Form41(QWidget* parent = nullptr);

    using PrintHandler = std::function<void(Form41&)>;
    // Connects the named button of the window to a printout, in place of the one it had.
    void attach(const QString& buttonName, PrintHandler handler);

    // The class of the last Go that found students.
    bool hasLoadedClass() const { return loaded_.has_value(); }
    const SecondaryClass& loadedClass() const;

    // The student chosen in a student list ("Combo1" or "Combo2"), by the
    // AdmNo its item carries; a typed name only when it names exactly one
    // student. Otherwise the window's "not found" message and nothing.
    std::optional<qint64> goToStudent(const QString& listName);

    // "With Mark and Grade " chosen rather than "With Grade Only".
    bool marksAndGrades() const;

    // True when every student has a row in each table; otherwise a box names
    // the first student without one and the printout stops.
    bool studentsHaveRows(std::initializer_list<StudentTable> tables);

    // Builds the document and hands it on, or says it could not be written (ui::deliverPrintout).
    bool deliver(const QString& documentName, const std::function<void(documents::WordReportWriter&)>& build);

private:
    void buildBar();
    void buildSlipBox();
    void buildStudentBoxes();
    void buildBlankSlipBox();
    QPushButton* panelButton(const char* name, const QString& caption, int left, int top, int width = 1000,
                             int height = 375);
    void go();
    void setPanelShown(bool shown);
    void checkClass();
    void fillStudentLists();

    QComboBox* class_ = nullptr;  // Combo3
    QLabel* picture_ = nullptr;   // Image1
    QRadioButton* gradeOnly_ = nullptr;      // Option3
    QRadioButton* marksAndGrades_ = nullptr; // Option4
    QHash<QString, QPushButton*> buttons_;
    QHash<QString, QMetaObject::Connection> attached_;
    QList<QWidget*> panel_;  // what Hide hides and Show shows
    std::optional<SecondaryClass> loaded_;
};

// Attaches every print button of the window to its printout.
void attachPrintButtons(Form41& form);

}  // namespace quenlo::reports
