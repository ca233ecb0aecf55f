#pragma once
// Form36 "Self Awareness": four free texts per student in the student's
// FinalGrade row, one student of a class at a time, and their printout for
// the whole class.

#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quenlo::data {
class DataControl;
}
namespace quenlo::ui {
class NavigationBar;
}

namespace quenlo::coscholastic {

class Form36 : public QWidget {
    Q_OBJECT
public:
    explicit Form36(QWidget* parent = nullptr);
    ~Form36() override;

    QString loadedClass() const { return loadedClass_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void go();
    void setShown(bool shown);
    void save();
    void clearAll();
    void printAll();

    QComboBox* class_ = nullptr;                 // Combo1
    std::array<QLineEdit*, 3> keys_{};           // Text1(74), Text1(0), Text1(75)
    std::array<QPlainTextEdit*, 4> texts_{};     // Text1(1) .. Text1(4)
    QLineEdit* findRoll_ = nullptr;              // Text2
    QLabel* image_ = nullptr;                    // Image1
    ui::NavigationBar* navigator_ = nullptr;     // Adodc1
    QList<QWidget*> studentPart_;                // what Hide hides and Show shows
    data::DataControl* rows_ = nullptr;          // Adodc1
    QString loadedClass_;
};

}  // namespace quenlo::coscholastic
