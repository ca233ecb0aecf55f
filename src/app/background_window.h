#pragma once
// Form11: the background of the main window, the title picture over the whole
// client area with the banner centred near its foot. It lies under every screen.

#include <QWidget>

class QLabel;

namespace quenlo::app {

class Form11 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBannerWidthTwips = 6315;
    static constexpr int kBannerHeightTwips = 3330;
    static constexpr int kBannerGapTwips = 500;  // between the banner's foot and the area's

    explicit Form11(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* image1_;  // the title picture
    QLabel* image3_;  // the banner
};

}  // namespace quenlo::app
