#pragma once
// Form10 "Original Marks Entry Form": the original marks of one class in one
// assessment, typed into a grid over OriginalMarks. Choosing a class, an
// exam and a subject and pressing "Go" loads the class; everything after it
// (maxima, captions, totals, clearing, the printout, the conversion) works on
// the class that Go loaded, whatever the boxes hold since.

#include "marks/marks_grid_plan.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::marks {

class MarksGridModel;
class MarksGridView;

class Form10 : public QWidget {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);

    // "Update Database" (Command3). Disabled until a handler is given; then
    // every Go that loads rows enables it, and a press writes the row being
    // edited and hands the handler the loaded class.
    QPushButton* updateDatabaseButton() const { return update_; }
    using UpdateDatabaseHandler = std::function<void(const QString& className)>;
    void setUpdateDatabaseHandler(UpdateDatabaseHandler handler);

    // The class the last Go loaded with rows; empty when none is loaded.
    QString loadedClass() const;
    const std::optional<MarksGridPlan>& loadedGrid() const { return plan_; }

    // Writes what was typed into the current row; false when it could not be written.
    bool saveCurrentRow();

signals:
    void classLoaded(const QString& className);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void loadLists();
    void classChosen();
    void examChosen();
    void go();
    bool selectionPresent();
    void refuseSelection(GridRefusal refusal);
    void load(const MarksGridPlan& plan);
    void showNoRows(bool opened);
    void clearAll();
    void printTable();
    void updateDatabase();
    void showRefusedMark(const QString& text);
    void watchRowWrites();

    QComboBox* class_ = nullptr;    // Combo1
    QComboBox* exam_ = nullptr;     // Combo2
    QComboBox* subject_ = nullptr;  // Combo3
    QPushButton* go_ = nullptr;     // Command4
    QLabel* title_ = nullptr;       // Label3
    QLabel* maxCaption_ = nullptr;  // Label2
    QLabel* maxMarks_ = nullptr;    // Label1
    MarksGridView* grid_ = nullptr; // DataGrid1
    QPushButton* update_ = nullptr; // Command3
    QPushButton* clear_ = nullptr;  // Command2
    QPushButton* print_ = nullptr;  // Command1

    data::DataControl* rows_ = nullptr;          // Adodc1
    data::DataControl* settings_ = nullptr;      // Adodc2
    data::DataControl* classDetails_ = nullptr;  // Adodc3
    MarksGridModel* model_ = nullptr;
    std::optional<MarksGridPlan> plan_;
    UpdateDatabaseHandler updateHandler_;
};

}  // namespace quenlo::marks
