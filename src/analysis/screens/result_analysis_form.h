#pragma once
// Form44 "Result Analysis": for the loaded class, how many students hold each
// grade of one assessment, term or overall scope in each subject, with the
// subject score, on screen and printed.

#include "analysis/analysis_class.h"
#include "ui/control_array.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::analysis {

class Form44 : public QWidget {
    Q_OBJECT
public:
    explicit Form44(QWidget* parent = nullptr);

    // The class of the last Go that found rows; empty when none is loaded.
    QString loadedClass() const { return loaded_ ? loaded_->className : QString(); }

private:
    void buildBar();
    void buildGrid();
    void buildButtons();
    QPushButton* panelButton(const char* name, const QString& caption, int left, int top, int width);
    void go();
    void setPanelShown(bool shown);
    void clearGrid();
    void analyse(schema::Scope scope);
    void showDistribution(const GradeDistribution& d);
    void print();

    QComboBox* class_ = nullptr;  // Combo1
    ui::ControlArray<QLabel> labels_{QStringLiteral("Label1")};
    ui::ControlArray<QLineEdit> cells_{QStringLiteral("Text1")};
    QPushButton* print_ = nullptr;  // Command8
    QList<QWidget*> panel_;         // what Hide hides and Show shows

    std::optional<AnalysisClass> loaded_;
    std::optional<GradeDistribution> shown_;  // the analysis of the loaded class on screen
};

}  // namespace quenlo::analysis
