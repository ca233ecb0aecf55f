#pragma once
// CoScholasticSheet: the one window of every co-scholastic sheet, made from
// its area's row (SheetArea), its texts and its layout, on the one-student
// engine. A class is loaded by Go; the sheet then shows one student at a
// time, its cells bound to the student's row of the sheet table; Save hands
// the shown cells to the save run (sheet_save.h) and comes back to the same
// student by admission number.

#include "coscholastic/sheet_area.h"
#include "coscholastic/sheet_printout.h"
#include "data/grade_scale.h"
#include "ui/control_array.h"
#include "ui/one_student_screen.h"
#include "ui/widget_factory.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::coscholastic {

struct SheetTexts;
struct SheetLayout;

class CoScholasticSheet : public ui::OneStudentScreen {
    Q_OBJECT
public:
    explicit CoScholasticSheet(AreaId area, QWidget* parent = nullptr);

    const SheetArea& area() const { return area_; }

protected:
    ui::ClassLoad loadClass(const QString& typed, QString& className) override;
    void entryShown(bool shown) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildStudentLine();
    void buildGrid();
    void buildNavigation();
    QLabel* gridLabel(const QString& name, const QString& text, ui::Place place, bool bold);
    QLabel* rowLabel(int row) const;
    QLabel* columnHead(int block) const;
    QLabel* header() const;
    void bindRow();
    void loadIndicatorTexts();
    void highlight(int cell);
    void showBlockTexts(int block);
    void clearAll();
    void save();
    bool returnTo(qint64 admissionNumber);
    void printSheets(SheetRun run);
    SheetStudent shownStudent() const;

    const SheetArea& area_;
    const SheetTexts& sheetTexts_;
    const SheetLayout& layout_;
    ui::ControlArray<QLineEdit> text1_{QStringLiteral("Text1")};
    ui::ControlArray<QLabel> label1_{QStringLiteral("Label1")};
    ui::ControlArray<QLabel> label2_{QStringLiteral("Label2")};
    QLineEdit* findRoll_ = nullptr;  // Text2
    QPushButton* findButton_ = nullptr;

    data::DataControl* rows_ = nullptr;  // Adodc1
    grades::FivePointScale scale_;
    QStringList indicatorTexts_;  // the life skills of classes 6-8: N1DIText in DISNO order
};

}  // namespace quenlo::coscholastic
