#include "model/CalculationResults.h"

#include <utility>
#include <vector>

namespace rakso8 {

namespace {

void AddCase(LoadCaseResult& c, std::vector<StationArray*>& out) {
    out.push_back(&c.moment);
    out.push_back(&c.shear);
}

void AddPassCases(PassCases& p, std::vector<StationArray*>& out) {
    AddCase(p.G, out);
    AddCase(p.Q2Fixed, out);
    for (LoadCaseResult& c : p.Q1Span) AddCase(c, out);
    AddCase(p.Q1LeftCantilever, out);
    AddCase(p.Q1RightCantilever, out);
}

void AddEnvelopes(StationEnvelopes& e, std::vector<StationArray*>& out) {
    for (StationArray* a : {&e.momentMax, &e.momentMin, &e.shearMax, &e.shearMin, &e.shearAtMomentMax,
                            &e.shearAtMomentMin, &e.momentAtShearMax, &e.momentAtShearMin})
        out.push_back(a);
}

/// Every per-station array of the results.
std::vector<StationArray*> StationArrays(CalculationResults& r) {
    std::vector<StationArray*> out{&r.stationX,       &r.elementG,      &r.elementQ1,     &r.elementQ2,
                                   &r.elementGX,      &r.elementQ1X,    &r.elementQ2X,    &r.baseElementG,
                                   &r.baseElementQ1,  &r.baseElementQ2, &r.baseElementQ1X, &r.baseElementQ2X,
                                   &r.pointLoadG,     &r.pointLoadQ1,   &r.pointLoadQ2,   &r.pointLoadAt,
                                   &r.designShearAtMomentMax, &r.designShearAtMomentMin};
    AddPassCases(r.cases, out);
    for (PassCases& p : r.casesByPass) AddPassCases(p, out);
    AddEnvelopes(r.envelope, out);
    for (PassEnvelope& p : r.passEnvelope) AddEnvelopes(p.stations, out);
    for (auto* byClass : {&r.momentMaxByClass, &r.momentMinByClass, &r.shearMaxByClass, &r.shearMinByClass})
        for (StationArray& a : *byClass) out.push_back(&a);
    return out;
}

}  // namespace

void ClearResults(CalculationResults& results) {
    // Freeing and allocating these arrays anew on every run costs more than
    // the whole analysis; keep their storage, empty, in a fresh object.
    std::vector<StationArray> storage;
    for (StationArray* a : StationArrays(results)) storage.push_back(std::move(*a));
    results = CalculationResults{};
    std::size_t i = 0;
    for (StationArray* a : StationArrays(results)) {
        storage[i].clear();
        *a = std::move(storage[i++]);
    }
}

}  // namespace rakso8
