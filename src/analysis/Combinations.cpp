#include "analysis/Combinations.h"

#include "analysis/Envelope.h"
#include "model/ResultTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace rakso8 {

namespace {


/// One side of an envelope: the extreme and the other force of the same
/// load arrangement.
struct Value {
    double v = 0;
    double c = 0;
};

/// The four sides of the station envelopes: which array holds the extreme,
/// which its companion, which the cases behind it and which its governing
/// combination, and whether larger is worse.
struct Side {
    StationArray StationEnvelopes::*value;
    StationArray StationEnvelopes::*companion;
    std::vector<LoadPattern> StationPatterns::*cases;
    std::vector<Governing> StationGoverning::*governing;
    bool isMax;
};
constexpr Side kSides[] = {
    {&StationEnvelopes::momentMax, &StationEnvelopes::shearAtMomentMax, &StationPatterns::momentMax,
     &StationGoverning::momentMax, true},
    {&StationEnvelopes::momentMin, &StationEnvelopes::shearAtMomentMin, &StationPatterns::momentMin,
     &StationGoverning::momentMin, false},
    {&StationEnvelopes::shearMax, &StationEnvelopes::momentAtShearMax, &StationPatterns::shearMax,
     &StationGoverning::shearMax, true},
    {&StationEnvelopes::shearMin, &StationEnvelopes::momentAtShearMin, &StationPatterns::shearMin,
     &StationGoverning::shearMin, false},
};

Value Scaled(Value a, double f) { return {a.v * f, a.c * f}; }
Value Sum(Value a, Value b) { return {a.v + b.v, a.c + b.c}; }
Value Negated(Value a) { return {-a.v, -a.c}; }

/// Which imposed loads a combination includes besides the permanent load.
enum class Imposed { None, Qk1, Qk2, Both };

/// The pass values that one combination reads at one place: P3 (0.9·Gk),
/// P4 (1.35·KFI·Gk), P5 (γG·Gk), P6 (γQ·Qk1 patterned), P7 (γQ·Qk2).
struct PassValues {
    Value p3, p4, p5, p6, p7;
};

/// A combined value and the parts of the combination that gave it.
struct Combined {
    Value value;
    PermanentPart permanent = PermanentPart::None;
    ImposedPart imposed = ImposedPart::None;
};

/// The worse (larger) side of a combination; the minimum side is the same
/// on negated values. Permanent part: P5 unless P3 is larger. One imposed
/// load is added as it stands; of two, the leading one at full value and the
/// other times its ψ0, the worse alternative governing (qk1 leading on a tie)
/// and only where it makes the extreme worse.
inline Combined WorseOf(const PassValues& p, Imposed imposed, double psi1, double psi2) {
    const bool favourable = p.p3.v > p.p5.v;
    const Value g = favourable ? p.p3 : p.p5;
    const PermanentPart permanent = favourable ? PermanentPart::Favourable : PermanentPart::Chosen;
    switch (imposed) {
        case Imposed::None: return {g, permanent, ImposedPart::None};
        case Imposed::Qk1: return {Sum(g, p.p6), permanent, ImposedPart::Qk1};
        case Imposed::Qk2: return {Sum(g, p.p7), permanent, ImposedPart::Qk2};
        case Imposed::Both: break;
    }
    const Value qk1Leading = Sum(p.p6, Scaled(p.p7, psi2));
    const Value qk2Leading = Sum(p.p7, Scaled(p.p6, psi1));
    const bool qk1Leads = qk1Leading.v >= qk2Leading.v;
    const Value s = qk1Leads ? qk1Leading : qk2Leading;
    if (g.v + s.v >= g.v)
        return {Sum(g, s), permanent, qk1Leads ? ImposedPart::Qk1Leading : ImposedPart::Qk2Leading};
    return {g, permanent, ImposedPart::None};
}

inline Combined Combine(PassValues p, bool isMax, Imposed imposed, double psi1, double psi2) {
    if (isMax) return WorseOf(p, imposed, psi1, psi2);
    for (Value* v : {&p.p3, &p.p4, &p.p5, &p.p6, &p.p7}) *v = Negated(*v);
    Combined c = WorseOf(p, imposed, psi1, psi2);
    c.value = Negated(c.value);
    return c;
}

/// True where 1.35·KFI·Gk alone is worse than the combination.
inline bool P4Worse(const Combined& combined, Value p4, bool isMax) {
    return isMax ? p4.v >= combined.value.v : p4.v <= combined.value.v;
}

/// 1.35·KFI·Gk alone where it is worse than the combination.
inline Combined WithP4(const Combined& combined, Value p4, bool isMax) {
    return P4Worse(combined, p4, isMax) ? Combined{p4, PermanentPart::Alone, ImposedPart::None} : combined;
}

/// The permanent class: 1.35·KFI·Gk unless 0.9·Gk is worse on that side.
inline Combined PermanentClass(const PassValues& p, bool isMax) {
    const bool favourable = isMax ? p.p3.v > p.p4.v : p.p3.v < p.p4.v;
    if (favourable) return {p.p3, PermanentPart::Favourable, ImposedPart::None};
    return {p.p4, PermanentPart::Alone, ImposedPart::None};
}

struct EurocodePasses {
    const PassEnvelope& p3;
    const PassEnvelope& p4;
    const PassEnvelope& p5;
    const PassEnvelope& p6;
    const PassEnvelope& p7;
};

EurocodePasses PassesOf(const CalculationResults& r) {
    return {r.passEnvelope[3], r.passEnvelope[4], r.passEnvelope[5], r.passEnvelope[6],
            r.passEnvelope[7]};
}

PassValues SupportValues(const EurocodePasses& p, SupportArray PassEnvelope::*field, int s) {
    auto v = [&](const PassEnvelope& e) { return Value{(e.*field)[Index(s)], 0.0}; };
    return {v(p.p3), v(p.p4), v(p.p5), v(p.p6), v(p.p7)};
}

/// What the governing record needs besides the choice: whether the run has
/// a permanent load, and the duration classes of the two imposed loads
/// (none under the national methods).
struct RecordContext {
    bool hasG = false;
    bool eurocode = false;
    int qk1Class = kPermanentClass;
    int qk2Class = kPermanentClass;
};

/// A load without a duration (−1) makes no combination shorter.
RecordContext ContextOf(const BeamModel& model, const CalculationResults& r) {
    return {r.hasG == 1, model.isEurocode(), DurationClassOf(model.qk1Duration), DurationClassOf(model.qk2Duration)};
}

bool IncludesQk1(ImposedPart i) {
    return i == ImposedPart::Qk1 || i == ImposedPart::Qk1Leading || i == ImposedPart::Qk2Leading ||
           i == ImposedPart::Both;
}
bool IncludesQk2(ImposedPart i) {
    return i == ImposedPart::Qk2 || i == ImposedPart::Qk1Leading || i == ImposedPart::Qk2Leading;
}

/// The record of one combined value. An imposed load none of whose cases
/// moved the value is left out of it, so that the record names only what
/// the value holds: "qk1 leading" without any qk2 is qk1 alone.
inline Governing Record(const Combined& c, LoadPattern qk1Cases, LoadPattern qk2Cases, const RecordContext& context) {
    Governing g;
    g.permanent = context.hasG ? c.permanent : PermanentPart::None;
    g.imposed = c.imposed;
    g.qk1 = IncludesQk1(c.imposed) ? qk1Cases : 0;
    g.qk2 = IncludesQk2(c.imposed) ? qk2Cases : 0;
    if (g.qk1 == 0 && g.qk2 == 0) g.imposed = ImposedPart::None;
    else if (g.imposed == ImposedPart::Qk1Leading && g.qk2 == 0) g.imposed = ImposedPart::Qk1;
    else if (g.imposed == ImposedPart::Qk2Leading && g.qk1 == 0) g.imposed = ImposedPart::Qk2;
    if (g.permanent == PermanentPart::None && g.imposed == ImposedPart::None) return Governing{};
    if (context.eurocode) {
        int shortest = kPermanentClass;
        if (g.qk1 != 0) shortest = std::max(shortest, context.qk1Class);
        if (g.qk2 != 0) shortest = std::max(shortest, context.qk2Class);
        g.durationClass = static_cast<std::int8_t>(shortest);
    }
    return g;
}

/// How a duration class combines: `permanent` for the class of Gk alone,
/// otherwise the imposed loads it includes; `overall` adds the check against
/// 1.35·KFI·Gk alone.
struct ClassRule {
    bool permanent = false;
    bool overall = false;
    Imposed imposed = Imposed::None;
};

inline Combined CombineBy(const ClassRule& rule, const PassValues& p, bool isMax, double psi1, double psi2) {
    if (rule.permanent) return PermanentClass(p, isMax);
    const Combined v = Combine(p, isMax, rule.imposed, psi1, psi2);
    return rule.overall ? WithP4(v, p.p4, isMax) : v;
}

/// The arrays of one side of the five passes, each at least `size` long
/// (a pass that never ran reads as zeros), and the cases behind the values
/// of the two imposed passes.
struct SideArrays {
    std::array<const double*, 5> value{}, companion{};
    const LoadPattern* qk1Cases = nullptr;
    const LoadPattern* qk2Cases = nullptr;
    StationArray zeros;
    std::vector<LoadPattern> noCases;
};

void GatherSide(const EurocodePasses& p, const Side& side, std::size_t size, SideArrays& out) {
    // The zeros are made only when a pass is short of stations, which a run
    // never leaves.
    auto zeros = [&] {
        if (out.zeros.size() != size) out.zeros.assign(size, 0.0);
        return out.zeros.data();
    };
    auto noCases = [&] {
        if (out.noCases.size() != size) out.noCases.assign(size, 0);
        return out.noCases.data();
    };
    const PassEnvelope* passes[] = {&p.p3, &p.p4, &p.p5, &p.p6, &p.p7};
    for (std::size_t k = 0; k < 5; ++k) {
        const StationArray& v = passes[k]->stations.*side.value;
        const StationArray& c = passes[k]->stations.*side.companion;
        out.value[k] = v.size() >= size ? v.data() : zeros();
        out.companion[k] = c.size() >= size ? c.data() : zeros();
    }
    const std::vector<LoadPattern>& q1 = p.p6.patterns.*side.cases;
    const std::vector<LoadPattern>& q2 = p.p7.patterns.*side.cases;
    out.qk1Cases = q1.size() >= size ? q1.data() : noCases();
    out.qk2Cases = q2.size() >= size ? q2.data() : noCases();
}

/// The five pass values of station i of one side.
inline PassValues ValuesAt(const SideArrays& a, std::size_t i) {
    auto at = [&](std::size_t k) { return Value{a.value[k][i], a.companion[k][i]}; };
    return {at(0), at(1), at(2), at(3), at(4)};
}

/// Where one side of a combination goes: the extreme, its companion and the
/// record of each station, every array `size` long.
struct SideOutput {
    StationArray* value;
    StationArray* companion;
    std::vector<Governing>* record;
};
using SideOutputs = std::array<SideOutput, std::size(kSides)>;

/// One side of one rule over every station. The side and the rule are
/// template arguments so that their choices are made once, not at every
/// station; the combination itself is `CombineBy`, unchanged.
template <bool isMax, bool permanent, bool overall, Imposed imposed>
void CombineSide(const SideArrays& a, double psi1, double psi2, std::size_t size, const RecordContext& context,
                 const SideOutput& output) {
    const ClassRule rule{permanent, overall, imposed};
    double* value = output.value->data();
    double* companion = output.companion->data();
    Governing* record = output.record->data();
    for (std::size_t i = 0; i < size; ++i) {
        const PassValues values = ValuesAt(a, i);
        const Combined v = CombineBy(rule, values, isMax, psi1, psi2);
        value[i] = v.value.v;
        companion[i] = v.value.c;
        record[i] = Record(v, a.qk1Cases[i], a.qk2Cases[i], context);
    }
}

/// One side of a class that includes both imposed loads, and of the overall
/// envelope with it: the overall rule is that same combination unless
/// 1.35·KFI·Gk alone is worse (`CombineBy` of both rules), so one pass over
/// the stations gives both.
template <bool isMax>
void CombineSideWithOverall(const SideArrays& a, double psi1, double psi2, std::size_t size,
                            const RecordContext& context, const SideOutput& output, const SideOutput& overall) {
    double* value = output.value->data();
    double* companion = output.companion->data();
    Governing* record = output.record->data();
    double* overallValue = overall.value->data();
    double* overallCompanion = overall.companion->data();
    Governing* overallRecord = overall.record->data();
    for (std::size_t i = 0; i < size; ++i) {
        const PassValues values = ValuesAt(a, i);
        const Combined v = Combine(values, isMax, Imposed::Both, psi1, psi2);
        value[i] = v.value.v;
        companion[i] = v.value.c;
        // Held in a local: read back from the array just written, the record
        // would wait for its fields' separate stores.
        const Governing combined = Record(v, a.qk1Cases[i], a.qk2Cases[i], context);
        record[i] = combined;
        if (P4Worse(v, values.p4, isMax)) {
            const Combined alone{values.p4, PermanentPart::Alone, ImposedPart::None};
            overallValue[i] = alone.value.v;
            overallCompanion[i] = alone.value.c;
            overallRecord[i] = Record(alone, a.qk1Cases[i], a.qk2Cases[i], context);
        } else {
            overallValue[i] = v.value.v;
            overallCompanion[i] = v.value.c;
            overallRecord[i] = combined;
        }
    }
}

using SideCombiner = void (*)(const SideArrays&, double, double, std::size_t, const RecordContext&,
                              const SideOutput&);

template <bool isMax, bool overall>
SideCombiner ImposedCombiner(Imposed imposed) {
    switch (imposed) {
        case Imposed::None: return &CombineSide<isMax, false, overall, Imposed::None>;
        case Imposed::Qk1: return &CombineSide<isMax, false, overall, Imposed::Qk1>;
        case Imposed::Qk2: return &CombineSide<isMax, false, overall, Imposed::Qk2>;
        case Imposed::Both: break;
    }
    return &CombineSide<isMax, false, overall, Imposed::Both>;
}

template <bool isMax>
SideCombiner CombinerOf(const ClassRule& rule) {
    if (rule.permanent) return &CombineSide<isMax, true, false, Imposed::None>;
    return rule.overall ? ImposedCombiner<isMax, true>(rule.imposed) : ImposedCombiner<isMax, false>(rule.imposed);
}

/// True for the rule of a class whose combination also gives the overall
/// envelope (`CombineSideWithOverall`).
bool SharesOverall(const ClassRule& rule) {
    return !rule.permanent && !rule.overall && rule.imposed == Imposed::Both;
}

/// Station envelopes with companions, and the combination behind each
/// value, for one combination rule; for a rule that `SharesOverall`, also
/// those of the overall envelope when `overall` is given.
void CombineStations(const EurocodePasses& p, const ClassRule& rule, double psi1, double psi2, std::size_t size,
                     const RecordContext& context, const SideOutputs& outputs,
                     const SideOutputs* overall = nullptr) {
    SideArrays a;
    for (std::size_t s = 0; s < std::size(kSides); ++s) {
        const Side& side = kSides[s];
        GatherSide(p, side, size, a);
        if (overall && SharesOverall(rule)) {
            if (side.isMax) CombineSideWithOverall<true>(a, psi1, psi2, size, context, outputs[s], (*overall)[s]);
            else CombineSideWithOverall<false>(a, psi1, psi2, size, context, outputs[s], (*overall)[s]);
            continue;
        }
        const SideCombiner combine = side.isMax ? CombinerOf<true>(rule) : CombinerOf<false>(rule);
        combine(a, psi1, psi2, size, context, outputs[s]);
    }
}

/// The outputs of the full envelopes, with their companions.
SideOutputs OutputsOf(StationEnvelopes& e, StationGoverning& g) {
    SideOutputs outputs{};
    for (std::size_t s = 0; s < std::size(kSides); ++s)
        outputs[s] = {&(e.*kSides[s].value), &(e.*kSides[s].companion), &(g.*kSides[s].governing)};
    return outputs;
}

void CombineReactions(const EurocodePasses& p, const ClassRule& rule, double psi1, double psi2, int supports,
                      const RecordContext& context, SupportArray& max, SupportArray& min,
                      SupportGoverning& maxRecord, SupportGoverning& minRecord) {
    max.fill(0.0);
    min.fill(0.0);
    maxRecord.fill(Governing{});
    minRecord.fill(Governing{});
    for (int s = 1; s <= supports; ++s) {
        const std::size_t i = Index(s);
        const Combined high = CombineBy(rule, SupportValues(p, &PassEnvelope::reactionMax, s), true, psi1, psi2);
        const Combined low = CombineBy(rule, SupportValues(p, &PassEnvelope::reactionMin, s), false, psi1, psi2);
        max[i] = high.value.v;
        min[i] = low.value.v;
        maxRecord[i] = Record(high, p.p6.reactionMaxCases[i], p.p7.reactionMaxCases[i], context);
        minRecord[i] = Record(low, p.p6.reactionMinCases[i], p.p7.reactionMinCases[i], context);
    }
}

/// Support and span values of the overall envelope from the passes' own
/// support and span values: the permanent part with the worse ψ alternative
/// where it makes it worse, then 1.35·KFI·Gk alone, then 0.9·Gk alone (each
/// only where strictly worse).
Combined OverallPlaceValue(const PassValues& p, bool isMax, double psi1, double psi2) {
    Combined best = Combine(p, isMax, Imposed::Both, psi1, psi2);
    auto worse = [&](double a, double b) { return isMax ? a > b : a < b; };
    if (worse(p.p4.v, best.value.v)) best = {p.p4, PermanentPart::Alone, ImposedPart::None};
    if (worse(p.p3.v, best.value.v)) best = {p.p3, PermanentPart::Favourable, ImposedPart::None};
    return best;
}

/// The cases behind a pass value read at `station` of one side (none when
/// the value was not read at a station).
LoadPattern CasesAt(const std::vector<LoadPattern>& cases, int station) {
    return station >= 0 && Index(station) < cases.size() ? cases[Index(station)] : 0;
}

/// The governing record of a value read at `station` of envelopes whose
/// records are `records` (empty when the value was not read at a station).
Governing RecordAt(const std::vector<Governing>& records, int station) {
    return station >= 0 && Index(station) < records.size() ? records[Index(station)] : Governing{};
}

/// The imposed loads of a duration class: a class takes the loads of its own
/// duration and of the longer ones (EN 1995-1-1 3.1.3, the shortest load of
/// a combination sets kmod).
ClassRule RuleOf(const BeamModel& model, int c) {
    const LoadDuration d1 = model.qk1Duration;
    const LoadDuration d2 = model.qk2Duration;
    auto shorterThan = [&](std::initializer_list<LoadDuration> shorter) {
        for (LoadDuration d : shorter)
            if (d1 == d || d2 == d) return true;
        return false;
    };
    ClassRule rule;
    switch (c) {
        case kPermanentClass: rule.permanent = true; break;
        case kLongTermClass: rule.imposed = Imposed::Qk1; break;
        case kMediumTermClass: {
            const bool shorter = shorterThan({LoadDuration::ShortTerm, LoadDuration::Instantaneous});
            rule.imposed = !shorter ? Imposed::Both
                           : d1 == LoadDuration::MediumTerm ? Imposed::Qk1
                                                            : Imposed::Qk2;
            break;
        }
        case kShortTermClass: {
            const bool shorter = shorterThan({LoadDuration::Instantaneous});
            rule.imposed = !shorter ? Imposed::Both
                           : d1 == LoadDuration::ShortTerm ? Imposed::Qk1
                                                           : Imposed::Qk2;
            break;
        }
        default: rule.imposed = Imposed::Both; break;
    }
    return rule;
}

/// Largest |max| or |min| over stations 1..n and its x; the first station
/// wins a tie.
void GoverningValue(const StationArray& max, const StationArray& min, const CalculationResults& r,
               double& value, double& x) {
    value = 0;
    x = 0;
    if (r.stationCount < 1) return;
    value = std::max(std::fabs(StationValue(max, 1)), std::fabs(StationValue(min, 1)));
    x = StationValue(r.stationX, 1);
    for (int i = 2; i <= r.stationCount; ++i) {
        const double m = std::max(std::fabs(StationValue(max, i)), std::fabs(StationValue(min, i)));
        if (m > value) {
            value = m;
            x = StationValue(r.stationX, i);
        }
    }
}

/// The duration classes that the Eurocode combines: the permanent class
/// always, the others where a load of theirs is present.
std::array<bool, kDurationClassCount> CombinedClasses(const CalculationResults& r) {
    std::array<bool, kDurationClassCount> combined{};
    for (int c = kPermanentClass; c < kDurationClassCount; ++c)
        combined[Index(c)] = c == kPermanentClass || DurationClassPresent(r, c);
    return combined;
}

/// Empties the class results. The station arrays of a class that is about
/// to be combined are only sized: the combination writes every entry.
void ClearDurationClasses(CalculationResults& r, const std::array<bool, kDurationClassCount>& combined = {}) {
    const std::size_t size = Index(r.stationCount) + 1;
    for (int c = 0; c < kDurationClassCount; ++c) {
        const std::size_t k = Index(c);
        const bool written = combined[k];
        for (StationArray* a : {&r.momentMaxByClass[k], &r.momentMinByClass[k], &r.shearMaxByClass[k],
                                &r.shearMinByClass[k]}) {
            if (written) a->resize(size);
            else a->assign(size, 0.0);
        }
        r.spanMomentMaxByClass[k].fill(0.0);
        r.spanMomentMinByClass[k].fill(0.0);
        r.supportMomentMaxByClass[k].fill(0.0);
        r.supportMomentMinByClass[k].fill(0.0);
        r.reactionMaxByClass[k].fill(0.0);
        r.reactionMinByClass[k].fill(0.0);
        r.governingMomentByClass[k] = r.governingShearByClass[k] = 0;
        r.governingMomentXByClass[k] = r.governingShearXByClass[k] = 0;
        GoverningSet& records = r.governingByClass[k];
        for (SupportGoverning* a : {&records.reactionMax, &records.reactionMin, &records.supportMomentMax,
                                    &records.supportMomentMin})
            a->fill(Governing{});
        records.spanMomentMax.fill(Governing{});
        records.spanMomentMin.fill(Governing{});
        if (written) records.stations.resize(size);
        else records.stations.reset(size);
    }
}

/// The permanent class's support and span values from passes 3–5: the
/// largest (smallest) of P3, P4 and P5, the first of them on a tie.
Combined PermanentPlaceValue(double p3, double p4, double p5, bool isMax) {
    auto worse = [&](double a, double b) { return isMax ? a > b : a < b; };
    Combined best{{p3, 0}, PermanentPart::Favourable, ImposedPart::None};
    if (worse(p4, best.value.v)) best = {{p4, 0}, PermanentPart::Alone, ImposedPart::None};
    if (worse(p5, best.value.v)) best = {{p5, 0}, PermanentPart::Chosen, ImposedPart::None};
    return best;
}

/// Combines class c; `overall`, when given, receives the overall envelope's
/// stations from a class whose rule `SharesOverall`.
void CombineClass(const BeamModel& model, CalculationResults& r, const EurocodePasses& p, int c,
                  const SideOutputs* overall) {
    const std::size_t k = Index(c);
    const ClassRule rule = RuleOf(model, c);
    const RecordContext context = ContextOf(model, r);
    GoverningSet& records = r.governingByClass[k];
    // A class keeps its extremes, not their companions: those share one
    // scratch array. The class arrays are sized by ClearDurationClasses.
    const std::size_t size = Index(r.stationCount) + 1;
    StationArray companions(size);
    const SideOutputs outputs{{{&r.momentMaxByClass[k], &companions, &records.stations.momentMax},
                               {&r.momentMinByClass[k], &companions, &records.stations.momentMin},
                               {&r.shearMaxByClass[k], &companions, &records.stations.shearMax},
                               {&r.shearMinByClass[k], &companions, &records.stations.shearMin}}};
    CombineStations(p, rule, model.qk1Psi0, model.qk2Psi0, size, context, outputs, overall);
    GoverningValue(r.momentMaxByClass[k], r.momentMinByClass[k], r, r.governingMomentByClass[k],
                   r.governingMomentXByClass[k]);
    GoverningValue(r.shearMaxByClass[k], r.shearMinByClass[k], r, r.governingShearByClass[k],
                   r.governingShearXByClass[k]);
    CombineReactions(p, rule, model.qk1Psi0, model.qk2Psi0, SupportCountOf(model), context,
                     r.reactionMaxByClass[k], r.reactionMinByClass[k], records.reactionMax, records.reactionMin);
    if (!rule.permanent) return;
    // Gk alone: the span and support extremes of passes 3–5; the run derives
    // them again from the class envelope when there is a permanent load.
    for (int s = 1; s <= SupportCountOf(model); ++s) {
        const std::size_t i = Index(s);
        const Combined high = PermanentPlaceValue(p.p3.supportMomentMax[i], p.p4.supportMomentMax[i],
                                                  p.p5.supportMomentMax[i], true);
        const Combined low = PermanentPlaceValue(p.p3.supportMomentMin[i], p.p4.supportMomentMin[i],
                                                 p.p5.supportMomentMin[i], false);
        r.supportMomentMaxByClass[k][i] = high.value.v;
        r.supportMomentMinByClass[k][i] = low.value.v;
        records.supportMomentMax[i] = Record(high, 0, 0, context);
        records.supportMomentMin[i] = Record(low, 0, 0, context);
    }
    for (int s = 1; s <= SpanCountOf(model); ++s) {
        const std::size_t i = Index(s);
        const Combined high =
            PermanentPlaceValue(p.p3.spanMomentMax[i], p.p4.spanMomentMax[i], p.p5.spanMomentMax[i], true);
        r.spanMomentMaxByClass[k][i] = high.value.v;
        records.spanMomentMax[i] = Record(high, 0, 0, context);
    }
}

/// A support moment of the overall envelope and its record: the passes' own
/// support values, each with the cases at the station it was read at.
void OverallSupportMoment(const EurocodePasses& p, int s, bool isMax, double psi1, double psi2,
                          const RecordContext& context, double& value, Governing& record) {
    const std::size_t i = Index(s);
    SupportArray PassEnvelope::*field = isMax ? &PassEnvelope::supportMomentMax : &PassEnvelope::supportMomentMin;
    std::array<int, kMaxSupports + 1> PassEnvelope::*station =
        isMax ? &PassEnvelope::supportMomentMaxStation : &PassEnvelope::supportMomentMinStation;
    std::vector<LoadPattern> StationPatterns::*cases = isMax ? &StationPatterns::momentMax : &StationPatterns::momentMin;
    const Combined c = OverallPlaceValue(SupportValues(p, field, s), isMax, psi1, psi2);
    value = c.value.v;
    // A pinned end without a cantilever is read at no station: its 0 is no
    // combination's value.
    if ((p.p4.*station)[i] < 0) {
        record = Governing{};
        return;
    }
    record = Record(c, CasesAt(p.p6.patterns.*cases, (p.p6.*station)[i]),
                    CasesAt(p.p7.patterns.*cases, (p.p7.*station)[i]), context);
}

/// The overall envelope; its stations only when no class has given them
/// (`stationsDone`).
void CombineOverall(const BeamModel& model, CalculationResults& r, const EurocodePasses& p, bool stationsDone) {
    const double psi1 = model.qk1Psi0;
    const double psi2 = model.qk2Psi0;
    const RecordContext context = ContextOf(model, r);
    GoverningSet& records = r.governing;
    ClassRule rule;
    rule.overall = true;
    rule.imposed = Imposed::Both;
    if (!stationsDone)
        CombineStations(p, rule, psi1, psi2, Index(r.stationCount) + 1, context, OutputsOf(r.envelope, records.stations));
    CombineReactions(p, rule, psi1, psi2, SupportCountOf(model), context, r.reactionMax, r.reactionMin,
                     records.reactionMax, records.reactionMin);

    r.supportMomentMax.fill(0.0);
    r.supportMomentMin.fill(0.0);
    records.supportMomentMax.fill(Governing{});
    records.supportMomentMin.fill(Governing{});
    for (int s = 1; s <= SupportCountOf(model); ++s) {
        OverallSupportMoment(p, s, true, psi1, psi2, context, r.supportMomentMax[Index(s)],
                             records.supportMomentMax[Index(s)]);
        OverallSupportMoment(p, s, false, psi1, psi2, context, r.supportMomentMin[Index(s)],
                             records.supportMomentMin[Index(s)]);
    }
    r.spanMomentMax.fill(0.0);
    records.spanMomentMax.fill(Governing{});
    records.spanMomentMin.fill(Governing{});
    for (int s = 1; s <= SpanCountOf(model); ++s) {
        const std::size_t i = Index(s);
        auto v = [&](const PassEnvelope& e) { return Value{e.spanMomentMax[i], 0.0}; };
        const PassValues values{v(p.p3), v(p.p4), v(p.p5), v(p.p6), v(p.p7)};
        const Combined c = OverallPlaceValue(values, true, psi1, psi2);
        r.spanMomentMax[i] = c.value.v;
        records.spanMomentMax[i] =
            Record(c, CasesAt(p.p6.patterns.momentMax, p.p6.spanMomentMaxStation[i]),
                   CasesAt(p.p7.patterns.momentMax, p.p7.spanMomentMaxStation[i]), context);
    }
}

/// The largest absolute moment and shear of the final envelopes, the later
/// station on a tie, and the companions kept for the design.
void FinishGoverningEnvelopes(CalculationResults& r) {
    const AbsoluteExtreme m = LargestAbsolute(r.envelope.momentMax, r.envelope.momentMin, r.stationCount);
    const AbsoluteExtreme v = LargestAbsolute(r.envelope.shearMax, r.envelope.shearMin, r.stationCount);
    r.maxAbsMoment = m.value;
    r.maxAbsMomentStation = m.station;
    r.maxAbsShear = v.value;
    r.maxAbsShearStation = v.station;
    r.designShearAtMomentMax = r.envelope.shearAtMomentMax;
    r.designShearAtMomentMin = r.envelope.shearAtMomentMin;
}

/// The larger of |a| and |b|.
double AbsPair(double a, double b) { return std::max(std::fabs(a), std::fabs(b)); }

/// The record of a national method's value taken from pass 1 (γG·Gk) or,
/// for the limit-state method, pass 2 (0.9·Gk), with the cases of that pass.
Governing NationalRecord(bool second, LoadPattern cases, const RecordContext& context) {
    const Combined c{{}, second ? PermanentPart::Favourable : PermanentPart::Chosen, ImposedPart::Both};
    return Record(c, cases, 0, context);
}

}  // namespace

