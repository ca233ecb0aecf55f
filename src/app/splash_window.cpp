/*
 * Builds the start-up window and decides how it ends. The constructor makes the labels, the data
 * control and the timer before it calls loadSchool, which looks the labels up by object name and
 * uses the other members. The timer starts only when the window is shown. From then on there are
 * two ways out: timeUp opens the main window and closes this one, while a key with a character
 * closes this one alone. Both stop the timer first, so that one cannot follow the other.
 */
#include "app/splash_window.h"

#include "ui/widget_factory.h"
#include "app/pictures.h"
#include "data/app_paths.h"
#include "data/data_control.h"
#include "pictures/picture_file.h"
#include "ui/data_bindings.h"
#include "ui/twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>

namespace quenlo::app {
namespace {

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, ui::Place place, const QFont& font,
                   Qt::Alignment align) {
    QLabel* l = ui::makeLabel(parent, name, text, place, font);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    // WindowText is the palette role a QLabel draws its text in.
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

}  // namespace

frmSplash::frmSplash(MainWindowOpener openMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), openMain_(std::move(openMain)) {
    setObjectName(QStringLiteral("frmSplash"));
    // A splash window would not count as the program's last window; this one
    // is, until the main window opens.
    setAttribute(Qt::WA_QuitOnClose, true);
    // Set before the background is made, because rect() and size() below take their values from
    // it.
    setFixedSize(ui::twipsSize(kWidthTwips, kHeightTwips));
    setWindowIcon(programIcon());
    setFocusPolicy(Qt::StrongFocus);

    // Siblings stack in the order they are made, so the background has to come first to lie under
    // the labels and pictures.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Picture"));
    background->setGeometry(rect());
    background->setPixmap(splashBackground(size()));

    const QFont bold = ui::designFont(8.25, true);
    // Label1 to Label4 are the names loadSchool searches for; the texts given here stay on screen
    // when no settings row can be read.
    whiteLabel(this, QStringLiteral("Label1"), QStringLiteral("School Name"), {2160, 1320, 5055, 735},
               ui::designFont(13.5, true), Qt::AlignHCenter)
        ->setWordWrap(true);
    whiteLabel(this, QStringLiteral("Label2"), QStringLiteral("Address Line 1"), {2400, 2160, 4575, 345}, bold,
               Qt::AlignHCenter);
    whiteLabel(this, QStringLiteral("Label3"), QStringLiteral("Address Line 2"), {2400, 2520, 4575, 345}, bold,
               Qt::AlignHCenter);
    whiteLabel(this, QStringLiteral("Label4"), QStringLiteral("Address Line 3"), {2400, 2880, 4575, 345}, bold,
               Qt::AlignHCenter);
    whiteLabel(this, QStringLiteral("Label5"), QStringLiteral("Version: 14.3"), {7080, 960, 1455, 255}, bold,
               Qt::AlignRight);
    whiteLabel(this, QStringLiteral("Label6"), QStringLiteral("Loading......"), {7920, 5160, 1215, 345}, bold,
               Qt::AlignLeft);

    image1_ = ui::makePicture(this, QStringLiteral("Image1"), {360, 1320, 1575, 1695}, true);
    image1_->setFrameShape(QFrame::NoFrame);
    QLabel* image2 = ui::makePicture(this, QStringLiteral("Image2"), {2520, 3240, 4530, 2385}, false);
    image2->setPixmap(bannerPicture(image2->contentsRect().size()));

    adodc1_ = new data::DataControl(this);
    adodc1_->setObjectName(QStringLiteral("Adodc1"));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kStartMilliseconds);
    // A coarse timer may fire up to a twentieth of its interval early or late.
    timer1_->setTimerType(Qt::PreciseTimer);
    connect(timer1_, &QTimer::timeout, this, &frmSplash::timeUp);

    loadSchool();
    // Without a screen the window keeps its default position. For a window of 600 by 400 in a free
    // area of 1920 by 1040, (959, 519) less (299, 199) puts the top left corner at (660, 320).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::loadSchool() {
    // Every step may fail: the window still shows and the timer still runs.
    adodc1_->setRecordSource(QStringLiteral("Settings"));
    if (adodc1_->refresh() && adodc1_->hasCurrentRow()) {
        const char* columns[] = {"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3"};
        for (int i = 0; i < 4; ++i)
            ui::bind(findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1)), adodc1_, QString::fromLatin1(columns[i]));
    }
    // Stretched to its box, as it is shown; a file that is no picture leaves the box empty.
    const auto logo = pictures::readPictureFile(paths::schoolLogoFile());
    if (logo) {
        // The picture is decoded in device pixels and then marked with the ratio, so it is sharp
        // and still fits the box: at ratio 2 a box of 100 by 110 asks for 200 by 220 pixels.
        const qreal ratio = image1_->devicePixelRatioF();
        QImage image = pictures::decodePicture(*logo, image1_->contentsRect().size() * ratio, Qt::IgnoreAspectRatio);
        image.setDevicePixelRatio(ratio);
        if (!image.isNull()) image1_->setPixmap(QPixmap::fromImage(image));
    }
}

void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
    setFocus();
    // A window can be shown more than once; a running timer is left alone so that a second show
    // does not begin the wait again.
    if (!timer1_->isActive()) timer1_->start();
}

// Keys without text, such as Shift or the arrows, go on to the base class and leave the timer
// running.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Any key that makes a character, Enter and Escape among them.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    timer1_->stop();
    close();
}

void frmSplash::timeUp() {
    // A QTimer repeats until stopped; left running, it could fire again while the main window is
    // being opened.
    timer1_->stop();
    // Opened before the close: with no other window up, closing this one would end the program.
    if (openMain_) openMain_();
    close();
}

}  // namespace quenlo::app
