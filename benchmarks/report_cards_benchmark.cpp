// How long the report cards of a class of 60 take, from the loaded class to the written .docx.
#include "benchmark_school.h"
#include "data/school_schema.h"
#include "documents/docx_writer.h"
#include "reports/booklet_printout.h"
#include "reports/profile_printout.h"
#include "reports/report_card_rows.h"
#include "reports/secondary_class.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

using benchmarks::FileSink;

// A school with a class 7 and a class 9 of 60 students each, every one with a photo and grades.
struct School {
    QTemporaryDir dir;
    // Empty until the end of the constructor, which fills both, so the benchmarks dereference them
    // without a check.
    std::optional<reports::SecondaryClass> seven, nine;
    School() {
        benchmarks::openDeliveredSchool(dir.path());
        QImage logo(200, 200, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logo.save(paths::schoolLogoFile(), "JPEG", 85);
        // The same green picture as the school's logo, saved at quality 80 instead of 85.
        logo.save(paths::schemeLogoFile(), "JPEG", 80);
        benchmarks::addGradedSecondaryClasses();
        data::Database& db = data::Database::shared();
        // An UPDATE without WHERE changes only rows that exist, so it follows
        // addGradedSecondaryClasses and reaches both classes. It must also come before the two
        // loads, or the loaded classes would lack these remarks and marks.
        db.exec(QStringLiteral("UPDATE FinalGrade SET LS1DI = 'Knows their strengths.', LS1G = 'A', "
                               "MiscSub1T1 = 84.5, MiscSub1T2 = 90, MiscSub1Total = 87, Goal = 'Doctor'"));
        seven = *reports::loadSecondaryClass(db, QStringLiteral("7-A"));
        nine = *reports::loadSecondaryClass(db, QStringLiteral("9-A"));
    }
};

// The first call builds the school and later calls return the same one. The application folder is
// set on every call, after the static is ready, so whoever asks for the school also has the paths
// pointing at it.
School& school() {
    static School s;
    paths::setApplicationFolder(s.dir.path());
    return s;
}

using benchmarks::Photos;

// The class of 7-A has AdmNo from 1001, that of 9-A from 2001.
template <typename Write>
void toDocx(benchmark::State& state, const reports::SecondaryClass& cls, int admNoBase, reports::CardKind kind,
            Write write) {
    // The callers pass `*school().seven` or `*school().nine`, so the school's folder is already
    // set when the photos are laid here. A base of 2000 with 60 photos means AdmNo 2001 to 2060.
    benchmarks::usePhotos(Photos(state.range(0)), 60, admNoBase);
    auto sink = std::make_shared<FileSink>(school().dir.filePath(QStringLiteral("cards.docx")));
    documents::ScopedDocumentSink scope(sink);
    benchmarks::DocumentCosts costs(state, kind == reports::CardKind::Booklet ? "booklets" : "profiles", 60);
    for (auto _ : state) {
        benchmarks::timedBuild(costs, [&] {
            // The cards are worked out inside the timed part, together with the document and its
            // delivery. Loading the class from the database is not, as `cls` was read when the
            // school was built.
            const auto cards = reports::reportCardsOf(cls, kind);
            documents::WordReportWriter w;
            // Both class writers take the same three arguments, so one template times either of
            // them. The class handed on is the one in the result, not `cls` itself.
            write(w, cards->cls, cards->cards);
            if (!documents::deliverDocument(w, QStringLiteral("cards")).ok) state.SkipWithError("not printed");
        });
    }
    state.counters["docx_bytes"] = double(sink->bytes);
}

void ClassBookletsOf60ToDocx(benchmark::State& state) {
    // The class, the AdmNo base, the kind and the writer go together: class 7 has base 1000 and
    // booklets, class 9 has base 2000 and profiles. Change one and the others must follow.
    toDocx(state, *school().seven, 1000, reports::CardKind::Booklet, reports::writeClassBooklets);
}
void ClassProfilesOf60ToDocx(benchmark::State& state) {
    toDocx(state, *school().nine, 2000, reports::CardKind::Profile, reports::writeClassProfiles);
}

// Where the time of the booklets goes: the content, the document in memory, its package.
void ClassBookletsOf60Content(benchmark::State& state) {
    benchmarks::usePhotos(Photos::Test, 60, 1000);
    // DoNotOptimize keeps the compiler from dropping a result that nothing else uses.
    for (auto _ : state) benchmark::DoNotOptimize(reports::reportCardsOf(*school().seven, reports::CardKind::Booklet));
}
void ClassBookletsOf60Build(benchmark::State& state) {
    benchmarks::usePhotos(Photos::Test, 60, 1000);
    // The cards are made once, before the loop, so that their cost stays out of the build's time.
    const auto cards = reports::reportCardsOf(*school().seven, reports::CardKind::Booklet);
    for (auto _ : state) {
        // A new writer for each iteration, so that each builds one class's document from empty
        // instead of adding to the last.
        documents::WordReportWriter w;
        reports::writeClassBooklets(w, cards->cls, cards->cards);
        benchmark::DoNotOptimize(w.document());
    }
}
void ClassBookletsOf60Package(benchmark::State& state) {
    benchmarks::usePhotos(Photos::Test, 60, 1000);
    const auto cards = reports::reportCardsOf(*school().seven, reports::CardKind::Booklet);
    // Here the document too is built before the loop. The same one is packed again in each
    // iteration, which leaves docxBytes alone in the time.
    documents::WordReportWriter w;
    reports::writeClassBooklets(w, cards->cls, cards->cards);
    for (auto _ : state) benchmark::DoNotOptimize(documents::docxBytes(*w.document()));
}

}  // namespace

BENCHMARK(ClassBookletsOf60ToDocx)->Apply(benchmarks::withOddPhotoKindsToo)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassProfilesOf60ToDocx)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassBookletsOf60Content)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassBookletsOf60Build)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassBookletsOf60Package)->Unit(benchmark::kMillisecond);
namespace {
// Times the document's XML by itself. Set against the package benchmark, it shows how much of that
// time goes on the rest of the packing.
void ClassBookletsOf60Xml(benchmark::State& state) {
    benchmarks::usePhotos(benchmarks::Photos::Test, 60, 1000);
    const auto cards = reports::reportCardsOf(*school().seven, reports::CardKind::Booklet);
    documents::WordReportWriter w;
    reports::writeClassBooklets(w, cards->cls, cards->cards);
    qint64 size = 0;
    // The size is kept outside the loop, which uses the result and lets the counter report it
    // afterwards.
    for (auto _ : state) size = documents::documentXml(*w.document()).size();
    state.counters["bytes"] = double(size);
    state.counters["pictures"] = double(w.document()->pictures.size());
}
}  // namespace
BENCHMARK(ClassBookletsOf60Xml)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmarks::runBenchmarks(argc, argv); }
