#pragma once
// Form36 "Self Awareness": four free texts per student in the student's
// FinalGrade row, one student of a class at a time, and their printout for
// the whole class.

#include "ui/one_student_screen.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;

namespace quenlo::coscholastic {

class Form36 : public ui::OneStudentScreen {
    Q_OBJECT
public:
    explicit Form36(QWidget* parent = nullptr);

protected:
    ui::ClassLoad loadClass(const QString& typed, QString& className) override;

private:
    void buildControls();
    void save();
    void clearAll();
    void printAll();

    std::array<QLineEdit*, 3> keys_{};           // Text1(74), Text1(0), Text1(75)
    std::array<QPlainTextEdit*, 4> textBoxes_{};  // Text1(1) .. Text1(4)
    data::DataControl* rows_ = nullptr;          // Adodc1
};

}  // namespace quenlo::coscholastic
