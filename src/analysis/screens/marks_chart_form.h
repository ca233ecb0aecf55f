#pragma once
// Form43, the marks chart: one student's converted FA-1 marks as bars, a
// student at a time through the rows of every class. No menu opens it.

#include "analysis/marks_chart.h"

#include <QWidget>

class QLabel;

namespace quenlo::data {
class DataControl;
}
namespace quenlo::ui {
class NavigationBar;
}

namespace quenlo::analysis {

class MarksChartView;

class Form43 : public QWidget {
    Q_OBJECT
public:
    explicit Form43(QWidget* parent = nullptr);

    const MarksChart& chart() const { return chart_; }

private:
    void buildControls();
    // The current student's class's subject count; nothing, with the user told why, when unreadable.
    std::optional<ChartSource> currentSource();
    void setting();
    void chartFA1();
    void makeGraph();
    void present(const MarksChart& chart);

    QLabel* title_ = nullptr;            // Label4
    MarksChartView* view_ = nullptr;     // MSChart1
    data::DataControl* rows_ = nullptr;  // Adodc1
    MarksChart chart_;
};

}  // namespace quenlo::analysis
