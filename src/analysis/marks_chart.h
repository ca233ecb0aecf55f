#pragma once
// The marks chart of one student: a bar per used subject of the student's
// class, valued with the student's converted FA-1 mark. A chart changes all
// at once or not at all; when it cannot, the reason says why.

#include "data/result.h"
#include "data/school_schema.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

namespace quenlo::data {
class DataControl;
class Database;
}  // namespace quenlo::data

namespace quenlo::analysis {

struct ChartBar {
    QString label;
    std::optional<double> value;  // none for a Null mark: no data point
};

// What a chart is drawn from: the subjects of the student's class and the
// student's stored FA-1 marks of the seven slots.
struct ChartSource {
    std::array<QString, schema::kSlotCount> subjects;
    std::array<QVariant, schema::kSlotCount> marks;
};

class MarksChart {
public:
    const QString& title() const { return title_; }
    const QVector<ChartBar>& bars() const { return bars_; }

    // "FA-1": the title and one bar per used slot, in slot order, marks as
    // stored made whole. A failure, with its reason, when a mark is no number
    // of 16 bits; then nothing changes.
    data::Outcome chartFA1(const ChartSource& source);

    // "Setting": as many bars as subjects; added bars are empty.
    void setBarCount(int subjects);
    // "Make Graph": the same, each bar labelled with the names the last FA-1 read.
    void makeGraph(int subjects);

private:
    QString title_;
    QVector<ChartBar> bars_;
    QVector<QString> names_;  // of the last FA-1
};

// The used subjects' count of a class's details.
int usedSubjectCount(const std::array<QString, schema::kSlotCount>& subjects);

// The chart source of the current row of an open ConvertedMarks control, with
// the ClassDetails row of that row's class read afresh. A failure, with the
// reason, when there is no row, no such class or the class cannot be read.
data::Result<ChartSource> chartSourceOf(const data::DataControl& convertedMarks, data::Database* db = nullptr);

// The rows the chart window steps through: every student of every class by roll, then admission number.
QString chartRowsQuery();

}  // namespace quenlo::analysis
