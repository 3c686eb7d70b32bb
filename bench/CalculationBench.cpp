// RunCalculation on the largest beam the editors accept and on a one-span
// beam. Goal: under 0.1 ms (100 µs of CPU) per run for the largest beam.

#include "LargestBeam.h"
#include "analysis/Calculation.h"
#include "session/Session.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "session/Session.h"

#include <benchmark/benchmark.h>

namespace rakso8 {
namespace {

using bench::Factors;
using bench::LargestBeam;

// A single 5000 span with two distributed rows, at 0 and at the total length, that carry the same
// values.
Session OneSpanBeam() {
    Session s;
    BeamModel& m = s.model;
    m.memberLengths[1] = 5000;
    ApplySpanGeometry(m);
    Factors(m);
    m.pointCount = 2;
    m.distributedLoads[1] = {0, 1.0, 2.0, 0.0};
    m.distributedLoads[2] = {m.totalLength, 1.0, 2.0, 0.0};
    return s;
}

void BM_RunCalculationLargest(benchmark::State& state) {
    // The session is built before the timed loop, so only RunCalculation is measured, writing into
    // the same results on every run.
    Session s = LargestBeam();
    for (auto _ : state) {
        CalculationOutcome outcome = RunCalculation(s.model, s.results);
        // DoNotOptimize keeps the outcome and a result field alive, so the calculation cannot be
        // dropped as unused.
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(s.results.maxAbsMoment);
    }
    // The station count reported is the one left by the last run.
    state.counters["stations"] = s.results.stationCount;
}
BENCHMARK(BM_RunCalculationLargest)->Unit(benchmark::kMicrosecond);

void BM_RunCalculationOneSpan(benchmark::State& state) {
    Session s = OneSpanBeam();
    for (auto _ : state) {
        CalculationOutcome outcome = RunCalculation(s.model, s.results);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(s.results.maxAbsMoment);
    }
    state.counters["stations"] = s.results.stationCount;
}
BENCHMARK(BM_RunCalculationOneSpan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rakso8
