#pragma once
// Form12 "Manage Student Records": adds, finds, edits and deletes students.

#include "data/student_table_set.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::students {

class Form12 : public QWidget {
    Q_OBJECT
public:
    explicit Form12(QWidget* parent = nullptr);

    data::StudentTableSet& tableSet() { return set_; }

private:
    void buildAddPanel();
    void buildFilterPanel();
    void buildFoundPanel();
    void useTextFont();
    QLabel* panelTitle(const QString& name, const QString& text, int left, int top);

    void connectDatabase();
    void showAddNew(bool enabled);
    void showFoundRecord(bool shown);
    void showCurrentStudent();

    void addNew();
    void saveNew();
    void find();
    void clearFilter();
    void edit();
    void saveEdit();
    void deleteCurrent();
    void deleteAll();
    // Steps the found students by one of the table set's moves and shows where it stands.
    void stepStudents(bool (data::StudentTableSet::*step)());

    // Presence tests of a Save, each shown; true when all passed.
    bool checkPresent(const QList<std::pair<QWidget*, QString>>& boxes);

    data::StudentTableSet set_;
    QLineEdit* name_ = nullptr;      // Text1
    QComboBox* class_ = nullptr;     // Combo1
    QLineEdit* admission_ = nullptr; // Text2
    QLineEdit* roll_ = nullptr;      // Text3
    QPushButton* addNew_ = nullptr;  // Command1
    QPushButton* saveNew_ = nullptr; // Command4

    QLineEdit* findName_ = nullptr;      // Text6
    QComboBox* findClass_ = nullptr;     // Combo2
    QLineEdit* findAdmission_ = nullptr; // Text5
    QLineEdit* findRoll_ = nullptr;      // Text4

    QLineEdit* foundName_ = nullptr;      // Text7
    QComboBox* foundClass_ = nullptr;     // Combo3
    QLineEdit* foundAdmission_ = nullptr; // Text9
    QLineEdit* foundRoll_ = nullptr;      // Text10
    QLabel* foundCount_ = nullptr;        // Label12
    QPushButton* edit_ = nullptr;         // Command13
    QPushButton* saveEdit_ = nullptr;     // Command14
    QPushButton* deleteCurrent_ = nullptr;// Command15
    QPushButton* deleteAll_ = nullptr;    // Command16
    QList<QWidget*> foundPanel_;
    bool editing_ = false;
};

}  // namespace quenlo::students
