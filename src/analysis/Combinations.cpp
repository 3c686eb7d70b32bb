#include "analysis/Combinations.h"

#include "analysis/Envelope.h"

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
/// which its companion, and whether larger is worse.
struct Side {
    StationArray StationEnvelopes::*value;
    StationArray StationEnvelopes::*companion;
    bool isMax;
};
constexpr Side kSides[] = {
    {&StationEnvelopes::momentMax, &StationEnvelopes::shearAtMomentMax, true},
    {&StationEnvelopes::momentMin, &StationEnvelopes::shearAtMomentMin, false},
    {&StationEnvelopes::shearMax, &StationEnvelopes::momentAtShearMax, true},
    {&StationEnvelopes::shearMin, &StationEnvelopes::momentAtShearMin, false},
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

/// The worse (larger) side of a combination; the minimum side is the same
/// on negated values. Permanent part: P5 unless P3 is larger. One imposed
/// load is added as it stands; of two, the leading one at full value and the
/// other times its ψ0, the worse alternative governing (qk1 leading on a tie)
/// and only where it makes the extreme worse.
Value WorseOf(const PassValues& p, Imposed imposed, double psi1, double psi2) {
    const Value g = p.p3.v > p.p5.v ? p.p3 : p.p5;
    switch (imposed) {
        case Imposed::None: return g;
        case Imposed::Qk1: return Sum(g, p.p6);
        case Imposed::Qk2: return Sum(g, p.p7);
        case Imposed::Both: break;
    }
    const Value qk1Leading = Sum(p.p6, Scaled(p.p7, psi2));
    const Value qk2Leading = Sum(p.p7, Scaled(p.p6, psi1));
    const Value s = qk1Leading.v >= qk2Leading.v ? qk1Leading : qk2Leading;
    return g.v + s.v >= g.v ? Sum(g, s) : g;
}

Value Combine(PassValues p, bool isMax, Imposed imposed, double psi1, double psi2) {
    if (isMax) return WorseOf(p, imposed, psi1, psi2);
    for (Value* v : {&p.p3, &p.p4, &p.p5, &p.p6, &p.p7}) *v = Negated(*v);
    return Negated(WorseOf(p, imposed, psi1, psi2));
}

/// 1.35·KFI·Gk alone where it is worse than the combination.
Value WithP4(Value combined, Value p4, bool isMax) {
    const bool p4Worse = isMax ? p4.v >= combined.v : p4.v <= combined.v;
    return p4Worse ? p4 : combined;
}

/// The permanent class: 1.35·KFI·Gk unless 0.9·Gk is worse on that side.
Value PermanentClass(const PassValues& p, bool isMax) {
    if (isMax) return p.p3.v > p.p4.v ? p.p3 : p.p4;
    return p.p3.v < p.p4.v ? p.p3 : p.p4;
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

/// How a duration class combines: `permanent` for the class of Gk alone,
/// otherwise the imposed loads it includes; `overall` adds the check against
/// 1.35·KFI·Gk alone.
struct ClassRule {
    bool permanent = false;
    bool overall = false;
    Imposed imposed = Imposed::None;
};

Value CombineBy(const ClassRule& rule, const PassValues& p, bool isMax, double psi1, double psi2) {
    if (rule.permanent) return PermanentClass(p, isMax);
    const Value v = Combine(p, isMax, rule.imposed, psi1, psi2);
    return rule.overall ? WithP4(v, p.p4, isMax) : v;
}

/// The arrays of one side of the five passes, each at least `size` long
/// (a pass that never ran reads as zeros).
struct SideArrays {
    std::array<const double*, 5> value{}, companion{};
    StationArray zeros;
};

void GatherSide(const EurocodePasses& p, const Side& side, std::size_t size, SideArrays& out) {
    out.zeros.assign(size, 0.0);
    const PassEnvelope* passes[] = {&p.p3, &p.p4, &p.p5, &p.p6, &p.p7};
    for (std::size_t k = 0; k < 5; ++k) {
        const StationArray& v = passes[k]->stations.*side.value;
        const StationArray& c = passes[k]->stations.*side.companion;
        out.value[k] = v.size() >= size ? v.data() : out.zeros.data();
        out.companion[k] = c.size() >= size ? c.data() : out.zeros.data();
    }
}

/// Station envelopes with companions for one combination rule.
void CombineStations(const EurocodePasses& p, const ClassRule& rule, double psi1, double psi2,
                     int stationCount, StationEnvelopes& out) {
    const std::size_t size = Index(stationCount) + 1;
    out.reset(size);
    SideArrays a;
    for (const Side& side : kSides) {
        GatherSide(p, side, size, a);
        StationArray& value = out.*side.value;
        StationArray& companion = out.*side.companion;
        for (std::size_t i = 0; i < size; ++i) {
            auto at = [&](std::size_t k) { return Value{a.value[k][i], a.companion[k][i]}; };
            const PassValues values{at(0), at(1), at(2), at(3), at(4)};
            const Value v = CombineBy(rule, values, side.isMax, psi1, psi2);
            value[i] = v.v;
            companion[i] = v.c;
        }
    }
}

void CombineReactions(const EurocodePasses& p, const ClassRule& rule, double psi1, double psi2,
                      int supports, SupportArray& max, SupportArray& min) {
    max.fill(0.0);
    min.fill(0.0);
    for (int s = 1; s <= supports; ++s) {
        max[Index(s)] = CombineBy(rule, SupportValues(p, &PassEnvelope::reactionMax, s), true, psi1, psi2).v;
        min[Index(s)] = CombineBy(rule, SupportValues(p, &PassEnvelope::reactionMin, s), false, psi1, psi2).v;
    }
}

/// Support and span values of the overall envelope from the passes' own
/// support and span values: the permanent part with the worse ψ alternative
/// where it makes it worse, then 1.35·KFI·Gk alone, then 0.9·Gk alone.
double OverallPlaceValue(const PassValues& p, bool isMax, double psi1, double psi2) {
    double v = Combine(p, isMax, Imposed::Both, psi1, psi2).v;
    if (isMax) return std::max({v, p.p4.v, p.p3.v});
    return std::min({v, p.p4.v, p.p3.v});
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
void Governing(const StationArray& max, const StationArray& min, const CalculationResults& r,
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

void ClearDurationClasses(CalculationResults& r) {
    const std::size_t size = Index(r.stationCount) + 1;
    for (int c = 0; c < kDurationClassCount; ++c) {
        const std::size_t k = Index(c);
        r.momentMaxByClass[k].assign(size, 0.0);
        r.momentMinByClass[k].assign(size, 0.0);
        r.shearMaxByClass[k].assign(size, 0.0);
        r.shearMinByClass[k].assign(size, 0.0);
        r.spanMomentMaxByClass[k].fill(0.0);
        r.spanMomentMinByClass[k].fill(0.0);
        r.supportMomentMaxByClass[k].fill(0.0);
        r.supportMomentMinByClass[k].fill(0.0);
        r.reactionMaxByClass[k].fill(0.0);
        r.reactionMinByClass[k].fill(0.0);
        r.governingMomentByClass[k] = r.governingShearByClass[k] = 0;
        r.governingMomentXByClass[k] = r.governingShearXByClass[k] = 0;
    }
}

void CombineClass(const BeamModel& model, CalculationResults& r, const EurocodePasses& p, int c) {
    const std::size_t k = Index(c);
    const ClassRule rule = RuleOf(model, c);
    StationEnvelopes e;
    CombineStations(p, rule, model.qk1Psi0, model.qk2Psi0, r.stationCount, e);
    r.momentMaxByClass[k] = e.momentMax;
    r.momentMinByClass[k] = e.momentMin;
    r.shearMaxByClass[k] = e.shearMax;
    r.shearMinByClass[k] = e.shearMin;
    Governing(e.momentMax, e.momentMin, r, r.governingMomentByClass[k], r.governingMomentXByClass[k]);
    Governing(e.shearMax, e.shearMin, r, r.governingShearByClass[k], r.governingShearXByClass[k]);
    CombineReactions(p, rule, model.qk1Psi0, model.qk2Psi0, SupportCountOf(model),
                     r.reactionMaxByClass[k], r.reactionMinByClass[k]);
    if (!rule.permanent) return;
    // Gk alone: the span and support extremes of passes 3–5; the run derives
    // them again from the class envelope when there is a permanent load.
    for (int s = 1; s <= SupportCountOf(model); ++s) {
        const std::size_t i = Index(s);
        r.supportMomentMaxByClass[k][i] = std::max(
            {p.p3.supportMomentMax[i], p.p4.supportMomentMax[i], p.p5.supportMomentMax[i]});
        r.supportMomentMinByClass[k][i] = std::min(
            {p.p3.supportMomentMin[i], p.p4.supportMomentMin[i], p.p5.supportMomentMin[i]});
    }
    for (int s = 1; s <= SpanCountOf(model); ++s) {
        const std::size_t i = Index(s);
        r.spanMomentMaxByClass[k][i] =
            std::max({p.p3.spanMomentMax[i], p.p4.spanMomentMax[i], p.p5.spanMomentMax[i]});
    }
}

void CombineOverall(const BeamModel& model, CalculationResults& r, const EurocodePasses& p) {
    const double psi1 = model.qk1Psi0;
    const double psi2 = model.qk2Psi0;
    ClassRule rule;
    rule.overall = true;
    rule.imposed = Imposed::Both;
    CombineStations(p, rule, psi1, psi2, r.stationCount, r.envelope);
    CombineReactions(p, rule, psi1, psi2, SupportCountOf(model), r.reactionMax, r.reactionMin);

    r.supportMomentMax.fill(0.0);
    r.supportMomentMin.fill(0.0);
    for (int s = 1; s <= SupportCountOf(model); ++s) {
        r.supportMomentMax[Index(s)] =
            OverallPlaceValue(SupportValues(p, &PassEnvelope::supportMomentMax, s), true, psi1, psi2);
        r.supportMomentMin[Index(s)] =
            OverallPlaceValue(SupportValues(p, &PassEnvelope::supportMomentMin, s), false, psi1, psi2);
    }
    r.spanMomentMax.fill(0.0);
    for (int s = 1; s <= SpanCountOf(model); ++s) {
        auto v = [&](const PassEnvelope& e) { return Value{e.spanMomentMax[Index(s)], 0.0}; };
        const PassValues values{v(p.p3), v(p.p4), v(p.p5), v(p.p6), v(p.p7)};
        r.spanMomentMax[Index(s)] = OverallPlaceValue(values, true, psi1, psi2);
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

    StationEnvelopes& e = r.envelope;
    e.reset(Index(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = Index(i);
        for (const Side& side : kSides) {
            const double v1 = StationValue(p1.stations.*side.value, i);
            const double v2 = StationValue(p2.stations.*side.value, i);
            const bool second = side.isMax ? v2 > v1 : v2 < v1;
            const StationEnvelopes& governing = second ? p2.stations : p1.stations;
            (e.*side.value)[k] = second ? v2 : v1;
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
        r.reactionMax[k] = std::max(p1.reactionMax[k], p2.reactionMax[k]);
        r.reactionMin[k] = std::min(p1.reactionMin[k], p2.reactionMin[k]);
        r.supportMomentMax[k] = std::max(p1.supportMomentMax[k], p2.supportMomentMax[k]);
        r.supportMomentMin[k] = std::min(p1.supportMomentMin[k], p2.supportMomentMin[k]);
    }
    r.spanMomentMax.fill(0.0);
    for (int s = 1; s <= SpanCountOf(model); ++s)
        r.spanMomentMax[Index(s)] = std::max(p1.spanMomentMax[Index(s)], p2.spanMomentMax[Index(s)]);
    r.passDeflection = r.deflectionByPass[1];
    FinishGoverningEnvelopes(r);
    ClearDurationClasses(r);
}

void CombineEurocode(const BeamModel& model, CalculationResults& r) {
    ClearDurationClasses(r);
    const EurocodePasses passes = PassesOf(r);
    for (int c = kPermanentClass; c < kDurationClassCount; ++c)
        if (c == kPermanentClass || DurationClassPresent(r, c)) CombineClass(model, r, passes, c);
    CombineOverall(model, r, passes);
    FinishGoverningEnvelopes(r);
}

void DeriveClassExtremes(const BeamModel& model, CalculationResults& r) {
    for (int c = kPermanentClass; c < kDurationClassCount; ++c) {
        if (!DurationClassPresent(r, c)) continue;
        const std::size_t k = Index(c);
        SpanArray& spanMax = r.spanMomentMaxByClass[k];
        SpanArray& spanMin = r.spanMomentMinByClass[k];
        spanMax.fill(0.0);
        spanMin.fill(0.0);
        for (int span = 1; span <= SpanCountOf(model); ++span) {
            const double left = model.supportPositions[Index(span)];
            const double right = model.supportPositions[Index(span + 1)];
            for (int j = 1; j <= r.stationCount; ++j) {
                const double x = StationValue(r.stationX, j);
                if (!(x > left && x < right)) continue;
                spanMax[Index(span)] = std::max(spanMax[Index(span)], StationValue(r.momentMaxByClass[k], j));
                spanMin[Index(span)] = std::min(spanMin[Index(span)], StationValue(r.momentMinByClass[k], j));
            }
        }
        SupportMomentsFromEnvelope(model, r, r.momentMaxByClass[k], r.momentMinByClass[k],
                                   r.supportMomentMaxByClass[k], r.supportMomentMinByClass[k]);
    }
}

}  // namespace rakso8
