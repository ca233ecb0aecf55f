#include "conversion/screens/conversion_window.h"

#include "ui/busy_cursor.h"
#include "ui/child_windows.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace quenlo::conversion {
namespace {

QPixmap pictureStrip(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(224, 232, 255));
    QPainter p(&pixmap);
    p.setPen(QColor(128, 128, 255));
    p.setFont(ui::designFont(14, true));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("MARKS  \u2192  CONVERTED MARKS  \u2192  GRADES  \u2192  CGPA"));
    return pixmap;
}

}  // namespace

Form5::Form5(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form5"), QStringLiteral("Update Database"), 10800, 4170);
    ui::makeTitle(this, QStringLiteral("Label1(9)"), QStringLiteral("Marks & Grades Conversion"), {3292, 120, 4215, 465});

    // The class box and the step buttons of the design stay hidden: the run
    // is one call, so they carry no work of their own.
    ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Class:"), {240, 720, 600, 315})->hide();
    ui::makeComboBox(this, QStringLiteral("Combo1"), {840, 720, 1500, 345})->hide();
    for (auto [name, caption] : {std::pair{"Command9", "Go"}, std::pair{"Command7", "Convert Marks and Make Grades"},
                                 std::pair{"Command6", "Putting Zero"}, std::pair{"Command3", "Convert Marks"},
                                 std::pair{"Command5", "Add Totals"}, std::pair{"Command1", "Make Grade"}}) {
        ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), {240, 720, 1500, 375})->hide();
    }
    status_ = ui::makeLabel(this, QStringLiteral("Label2"), QString(), {1312, 840, 8175, 375});
    status_->setAlignment(Qt::AlignCenter);
    ui::setFont(status_, 9.75, true);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    ui::placeTwips(bar_, 232, 1440, 10335, 375);
    auto* image = ui::makeLabel(this, QStringLiteral("Image1"), QString(), {232, 2640, 10335, 1095});
    image->setFrameShape(QFrame::Box);
    image->setPixmap(pictureStrip(ui::twipsSize(10335, 1095)));
}

// A repaint costs about a millisecond, more than converting a student: the
// window is painted when what it shows changes, the bar at most once a frame.
void Form5::showStatus(const QString& text) {
    if (status_->text() == text) return;
    status_->setText(text);
    // Every step's line is painted, so the steps are seen in their order.
    repaintNow();
}

void Form5::showProgress(float value) {
    // The bar keeps its value for anything past its range.
    if (value < 0 || value > 100 || int(value) == bar_->value()) return;
    // The bar would paint itself at every new value; it is painted with the window.
    bar_->setUpdatesEnabled(false);
    bar_->setValue(int(value));
    bar_->setUpdatesEnabled(true);
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < frameMilliseconds()) return;
    repaintNow();
}

void Form5::repaintNow() {
    repaint();
    sinceRepaint_.start();
}

qint64 Form5::frameMilliseconds() const {
    const qreal rate = screen() ? screen()->refreshRate() : 0;
    return rate > 0 ? qint64(1000 / rate) : 16;
}

ConversionResult Form5::run(const QString& className) {
    const ui::BusyCursor busy;
    QWidget* owner = parentWidget() ? window() : nullptr;
    const ConversionResult result = convertClass(className, this);
    // The window goes before the message that ends the run.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
    ui::message(owner, result.message(), result.title);
    return result;
}

ConversionResult startConversion(QMdiArea* area, const QString& className) {
    if (!area) {
        auto* form = new Form5;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form->run(className);
    }
    Form5* form = ui::openChildWindow<Form5>(area);
    return form->run(className);
}

}  // namespace quenlo::conversion
