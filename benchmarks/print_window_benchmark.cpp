// Print All [Single] of a class of 100 with phone photos asked from a window,
// whose bar shows how far it has come and whose event loop runs meanwhile,
// against the same printout asked with no window (window:0), and so no bar.
#include "benchmark_school.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"
#include "documents/school_row.h"
#include "students/student_profile_printouts.h"
#include "students/student_rows.h"
#include "ui/printout_delivery.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

// Used for both the student rows and the photos, which have to match: with the base of 1000 they
// are AdmNo 1001 to 1100.
constexpr int kClassSize = 100;

struct ClassOf100 {
    QTemporaryDir dir;
    data::DataControl rows;
    ClassOf100() {
        benchmarks::openDeliveredSchool(dir.path());
        benchmarks::addStudents(QStringLiteral("9-A"), kClassSize, 1000);
        // No WHERE, so each profile row gets these values. It runs after the students are added
        // and before their rows are opened for the printout.
        data::Database::shared().exec(
            QStringLiteral("UPDATE StudentProfile SET Sex = 'Girl', DOB = '05-03-2010', House = 'Red', "
                           "MotherName = 'Mother', FatherName = 'Father'"));
        data::openClassRows(rows, QStringLiteral("StudentProfile"), QStringLiteral("9-A"));
    }
};

void PrintAllOf100(benchmark::State& state) {
    static ClassOf100 school;
    paths::setApplicationFolder(school.dir.path());
    // The photo kind is fixed here, since this benchmark's argument says whether a window owns the
    // printout, not which photos to use.
    benchmarks::usePhotos(benchmarks::Photos::Phone, kClassSize, 1000);
    auto sink = std::make_shared<benchmarks::FileSink>(school.dir.filePath(QStringLiteral("profiles.docx")));
    documents::ScopedDocumentSink scope(sink);
    const documents::SchoolInfo info = documents::loadSchoolInfo(data::Database::shared());
    QWidget window;
    window.resize(640, 480);
    (new QPushButton(QStringLiteral("Print All [Single]"), &window))->setGeometry(10, 440, 200, 30);
    window.show();
    // Waiting here keeps the window's first appearance out of the timed loop. If it is not exposed
    // before the wait times out, the run is marked as failed.
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("no window");
    // The window is shown in both cases and only the owner differs, null for window:0, so the two
    // times differ by what owning the printout costs.
    QWidget* owner = state.range(0) ? &window : nullptr;
    for (auto _ : state) {
        // The callback fills the writer it is handed. The students are loaded afresh from the open
        // rows in each iteration and so are timed, while `info` was read once beforehand.
        const bool printed = ui::deliverPrintout(owner, QStringLiteral("Student Profiles - 9-A"), [&](documents::WordReportWriter& w) {
            students::writeClassProfiles(w, students::loadClassStudents(school.rows), info);
        });
        if (!printed) state.SkipWithError("not printed");
    }
    state.counters["docx_bytes"] = double(sink->bytes);
}
// Wall-clock time, because the CPU time of the main thread would leave out waits and work done on
// other threads.
BENCHMARK(PrintAllOf100)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // One malloc arena for all threads. It is set before the application object exists, as threads
    // started earlier could already have arenas of their own.
    mallopt(M_ARENA_MAX, 1);
    // QApplication picks its platform when it is constructed, so the default must be in place
    // before that. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
