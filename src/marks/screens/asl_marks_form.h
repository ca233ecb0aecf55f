#pragma once
// Form22 "English ASL Marks [Class: 9 - 10]": the speaking and listening
// marks of the two summative assessments, one student at a time, in
// StudentProfile; "Save" works out the totals, the best ASL mark and its grade.

#include "data/grade_scale.h"
#include "ui/one_student_screen.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace quenlo::marks {

class Form22 : public ui::OneStudentScreen {
    Q_OBJECT
public:
    explicit Form22(QWidget* parent = nullptr);

protected:
    ui::ClassLoad loadClass(const QString& typed, QString& className) override;

private:
    void buildControls();
    bool setTotals();
    void print();

    QLineEdit* roll_ = nullptr;   // Text1(74)
    QLineEdit* name_ = nullptr;   // Text1(75)
    QLineEdit* admNo_ = nullptr;  // Text1(71)
    std::array<QLineEdit*, 6> marks_{};  // Text2 to Text7: speaking, listening, total of SA-1, then SA-2
    QLineEdit* findRoll_ = nullptr;      // Text8

    data::DataControl* classDetails_ = nullptr;  // Adodc1
    data::DataControl* rows_ = nullptr;          // Adodc2
    data::DataControl* settings_ = nullptr;      // Adodc3
    data::DataControl* settings1_ = nullptr;     // Adodc4
    grades::GradeScale scale_;
};

}  // namespace quenlo::marks
