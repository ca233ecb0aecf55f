// How long the result analysis takes: all eleven scopes of a class of 60,
// as the window's buttons run them one after another. Goal: under 5 ms.
#include "analysis/result_analysis.h"

#include <benchmark/benchmark.h>

using namespace quenlo;

namespace {

analysis::AnalysisClass classOf60() {
    analysis::AnalysisClass c;
    c.className = QStringLiteral("9-A");
    c.subjects = {QStringLiteral("Hindi"), QStringLiteral("English"), QStringLiteral("Science"),
                  QStringLiteral("Soc. Sci."), QStringLiteral("Maths"), QStringLiteral("Computer"),
                  QStringLiteral("--")};
    const char* names[] = {"A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2"};
    for (int j = 0; j < analysis::kGrades; ++j) c.gradeNames[size_t(j)] = QString::fromLatin1(names[j]);
    for (int s = 0; s < 60; ++s) {
        analysis::StudentGrades g;
        for (int scope = 0; scope < schema::kScopeCount; ++scope)
            for (int slot = 0; slot < schema::kSlotCount; ++slot)
                // Every grade, and now and then one counted nowhere.
                g.grades[size_t(scope)][size_t(slot)] =
                    (s + scope + slot) % 11 == 10 ? QStringLiteral("--")
                                                  : QString::fromLatin1(names[(s * 7 + scope + slot) % 11 % 9]);
        c.students << g;
    }
    return c;
}

void ElevenAnalysesOfAClassOf60(benchmark::State& state) {
    const analysis::AnalysisClass c = classOf60();
    for (auto _ : state)
        for (schema::Scope scope : schema::kScopes) benchmark::DoNotOptimize(analysis::analyseScope(c, scope));
}
BENCHMARK(ElevenAnalysesOfAClassOf60)->Unit(benchmark::kMicrosecond);

}  // namespace
