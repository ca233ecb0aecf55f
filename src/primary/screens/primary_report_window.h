#pragma once
// Form21 "Primary : Report Cards / Grade Slips": loads a class of 1 to 5 and
// prints its report cards (one student or all) and the grade slips of each
// evaluation. It prints the class of its last successful Go.

#include "primary/primary_class.h"
#include "ui/control_array.h"

#include <QList>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;

namespace quenlo::primary {

class Form21 : public QWidget {
    Q_OBJECT
public:
    explicit Form21(QWidget* parent = nullptr);

    // The class of the last Go that found students; empty when none is loaded.
    QString loadedClass() const { return loaded_ ? loaded_->className : QString(); }

private:
    void buildClassBar();
    void buildPanels();
    void buildHiddenSteps();
    QWidget* panelControl(QWidget* control);
    void setPanelsShown(bool shown);
    void go();
    std::optional<qint64> chosenStudent();
    void printSelected();
    void printAll();
    void printSlips(int evaluation);
    void printCards(const data::Result<QVector<PrimaryStudent>>& students, const QString& documentName);

    ui::ControlArray<QLabel> labels_{QStringLiteral("Label1")};
    QComboBox* class_ = nullptr;     // Combo1
    QComboBox* students_ = nullptr;  // Combo2, each item carrying its AdmNo
    QList<QWidget*> panels_;         // what Hide hides and Show shows
    std::optional<PrimaryClass> loaded_;
};

}  // namespace quenlo::primary
