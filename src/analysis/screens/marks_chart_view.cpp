/*
 * Paints the bars taken from a MarksChart. setChart copies them and schedules a repaint;
 * paintEvent then derives every position from the widget's current size, so resizing needs no
 * stored layout. Grid and axes are drawn first and the columns over them.
 */
#include "analysis/screens/marks_chart_view.h"

#include "data/numbers.h"

#include <QPainter>

namespace quenlo::analysis {
namespace {

constexpr int kMargin = 28;
constexpr int kLabelHeight = 36;
const QColor kBarColour{128, 128, 255};

// The result is at least 100: marks of 40 and 85 give 100, a mark of 120 gives 120. That also
// keeps the divisor in paintEvent above zero.
double scaleTop(const QVector<ChartBar>& bars) {
    double top = 100;
    for (const ChartBar& b : bars)
        if (b.value && *b.value > top) top = *b.value;
    return top;
}

}  // namespace

MarksChartView::MarksChartView(QWidget* parent) : QWidget(parent) {
    // Without auto-fill a child widget lets its parent's background show through, and the white
    // palette would have no effect.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void MarksChartView::setChart(const MarksChart& chart) {
    bars_ = chart.bars();
    update();
}

void MarksChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves 36 pixels on the left for scale numbers, 28 on the right, 14 above and 36 below for
    // labels.
    const QRect plot(kMargin + 8, kMargin / 2, width() - 2 * kMargin - 8, height() - kMargin / 2 - kLabelHeight);
    const double top = scaleTop(bars_);
    painter.setPen(QColor(200, 200, 200));
    for (int step = 0; step <= 4; ++step) {
        const int y = plot.bottom() - int(plot.height() * step / 4.0);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawText(QRect(0, y - 8, plot.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         numbers::shortestDecimal(top * step / 4));
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    if (bars_.isEmpty()) return;
    const double slot = double(plot.width()) / bars_.size();
    for (int i = 0; i < bars_.size(); ++i) {
        const ChartBar& bar = bars_[i];
        const int left = plot.left() + int(slot * i);
        const QRect labelBox(left, plot.bottom() + 4, int(slot), kLabelHeight - 4);
        painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, bar.label);
        if (!bar.value) continue;
        // With a plot 200 pixels high and a top of 100, a mark of 75 gives 150 pixels. A negative
        // mark gets no height but its number is still written.
        const int h = int(plot.height() * qMax(0.0, *bar.value) / top);
        const QRect column(left + int(slot * 0.2), plot.bottom() - h, int(slot * 0.6), h);
        painter.fillRect(column, kBarColour);
        painter.drawText(QRect(column.left() - 10, column.top() - 18, column.width() + 20, 16), Qt::AlignCenter,
                         numbers::shortestDecimal(*bar.value));
    }
}

}  // namespace quenlo::analysis
