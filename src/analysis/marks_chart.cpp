/*
 * Turns the FA-1 marks of one student into labelled bars. chartSourceOf takes the marks from the
 * current row and the subjects from that student's class, and chartFA1 makes the title, bars and
 * names from them. setBarCount and makeGraph then change the bars in place; makeGraph relies on
 * the names kept by the last chartFA1 and gives empty labels without one.
 */
#include "analysis/marks_chart.h"

#include "analysis/analysis_texts.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "data/numbers.h"

namespace quenlo::analysis {
namespace {

QString text(const QVariant& v) { return data::isNull(v) ? QString() : v.toString(); }

}  // namespace

// Works on local lists and assigns the members only after the last mark has been read, so a
// failure leaves the former chart whole.
data::Outcome MarksChart::chartFA1(const ChartSource& source) {
    QVector<ChartBar> bars;
    QVector<QString> names;
    for (int slot = 1; slot <= schema::kSlotCount; ++slot) {
        const QString& subject = source.subjects[size_t(slot - 1)];
        // Unused slots leave no gap, so a bar's index is not its slot: with slots 1 and 3 used,
        // slot 3 becomes bar 1.
        if (!schema::isUsedSubject(subject)) continue;
        const QVariant& mark = source.marks[size_t(slot - 1)];
        ChartBar bar{subject, std::nullopt};
        // A Null mark keeps its labelled bar without a value, whereas a mark that cannot be read
        // as a whole number ends the attempt.
        if (!data::isNull(mark)) {
            const std::optional<qint16> whole = numbers::toInt16(mark);
            if (!whole) return data::Outcome::failure(chartMarkUnreadableText(subject));
            bar.value = double(*whole);
        }
        bars << bar;
        names << subject;
    }
    title_ = scopeTitle(schema::Scope::FA1);
    bars_ = bars;
    names_ = names;
    return data::Outcome::success();
}

// A negative count becomes 0. Bars that remain keep their label and value, but those cut off are
// lost: going from 5 to 3 and back to 5 leaves the last two empty.
void MarksChart::setBarCount(int subjects) { bars_.resize(qMax(0, subjects)); }

void MarksChart::makeGraph(int subjects) {
    setBarCount(subjects);
    // Rewrites every label but no value. With 2 names and 4 bars, the last two labels become
    // empty.
    for (int i = 0; i < bars_.size(); ++i) bars_[i].label = i < names_.size() ? names_[i] : QString();
}

int usedSubjectCount(const std::array<QString, schema::kSlotCount>& subjects) {
    int n = 0;
    for (const QString& s : subjects) n += schema::isUsedSubject(s) ? 1 : 0;
    return n;
}

data::Result<ChartSource> chartSourceOf(const data::DataControl& marks, data::Database* db) {
    using Failed = data::Result<ChartSource>;
    if (!marks.hasCurrentRow()) return Failed::failure(QString::fromLatin1(kChartNoStudentText));
    const QString className = text(marks.value(QStringLiteral("ClassSec")));
    data::DataControl details(nullptr, db);
    details.setRecordSource(QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {className});
    if (!details.refresh()) return Failed::failure(QString::fromLatin1(kReadFailedText));
    if (!details.hasCurrentRow()) return Failed::failure(chartNoClassText(className));
    ChartSource source;
    for (int slot = 1; slot <= schema::kSlotCount; ++slot) {
        source.subjects[size_t(slot - 1)] = text(details.value(schema::subjectColumn(slot)));
        QVariant mark;
        // A Null mark is passed on as it is, for chartFA1 to judge; only a failed read ends here.
        if (!marks.read(schema::resultColumn(schema::Scope::FA1, slot), &mark))
            return Failed::failure(QString::fromLatin1(kReadFailedText));
        source.marks[size_t(slot - 1)] = mark;
    }
    return source;
}

// The caller binds the name to leave out. SQL also drops rows whose StudentName is Null, as the
// comparison is then not true. AdmNo settles the order where classes share a roll number.
QString chartRowsQuery() {
    return QStringLiteral("SELECT * FROM ConvertedMarks WHERE StudentName <> ? ORDER BY \"Roll\" ASC, \"AdmNo\" ASC");
}

}  // namespace quenlo::analysis
