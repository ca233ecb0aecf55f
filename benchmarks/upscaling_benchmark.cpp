// How long "Upscale Grades" takes for a class of 60 with marks converted and
// grades made, and co-scholastic points that change between runs.
#include "benchmark_school.h"
#include "upscaling/upscaling_run.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

// Runs from the lowest grade up, because the constructor stores g + 3 as the grade point of
// kGrades[g]: E1 goes with 3, D with 4 and A1 with 10.
const char* const kGrades[] = {"E1", "D", "C2", "C1", "B2", "B1", "A2", "A1"};

// The order of the members matters: file is built from dir.path(), so dir has to be declared, and
// thus made, first.
struct Class9 {
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/school.mdb");

    explicit Class9(int students) {
        benchmarks::openDeliveredDatabase(file);
        benchmarks::insertStudentRows(QStringLiteral("9-A"), students);
        data::Database& db = data::Database::shared();
        // One transaction holds all the updates, so they are stored together.
        data::Transaction t(db);
        for (int slot = 1; slot <= 5; ++slot) {
            const QString n = QString::number(slot);
            // Marks come from AdmNo and the slot, so they differ between students but are the same
            // in each run. The modulus sets the range: SA1 of slot 1 for AdmNo 10 is (70 + 1) % 61
            // = 10, and no such mark passes 60.
            db.exec("UPDATE ConvertedMarks SET SA1Sub" + n + " = (AdmNo * 7 + ?) % 61, SA2Sub" + n +
                        " = (AdmNo * 3 + ?) % 61, Sub" + n + "Overall = (AdmNo * 11 + ?) % 101, Sub" + n +
                        "SATotal = (AdmNo * 5 + ?) % 121, Sub" + n + "FATotal = (AdmNo * 13 + ?) % 81",
                    {slot, slot * 2, slot * 3, slot * 4, slot * 5});
            // The eight updates split the rows by remainder, so a row gets one grade per slot.
            // AdmNo 10 in slot 1 gives 11 % 8 = 3, which is C1 with 6 points. The blank in "% 8"
            // keeps arg() from taking it as a place marker.
            for (const char* table : {"Grades", "UpscaledGrades"})
                for (int g = 0; g < 8; ++g)
                    db.exec(QStringLiteral("UPDATE %1 SET Sub%2Overall = ?, Sub%2GP = ? WHERE (AdmNo + %2) % 8 = ?")
                                .arg(QString::fromLatin1(table), n),
                            {QString::fromLatin1(kGrades[g]), g + 3, g});
        }
        for (const char* table : {"Grades", "UpscaledGrades"})
            db.exec(QStringLiteral("UPDATE %1 SET Sub6Overall = '--', Sub6GP = 0, Sub7Overall = '--', Sub7GP = 0")
                        .arg(QString::fromLatin1(table)));
        t.commit();
    }

    // Moves every point column to a new value each round, in half steps from 0 to 5. For AdmNo 10,
    // the first column and round 1 this is (10 + 1 + 1) % 11 = 1, halved to 0.5.
    static void changePoints(int round) {
        QStringList sets;
        int i = 0;
        for (const QString& c : upscaling::pointColumns())
            sets << data::quoteIdentifier(c) + QStringLiteral(" = ((AdmNo + %1 + ?) % 11) / 2.0").arg(++i);
        // Each assignment has its own question mark, so the round is bound once per column.
        QVariantList params;
        for (int k = 0; k < sets.size(); ++k) params << round;
        data::Database::shared().exec("UPDATE FinalGrade SET " + sets.join(", "), params);
    }
};

void UpscaleClassOf60(benchmark::State& state) {
    // Static, so the class is made once even when the library calls this function again to settle
    // the number of iterations.
    static Class9 school(60);
    int round = 0;
    for (auto _ : state) {
        // The points change off the clock, so that only the upscaling itself is measured.
        state.PauseTiming();
        Class9::changePoints(++round);
        state.ResumeTiming();
        const auto r = upscaling::upscaleClass(QStringLiteral("9-A"));
        if (!r.succeeded()) state.SkipWithError(r.message().toStdString().c_str());
    }
}
BENCHMARK(UpscaleClassOf60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quenlo::benchmarks::runBenchmarks(argc, argv); }
