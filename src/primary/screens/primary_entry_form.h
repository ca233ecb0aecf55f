#pragma once
// The primary entry screens: one student of a class of 1 to 5 at a time, the
// three evaluations side by side, each box bound to its column in the rows of
// its evaluation (PrimaryEva1 to PrimaryEva3). One class for all seven; each
// screen is its layout.

#include "primary/screens/primary_entry_layout.h"
#include "ui/control_array.h"
#include "ui/one_student_screen.h"

#include <QList>
#include <array>

class QComboBox;
class QLineEdit;

namespace quenlo::primary {

class PrimaryEntryForm : public ui::OneStudentScreen {
    Q_OBJECT
public:
    const EntryLayout& layout() const { return layout_; }
    // The rows of evaluation 1 to 3.
    data::DataControl* evaluationRows(int evaluation) const { return evaluations_[size_t(evaluation - 1)]; }

protected:
    PrimaryEntryForm(QWidget* parent, const EntryLayout& layout);

    ui::ClassLoad loadClass(const QString& typed, QString& className) override;
    QString notSavedText() const override;

private:
    void buildPanel();
    void buildLabels();
    void buildBoxes();
    void connectBoxes();
    bool classPaired() const;
    bool setPercentages();
    bool setPercentage(data::DataControl* rows);
    static bool countsChanged(const data::DataControl* rows);
    void followCounts(data::DataControl* rows);

    const EntryLayout& layout_;
    std::array<data::DataControl*, 3> evaluations_{};  // Adodc2 to Adodc4
    data::DataControl* settings_ = nullptr;            // Adodc5
    QLineEdit* name_ = nullptr;                        // Text1
    QLineEdit* roll_ = nullptr;                        // Text2
    QLineEdit* admNo_ = nullptr;                       // Text3
    QLineEdit* findRoll_ = nullptr;                    // Text4
    ui::ControlArray<QComboBox> combos_{QStringLiteral("Combo1")};
    ui::ControlArray<QLineEdit> textBoxes_{QStringLiteral("Text5")};
    QList<QWidget*> itemBoxes_;  // in the order of the layout's boxes
};

// "Primary [1-5] English"
class Form14 : public PrimaryEntryForm {
public:
    explicit Form14(QWidget* parent = nullptr);
};

// "Primary [1-5] : Hindi / Mother Tongue"
class Form15 : public PrimaryEntryForm {
public:
    explicit Form15(QWidget* parent = nullptr);
};

// "Primary [1-5] : Mathematics"
class Form16 : public PrimaryEntryForm {
public:
    explicit Form16(QWidget* parent = nullptr);
};

// "Primary EVS / Computer"
class Form17 : public PrimaryEntryForm {
public:
    explicit Form17(QWidget* parent = nullptr);
};

// "Primary : CCA"
class Form18 : public PrimaryEntryForm {
public:
    explicit Form18(QWidget* parent = nullptr);
};

// "Primary : Personality Development"
class Form19 : public PrimaryEntryForm {
public:
    explicit Form19(QWidget* parent = nullptr);
};

// "Primary : Health / Attendance / Remarks": text boxes, and the attendance
// percentage of each evaluation worked out from its counts.
class Form20 : public PrimaryEntryForm {
public:
    explicit Form20(QWidget* parent = nullptr);
};

}  // namespace quenlo::primary
