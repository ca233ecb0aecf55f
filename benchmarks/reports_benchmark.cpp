// How long the slips of a class of 60 take, from the loaded class to the
// .docx on disk (Go excluded): every student with a photo, the school with its logo.
#include "benchmark_school.h"
#include "documents/docx_writer.h"
#include "documents/word_report_writer.h"
#include "reports/blank_mark_slip.h"
#include "reports/grade_slips.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace quenlo;

namespace {

// A passport photo of its own for each student, so that no two are the same file.
QImage photo(int student) {
    QImage p(180, 240, QImage::Format_RGB32);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) p.setPixel(x, y, qRgb((x * student) % 256, (y + student * 7) % 256, (x ^ y) % 256));
    return p;
}

struct ClassOf60 {
    QTemporaryDir dir;
    reports::SecondaryClass cls;
    ClassOf60() {
        benchmarks::openDeliveredSchool(dir.path());
        QImage logo(120, 120, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        logo.save(paths::schoolLogoFile(), "JPG");
        benchmarks::addStudents(QStringLiteral("7-A"), 60, 1000);
        usePhotos(benchmarks::Photos::Test);
        data::Database& db = data::Database::shared();
        db.exec(QStringLiteral("UPDATE OriginalMarks SET \"FA1Sub1Total\" = 17.5, \"FA1Sub2Total\" = 18"));
        db.exec(QStringLiteral("UPDATE ConvertedMarks SET \"FA1Sub1\" = 88, \"FA1Sub2\" = 90"));
        db.exec(QStringLiteral("UPDATE Grades SET \"FA1Sub1\" = 'A2', \"FA1Sub2\" = 'A2', \"Sub1Term1\" = 'A1'"));
        cls = *reports::loadSecondaryClass(db, QStringLiteral("7-A"));
    }
    // The passport photos above for the test kind; the school's own kinds otherwise.
    void usePhotos(benchmarks::Photos kind) {
        if (kind == photos) return;
        if (kind == benchmarks::Photos::Test)
            for (int i = 1; i <= 60; ++i) photo(i).save(paths::studentPhotoFile(1000 + i), "JPG");
        else
            benchmarks::addStudentPhotos(60, 1000, kind);
        photos = kind;
    }
    std::optional<benchmarks::Photos> photos;
    bool toDisk(const documents::WordReportWriter& w) const {
        const auto bytes = documents::docxBytes(*w.document());
        QFile out(dir.filePath(QStringLiteral("slips.docx")));
        if (bytes) benchmarks::keepDocument(*bytes, QStringLiteral("slips.docx"));
        return bytes && out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size();
    }
};

ClassOf60& school() {
    static ClassOf60 s;
    return s;
}

// The slips of the class, with the photos of the benchmark's argument.
template <typename Slips>
void slipsOf60(benchmark::State& state, const char* what, Slips slips) {
    ClassOf60& s = school();
    s.usePhotos(benchmarks::Photos(state.range(0)));
    benchmarks::DocumentCosts costs(state, what, 60);
    for (auto _ : state) {
        benchmarks::timedBuild(costs, [&] {
            documents::WordReportWriter w;
            const reports::SlipDocument d = slips(s.cls);
            reports::writeSlips(w, d);
            if (d.students.size() != 60 || !s.toDisk(w)) state.SkipWithError("not written");
        });
    }
}

void MarkAndGradeSlipsOf60(benchmark::State& state) {
    slipsOf60(state, "mark and grade slips", [](const reports::SecondaryClass& c) {
        return reports::assessmentSlips(c, schema::Exam::FA1, reports::SlipLayout::MarkAndGrade);
    });
}
BENCHMARK(MarkAndGradeSlipsOf60)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);

void GradeOnlySlipsOf60(benchmark::State& state) {
    slipsOf60(state, "grade slips", [](const reports::SecondaryClass& c) {
        return reports::assessmentSlips(c, schema::Exam::FA1, reports::SlipLayout::GradeOnly);
    });
}
BENCHMARK(GradeOnlySlipsOf60)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);

void TermGradeSlipsOf60(benchmark::State& state) {
    slipsOf60(state, "term slips", [](const reports::SecondaryClass& c) { return reports::termGradeSlips(c); });
}
BENCHMARK(TermGradeSlipsOf60)->Apply(benchmarks::withEveryPhotoKind)->Unit(benchmark::kMillisecond);

void BlankMarkSlipOf60(benchmark::State& state) {
    ClassOf60& s = school();
    s.usePhotos(benchmarks::Photos::Test);
    for (auto _ : state) {
        documents::WordReportWriter w;
        reports::writeBlankMarkSlip(w, reports::blankMarkSlip(s.cls));
        if (!s.toDisk(w)) state.SkipWithError("not written");
    }
}
BENCHMARK(BlankMarkSlipOf60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // As the program does in its main (app/main.cpp), so that peak memory is the program's.
    mallopt(M_ARENA_MAX, 1);
    // Pictures are written and read through Qt's image plugins.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
