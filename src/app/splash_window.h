#pragma once
// frmSplash: the start-up window. It shows the school's name and address for
// three seconds, then opens the main window; a key pressed before that closes
// it alone, which ends the program.

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::app {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 9390;
    static constexpr int kHeightTwips = 5685;
    static constexpr int kStartMilliseconds = 3000;

    // The main window the timer opens: made and shown by the function.
    using MainWindowOpener = std::function<void()>;
    explicit frmSplash(MainWindowOpener openMain, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadSchool();
    void timeUp();

    MainWindowOpener openMain_;
    data::DataControl* adodc1_;
    QTimer* timer1_;
    QLabel* image1_;
};

}  // namespace quenlo::app
