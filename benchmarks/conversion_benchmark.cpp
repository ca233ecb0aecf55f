// How long "Update Database" takes: the whole conversion of a class, and of
// every class of a school, with marks that change between runs.
#include "conversion/conversion_run.h"
#include "benchmark_school.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

const QStringList& classNames() {
    static const QStringList names = [] {
        QStringList n;
        for (int c = 1; c <= 10; ++c)
            for (const char* s : {"A", "B"}) n << QString::number(c) + u'-' + QString::fromLatin1(s);
        return n;
    }();
    return names;
}

// A delivered database with `perClass` students in each of the first `classes` classes.
struct School {
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/school.mdb");

    School(int classes, int perClass) {
        benchmarks::openDeliveredDatabase(file);
        for (int c = 0; c < classes; ++c) benchmarks::insertStudentRows(classNames()[c], perClass, c * perClass);
    }

    // Every raw mark of every student takes a new value, within its maximum.
    static void changeMarks(int round) {
        const char* exams[6][2] = {{"FA1Sub%1Total", "41"}, {"FA2Sub%1Total", "101"}, {"SA1Sub%1", "61"},
                                   {"FA3Sub%1Total", "41"}, {"FA4Sub%1Total", "101"}, {"SA2Sub%1", "61"}};
        QStringList sets;
        for (const auto& e : exams)
            for (int s = 1; s <= 7; ++s)
                sets << data::quoteIdentifier(QString::fromLatin1(e[0]).arg(s)) +
                            QStringLiteral(" = (AdmNo * %1 + ?) % %2").arg(s + 2).arg(QString::fromLatin1(e[1]));
        QVariantList params;
        for (int i = 0; i < sets.size(); ++i) params << round;
        data::Database::shared().exec("UPDATE OriginalMarks SET " + sets.join(", "), params);
    }
};

void ConvertClassOf60(benchmark::State& state) {
    static School school(1, 60);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        School::changeMarks(++round);
        state.ResumeTiming();
        const auto r = conversion::convertClass(QStringLiteral("1-A"));
        if (!r.succeeded()) state.SkipWithError(r.message().toStdString().c_str());
    }
}
BENCHMARK(ConvertClassOf60)->Unit(benchmark::kMillisecond);

// A second press of "Update Database" over unchanged marks.
void ConvertClassOf60Unchanged(benchmark::State& state) {
    static School school(1, 60);
    conversion::convertClass(QStringLiteral("1-A"));
    for (auto _ : state) {
        const auto r = conversion::convertClass(QStringLiteral("1-A"));
        if (!r.succeeded()) state.SkipWithError(r.message().toStdString().c_str());
    }
}
BENCHMARK(ConvertClassOf60Unchanged)->Unit(benchmark::kMillisecond);

void ConvertSchoolOf2000(benchmark::State& state) {
    static School school(20, 100);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        School::changeMarks(++round);
        state.ResumeTiming();
        for (const QString& c : classNames()) {
            const auto r = conversion::convertClass(c);
            if (!r.succeeded()) state.SkipWithError(r.message().toStdString().c_str());
        }
    }
}
BENCHMARK(ConvertSchoolOf2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quenlo::benchmarks::runBenchmarks(argc, argv); }
