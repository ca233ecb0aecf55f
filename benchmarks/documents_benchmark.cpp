// How long the profiles of a class of 60 take, from the open rows to the written .docx.
#include "benchmark_school.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "pictures/picture_file.h"
#include "documents/printout_frame.h"
#include "documents/school_row.h"
#include "students/student_profile_printouts.h"
#include "students/student_rows.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

using benchmarks::FileSink;

// A school with one class of 60 students, each with a photo; made once.
struct ProfilesOf60 {
    QTemporaryDir dir;
    data::DataControl rows, settings;
    ProfilesOf60() {
        benchmarks::openDeliveredSchool(dir.path());
        benchmarks::addStudents(QStringLiteral("7-A"), 60, 1000);
        benchmarks::addStudentPhotos(60, 1000);
        data::Database::shared().exec(
            QStringLiteral("UPDATE StudentProfile SET Sex = 'Girl', DOB = '05-03-2010', House = 'Red', "
                           "MotherName = 'Mother', FatherName = 'Father', Mobile = '9800000000', "
                           "Address = 'Main Road' || char(13) || 'Town', Height = '140', Weight = '35'"));
        data::openClassRows(rows, QStringLiteral("StudentProfile"), QStringLiteral("7-A"));
        settings.setRecordSource(QStringLiteral("Settings"));
        settings.refresh();
    }
};

void ClassProfilesOf60ToDocx(benchmark::State& state) {
    static ProfilesOf60 school;
    paths::setApplicationFolder(school.dir.path());
    auto sink = std::make_shared<FileSink>(school.dir.filePath(QStringLiteral("profiles.docx")));
    documents::ScopedDocumentSink scope(sink);
    benchmarks::usePhotos(benchmarks::Photos(state.range(0)), 60, 1000);
    const documents::SchoolInfo info = documents::loadSchoolInfo(data::Database::shared());
    benchmarks::DocumentCosts costs(state, "student profiles", 60);
    for (auto _ : state) {
        benchmarks::timedBuild(costs, [&] {
            documents::WordReportWriter w;
            students::writeClassProfiles(w, students::loadClassStudents(school.rows), info);
            if (!documents::deliverDocument(w, students::classProfilesName(QStringLiteral("7-A"))).ok)
                state.SkipWithError("not printed");
        });
    }
    state.counters["docx_bytes"] = double(sink->bytes);
}
BENCHMARK(ClassProfilesOf60ToDocx)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);

// The benchmark's photo kind, the first student's, saved in `dir`.
QString savedPhoto(const QTemporaryDir& dir, const benchmark::State& state) {
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    benchmarks::savePhoto(benchmarks::Photos(state.range(0)), 1, file);
    return file;
}

// How long a damaged photo takes to be left out: its check alone, as each
// printout makes it; `left_out` is 1 where the check left it out.
void DamagedPhotoChecked(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString file = savedPhoto(dir, state);
    bool leftOut = true;
    for (auto _ : state) leftOut = !pictures::readPictureFile(file) && leftOut;
    state.counters["left_out"] = leftOut;
}
void withDamagedPhotos(benchmark::internal::Benchmark* b) {
    b->ArgName("photos")->Unit(benchmark::kMillisecond);
    for (int p = int(benchmarks::Photos::Stating20000); p <= int(benchmarks::Photos::DamagedRestarts); ++p)
        if (benchmarks::oddPhotos(benchmarks::Photos(p)) == 1 && !benchmarks::oddPhotoPrinted(benchmarks::Photos(p))) b->Arg(p);
}
BENCHMARK(DamagedPhotoChecked)->Apply(withDamagedPhotos);

// A whole photo's check, which each printout makes for every photo in turn
// as it lays the pages, against reading its file.
void PhotoChecked(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString file = savedPhoto(dir, state);
    for (auto _ : state)
        if (!pictures::readPictureFile(file)) state.SkipWithError("left out");
}
void PhotoRead(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString file = savedPhoto(dir, state);
    for (auto _ : state)
        if (!pictures::readPictureBytes(file)) state.SkipWithError("not read");
}
void withWholePhotos(benchmark::internal::Benchmark* b) {
    b->ArgName("photos")->Unit(benchmark::kMicrosecond);
    using benchmarks::Photos;
    for (Photos p : {Photos::Phone, Photos::TaggedPhone, Photos::Progressive, Photos::LongComments60MB, Photos::StrayZeros60MB,
                     Photos::PngTexts, Photos::OrientationLong, Photos::ExtendedXmpPhones, Photos::DamagedRestarts})
        b->Arg(int(p));
}
BENCHMARK(PhotoChecked)->Apply(withWholePhotos);
BENCHMARK(PhotoRead)->Apply(withWholePhotos);

// A grainy PNG's check, its walk of the chunks: 600 x 800, held from its
// check, and 2,700 x 3,600, some 10 MB walked through its file's windows.
void PngChecked(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    const int width = int(state.range(0));
    const QByteArray png = testing::imageBytes(testing::cornersPicture({width, width * 4 / 3}, true), "PNG");
    if (!testing::writeFile(file, png)) state.SkipWithError("not saved");
    for (auto _ : state)
        if (!pictures::readPictureFile(file)) state.SkipWithError("left out");
    state.counters["png_bytes"] = double(png.size());
}
BENCHMARK(PngChecked)->ArgName("width")->Arg(600)->Arg(2700)->Unit(benchmark::kMicrosecond);

}  // namespace
