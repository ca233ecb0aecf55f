/*
 * Paints the program's pictures with QPainter, so each is made for the size asked for instead of
 * being stretched from a stored image. The functions start from blank(), which gives a pixmap fit
 * to paint on, and then lay text or shapes over a plain or graded ground, mostly placed as
 * fractions of the size. The splash and title pictures share one routine for the product title.
 * Nothing is kept between calls: each call paints anew.
 */
#include "app/pictures.h"

#include "ui/widget_factory.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quenlo::app {
namespace {

const QColor kDeepBlue(20, 40, 110);
const QColor kMidBlue(45, 90, 170);
const QColor kGold(235, 185, 60);

// A width or height below 1 becomes 1, because a painter cannot work on a null pixmap: 0 by 50
// gives 1 by 50. The fill is needed since a new pixmap's contents are undefined.
QPixmap blank(QSize size) {
    QPixmap p(size.expandedTo(QSize(1, 1)));
    p.fill(Qt::transparent);
    return p;
}

// The gradient runs along the left edge of r, so the colour changes with height alone.
void fillGradient(QPainter& g, QRectF r, QColor top, QColor bottom) {
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, top);
    grad.setColorAt(1, bottom);
    g.fillRect(r, grad);
}

// The scale applies to both fonts and to the drop of the second line: at 0.8 the name is set at
// 19.2 and the second line starts 32 below the top of r.
void drawProductTitle(QPainter& g, QRectF r, double scale) {
    g.setPen(kGold);
    g.setFont(ui::designFont(24 * scale, true));
    g.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("QUENLO"));
    g.setPen(Qt::white);
    g.setFont(ui::designFont(9 * scale, true));
    g.drawText(r.adjusted(0, 40 * scale, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Tamrel Quenlo Software  \u2022  Examination Office"));
}

}  // namespace

QPixmap splashBackground(QSize size) {
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    fillGradient(g, r, kMidBlue, kDeepBlue);
    g.setPen(QPen(kGold, 3));
    // The pen is 3 wide and centred on the line, so the inset of 1.5 keeps the whole border inside
    // the pixmap.
    g.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    drawProductTitle(g, r.adjusted(0, 6, 0, 0), 0.8);
    return p;
}

QPixmap bannerPicture(QSize size) {
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    fillGradient(g, r, QColor(250, 246, 230), QColor(222, 210, 170));
    // A row of bars like a result chart, and the three things the office makes.
    const int bars = 7;
    // Seven bars and eight gaps share the width: at 300 a part is 20, and the bars start at 20, 60
    // and so on up to 260.
    const double w = r.width() / (bars * 2 + 1);
    for (int i = 0; i < bars; ++i) {
        // The remainder runs 0, 5, 3, 1, 6, 4, 2, so no two bars are equally high.
        const double h = r.height() * (0.25 + 0.08 * ((i * 5) % 7));
        g.fillRect(QRectF(w * (1 + 2 * i), r.height() * 0.78 - h * 0.6, w, h * 0.6),
                   i % 2 ? kMidBlue : QColor(190, 70, 60));
    }
    g.setPen(kDeepBlue);
    g.setFont(ui::designFont(qMax(6.0, r.height() / 14), true));
    g.drawText(r.adjusted(0, 0, 0, -r.height() * 0.04), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Marks  \u2022  Grades  \u2022  Report Cards"));
    return p;
}

QPixmap titlePicture(QSize size) {
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    fillGradient(g, r, QColor(60, 110, 190), QColor(15, 30, 80));
    // The title grows with widths above 640, doubling at 1280, and does not shrink below its plain
    // size.
    drawProductTitle(g, r.adjusted(0, r.height() * 0.08, 0, 0), qMax(1.0, r.width() / 640.0));
    return p;
}

QPixmap padlockPicture(QSize size) {
    QPixmap p = blank(size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const QRectF body(c.x() - s * 0.32, c.y() - s * 0.05, s * 0.64, s * 0.45);
    g.setPen(QPen(QColor(110, 110, 120), s * 0.09, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree from three o'clock, so this is the upper half; it ends
    // at c.y() - s * 0.1, where the two lines take over.
    g.drawArc(QRectF(c.x() - s * 0.2, c.y() - s * 0.4, s * 0.4, s * 0.6), 0, 180 * 16);
    g.drawLine(QPointF(c.x() - s * 0.2, c.y() - s * 0.1), QPointF(c.x() - s * 0.2, body.top()));
    g.drawLine(QPointF(c.x() + s * 0.2, c.y() - s * 0.1), QPointF(c.x() + s * 0.2, body.top()));
    g.setPen(Qt::NoPen);
    g.setBrush(kGold);
    // Painted after the shackle, so the body covers the round ends of its lines.
    g.drawRoundedRect(body, s * 0.05, s * 0.05);
    g.setBrush(QColor(60, 50, 20));
    g.drawEllipse(QPointF(c.x(), body.center().y() - s * 0.03), s * 0.05, s * 0.05);
    g.drawRect(QRectF(c.x() - s * 0.02, body.center().y() - s * 0.03, s * 0.04, s * 0.12));
    return p;
}

QPixmap securityPicture(QSize size) {
    QPixmap p = blank(size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // A shield with a key across it.
    QPainterPath shield;
    shield.moveTo(c.x(), c.y() - s * 0.42);
    shield.lineTo(c.x() + s * 0.34, c.y() - s * 0.3);
    shield.cubicTo(c.x() + s * 0.34, c.y() + s * 0.1, c.x() + s * 0.15, c.y() + s * 0.32, c.x(), c.y() + s * 0.44);
    shield.cubicTo(c.x() - s * 0.15, c.y() + s * 0.32, c.x() - s * 0.34, c.y() + s * 0.1, c.x() - s * 0.34,
                   c.y() - s * 0.3);
    shield.closeSubpath();
    g.setPen(QPen(kDeepBlue, s * 0.03));
    g.setBrush(kMidBlue);
    g.drawPath(shield);
    g.setPen(QPen(kGold, s * 0.06, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QPointF(c.x() - s * 0.12, c.y() - s * 0.05), s * 0.09, s * 0.09);
    g.drawLine(QPointF(c.x() - s * 0.03, c.y() - s * 0.05), QPointF(c.x() + s * 0.22, c.y() - s * 0.05));
    g.drawLine(QPointF(c.x() + s * 0.15, c.y() - s * 0.05), QPointF(c.x() + s * 0.15, c.y() + s * 0.05));
    return p;
}

QIcon programIcon() {
    QPixmap p = blank(QSize(32, 32));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(kDeepBlue);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    g.setPen(kGold);
    g.setFont(ui::designFont(16, true));
    g.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("Q"));
    // Painting must be finished before the icon takes the pixmap.
    g.end();
    return QIcon(p);
}

}  // namespace quenlo::app
