#pragma once
// Form8 "School Information": the school's own data in the one Settings row.

#include <QWidget>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::app {

class Form8 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 9735;
    static constexpr int kHeightTwips = 6255;
    explicit Form8(QWidget* parent = nullptr);

    void save();  // the Click of "Save"

private:
    data::DataControl* adodc1_;
};

}  // namespace quenlo::app
