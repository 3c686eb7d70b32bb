#include "cli/ResultsJson.h"

#include "analysis/GoverningText.h"
#include "cli/JsonStyle.h"

#include <algorithm>
#include <vector>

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
    // The permanent load, the fixed share of qk2, and the moving load on
    // each span and each cantilever alone.
    return {{"permanent", CaseJson(p.G, m, stationCount)},
            {"fixedShare", CaseJson(p.Q2Fixed, m, stationCount)},
            {"spans", spans},
            {"leftCantilever", CaseJson(p.Q1LeftCantilever, m, stationCount)},
            {"rightCantilever", CaseJson(p.Q1RightCantilever, m, stationCount)}};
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

/// The distinct combinations of a run, each written once; the governing
/// arrays name them by their index in the table.
class CombinationTable {
public:
    explicit CombinationTable(const BeamModel& model) : model_(model) {}

    int indexOf(const Governing& g) {
        const auto found = std::find(entries_.begin(), entries_.end(), g);
        if (found != entries_.end()) return static_cast<int>(found - entries_.begin());
        entries_.push_back(g);
        return static_cast<int>(entries_.size()) - 1;
    }

    json toJson() const {
        json a = json::array();
        for (const Governing& g : entries_) a.push_back(entryJson(g));
        return a;
    }

private:
    static json PatternJson(LoadPattern cases) {
        json spans = json::array();
        for (int k = 1; k <= kMaxSpans; ++k)
            if (cases & SpanCase(k)) spans.push_back(k);
        return {{"spans", spans},
                {"leftCantilever", (cases & kLeftCantileverCase) != 0},
                {"rightCantilever", (cases & kRightCantileverCase) != 0},
                {"fixedShare", (cases & kFixedShareCase) != 0},
                {"onSupport", (cases & kOnSupportCase) != 0}};
    }

    json entryJson(const Governing& g) const {
        static constexpr const char* kClassNames[kDurationClassCount] = {"permanent", "longTerm", "mediumTerm",
                                                                         "shortTerm", "instantaneous"};
        const std::string rule = CombinationRuleText(model_, g);
        json e;
        e["rule"] = rule.empty() ? json(nullptr) : json(rule);
        e["combination"] = CombinationFormulaText(model_, g);
        json loaded = json::object();
        if (model_.isEurocode()) {
            if (g.qk1 != 0) loaded["qk1"] = PatternJson(g.qk1);
            if (g.qk2 != 0) loaded["qk2"] = PatternJson(g.qk2);
        } else if (g.qk1 != 0) {
            loaded["qk"] = PatternJson(g.qk1);
        }
        e["loaded"] = loaded;
        e["durationClass"] = g.durationClass >= 0 ? json(kClassNames[g.durationClass]) : json(nullptr);
        return e;
    }

    const BeamModel& model_;
    std::vector<Governing> entries_;
};

json Indices(CombinationTable& table, const std::vector<Governing>& records, int count) {
    json a = json::array();
    for (int i = 0; i <= count; ++i)
        a.push_back(Index(i) < records.size() ? table.indexOf(records[Index(i)]) : table.indexOf(Governing{}));
    return a;
}

template <typename Array>
json OneBasedIndices(CombinationTable& table, const Array& records, int count) {
    json a = json::array();
    const int last = std::min(count, static_cast<int>(records.size()) - 1);
    for (int i = 1; i <= last; ++i) a.push_back(table.indexOf(records[Index(i)]));
    return a;
}

/// Which entry of the combination table governs each value of a set.
json GoverningJson(CombinationTable& table, const GoverningSet& set, const BeamModel& m, int stationCount,
                   bool withSpanMinima) {
    json j;
    j["momentMax"] = Indices(table, set.stations.momentMax, stationCount);
    j["momentMin"] = Indices(table, set.stations.momentMin, stationCount);
    j["shearMax"] = Indices(table, set.stations.shearMax, stationCount);
    j["shearMin"] = Indices(table, set.stations.shearMin, stationCount);
    j["reactionMax"] = OneBasedIndices(table, set.reactionMax, m.supportCount);
    j["reactionMin"] = OneBasedIndices(table, set.reactionMin, m.supportCount);
    j["supportMomentMax"] = OneBasedIndices(table, set.supportMomentMax, m.supportCount);
    j["supportMomentMin"] = OneBasedIndices(table, set.supportMomentMin, m.supportCount);
    j["spanMomentMax"] = OneBasedIndices(table, set.spanMomentMax, m.spanCount);
    if (withSpanMinima) j["spanMomentMin"] = OneBasedIndices(table, set.spanMomentMin, m.spanCount);
    return j;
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
    j["kfi"] = FloatValue(m.kfi);
    j["consequenceClass"] = ConsequenceClassText(m.consequenceClass);
    j["reliabilityClass"] = ReliabilityClassText(m.consequenceClass);
    j["qk1Category"] = m.qk1Category;
    j["qk2Category"] = m.qk2Category;
    j["qk1Psi0"] = m.qk1Psi0;
    j["qk1Psi1"] = m.qk1Psi1;
    j["qk1Psi2"] = FloatValue(m.qk1Psi2);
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
    j["hasG"] = r.hasG != 0;
    j["hasQ1"] = r.hasQ1 != 0;
    j["hasQ2"] = r.hasQ2 != 0;
    j["hasLongTerm"] = r.hasLongTerm != 0;
    j["hasMediumTerm"] = r.hasMediumTerm != 0;
    j["hasShortTerm"] = r.hasShortTerm != 0;
    j["hasInstantaneous"] = r.hasInstantaneous != 0;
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
    // Each value's combination: the table of the distinct ones, and per
    // value its index there. The national methods have no classes.
    CombinationTable table(m);
    json governing = GoverningJson(table, r.governing, m, r.stationCount, false);
    for (int c = 0; c < kDurationClassCount; ++c) {
        byClass[kClassNames[c]] = ClassJson(r, m, c);
        if (m.isEurocode())
            byClass[kClassNames[c]]["governing"] =
                GoverningJson(table, r.governingByClass[Index(c)], m, r.stationCount, true);
    }
    j["byClass"] = byClass;
    governing["combinations"] = table.toJson();
    j["governing"] = governing;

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
    return Stamped(std::move(j), {{"force", "N"},
                                  {"moment", "N·mm"},
                                  {"length", "mm"},
                                  {"deflection", "mm·EI/1000 with EI in N·mm²: divide by EI/1000 of the section"},
                                  {"distributedLoad", "kN/m²"},
                                  {"pointLoad", "kN"}});
}

}  // namespace rakso8
