#pragma once
// Form13 "Assessment Marks [Misc Subjects]": the term marks of up to three
// miscellaneous subjects, one student at a time, in FinalGrade.

#include "marks/class_marks_details.h"
#include "marks/screens/one_student_controls.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace quenlo::marks {

class Form13 : public QWidget {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);
    ~Form13() override;

    // The class the last Go loaded with rows; empty when none is loaded.
    QString loadedClass() const { return details_.className; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void loadLists();
    void go();
    void setShown(bool shown);
    void save();
    void clear();
    void printAll();

    QComboBox* class_ = nullptr;  // Combo1
    QLineEdit* admNo_ = nullptr;  // Text1(71)
    QLineEdit* classSec_ = nullptr;  // Text1(0)
    QLineEdit* roll_ = nullptr;   // Text1(74)
    QLineEdit* name_ = nullptr;   // Text1(75)
    std::array<QLabel*, 3> subjectNames_{};   // Label10, Label11, Label12
    std::array<QLineEdit*, 6> marks_{};       // Text2, Text3, Text5, Text6, Text8, Text9
    QLineEdit* findRoll_ = nullptr;           // Text11
    ui::NavigationBar* navigator_ = nullptr;  // Adodc1
    ClassControls classControls_{this};  // what Hide hides and Show shows

    data::DataControl* rows_ = nullptr;          // Adodc1
    data::DataControl* classDetails_ = nullptr;  // Adodc2
    data::DataControl* settings_ = nullptr;      // Adodc3
    ClassMarksDetails details_;
};

}  // namespace quenlo::marks
