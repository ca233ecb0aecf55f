#pragma once
// Form13 "Assessment Marks [Misc Subjects]": the term marks of up to three
// miscellaneous subjects, one student at a time, in FinalGrade.

#include "marks/class_marks_details.h"
#include "ui/one_student_screen.h"

#include <array>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace quenlo::marks {

class Form13 : public ui::OneStudentScreen {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);

protected:
    ui::ClassLoad loadClass(const QString& typed, QString& className) override;
    void entryShown(bool shown) override;

private:
    void buildControls();
    bool setTotals();
    void clear();
    void printAll();

    QLineEdit* admNo_ = nullptr;  // Text1(71)
    QLineEdit* classSec_ = nullptr;  // Text1(0)
    QLineEdit* roll_ = nullptr;   // Text1(74)
    QLineEdit* name_ = nullptr;   // Text1(75)
    std::array<QLabel*, 3> subjectNames_{};   // Label10, Label11, Label12
    std::array<QLineEdit*, 6> marks_{};       // Text2, Text3, Text5, Text6, Text8, Text9
    QLineEdit* findRoll_ = nullptr;           // Text11

    data::DataControl* rows_ = nullptr;          // Adodc1
    data::DataControl* classDetails_ = nullptr;  // Adodc2
    data::DataControl* settings_ = nullptr;      // Adodc3
    ClassMarksDetails details_;
};

}  // namespace quenlo::marks
