// How long the teachers' records of a class of 60 take, from the loaded class
// to the written .docx, and where the time goes.
#include "benchmark_school.h"
#include "data/school_schema.h"
#include "documents/docx_writer.h"
#include "reports/secondary_class.h"
#include "reports/teachers_record_printout.h"
#include "reports/teachers_record_rows.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

using benchmarks::FileSink;

// A school with a class 7 and a class 9 of 60 students each, every one with a
// photo, marks and grades in five subjects.
struct School {
    QTemporaryDir dir;
    // Filled at the end of the constructor and not changed afterwards, so each benchmark reads the
    // same two classes.
    std::optional<reports::SecondaryClass> seven, nine;
    School() {
        benchmarks::openDeliveredSchool(dir.path());
        benchmarks::addGradedSecondaryClasses();
        data::Database& db = data::Database::shared();
        QStringList raw;
        // Collects one raw mark column for each exam in each of the five subject slots, so the
        // list has five times as many columns as there are exams.
        for (int slot = 1; slot <= 5; ++slot)
            for (schema::Exam e : schema::kExams) raw << schema::rawMarkColumn(e, slot);
        // The 5 has to agree with the five slots above, so that the converted and the original
        // marks cover the same subjects. With no WHERE, each student of both classes gets 74 here
        // and 31.5 below.
        db.exec(QStringLiteral("UPDATE ConvertedMarks SET ") + benchmarks::setAll(benchmarks::resultColumns(5), QStringLiteral("74")));
        db.exec(QStringLiteral("UPDATE OriginalMarks SET ") + benchmarks::setAll(raw, QStringLiteral("31.5")));
        db.exec(QStringLiteral("UPDATE FinalGrade SET LS1DI = 'Knows their strengths.', LS1G = 'A', Upscale = '1', "
                               "UpSub1Name = 'Maths', MiscSub1T1 = 84.5, MiscSub1T2 = 90, MiscSub1Total = 87"));
        // Both classes are loaded after the last UPDATE, so that they carry the marks and remarks
        // set above.
        seven = *reports::loadSecondaryClass(db, QStringLiteral("7-A"));
        nine = *reports::loadSecondaryClass(db, QStringLiteral("9-A"));
    }
};

// Builds the school on the first call only, but sets the application folder on each, so a caller
// can rely on the paths after any call.
School& school() {
    static School s;
    paths::setApplicationFolder(s.dir.path());
    return s;
}

// Booklet means class 7, and any other kind falls to class 9. The reference points into the static
// school, so it stays valid between iterations.
const reports::SecondaryClass& classOf(reports::CardKind kind) {
    return kind == reports::CardKind::Booklet ? *school().seven : *school().nine;
}

void toDocx(benchmark::State& state, reports::CardKind kind) {
    // This one flag settles the photos' AdmNo base and the label of the costs, in step with
    // classOf: booklets take 7-A with photos from 1001, profiles 9-A with photos from 2001.
    const bool booklet = kind == reports::CardKind::Booklet;
    school();  // its folder first, where the photos go
    benchmarks::usePhotos(benchmarks::Photos(state.range(0)), 60, booklet ? 1000 : 2000);
    auto sink = std::make_shared<FileSink>(school().dir.filePath(QStringLiteral("records.docx")));
    documents::ScopedDocumentSink scope(sink);
    benchmarks::DocumentCosts costs(state, booklet ? "records 6-8" : "records 9-10", 60);
    for (auto _ : state) {
        benchmarks::timedBuild(costs, [&] {
            // classOf runs inside the timed part, but by now it only sets the folder again and
            // returns the loaded class. Nothing is read from the database for it.
            const auto records = reports::teachersRecordsOf(classOf(kind), kind);
            documents::WordReportWriter w;
            // The kind must be the one the records were made with, which is why both calls take
            // the same parameter.
            reports::writeClassTeachersRecords(w, kind, records->cls, records->students);
            if (!documents::deliverDocument(w, QStringLiteral("records")).ok) state.SkipWithError("not printed");
        });
    }
    state.counters["docx_bytes"] = double(sink->bytes);
}

// The records of classes 6 to 8 are measured on class 7 and those of 9 and 10 on class 9, each
// standing for its group.
void ClassRecords68Of60ToDocx(benchmark::State& state) { toDocx(state, reports::CardKind::Booklet); }
void ClassRecords910Of60ToDocx(benchmark::State& state) { toDocx(state, reports::CardKind::Profile); }

// Where the time of the records of classes 9-10 goes: the content, the
// document in memory, its package (the XML and the photos zipped).
void ClassRecords910Of60Content(benchmark::State& state) {
    // The loaded class goes in and the records are thrown away. DoNotOptimize keeps that work from
    // being optimised out.
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::teachersRecordsOf(*school().nine, reports::CardKind::Profile));
}
void ClassRecords910Of60Build(benchmark::State& state) {
    benchmarks::usePhotos(benchmarks::Photos::Test, 60, 2000);
    // Made once, ahead of the loop, so that the time is the writer's alone.
    const auto records = reports::teachersRecordsOf(*school().nine, reports::CardKind::Profile);
    for (auto _ : state) {
        // Each iteration starts from an empty writer. One writer kept across iterations would be
        // given the class again and again.
        documents::WordReportWriter w;
        reports::writeClassTeachersRecords(w, reports::CardKind::Profile, records->cls, records->students);
        benchmark::DoNotOptimize(w.document());
    }
}
void ClassRecords910Of60Package(benchmark::State& state) {
    benchmarks::usePhotos(benchmarks::Photos::Test, 60, 2000);
    const auto records = reports::teachersRecordsOf(*school().nine, reports::CardKind::Profile);
    documents::WordReportWriter w;
    reports::writeClassTeachersRecords(w, reports::CardKind::Profile, records->cls, records->students);
    qint64 size = 0;
    // Only the packing is repeated, on one finished document. Keeping the size means the bytes are
    // really used, and the counter below reports the last one.
    for (auto _ : state) size = documents::docxBytes(*w.document())->size();
    state.counters["bytes"] = double(size);
    // The XML is made once more after the loop, outside the time, so that its size can be compared
    // with that of the finished package.
    state.counters["xml"] = double(documents::documentXml(*w.document()).size());
}

void ClassRecords910Of60Xml(benchmark::State& state) {
    benchmarks::usePhotos(benchmarks::Photos::Test, 60, 2000);
    const auto records = reports::teachersRecordsOf(*school().nine, reports::CardKind::Profile);
    documents::WordReportWriter w;
    reports::writeClassTeachersRecords(w, reports::CardKind::Profile, records->cls, records->students);
    // Makes the XML without packing it, so the package's time less this one is roughly what the
    // photos and the zipping cost.
    for (auto _ : state) benchmark::DoNotOptimize(documents::documentXml(*w.document()));
}

}  // namespace

BENCHMARK(ClassRecords910Of60Xml)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassRecords68Of60ToDocx)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassRecords910Of60ToDocx)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassRecords910Of60Content)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassRecords910Of60Build)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassRecords910Of60Package)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmarks::runBenchmarks(argc, argv); }
