#pragma once
// Form9 "Upscaling Grades": a class 9 or 10 one student at a time with the
// figures of the upscaling decision, and the run that upscales the class.

#include "ui/one_student_screen.h"
#include "upscaling/upscaling_run.h"

#include <optional>

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace quenlo::upscaling {

class Form9 : public ui::OneStudentScreen {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);

protected:
    ui::ClassLoad loadClass(const QString& typed, QString& className) override;

private:
    void buildControls();
    void buildStudentPanel();
    void buildBandTable();
    void buildGrid();
    void showWorkRows();
    void runUpscaling();

    data::DataControl* rows_ = nullptr;  // Adodc1
    QTableView* grid_ = nullptr;         // DataGrid1
    QStandardItemModel* work_ = nullptr;
    std::optional<ClassPlan> plan_;  // what a run would write, for the grid
};

}  // namespace quenlo::upscaling
