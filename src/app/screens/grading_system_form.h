#pragma once
// Form7 "Grading System": the nine-point, five-point and primary grade scales
// of the one Settings1 row, with their defaults.

#include "ui/control_array.h"

#include <QWidget>

class QLineEdit;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::app {

class Form7 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 10950;
    static constexpr int kHeightTwips = 5910;
    explicit Form7(QWidget* parent = nullptr);

    void save();           // Command1 "Save"
    void defaultValue();   // Command2 "Default Value"

private:
    void buildBoxes();
    bool load();
    void write(const QString& what);

    data::DataControl* adodc1_;
    ui::ControlArray<QLineEdit> text1_{QStringLiteral("Text1")};
};

}  // namespace quenlo::app
