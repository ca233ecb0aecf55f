/*
 * Converts one class inside a single transaction: the rules and the class's rows are loaded, then
 * three passes over the students convert the marks, add the totals and make the grades. Each pass
 * writes a student's columns as soon as they are computed. The passes share rows_, one
 * ConvertedRow per student: the first fills its exam scopes, the second its totals and averages,
 * and the third only reads it, so their order is fixed. A failure in any pass ends the run before
 * the commit.
 */
#include "conversion/conversion_run.h"

#include "conversion/class_rules.h"
#include "conversion/class_tables.h"
#include "conversion/grade_making.h"
#include "conversion/mark_conversion.h"

#include <vector>

namespace quenlo::conversion {
namespace {

ConversionResult refused(const QString& why) { return {data::Outcome::failure(why), refusalTitle()}; }

// The bar holds a single-precision value and refuses one above 100.
class Progress {
public:
    explicit Progress(ProgressSink* sink) : sink_(sink) {}
    void status(const QString& text) {
        if (sink_) sink_->showStatus(text);
    }
    void set(float value) {
        bar_ = value;
        if (sink_) sink_->showProgress(bar_);
    }
    // Adds in double and narrows to float; a step that would pass 100 shows the present value
    // again.
    void advance(double increment) {
        const float next = float(double(bar_) + increment);
        set(next <= 100 ? next : bar_);
    }

private:
    // Not owned; when null, bar_ still advances but nothing is shown.
    ProgressSink* sink_;
    float bar_ = 0;
};

// Each stage answers whether it ran to its end, and if not why the run stopped.
class Run {
public:
    Run(data::Database& db, const ClassRules& rules, ProgressSink* sink)
        : rules_(rules), tables_(db), progress_(sink) {}

    // Must succeed before runSteps: count() is the size of rows_, so without it every pass would
    // loop over no students and still report success.
    data::Outcome open() {
        QString why;
        if (!tables_.open(rules_.className, &why)) return data::Outcome::failure(why);
        rows_.assign(size_t(tables_.studentCount()), ConvertedRow{});
        return data::Outcome::success();
    }

    data::Outcome runSteps() {
        progress_.status(statusOf(Step::Prepare));
        progress_.set(0);
        for (auto step : {&Run::convertMarks, &Run::addTotals, &Run::makeGrades}) {
            data::Outcome outcome = (this->*step)();
            if (!outcome) return outcome;
        }
        return data::Outcome::success();
    }

    void finish() {
        progress_.set(100);
        progress_.status(completedStatus());
    }

private:
    int count() const { return int(rows_.size()); }
    data::Outcome tooLarge(int n) const {
        return data::Outcome::failure(refusal::markTooLarge(tables_.studentName(n), tables_.roll(n)));
    }
    static data::Outcome notSaved() { return data::Outcome::failure(refusal::notSaved()); }

    data::Outcome convertMarks() {
        progress_.status(statusOf(Step::ConvertMarks));
        for (int n = 0; n < count(); ++n) {
            const RawMarks marks = tables_.rawMarks(n);
            const auto totals = examGrandTotals(marks, rules_.used);
            const auto converted = convertExams(marks, rules_.scales, rules_.used);
            // Both results are checked before either is written, so this student's row is
            // untouched when a mark is too large; rows of earlier students are already written and
            // depend on the missing commit.
            if (!totals || !converted) return tooLarge(n);
            rows_[size_t(n)] = *converted;
            if (!tables_.writeExamGrandTotals(n, *totals) || !tables_.writeConvertedExams(n, *converted))
                return notSaved();
            // The 25.0 keeps the division in floating point: 40 students advance 0.625 each, where
            // whole numbers would give 0.
            progress_.advance(25.0 / count());
        }
        return data::Outcome::success();
    }

    data::Outcome addTotals() {
        progress_.status(statusOf(Step::AddTotals));
        for (int n = 0; n < count(); ++n) {
            // The namespace must be named, because the member function addTotals hides the free
            // one here.
            if (!conversion::addTotals(rows_[size_t(n)], rules_.used)) return tooLarge(n);
            if (!tables_.writeTotals(n, rows_[size_t(n)])) return notSaved();
            progress_.advance(25.0 / count());
        }
        return data::Outcome::success();
    }

    data::Outcome makeGrades() {
        progress_.status(statusOf(Step::MakeGrades));
        for (int n = 0; n < count(); ++n) {
            const GradeRow g = conversion::makeGrades(rows_[size_t(n)], rules_.used, rules_.gradeScale);
            if (!tables_.writeGrades(n, g)) return notSaved();
            // The passes add 25, 25 and 24, so the bar stands near 74 until finish() sets it to
            // 100 after the commit.
            progress_.advance(24.0 / count());
        }
        return data::Outcome::success();
    }

    // Held by reference, so the rules must outlive the run; convertClass declares them first.
    const ClassRules& rules_;
    ClassTables tables_;
    Progress progress_;
    std::vector<ConvertedRow> rows_;
};

}  // namespace

ConversionResult convertClass(const QString& className, ProgressSink* progress) {
    return convertClass(className, data::Database::shared(), progress);
}

ConversionResult convertClass(const QString& className, data::Database& db, ProgressSink* progress) {
    if (!db.isOpen() && !db.ensureOpen()) return refused(db.lastOpenFailure());
    // Begun before the first read, so that what is read is what is written over.
    data::Transaction transaction(db);
    if (!transaction.isActive()) return refused(refusal::notSaved());
    const auto rules = loadClassRules(className, db);
    if (!rules) return refused(rules.reason());
    Run run(db, *rules, progress);
    data::Outcome outcome = run.open();
    if (outcome) outcome = run.runSteps();
    if (!outcome) return {outcome, refusalTitle()};
    // A failed commit refuses the run even though every step succeeded, and finish() is not
    // reached.
    if (!transaction.commit()) return refused(refusal::notSaved());
    run.finish();
    return {data::Outcome::success(), successTitle()};
}

}  // namespace quenlo::conversion