bool DurationClassPresent(const CalculationResults& r, int c) {
    switch (c) {
        case kPermanentClass: return r.hasG == 1;
        case kLongTermClass: return r.hasLongTerm == 1;
        case kMediumTermClass: return r.hasMediumTerm == 1;
        case kShortTermClass: return r.hasShortTerm == 1;
        case kInstantaneousClass: return r.hasInstantaneous == 1;
        default: return false;
    }
}

void CombineNationalCode(const BeamModel& model, CalculationResults& r) {
    const bool limitState = model.designCode == DesignCode::LimitState;
    const PassEnvelope& p1 = r.passEnvelope[1];
    const PassEnvelope& p2 = limitState ? r.passEnvelope[2] : r.passEnvelope[1];
    const int n = r.stationCount;
    const RecordContext context = ContextOf(model, r);
    GoverningSet& records = r.governing;
    records = GoverningSet{};

    StationEnvelopes& e = r.envelope;
    e.reset(Index(n) + 1);
    records.stations.reset(Index(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = Index(i);
        for (const Side& side : kSides) {
            const double v1 = StationValue(p1.stations.*side.value, i);
            const double v2 = StationValue(p2.stations.*side.value, i);
            const bool second = side.isMax ? v2 > v1 : v2 < v1;
            const PassEnvelope& pass = second ? p2 : p1;
            const StationEnvelopes& governing = pass.stations;
            (e.*side.value)[k] = second ? v2 : v1;
            (records.stations.*side.governing)[k] = NationalRecord(second, CasesAt(pass.patterns.*side.cases, i), context);
            // The other force of the governing pass as an absolute envelope.
            const bool momentSide = side.value == &StationEnvelopes::momentMax ||
                                    side.value == &StationEnvelopes::momentMin;
            (e.*side.companion)[k] =
                momentSide ? AbsPair(StationValue(governing.shearMax, i), StationValue(governing.shearMin, i))
                           : AbsPair(StationValue(governing.momentMax, i), StationValue(governing.momentMin, i));
        }
    }
    r.reactionMax.fill(0.0);
    r.reactionMin.fill(0.0);
    r.supportMomentMax.fill(0.0);
    r.supportMomentMin.fill(0.0);
    for (int s = 1; s <= SupportCountOf(model); ++s) {
        const std::size_t k = Index(s);
        // The first pass on a tie, as the larger of the two is taken.
        const bool reactionMaxSecond = p1.reactionMax[k] < p2.reactionMax[k];
        const bool reactionMinSecond = p2.reactionMin[k] < p1.reactionMin[k];
        const bool supportMaxSecond = p1.supportMomentMax[k] < p2.supportMomentMax[k];
        const bool supportMinSecond = p2.supportMomentMin[k] < p1.supportMomentMin[k];
        r.reactionMax[k] = std::max(p1.reactionMax[k], p2.reactionMax[k]);
        r.reactionMin[k] = std::min(p1.reactionMin[k], p2.reactionMin[k]);
        r.supportMomentMax[k] = std::max(p1.supportMomentMax[k], p2.supportMomentMax[k]);
        r.supportMomentMin[k] = std::min(p1.supportMomentMin[k], p2.supportMomentMin[k]);
        const PassEnvelope& maxPass = supportMaxSecond ? p2 : p1;
        const PassEnvelope& minPass = supportMinSecond ? p2 : p1;
        records.reactionMax[k] =
            NationalRecord(reactionMaxSecond, (reactionMaxSecond ? p2 : p1).reactionMaxCases[k], context);
        records.reactionMin[k] =
            NationalRecord(reactionMinSecond, (reactionMinSecond ? p2 : p1).reactionMinCases[k], context);
        const int maxStation = maxPass.supportMomentMaxStation[k];
        const int minStation = minPass.supportMomentMinStation[k];
        if (maxStation >= 0)
            records.supportMomentMax[k] =
                NationalRecord(supportMaxSecond, CasesAt(maxPass.patterns.momentMax, maxStation), context);
        if (minStation >= 0)
            records.supportMomentMin[k] =
                NationalRecord(supportMinSecond, CasesAt(minPass.patterns.momentMin, minStation), context);
    }
    r.spanMomentMax.fill(0.0);
    for (int s = 1; s <= SpanCountOf(model); ++s) {
        const std::size_t k = Index(s);
        const bool second = p1.spanMomentMax[k] < p2.spanMomentMax[k];
        const PassEnvelope& pass = second ? p2 : p1;
        r.spanMomentMax[k] = std::max(p1.spanMomentMax[k], p2.spanMomentMax[k]);
        if (pass.spanMomentMaxStation[k] >= 0)
            records.spanMomentMax[k] =
                NationalRecord(second, CasesAt(pass.patterns.momentMax, pass.spanMomentMaxStation[k]), context);
    }
    r.passDeflection = r.deflectionByPass[1];
    FinishGoverningEnvelopes(r);
    ClearDurationClasses(r);
}

void CombineEurocode(const BeamModel& model, CalculationResults& r) {
    const std::array<bool, kDurationClassCount> combined = CombinedClasses(r);
    ClearDurationClasses(r, combined);
    const EurocodePasses passes = PassesOf(r);
    const std::size_t size = Index(r.stationCount) + 1;
    r.envelope.resize(size);
    r.governing.stations.resize(size);
    // The first class that includes both imposed loads combines the
    // overall envelope's stations along with its own.
    const SideOutputs overall = OutputsOf(r.envelope, r.governing.stations);
    bool overallDone = false;
    for (int c = kPermanentClass; c < kDurationClassCount; ++c) {
        if (!combined[Index(c)]) continue;
        const bool shares = !overallDone && SharesOverall(RuleOf(model, c));
        CombineClass(model, r, passes, c, shares ? &overall : nullptr);
        overallDone = overallDone || shares;
    }
    CombineOverall(model, r, passes, overallDone);
    FinishGoverningEnvelopes(r);
}

void DeriveClassExtremes(const BeamModel& model, CalculationResults& r) {
    for (int c = kPermanentClass; c < kDurationClassCount; ++c) {
        if (!DurationClassPresent(r, c)) continue;
        const std::size_t k = Index(c);
        GoverningSet& records = r.governingByClass[k];
        SpanArray& spanMax = r.spanMomentMaxByClass[k];
        SpanArray& spanMin = r.spanMomentMinByClass[k];
        spanMax.fill(0.0);
        spanMin.fill(0.0);
        records.spanMomentMax.fill(Governing{});
        records.spanMomentMin.fill(Governing{});
        const auto inside = StationsInsideSpans(model, r, 1);
        for (int span = 1; span <= SpanCountOf(model); ++span) {
            for (int j = inside[Index(span)].first; j <= inside[Index(span)].last; ++j) {
                // A span maximum starts at 0: only a sagging station replaces it.
                if (StationValue(r.momentMaxByClass[k], j) > spanMax[Index(span)]) {
                    spanMax[Index(span)] = StationValue(r.momentMaxByClass[k], j);
                    records.spanMomentMax[Index(span)] = RecordAt(records.stations.momentMax, j);
                }
                if (StationValue(r.momentMinByClass[k], j) < spanMin[Index(span)]) {
                    spanMin[Index(span)] = StationValue(r.momentMinByClass[k], j);
                    records.spanMomentMin[Index(span)] = RecordAt(records.stations.momentMin, j);
                }
            }
        }
        SupportStations read;
        SupportMomentsFromEnvelope(model, r, r.momentMaxByClass[k], r.momentMinByClass[k],
                                   r.supportMomentMaxByClass[k], r.supportMomentMinByClass[k], &read);
        for (int s = 1; s <= SupportCountOf(model); ++s) {
            records.supportMomentMax[Index(s)] = RecordAt(records.stations.momentMax, read.max[Index(s)]);
            records.supportMomentMin[Index(s)] = RecordAt(records.stations.momentMin, read.min[Index(s)]);
        }
    }
}

}  // namespace rakso8
