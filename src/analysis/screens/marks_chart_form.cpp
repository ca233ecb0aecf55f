/*
 * Lets the user step through student rows and draw the current one as a bar chart. The constructor
 * opens the row source first, then builds controls that bind to it. Each working button reads the
 * current row through currentSource, changes the form's MarksChart and passes it to the view
 * through present. The form itself links no row change to the chart, so after a step the bars stay
 * as they are until a button is pressed.
 */
#include "analysis/screens/marks_chart_form.h"

#include "analysis/analysis_texts.h"
#include "analysis/screens/marks_chart_view.h"
#include "data/data_control.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/navigation_bar.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::analysis {

Form43::Form43(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form43"), QString(), 16080, 8895);
    rows_ = new data::DataControl(this);
    rows_->setRecordSource(chartRowsQuery(), {QStringLiteral("--")});
    rows_->refresh();
    // Runs last because the bound labels and the navigator all take the rows_ pointer, which must
    // already be set.
    buildControls();
}

void Form43::buildControls() {
    auto label = [this](const char* name, const char* text, ui::Place place) {
        return ui::makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), place);
    };
    label("Label5", "Name:", {2760, 120, 1335, 255});
    ui::bind(label("Label7", "", {4200, 120, 3615, 255}), rows_, QStringLiteral("StudentName"));
    label("Label6", "Roll No:", {8160, 120, 1095, 255});
    ui::bind(label("Label8", "", {9840, 120, 975, 255}), rows_, QStringLiteral("Roll"));
    title_ = ui::makeLabel(this, QStringLiteral("Label4"), QString(), {3360, 480, 5895, 375}, ui::designFont(13.5, true));
    title_->setAlignment(Qt::AlignCenter);
    view_ = new MarksChartView(this);
    view_->setObjectName(QStringLiteral("MSChart1"));
    ui::placeTwips(view_, 2280, 1080, 8655, 4455);

    auto button = [this](const char* name, const char* caption, ui::Place place) {
        return ui::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), place);
    };
    connect(button("Command1", "Setting", {4320, 6720, 1695, 495}), &QPushButton::clicked, this, &Form43::setting);
    connect(button("Command8", "Make Graph", {6240, 6720, 1455, 495}), &QPushButton::clicked, this, &Form43::makeGraph);
    connect(button("Command7", "FA-1", {6120, 7800, 1215, 375}), &QPushButton::clicked, this, &Form43::chartFA1);
    ui::makeShape(this, QStringLiteral("Shape1"), {240, 7440, 4815, 1215});
    // Designed without an action: only the data control's own arrows step.
    button("Command2", "First <<", {360, 7560, 1000, 400});
    button("Command3", "Previous <", {1560, 7560, 1000, 400});
    button("Command4", "> Next", {2760, 7560, 1000, 400});
    button("Command5", ">> Last", {3960, 7560, 1000, 400});
    label("Label1", "Enter Student Roll No:", {480, 8280, 1815, 255});
    ui::makeTextBox(this, QStringLiteral("Text1"), {2760, 8160, 975, 400});
    button("Command6", "Find", {3960, 8160, 1000, 400});

    auto* navigator = new ui::NavigationBar(this, rows_);
    navigator->setObjectName(QStringLiteral("Adodc1"));
    navigator->setCaption(QStringLiteral("Adodc1"));
    ui::placeTwips(navigator, 10560, 6960, 1335, 330);
    label("Label2", "Converted Marks", {12000, 6960, 1335, 255});
}

// On failure the reason has already been shown when this returns, so callers simply stop without a
// second message.
std::optional<ChartSource> Form43::currentSource() {
    const data::Result<ChartSource> source = chartSourceOf(*rows_);
    if (!source) {
        ui::message(this, source.reason(), QString::fromLatin1(kAttentionTitle));
        return std::nullopt;
    }
    return *source;
}

// Changes only the number of bars before redrawing, taking it from the subjects in use on the
// current row.
void Form43::setting() {
    if (const auto source = currentSource()) {
        chart_.setBarCount(usedSubjectCount(source->subjects));
        present(chart_);
    }
}

void Form43::chartFA1() {
    const auto source = currentSource();
    if (!source) return;
    // Charting works on a copy, so a failure leaves chart_, the title and the drawn bars exactly
    // as they were.
    MarksChart next = chart_;
    const data::Outcome charted = next.chartFA1(*source);
    if (!charted) return ui::message(this, charted.reason, QString::fromLatin1(kAttentionTitle));
    title_->setText(next.title());
    present(next);
}

// Takes the same subject count as setting, but hands it to the chart's makeGraph; the title label
// is left alone.
void Form43::makeGraph() {
    if (const auto source = currentSource()) {
        chart_.makeGraph(usedSubjectCount(source->subjects));
        present(chart_);
    }
}

// Stores the chart before showing it, so chart() and the view agree. Callers that pass chart_
// itself only cause a harmless self-assignment.
void Form43::present(const MarksChart& chart) {
    chart_ = chart;
    view_->setChart(chart_);
}

}  // namespace quenlo::analysis
