#include "cli/ResultsJson.h"

#include <algorithm>

namespace rakso8 {

namespace {

using nlohmann::json;

json Stations(const StationArray& values, int stationCount) {
    json a = json::array();
    for (int i = 0; i <= stationCount; ++i)
        a.push_back(i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : 0.0);
    return a;
}

template <typename Array>
json OneBased(const Array& values, int count) {
    json a = json::array();
    const int last = std::min(count, static_cast<int>(values.size()) - 1);
    for (int i = 1; i <= last; ++i) a.push_back(values[static_cast<std::size_t>(i)]);
    return a;
}

json Members(const MemberArray& values) { return OneBased(values, kMemberCount); }

json CaseJson(const LoadCaseResult& c, const BeamModel& m, int stationCount) {
    if (!c.solved) return nullptr;
    return {{"moment", Stations(c.moment, stationCount)},
            {"shear", Stations(c.shear, stationCount)},
            {"reaction", OneBased(c.reaction, m.supportCount)},
            {"deflection", Members(c.deflection)}};
}

json PassCasesJson(const PassCases& p, const BeamModel& m, int stationCount) {
    json spans = json::array();
    for (int k = 1; k <= m.spanCount; ++k) spans.push_back(CaseJson(p.Q1Span[static_cast<std::size_t>(k)], m, stationCount));
    return {{"G", CaseJson(p.G, m, stationCount)},
            {"Q2Fixed", CaseJson(p.Q2Fixed, m, stationCount)},
            {"Q1Span", spans},
            {"Q1LeftCantilever", CaseJson(p.Q1LeftCantilever, m, stationCount)},
            {"Q1RightCantilever", CaseJson(p.Q1RightCantilever, m, stationCount)}};
}

void AddEnvelopes(json& j, const StationEnvelopes& e, int stationCount) {
    j["momentMax"] = Stations(e.momentMax, stationCount);
    j["momentMin"] = Stations(e.momentMin, stationCount);
    j["shearMax"] = Stations(e.shearMax, stationCount);
    j["shearMin"] = Stations(e.shearMin, stationCount);
    j["shearAtMomentMax"] = Stations(e.shearAtMomentMax, stationCount);
    j["shearAtMomentMin"] = Stations(e.shearAtMomentMin, stationCount);
    j["momentAtShearMax"] = Stations(e.momentAtShearMax, stationCount);
    j["momentAtShearMin"] = Stations(e.momentAtShearMin, stationCount);
}

json ClassJson(const CalculationResults& r, const BeamModel& m, int c) {
    const auto i = static_cast<std::size_t>(c);
    return {{"momentMax", Stations(r.momentMaxByClass[i], r.stationCount)},
            {"momentMin", Stations(r.momentMinByClass[i], r.stationCount)},
            {"shearMax", Stations(r.shearMaxByClass[i], r.stationCount)},
            {"shearMin", Stations(r.shearMinByClass[i], r.stationCount)},
            {"governingMoment", r.governingMomentByClass[i]},
            {"governingMomentX", r.governingMomentXByClass[i]},
            {"governingShear", r.governingShearByClass[i]},
            {"governingShearX", r.governingShearXByClass[i]},
            {"reactionMax", OneBased(r.reactionMaxByClass[i], m.supportCount)},
            {"reactionMin", OneBased(r.reactionMinByClass[i], m.supportCount)},
            {"spanMomentMax", OneBased(r.spanMomentMaxByClass[i], m.spanCount)},
            {"spanMomentMin", OneBased(r.spanMomentMinByClass[i], m.spanCount)},
            {"supportMomentMax", OneBased(r.supportMomentMaxByClass[i], m.supportCount)},
            {"supportMomentMin", OneBased(r.supportMomentMinByClass[i], m.supportCount)}};
}

}  // namespace

json ResultsToJson(const Session& session, bool withCases) {
    const BeamModel& m = session.model;
    const CalculationResults& r = session.results;
    json j;
    j["designCode"] = DesignCodeText(m.designCode);
    j["kfi"] = static_cast<double>(m.kfi);
    j["consequenceClass"] = ConsequenceClassText(m.consequenceClass);
    j["reliabilityClass"] = ReliabilityClassText(m.consequenceClass);
    j["qk1Category"] = m.qk1Category;
    j["qk2Category"] = m.qk2Category;
    j["qk1Psi0"] = m.qk1Psi0;
    j["qk1Psi1"] = m.qk1Psi1;
    j["qk1Psi2"] = static_cast<double>(m.qk1Psi2);
    j["qk2Psi0"] = m.qk2Psi0;
    j["qk2Psi1"] = m.qk2Psi1;
    j["qk2Psi2"] = m.qk2Psi2;
    j["qk1Duration"] = LoadDurationText(m.qk1Duration);
    j["qk2Duration"] = LoadDurationText(m.qk2Duration);
    j["gammaG"] = m.gammaG;
    j["gammaQ"] = m.gammaQ;
    j["spanCount"] = m.spanCount;
    j["supportCount"] = m.supportCount;
    j["supportPositions"] = OneBased(m.supportPositions, m.supportCount);
    j["totalLength"] = m.totalLength;
    j["hasG"] = r.hasG;
    j["hasQ1"] = r.hasQ1;
    j["hasQ2"] = r.hasQ2;
    j["hasLongTerm"] = r.hasLongTerm;
    j["hasMediumTerm"] = r.hasMediumTerm;
    j["hasShortTerm"] = r.hasShortTerm;
    j["hasInstantaneous"] = r.hasInstantaneous;
    j["loadRatioFactor"] = r.loadRatioFactor;
    j["stationCount"] = r.stationCount;
    j["stationX"] = Stations(r.stationX, r.stationCount);

    AddEnvelopes(j, r.envelope, r.stationCount);
    j["reactionMax"] = OneBased(r.reactionMax, m.supportCount);
    j["reactionMin"] = OneBased(r.reactionMin, m.supportCount);
    j["supportMomentMax"] = OneBased(r.supportMomentMax, m.supportCount);
    j["supportMomentMin"] = OneBased(r.supportMomentMin, m.supportCount);
    j["spanMomentMax"] = OneBased(r.spanMomentMax, m.spanCount);
    j["maxAbsMoment"] = r.maxAbsMoment;
    j["maxAbsMomentStation"] = r.maxAbsMomentStation;
    j["maxAbsShear"] = r.maxAbsShear;
    j["maxAbsShearStation"] = r.maxAbsShearStation;

    static constexpr const char* kClassNames[kDurationClassCount] = {
        "permanent", "longTerm", "mediumTerm", "shortTerm", "instantaneous"};
    json byClass = json::object();
    for (int c = 0; c < kDurationClassCount; ++c) byClass[kClassNames[c]] = ClassJson(r, m, c);
    j["byClass"] = byClass;

    json deflections = json::array();
    for (int pass = 1; pass <= kPassCount; ++pass)
        deflections.push_back(Members(r.deflectionByPass[static_cast<std::size_t>(pass)]));
    j["deflectionByPass"] = deflections;
    j["calculationBasis"] = session.calculationBasis;

    if (withCases) {
        json cases = json::object();
        // Only the passes of this run's method; other passes may hold an earlier run's cases.
        const int firstPass = m.isEurocode() ? 3 : 1;
        for (int pass = firstPass; pass <= r.lastDesignPass; ++pass) {
            const PassCases& p = r.casesByPass[static_cast<std::size_t>(pass)];
            if (p.ran) cases[std::to_string(pass)] = PassCasesJson(p, m, r.stationCount);
        }
        j["cases"] = cases;
    }
    return j;
}

}  // namespace rakso8
