// How long the report cards of a primary class of 60 with photos take, from
// the loaded class to the written .docx. Goal: under 80 ms.
#include "benchmark_school.h"
#include "data/school_schema.h"
#include "documents/document_sink.h"
#include "primary/primary_documents.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

using benchmarks::FileSink;

// Class 3-A of 60 students, each with a photo and every item entered; the two logos.
struct PrimaryClassOf60 {
    // Declared first, so it is destroyed last and the folder outlives the class loaded from it.
    // The benchmark keeps the school in a static, so the folder is removed when the process ends.
    QTemporaryDir dir;
    primary::PrimaryClass cls;
    PrimaryClassOf60() {
        benchmarks::openDeliveredSchool(dir.path());
        benchmarks::addStudents(QStringLiteral("3-A"), 60, 1000);
        benchmarks::addStudentPhotos(60, 1000);
        // One image serves for both logos: it is filled again between the saves, so the two files
        // hold different pictures.
        QImage logo(200, 200, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logo.save(paths::schoolLogoFile(), "JPEG", 85);
        logo.fill(Qt::darkBlue);
        logo.save(paths::schemeLogoFile(), "JPEG", 85);
        data::Database& db = data::Database::shared();
        db.exec(QStringLiteral("UPDATE Settings SET SchoolName = 'Green Valley School', SessionY = '2026-27', "
                               "Email = 'office@gvs.in', Website = 'gvs.in'"));
        // Evaluation tables 1 to 3 get one UPDATE per item column of the seven areas. The
        // statements have no WHERE, so they fill whatever rows exist by then and must come after
        // addStudents.
        for (int e = 1; e <= 3; ++e)
            for (schema::PrimaryArea area :
                 {schema::PrimaryArea::English, schema::PrimaryArea::Hindi, schema::PrimaryArea::Mathematics,
                  schema::PrimaryArea::EvsComputer, schema::PrimaryArea::Cca, schema::PrimaryArea::Personality,
                  schema::PrimaryArea::HealthAttendance})
                for (const QString& column : schema::primaryItemColumns(area))
                    db.exec(QStringLiteral("UPDATE %1 SET %2 = 'A'").arg(schema::primaryEvaluationTable(e), column));
        // Read last, so that the loaded class has the items entered above.
        cls = primary::loadPrimaryClass(QStringLiteral("3-A")).cls;
    }
};

void PrimaryReportCardsOf60ToDocx(benchmark::State& state) {
    static PrimaryClassOf60 school;
    // Google Benchmark may call this function several times for one photo kind while it settles
    // the number of iterations. The static school is built on the first call alone, but the folder
    // is set on each.
    paths::setApplicationFolder(school.dir.path());
    benchmarks::usePhotos(benchmarks::Photos(state.range(0)), 60, 1000);
    // The sink is shared with the scope and also held here, so its byte count can be read after
    // the loop.
    auto sink = std::make_shared<FileSink>(school.dir.filePath(QStringLiteral("cards.docx")));
    documents::ScopedDocumentSink scope(sink);
    benchmarks::DocumentCosts costs(state, "primary cards", 60);
    for (auto _ : state) {
        benchmarks::timedBuild(costs, [&] {
            auto students = primary::cardStudents(school.cls);
            documents::WordReportWriter w;
            primary::writeReportCards(w, primary::documentContent(school.cls, *students, data::Database::shared()));
            // The count is checked along with the delivery, because a class short of 60 would give
            // a time too good to compare.
            if (!students.ok() || students->size() != 60 || !documents::deliverDocument(w, QStringLiteral("cards")).ok)
                state.SkipWithError("not printed");
        });
    }
    state.counters["docx_bytes"] = double(sink->bytes);
}
// And progressive 4:4:4 photos, as editors save them: the heaviest decodings a class meets often.
BENCHMARK(PrimaryReportCardsOf60ToDocx)
    ->Apply(benchmarks::withEveryPhotoKind)
    ->Arg(int(benchmarks::Photos::FullColourProgressive))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quenlo::benchmarks::runBenchmarks(argc, argv); }
