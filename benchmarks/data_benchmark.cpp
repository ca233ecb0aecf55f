// How long a screen waits on the database for one class.
#include "benchmark_school.h"
#include "data/student_table_set.h"

#include <QTemporaryDir>

using namespace quenlo::data;

namespace {

// A delivered database with one class of 60 students, made once.
struct ClassOf60 {
    QTemporaryDir dir;
    // Declared after dir because members are initialised in that order and this path needs it.
    QString file = dir.path() + QStringLiteral("/school.mdb");
    ClassOf60() {
        quenlo::benchmarks::openDeliveredDatabase(file);
        quenlo::benchmarks::addStudents(QStringLiteral("6-A"), 60);
    }
};

void OpenTwelveTablesAndWrite60Rows(benchmark::State& state) {
    // Built on the first call and kept, since the library may call this function several times
    // while settling the iteration count.
    static ClassOf60 school;
    Database& db = Database::shared();
    int mark = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<DataControl>> tables;
        for (const QString& table : studentTables()) {
            tables.push_back(std::make_unique<DataControl>());
            openClassRows(*tables.back(), table, QStringLiteral("6-A"));
        }
        // Picked by position, so it relies on the order of studentTables(); this table must have
        // both columns set below.
        DataControl& marks = *tables[6];
        // Consecutive passes write different values: pass 9 writes 9, pass 10 writes 0.
        ++mark;
        Transaction t(db);
        for (marks.moveFirst(); !marks.eof(); marks.moveNext()) {
            marks.setValue(QStringLiteral("FA1Sub1A1"), mark % 10);
            marks.setValue(QStringLiteral("FA1Sub1Total"), mark % 10);
        }
        // Comes before the commit so that what it writes belongs to the transaction.
        marks.update();
        t.commit();
        benchmark::DoNotOptimize(marks.recordCount());
    }
}
BENCHMARK(OpenTwelveTablesAndWrite60Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quenlo::benchmarks::runBenchmarks(argc, argv); }
