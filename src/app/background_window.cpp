/*
 * Layers a banner over a title picture that fills the window. Both pictures are made once in the
 * constructor; resizeEvent then stretches the title picture to the new size and only moves the
 * banner, which keeps its designed size.
 */
#include "app/background_window.h"

#include "ui/widget_factory.h"
#include "app/pictures.h"
#include "ui/twips.h"

#include <QLabel>
#include <QResizeEvent>

namespace quenlo::app {

Form11::Form11(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Form11"));
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    image1_->setPixmap(titlePicture(QSize(1024, 640)));
    image3_ = ui::makePicture(this, QStringLiteral("Image3"), {0, 0, kBannerWidthTwips, kBannerHeightTwips}, false);
    // The banner label does not scale its picture, so the picture is made at the label's size in
    // pixels.
    image3_->setPixmap(bannerPicture(image3_->size()));
    image3_->raise();
}

void Form11::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize inner = event->size();
    image1_->setGeometry(0, 0, inner.width(), inner.height());
    // Centred, its foot 500 twips above the area's; in a low area it rises above the top.
    const QSize banner = image3_->size();
    // In an area 1000 pixels wide, a 400 pixel banner starts at 500 - 200 = 300.
    image3_->move(inner.width() / 2 - banner.width() / 2,
                  inner.height() - (banner.height() + ui::twips(kBannerGapTwips)));
}

}  // namespace quenlo::app
