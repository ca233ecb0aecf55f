#pragma once
// Form4 "Student Profile": the personal, health and attendance details of a class's students.

#include "data/data_control.h"
#include "students/student_profile_printouts.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::ui {
class NavigationBar;
}

namespace quenlo::students {

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

    // The loaded class: its StudentProfile rows and the Settings row.
    data::DataControl& profiles() { return profiles_; }
    data::DataControl& settingsRow() { return settings_; }
    QString loadedClass() const { return loadedClass_; }

private:
    QLineEdit* box(const QString& name, const QString& column, int left, int top, int width, const QString& tip);
    QComboBox* list(const QString& name, const QString& column, int left, int top, int width, const QStringList& items,
                    const QString& tip);
    QLabel* label(const QString& name, const QString& text, int left, int top, int width);
    QLabel* heading(const QString& name, const QString& text, int left, int top, int width);
    void buildKeyLine();
    void buildDetails();
    void buildAttendance();
    void buildNavigation();

    void load();
    // Hands the boxes' edits to the shown row and writes it; true when nothing was left unwritten.
    bool writeShownRow();
    void closeEvent(QCloseEvent* event) override;
    void go();
    void find();
    void save();
    void setView(bool loaded);
    void printCurrent();
    void printAllSingle();
    void printAllTable();

    data::DataControl classes_;   // Adodc10
    data::DataControl profiles_;  // Adodc1
    data::DataControl settings_;  // Adodc8
    QString loadedClass_;
    QComboBox* class_ = nullptr;  // Combo1
    QComboBox* houses_ = nullptr; // Combo3
    QLineEdit* search_ = nullptr; // Text1
    ui::NavigationBar* navigator_ = nullptr;
    QList<QWidget*> loadedView_;
    QList<QWidget*> secondaryOnly_;  // the health and attendance groups
    QWidget* picture_ = nullptr;
};

}  // namespace quenlo::students
