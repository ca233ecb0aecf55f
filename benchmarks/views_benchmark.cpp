// How long the consolidated converted marks of a class of 60 take, from the
// open rows to the .docx bytes.
#include "benchmark_school.h"
#include "documents/docx_writer.h"
#include "documents/school_row.h"
#include "documents/word_report_writer.h"
#include "views/consolidated_marks.h"
#include "views/consolidated_marks_printout.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

// A class of 60 with every converted mark stored; made once.
struct ConvertedMarksOf60 {
    // The folder is declared before the controls, so it is destroyed after them and outlives their
    // use of the database in it.
    QTemporaryDir dir;
    data::DataControl rows, details;
    views::ViewClass cls;
    ConvertedMarksOf60() {
        benchmarks::openDeliveredSchool(dir.path());
        benchmarks::addStudents(QStringLiteral("7-A"), 60, 1000);
        QStringList assignments;
        // Collects one assignment per column of the converted marks grid. Joined into one UPDATE
        // without a WHERE, they give each student the same mark in each column.
        for (const QString& c : views::gridColumns(views::MarksView::ConvertedMarks))
            assignments << QLatin1Char('"') + c + QStringLiteral("\" = 72.5");
        data::Database::shared().exec(QStringLiteral("UPDATE ConvertedMarks SET ") + assignments.join(u','));
        // The rows are opened only after the UPDATE, so that they are read with the marks in
        // place.
        views::openViewRows(rows, views::MarksView::ConvertedMarks, QStringLiteral("7-A"));
        views::readViewClass(details, QStringLiteral("7-A"), cls);
    }
};

void ConsolidatedConvertedMarksOf60(benchmark::State& state) {
    // Static, so building the school stays out of the timed loop and happens once for all calls.
    static ConvertedMarksOf60 school;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const views::MarksView view = views::MarksView::ConvertedMarks;
        // The school's details are loaded in each iteration, so that read is part of the measured
        // time.
        views::ConsolidatedMarks doc =
            views::consolidatedMarks(view, school.cls, documents::loadSchoolInfo(data::Database::shared()));
        // The last two arguments are the first and last row, both included and counted from 0: 0
        // and 59 for 60 rows.
        views::addStudents(doc, view, school.cls, school.rows, 0, school.rows.recordCount() - 1);
        documents::WordReportWriter w;
        views::writeConsolidatedMarks(w, doc);
        const auto out = documents::docxBytes(*w.document());
        // The count is checked too, because a document that left out students would give a time
        // that looks too good.
        if (!out || doc.students.size() != 60) state.SkipWithError("not written");
        if (out) benchmarks::keepDocument(*out, QStringLiteral("consolidated.docx"));
        bytes = out ? out->size() : 0;
    }
    // Reports the size from the last iteration; it is 0 when that one gave no bytes.
    state.counters["docx_bytes"] = double(bytes);
}
BENCHMARK(ConsolidatedConvertedMarksOf60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quenlo::benchmarks::runBenchmarks(argc, argv); }
