// Steel design runs on a beam with the largest station table the solver
// handles (240 stations). Goal: under 2 ms per run.

#include "design/steel/SteelDesign.h"
#include "session/Session.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace rakso8 {
namespace {

/// A simply supported 8 m span with a uniform design load w_d (N/mm) at 240
/// stations and the deflection of a characteristic load g_k (N/mm).
Session LoadedSpan(const char* key, DesignCode designCode, double designLoad, double permanentLoad) {
    constexpr double L = 8000;
    constexpr int n = 240;
    Session s;
    BeamModel& m = s.model;
    m.designCode = designCode;
    m.spanCount = 1;
    m.supportCount = 2;
    m.memberLengths[1] = L;
    m.supportPositions[2] = L;
    m.totalLength = L;
    CalculationResults& r = s.results;
    r.stationCount = n;
    r.stationX.assign(n + 1, 0.0);
    r.envelope.reset(n + 1);
    for (int i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = L * i / n;
        const double M = designLoad * x * (L - x) / 2;
        const double V = designLoad * (L / 2 - x);
        r.stationX[k] = x;
        r.envelope.momentMax[k] = r.envelope.momentAtShearMax[k] = M;
        r.envelope.momentMin[k] = r.envelope.momentAtShearMin[k] = 0.8 * M;
        r.envelope.shearMax[k] = r.envelope.shearAtMomentMax[k] = V;
        r.envelope.shearMin[k] = r.envelope.shearAtMomentMin[k] = 0.8 * V;
    }
    r.maxAbsMoment = designLoad * L * L / 8;
    r.maxAbsShear = designLoad * L / 2;
    r.deflectionByPass[1][1] = r.deflectionByPass[3][1] = 5 * permanentLoad * std::pow(L, 4) / 384 / 1000;
    DesignSelection& sel = s.design.selection;
    sel.sectionFamily = FamilyOfKey(key).value();
    sel.material = MaterialKind::Steel;
    sel.fy = 355;
    sel.deflectionDivisor = 300;
    return s;
}

void RunSteel(benchmark::State& state, Session session, const char* expected) {
    DesignSelection& sel = session.design.selection;
    for (auto _ : state) {
        sel.width = 0;
        sel.height = 0;
        RunSteelDesignCalculation(session.model, session.results, session.design);
        benchmark::DoNotOptimize(session.design.result.momentCapacity);
    }
    const std::string size = sel.sectionFamily == SectionFamily::RPPU
                                 ? std::to_string(session.design.steelSection.diameter)
                                 : std::to_string(sel.height);
    if (size.rfind(expected, 0) != 0) state.SkipWithError(("the search ended on " + size).c_str());
}

// Every HEM row carries 50 kNm, but no HEM meets L/300 under 1000 kN/m: the
// scan checks all 24 rows in full, station loops and deflections included,
// and ends on HEM 1000.
void BM_HemFullScanEurocode(benchmark::State& state) {
    RunSteel(state, LoadedSpan("HEM", DesignCode::Eurocode, 6.25, 1000), "1000");
}
BENCHMARK(BM_HemFullScanEurocode)->Unit(benchmark::kMicrosecond);

void BM_HemFullScanOldCode(benchmark::State& state) {
    RunSteel(state, LoadedSpan("HEM", DesignCode::LimitState, 6.25, 1000), "1000");
}
BENCHMARK(BM_HemFullScanOldCode)->Unit(benchmark::kMicrosecond);

// 700 kNm in S355: the search runs through the round tubes up to 457 × 12.5
// (fy·1.2·W = 804 kNm; 457 × 10 gives 654 kNm), row 75 of 115.
void BM_RoundTubeSearch(benchmark::State& state) {
    RunSteel(state, LoadedSpan("RPPU", DesignCode::Eurocode, 87.5, 0), "457");
}
BENCHMARK(BM_RoundTubeSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rakso8
