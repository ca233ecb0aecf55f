#pragma once
// Form62 "Class Details Setting": the class teacher, formative activities,
// maximum marks and subjects of one class at a time.

#include "data/result.h"
#include "data/class_details.h"

#include <QList>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::app {

class Form62 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 14430;
    static constexpr int kHeightTwips = 7680;

    explicit Form62(QWidget* parent = nullptr);

    // The handlers of the buttons.
    void go();                // Command3 "Go"
    void putDefaultValue();   // Command1 "Put Dafault Value"
    void saveSecondary();     // Command2 "Save"
    void savePrimary();       // Command6 "Save"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Boxes5 = std::array<QLineEdit*, classdetails::kActivities>;

    void buildClassChoice();
    void buildClassBoxes();
    void buildAssessment(int k, int left);
    void buildSummative();
    void buildSubjects();
    void load();
    void bindBoxes();

    // The three hidden operations that set the screen's mode.
    void lockAll();
    void unlockAll();
    void unlockPrimary();
    void showGroups(bool shown);

    void showTotal(int k);
    void discardEdits();
    classdetails::Entry entry() const;
    // Fills the boxes with the entry's values.
    void showEntry(const classdetails::Entry& e);
    // Gives the boxes' texts that differ from the row to the row, with the
    // count of miscellaneous subjects, and writes it; false when nothing was stored.
    data::Outcome writeRow(int miscCount);
    void reportNotSaved(const data::Outcome& outcome);

    data::DataControl* adodc1_;
    QComboBox* combo1_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command6_;
    QLineEdit* text37_;
    QLineEdit* text8_;
    std::array<Boxes5, classdetails::kAssessments> names_{};
    std::array<Boxes5, classdetails::kAssessments> maxima_{};
    std::array<QLineEdit*, classdetails::kAssessments> totals_{};
    QLineEdit* sa1_;
    QLineEdit* sa2_;
    std::array<QLineEdit*, classdetails::kSubjectSlots> subjects_{};
    QLineEdit* totalSubjects_;
    std::array<QLineEdit*, classdetails::kMiscSubjects> misc_{};

    QList<QWidget*> classNameGroup_;
    QList<QWidget*> teacherGroup_;
    QList<QWidget*> detailGroups_;  // formative grid, summative maxima, both subject frames
    QList<QLineEdit*> bound_;
    bool checkingName_ = false;
};

}  // namespace quenlo::app
