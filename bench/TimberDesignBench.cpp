// One timber design run ("&LASKE": sizing, serviceability checks, report
// block and extra information) on a calculated beam. Goal: under 2 ms per run.

#include "session/SessionCalculation.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "session/Session.h"

#include <benchmark/benchmark.h>

#include <string>

namespace rakso8 {
namespace {

/// A three-span Eurocode beam with a left cantilever, uniform gk and qk1.
Session CalculatedBeam(double span, double gk, double qk1, double loadWidth) {
    Session s;
    BeamModel& m = s.model;
    m.memberLengths[1] = span;
    m.memberLengths[2] = span * 0.8;
    m.memberLengths[3] = span;
    m.leftCantilever = span / 4;
    ApplySpanGeometry(m);
    m.loadWidth = loadWidth;
    m.pointCount = 2;
    m.distributedLoads[1] = {0, gk, qk1, 0};
    m.distributedLoads[2] = {m.totalLength, gk, qk1, 0};
    SelectQk1Category(m, 0);
    SelectQk2Category(m, 8);
    m.gammaG = 1.15;
    m.gammaQ = 1.5;
    m.designCode = DesignCode::Eurocode;
    CalculateSession(s, CalculationStart::LoadWindow);
    return s;
}

void RunSearch(benchmark::State& state, Session session, const char* key, float width,
               double expectedHeight) {
    DesignSelection& sel = session.design.selection;
    sel.family = *FamilyCodeForKey(key);
    sel.width = width;
    sel.serviceClass = 2;
    sel.kcrIndex = 1;
    if (const auto kcr = PrepareDesignRun(sel, session.model.isEurocode())) session.model.kcr = *kcr;
    for (auto _ : state) {
        sel.height = 0;
        sel.reportText.clear();
        sel.checkHistory.clear();
        benchmark::DoNotOptimize(RunDesign(session.model, session.results, session.design));
    }
    if (sel.height != expectedHeight)
        state.SkipWithError(("the search ended on " + std::to_string(sel.height) + " mm").c_str());
}

// No glulam height carries 20 m spans at 60 kN/m: the search runs through
// 225 … 3015 mm and ends on 3015 mm.
void BM_GlulamSearchWithoutSize(benchmark::State& state) {
    RunSearch(state, CalculatedBeam(20000, 20, 40, 1000), "GL30c", 90, 3015);
}
BENCHMARK(BM_GlulamSearchWithoutSize)->Unit(benchmark::kMicrosecond);

// Floor joists of 4.8 m spans: the sawn-timber search stops at a listed height.
void BM_SawnSearch(benchmark::State& state) {
    RunSearch(state, CalculatedBeam(4800, 0.8, 2.0, 600), "C24", 50, 250);
}
BENCHMARK(BM_SawnSearch)->Unit(benchmark::kMicrosecond);

// A sawn search that finds nothing and ends at 2000 mm.
void BM_SawnSearchWithoutSize(benchmark::State& state) {
    RunSearch(state, CalculatedBeam(20000, 20, 40, 1000), "C18", 32, 2000);
}
BENCHMARK(BM_SawnSearchWithoutSize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rakso8
