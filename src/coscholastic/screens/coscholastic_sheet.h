#pragma once
// CoScholasticSheet: the one window of every co-scholastic sheet, made from
// its area's row (SheetArea), its texts and its layout. A class is loaded by
// Go; the sheet then shows one student at a time, its cells bound to the
// student's row of the sheet table; Save hands the shown cells to the save
// run (sheet_save.h) and comes back to the same student by admission number.

#include "coscholastic/sheet_area.h"
#include "data/grade_scale.h"
#include "ui/control_array.h"
#include "ui/widget_factory.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlo::data {
class DataControl;
}
namespace quenlo::ui {
class NavigationBar;
}

namespace quenlo::coscholastic {

struct SheetTexts;
struct SheetLayout;

class CoScholasticSheet : public QWidget {
    Q_OBJECT
public:
    explicit CoScholasticSheet(AreaId area, QWidget* parent = nullptr);
    ~CoScholasticSheet() override;

    const SheetArea& area() const { return area_; }
    // The class of the last Go that found students; empty when none is loaded.
    QString loadedClass() const { return loadedClass_; }

protected:
    void closeEvent(QCloseEvent* event) override;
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
    void go();
    void setShown(bool shown);
    void bindRow();
    void loadIndicatorTexts();
    void highlight(int cell);
    void showBlockTexts(int block);
    void find();
    void clearAll();
    void save();
    bool returnTo(qint64 admissionNumber);

    const SheetArea& area_;
    const SheetTexts& texts_;
    const SheetLayout& layout_;
    QComboBox* class_ = nullptr;  // Combo1
    ui::ControlArray<QLineEdit> text1_{QStringLiteral("Text1")};
    ui::ControlArray<QLabel> label1_{QStringLiteral("Label1")};
    ui::ControlArray<QLabel> label2_{QStringLiteral("Label2")};
    QLineEdit* findRoll_ = nullptr;  // Text2
    QPushButton* findButton_ = nullptr;
    QLabel* image_ = nullptr;
    ui::NavigationBar* navigator_ = nullptr;  // Adodc1
    QList<QWidget*> entryArea_;               // what Hide hides and Show shows

    data::DataControl* rows_ = nullptr;  // Adodc1
    grades::FivePointScale scale_;
    QStringList indicatorTexts_;  // the life skills of classes 6-8: N1DIText in DISNO order
    QString loadedClass_;
};

}  // namespace quenlo::coscholastic
