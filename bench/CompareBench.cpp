// `rakso8-cli compare`: every family of the Eurocode sized on the largest
// beam the editors accept. Goal: under 20 ms for all families together.

#include "LargestBeam.h"
#include "design/FamilyComparison.h"
#include "session/SessionCalculation.h"

#include <benchmark/benchmark.h>

namespace rakso8 {
namespace {

void BM_CompareAllFamiliesLargest(benchmark::State& state) {
    Session s = bench::LargestBeam();
    CalculateSession(s, CalculationStart::LoadWindow);
    DesignSelection choices;
    choices.fy = 355;
    std::size_t passing = 0;
    for (auto _ : state) {
        const auto rows = CompareFamilies(s.model, s.results, choices);
        passing = 0;
        for (const FamilyComparisonRow& row : rows) passing += row.passes;
        benchmark::DoNotOptimize(passing);
    }
    state.counters["passing"] = static_cast<double>(passing);
}
BENCHMARK(BM_CompareAllFamiliesLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rakso8
