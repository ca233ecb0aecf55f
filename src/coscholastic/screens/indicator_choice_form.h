#pragma once
// Form37 "Descriptive Indicators to be printed on Report Card": per student
// of a class 6-10, the sentence the report card prints for each
// co-scholastic item, kept in the 26 indicator fields of FinalGrade.

#include "ui/one_student_screen.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace quenlo::coscholastic {

class Form37 : public ui::OneStudentScreen {
    Q_OBJECT
public:
    static constexpr int kChoices = 26;

    explicit Form37(QWidget* parent = nullptr);

protected:
    ui::ClassLoad loadClass(const QString& typed, QString& className) override;

private:
    void buildControls();
    void buildStudentLine();
    void buildLifeSkills();
    void buildAreas2();
    void buildAreas3();
    void buildNavigation();
    QComboBox* choiceBox(const char* name, ui::Place place);
    void fillSentenceLists();
    void refillSkillSentences(QComboBox* sentences, const QString& skill);
    void clearAll();

    data::DataControl* rows_ = nullptr;  // Adodc1
    std::array<QLineEdit*, 4> keys_{};   // Text1(0) Roll, Text2, Text1(1), Text1(71)
    // In the order of the fields they are bound to (LS1DI ... HPE2CDI).
    std::array<QComboBox*, kChoices> choices_{};
    QLineEdit* findRoll_ = nullptr;  // Text3
};

}  // namespace quenlo::coscholastic
