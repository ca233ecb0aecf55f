// How long a sheet's Save takes on a class of 60: the current student's
// cells, then every student's FinalGrade pairs, in one transaction. And how
// long Print All of the largest sheet takes, from the open rows to the .docx.
#include "benchmark_school.h"
#include "coscholastic/sheet_printout.h"
#include "coscholastic/sheet_save.h"
#include "coscholastic/sheet_texts.h"
#include "data/data_control.h"
#include "documents/docx_writer.h"
#include "documents/school_row.h"
#include "documents/word_report_writer.h"
#include "data/grade_scale.h"
#include "data/student_table_set.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

struct ClassOf60 {
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/school.mdb");

    ClassOf60() {
        benchmarks::openDeliveredDatabase(file);
        benchmarks::insertStudentRows(QStringLiteral("9-A"), 60);
    }

    // Every student's stored block averages take new values, as other Saves leave them.
    static void changeStoredAverages(int round) {
        data::Database::shared().exec(
            "UPDATE N3DI2D SET DI117 = ((AdmNo + ?) % 50) / 10.0, DI129 = ((AdmNo * 3 + ?) % 50) / 10.0, "
            "DI141 = ((AdmNo * 7 + ?) % 50) / 10.0",
            {round, round, round});
    }
};

coscholastic::SheetSave request(int round) {
    const coscholastic::SheetArea& area = coscholastic::sheetArea(coscholastic::AreaId::Attitude);
    coscholastic::SheetSave s{&area, QStringLiteral("9-A"), 30, {}, grades::loadFivePointScale()};
    for (int cell = 1; cell <= area.cellCount(); ++cell)
        s.cells << (area.isMarkCell(cell) ? QString::number((cell + round) % 6) : QString());
    return s;
}

void SaveSheetOfClassOf60(benchmark::State& state) {
    static ClassOf60 school;
    static int round = 0;  // the benchmark calls this again over the same rows
    for (auto _ : state) {
        state.PauseTiming();
        ClassOf60::changeStoredAverages(++round);
        const coscholastic::SheetSave s = request(round);
        state.ResumeTiming();
        const auto r = coscholastic::saveSheet(data::Database::shared(), s);
        if (!r.saved() || r.rowsWritten < 60) {
            const std::string why = r.saved() ? "only " + std::to_string(r.rowsWritten) + " rows written" : r.reason.toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
    }
}
BENCHMARK(SaveSheetOfClassOf60)->Unit(benchmark::kMillisecond);

// A second Save of the same cells: everything read and computed, nothing to write.
void SaveSheetOfClassOf60Unchanged(benchmark::State& state) {
    static ClassOf60 school;
    const coscholastic::SheetSave s = request(1);
    coscholastic::saveSheet(data::Database::shared(), s);
    for (auto _ : state) {
        const auto r = coscholastic::saveSheet(data::Database::shared(), s);
        if (!r.saved()) {
            state.SkipWithError(r.reason.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(SaveSheetOfClassOf60Unchanged)->Unit(benchmark::kMillisecond);

// The life skills of classes 6-8 (ten blocks of seven cells) for a class of
// 60 whose every cell is filled; the rows open as the window's Go leaves them.
struct LifeSkillsOf60 {
    QTemporaryDir dir;
    data::DataControl rows;
    QStringList texts;

    LifeSkillsOf60() {
        const QString file = dir.path() + QStringLiteral("/school.mdb");
        benchmarks::openDeliveredDatabase(file);
        benchmarks::insertStudentRows(QStringLiteral("7-A"), 60);
        data::Database& db = data::Database::shared();
        const coscholastic::SheetArea& area = coscholastic::sheetArea(coscholastic::AreaId::LifeSkills68);
        QStringList sets;
        for (int cell = 1; cell <= area.cellCount(); ++cell)
            sets << data::quoteIdentifier(area.cellColumn(cell)) + QStringLiteral(" = '") +
                        (area.isMarkCell(cell) ? QString::number(cell % 6) : area.rowOf(cell) == 6 ? QStringLiteral("3.4") : QStringLiteral("B")) +
                        QStringLiteral("'");
        db.exec(QStringLiteral("UPDATE N2DI2ABC SET ") + sets.join(QStringLiteral(", ")));
        data::openClassRows(rows, QStringLiteral("N2DI2ABC"), QStringLiteral("7-A"));
        texts = coscholastic::loadLifeSkillsTexts(db, area.cellCount());
    }
};

void PrintAllLifeSkills68OfClassOf60(benchmark::State& state) {
    static LifeSkillsOf60 school;
    const coscholastic::SheetArea& area = coscholastic::sheetArea(coscholastic::AreaId::LifeSkills68);
    for (auto _ : state) {
        coscholastic::SheetContent content{documents::loadSchoolInfo(data::Database::shared()), QStringLiteral("7-A"),
                                           school.texts, coscholastic::sheetStudents(school.rows, area)};
        documents::WordReportWriter w;
        coscholastic::writeSheetPrintout(w, area.id, coscholastic::SheetRun::WholeClass, content);
        const auto bytes = documents::docxBytes(*w.document());
        if (content.students.size() != 60 || !bytes) {
            state.SkipWithError("not printed");
            break;
        }
        benchmark::DoNotOptimize(bytes->size());
        benchmarks::keepDocument(*bytes, QStringLiteral("life skills.docx"));
    }
}
BENCHMARK(PrintAllLifeSkills68OfClassOf60)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return quenlo::benchmarks::runBenchmarks(argc, argv); }
