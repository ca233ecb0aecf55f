#pragma once
// A bar chart of a MarksChart: one bar a subject, its label below it and its
// mark above it, on a scale of 0 to 100 (or the highest mark when above).
// A bar without a data point shows its label alone.

#include "analysis/marks_chart.h"

#include <QWidget>

namespace quenlo::analysis {

class MarksChartView : public QWidget {
    Q_OBJECT
public:
    explicit MarksChartView(QWidget* parent = nullptr);

    void setChart(const MarksChart& chart);
    const QVector<ChartBar>& bars() const { return bars_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<ChartBar> bars_;
};

}  // namespace quenlo::analysis
