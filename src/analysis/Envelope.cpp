#include "analysis/Envelope.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace rakso8 {

namespace {


/// An imposed case of the pass and its bit in the load pattern.
struct FoldedCase {
    const LoadCaseResult* result;
    LoadPattern bit;
};

/// The cases of the pass other than the permanent one, in the order in which
/// they are folded into the station envelopes: the fixed share of qk2, the
/// moving load on spans 1..n, then on the left and the right cantilever.
std::vector<FoldedCase> ImposedCases(const BeamModel& model, const CalculationResults& results, const PassCases& c) {
    std::vector<FoldedCase> cases;
    if (results.passHasQ2 == 1 && c.Q2Fixed.solved) cases.push_back({&c.Q2Fixed, kFixedShareCase});
    if (results.passHasQ1 == 1) {
        for (int k = 1; k <= SpanCountOf(model); ++k)
            if (c.Q1Span[Index(k)].solved) cases.push_back({&c.Q1Span[Index(k)], SpanCase(k)});
        if (model.leftCantilever > 0 && c.Q1LeftCantilever.solved)
            cases.push_back({&c.Q1LeftCantilever, kLeftCantileverCase});
        if (model.rightCantilever > 0 && c.Q1RightCantilever.solved)
            cases.push_back({&c.Q1RightCantilever, kRightCantileverCase});
    }
    return cases;
}

/// Permanent case at the start of the envelopes in the passes that carry it:
/// 1–2 of the national methods and 3–5 of the Eurocode.
bool StartsFromPermanent(const CalculationResults& results, const PassCases& cases) {
    return results.hasG == 1 && results.designPass >= 1 && results.designPass <= 5 && cases.G.solved;
}

void StartEnvelopes(const BeamModel& model, const CalculationResults& results, const PassCases& cases,
                    PassEnvelope& out) {
    const std::size_t size = Index(results.stationCount) + 1;
    StationEnvelopes& e = out.stations;
    out.patterns.reset(size);
    out.reactionMax.fill(0.0);
    out.reactionMin.fill(0.0);
    out.reactionMaxCases.fill(0);
    out.reactionMinCases.fill(0);
    if (!StartsFromPermanent(results, cases)) {
        e.reset(size);
        return;
    }
    // Every station is written from the permanent case below: its moments
    // and shears, copied whole (stations beyond a shorter case read 0).
    e.resize(size);
    const LoadCaseResult& g = cases.G;
    auto copy = [size](const StationArray& from, StationArray& to) {
        const std::size_t n = std::min(size, from.size());
        std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n), to.begin());
        std::fill(to.begin() + static_cast<std::ptrdiff_t>(n), to.end(), 0.0);
    };
    for (StationArray* a : {&e.momentMax, &e.momentMin, &e.momentAtShearMax, &e.momentAtShearMin}) copy(g.moment, *a);
    for (StationArray* a : {&e.shearMax, &e.shearMin, &e.shearAtMomentMax, &e.shearAtMomentMin}) copy(g.shear, *a);
    for (int s = 1; s <= SupportCountOf(model); ++s)
        out.reactionMax[Index(s)] = out.reactionMin[Index(s)] = g.reaction[Index(s)];
}

/// The eight envelope values of one station, held while every case is
/// added to them.
struct StationFold {
    double momentMax, momentMin, shearMax, shearMin;
    double shearAtMomentMax, shearAtMomentMin, momentAtShearMax, momentAtShearMin;

    StationFold(const StationEnvelopes& e, std::size_t k)
        : momentMax(e.momentMax[k]), momentMin(e.momentMin[k]), shearMax(e.shearMax[k]), shearMin(e.shearMin[k]),
          shearAtMomentMax(e.shearAtMomentMax[k]), shearAtMomentMin(e.shearAtMomentMin[k]),
          momentAtShearMax(e.momentAtShearMax[k]), momentAtShearMin(e.momentAtShearMin[k]) {}

    /// Adds one case's moment m and shear v where they make an extreme
    /// worse; a zero contribution goes to both sides so that the companions
    /// stay consistent. A side that does not take the value keeps it exactly
    /// (also a −0).
    void add(double m, double v) {
        const bool mUp = m >= 0, mDown = m <= 0, vUp = v >= 0, vDown = v <= 0;
        momentMax = mUp ? momentMax + m : momentMax;
        shearAtMomentMax = mUp ? shearAtMomentMax + v : shearAtMomentMax;
        momentMin = mDown ? momentMin + m : momentMin;
        shearAtMomentMin = mDown ? shearAtMomentMin + v : shearAtMomentMin;
        shearMax = vUp ? shearMax + v : shearMax;
        momentAtShearMax = vUp ? momentAtShearMax + m : momentAtShearMax;
        shearMin = vDown ? shearMin + v : shearMin;
        momentAtShearMin = vDown ? momentAtShearMin + m : momentAtShearMin;
    }

    void store(StationEnvelopes& e, std::size_t k) const {
        e.momentMax[k] = momentMax;
        e.momentMin[k] = momentMin;
        e.shearMax[k] = shearMax;
        e.shearMin[k] = shearMin;
        e.shearAtMomentMax[k] = shearAtMomentMax;
        e.shearAtMomentMin[k] = shearAtMomentMin;
        e.momentAtShearMax[k] = momentAtShearMax;
        e.momentAtShearMin[k] = momentAtShearMin;
    }
};

/// Adds a case to the patterns of stations 1..last: it joins a side's
/// pattern only where it moved the value. Selects, several stations at a
/// time.
void AddToPatterns(const FoldedCase& c, std::size_t last, StationPatterns& patterns) {
    const double* m = c.result->moment.data();
    const double* v = c.result->shear.data();
    const LoadPattern bit = c.bit;
    LoadPattern* __restrict momentMax = patterns.momentMax.data();
    LoadPattern* __restrict momentMin = patterns.momentMin.data();
    LoadPattern* __restrict shearMax = patterns.shearMax.data();
    LoadPattern* __restrict shearMin = patterns.shearMin.data();
#pragma omp simd
    for (std::size_t k = 1; k <= last; ++k) {
        momentMax[k] |= m[k] > 0 ? bit : LoadPattern{0};
        momentMin[k] |= m[k] < 0 ? bit : LoadPattern{0};
        shearMax[k] |= v[k] > 0 ? bit : LoadPattern{0};
        shearMin[k] |= v[k] < 0 ? bit : LoadPattern{0};
    }
}

/// Adds the imposed cases, in their order, at every station. For the values
/// the stations are the outer loop: each station's envelope stays in
/// registers while all cases pass, and the sums are formed in the same order
/// as case by case.
void FoldCases(const std::vector<FoldedCase>& cases, int stationCount, StationEnvelopes& e,
               StationPatterns& patterns) {
    if (e.momentMax.empty() || patterns.momentMax.empty()) return;
    std::size_t last = std::min(Index(stationCount), std::min(e.momentMax.size(), patterns.momentMax.size()) - 1);
    // A case without stations adds nothing; the others reach the shortest of them.
    std::vector<FoldedCase> folded;
    for (const FoldedCase& c : cases) {
        if (c.result->moment.empty() || c.result->shear.empty()) continue;
        last = std::min({last, c.result->moment.size() - 1, c.result->shear.size() - 1});
        folded.push_back(c);
    }
    for (std::size_t k = 1; k <= last; ++k) {
        StationFold f(e, k);
        for (const FoldedCase& c : folded) f.add(c.result->moment[k], c.result->shear[k]);
        f.store(e, k);
    }
    for (const FoldedCase& c : folded) AddToPatterns(c, last, patterns);
}

/// 1 − s/4 with s = |g| / (|g| + |q|); 1 when both are 0.
double RatioFactor(double g, double q) {
    const double denominator = std::fabs(g) + std::fabs(q);
    if (denominator == 0) return 1.0;
    return 1.0 - std::fabs(g) / denominator / 4.0;
}

bool IsAtSupport(const BeamModel& model, double x) {
    for (int s = 1; s <= SupportCountOf(model); ++s)
        if (x == model.supportPositions[Index(s)]) return true;
    return false;
}

/// The permissible-stress factor of the load ratio: the smallest of
/// A (moments at the station of the largest absolute moment), B (shears at
/// the station of the largest absolute shear) and C (the lumped loads of the
/// whole beam, except forces standing on a support), each 1 − s/4 where s is
/// the share of the permanent load.
double LoadRatioFactor(const BeamModel& model, const CalculationResults& results, const LoadCaseResult& g,
                       const StationEnvelopes& e, const std::vector<FoldedCase>& imposed) {
    const bool withG = g.solved;
    const int n = results.stationCount;

    const int mStation = LargestAbsolute(e.momentMax, e.momentMin, n).station;
    const int vStation = LargestAbsolute(e.shearMax, e.shearMin, n).station;
    double qMoment = 0, qShear = 0;
    for (const FoldedCase& c : imposed) {
        qMoment += StationValue(c.result->moment, mStation);
        qShear += StationValue(c.result->shear, vStation);
    }
    const double a = RatioFactor(withG ? StationValue(g.moment, mStation) : 0.0, qMoment);
    const double b = RatioFactor(withG ? StationValue(g.shear, vStation) : 0.0, qShear);

    double sumG = 0, sumQ = 0;
    for (int j = 0; j <= n; ++j) {
        if (IsAtSupport(model, StationValue(results.stationX, j))) continue;
        sumG += std::fabs(StationValue(results.elementG, j));
        sumQ += std::fabs(StationValue(results.elementQ1, j)) + std::fabs(StationValue(results.elementQ2, j));
    }
    const double c = RatioFactor(sumG, sumQ);
    return std::min({a, b, c});
}

/// Raises the maximum by a positive and lowers the minimum by a negative
/// value, noting the case in the pattern of the side it moved.
void Widen(double value, LoadPattern bit, double& max, double& min, LoadPattern& maxCases, LoadPattern& minCases) {
    if (value > 0) {
        max += value;
        maxCases |= bit;
    }
    if (value < 0) {
        min += value;
        minCases |= bit;
    }
}

/// Reactions: the permanent start values widened by every imposed case, then
/// the point loads that stand directly on a support, factored as the pass
/// factors the loads of the beam.
void FoldReactions(const BeamModel& model, const PassFactors& factors, const CalculationResults& results,
                   const PassCases& c, PassEnvelope& out) {
    const int supports = SupportCountOf(model);
    std::vector<FoldedCase> order;
    if (results.passHasQ2 == 1 && c.Q2Fixed.solved) order.push_back({&c.Q2Fixed, kFixedShareCase});
    if (results.passHasQ1 == 1) {
        if (model.leftCantilever > 0 && c.Q1LeftCantilever.solved)
            order.push_back({&c.Q1LeftCantilever, kLeftCantileverCase});
        if (model.rightCantilever > 0 && c.Q1RightCantilever.solved)
            order.push_back({&c.Q1RightCantilever, kRightCantileverCase});
        for (int k = 1; k <= SpanCountOf(model); ++k)
            if (c.Q1Span[Index(k)].solved) order.push_back({&c.Q1Span[Index(k)], SpanCase(k)});
    }
    for (const FoldedCase& r : order)
        for (int s = 1; s <= supports; ++s)
            Widen(r.result->reaction[Index(s)], r.bit, out.reactionMax[Index(s)], out.reactionMin[Index(s)],
                  out.reactionMaxCases[Index(s)], out.reactionMinCases[Index(s)]);

    const int pass = results.designPass;
    const int loads = std::min<int>(results.mergedPointLoadCount,
                                    static_cast<int>(results.pointLoadAt.size()) - 1);
    for (int p = 1; p <= loads; ++p) {
        const double x = results.pointLoadAt[Index(p)];
        const double g = StationValue(results.pointLoadG, p);
        const double q1 = StationValue(results.pointLoadQ1, p);
        const double q2 = StationValue(results.pointLoadQ2, p);
        // Most point loads stand on no support: the supports increase, so a
        // search finds the ones that do without testing every support.
        const auto first = model.supportPositions.begin() + 1;
        const auto [from, to] = std::equal_range(first, first + supports, x);
        for (auto at = from; at != to; ++at) {
            const int s = static_cast<int>(at - model.supportPositions.begin());
            double& max = out.reactionMax[Index(s)];
            double& min = out.reactionMin[Index(s)];
            LoadPattern& maxCases = out.reactionMaxCases[Index(s)];
            LoadPattern& minCases = out.reactionMinCases[Index(s)];
            if (pass == 1 || pass == 2) {
                max += factors.gammaG * g;
                min += factors.gammaG * g;
                Widen(factors.gammaQ * (q1 + q2), kOnSupportCase, max, min, maxCases, minCases);
            } else if (pass >= 3 && pass <= 5) {
                // The pass factor of the permanent load: 0.9, 1.35·KFI or the
                // chosen γG (1.15·KFI in the consequence classes).
                max += factors.gammaG * g;
                min = max;
            } else if (pass == 6) {
                Widen(factors.gammaQ * q1, kOnSupportCase, max, min, maxCases, minCases);
            } else if (pass == 7) {
                Widen(factors.gammaQ * q2, kOnSupportCase, max, min, maxCases, minCases);
            }
        }
    }
}

/// Largest momentMax over stations j ≥ 2 strictly inside each span, and the
/// station it was read at; spans beyond the beam get 0.
void SpanMaxima(const BeamModel& model, const CalculationResults& results, const StationArray& momentMax,
                SpanArray& spanMax, std::array<int, kMaxSpans + 1>& station) {
    spanMax.fill(0.0);
    station.fill(-1);
    const auto inside = StationsInsideSpans(model, results, 2);
    for (int span = 1; span <= SpanCountOf(model); ++span) {
        double best = -1e10;
        for (int j = inside[Index(span)].first; j <= inside[Index(span)].last; ++j) {
            if (StationValue(momentMax, j) > best) {
                best = StationValue(momentMax, j);
                station[Index(span)] = j;
            }
        }
        spanMax[Index(span)] = best;
    }
}

/// Deflection of every span and of the two cantilever tips: the permanent
/// value raised by every unfavourable imposed value, / 1000. Pass 8 (a unit
/// load at each midspan) keeps only the deflection of the loaded member.
void PassDeflections(const CalculationResults& results, const PassCases& c, MemberArray& d) {
    d.fill(0.0);
    const int spans = std::clamp(results.solvedSpanCount, 0, kMaxSpans);
    if (results.designPass == kPassCount) {
        for (int i = 1; i <= spans; ++i)
            if (c.Q1Span[Index(i)].solved) d[Index(i)] = c.Q1Span[Index(i)].deflection[Index(i)] / 1000.0;
        if (c.Q1LeftCantilever.solved) d[kLeftCantilever] = c.Q1LeftCantilever.deflection[kLeftCantilever] / 1000.0;
        if (c.Q1RightCantilever.solved)
            d[kRightCantilever] = c.Q1RightCantilever.deflection[kRightCantilever] / 1000.0;
        return;
    }
    // Passes 6 and 7 carry no permanent deflection.
    const bool withG = c.G.solved && results.designPass != 6 && results.designPass != 7;
    std::vector<const LoadCaseResult*> imposed;
    if (c.Q2Fixed.solved) imposed.push_back(&c.Q2Fixed);
    for (int k = 1; k <= kMaxSpans; ++k)
        if (c.Q1Span[Index(k)].solved) imposed.push_back(&c.Q1Span[Index(k)]);
    if (c.Q1LeftCantilever.solved) imposed.push_back(&c.Q1LeftCantilever);
    if (c.Q1RightCantilever.solved) imposed.push_back(&c.Q1RightCantilever);

    auto member = [&](int i) {
        double value = withG ? c.G.deflection[Index(i)] : 0.0;
        for (const LoadCaseResult* r : imposed) value += std::max(0.0, r->deflection[Index(i)]);
        d[Index(i)] = value / 1000.0;
    };
    for (int i = 1; i <= spans; ++i) member(i);
    member(kLeftCantilever);
    member(kRightCantilever);
}

}  // namespace

std::array<StationSpan, kMaxSpans + 1> StationsInsideSpans(const BeamModel& model, const CalculationResults& results,
                                                           int from) {
    std::array<StationSpan, kMaxSpans + 1> inside{};
    const StationArray& x = results.stationX;
    const int last = std::min(results.stationCount, static_cast<int>(x.size()) - 1);
    const auto end = x.begin() + std::max(last + 1, 0);
    auto j = x.begin() + std::clamp(from, 0, std::max(last + 1, 0));
    for (int span = 1; span <= SpanCountOf(model); ++span) {
        const double left = model.supportPositions[Index(span)];
        const double right = model.supportPositions[Index(span + 1)];
        j = std::upper_bound(j, end, left);  // the first station right of the left support
        StationSpan& run = inside[Index(span)];
        run.first = static_cast<int>(j - x.begin());
        j = std::lower_bound(j, end, right);  // the first at or past the right support
        run.last = static_cast<int>(j - x.begin()) - 1;
    }
    return inside;
}

AbsoluteExtreme LargestAbsolute(const StationArray& maxValues, const StationArray& minValues,
                                int stationCount) {
    AbsoluteExtreme best;
    for (int i = 1; i <= stationCount; ++i) {
        const double m = std::max(std::fabs(StationValue(maxValues, i)), std::fabs(StationValue(minValues, i)));
        if (m >= best.value) {
            best.value = m;
            best.station = i;
        }
    }
    return best;
}

void SupportMomentsFromEnvelope(const BeamModel& model, const CalculationResults& results,
                                const StationArray& momentMax, const StationArray& momentMin,
                                SupportArray& supportMax, SupportArray& supportMin, SupportStations* stations) {
    SupportStations read;
    read.max.fill(-1);
    read.min.fill(-1);
    supportMax.fill(0.0);
    supportMin.fill(0.0);
    const int supports = SupportCountOf(model);
    const int n = results.stationCount;
    // Stations and supports increase: no station right of a support can
    // qualify, and a station left of one support's first candidate lies
    // left of every later support too.
    const StationArray& x = results.stationX;
    const int searchable = std::min(n, static_cast<int>(x.size()) - 1);
    int start = 0;
    for (int s = 1; s <= supports; ++s) {
        const double p = model.supportPositions[Index(s)];
        // The first station k > start at or right of the support; start = k − 1.
        if (start < searchable)
            start = static_cast<int>(std::lower_bound(x.begin() + start + 1, x.begin() + searchable + 1, p) -
                                     x.begin()) - 1;
        while (start <= n - 1 && p > StationValue(results.stationX, start + 1)) ++start;
        for (int j = start; j <= n - 1 && StationValue(results.stationX, j) <= p; ++j) {
            const double next = StationValue(results.stationX, j + 1);
            if (p > next) continue;
            supportMax[Index(s)] = StationValue(momentMax, j);
            supportMin[Index(s)] = StationValue(momentMin, j);
            read.max[Index(s)] = read.min[Index(s)] = j;
            // On a single support the cantilevers meet: the station just
            // right of the support may hold the extreme.
            if (supports == 1 && next < model.totalLength) {
                if (StationValue(momentMax, j + 1) > supportMax[Index(s)]) {
                    supportMax[Index(s)] = StationValue(momentMax, j + 1);
                    read.max[Index(s)] = j + 1;
                }
                if (StationValue(momentMin, j + 1) < supportMin[Index(s)]) {
                    supportMin[Index(s)] = StationValue(momentMin, j + 1);
                    read.min[Index(s)] = j + 1;
                }
            }
        }
    }
    if (supports >= 1) {
        const bool noLeftCantilever = model.beamStart == model.supportPositions[1];
        if (noLeftCantilever) {
            supportMax[1] = StationValue(momentMax, 1);
            supportMin[1] = StationValue(momentMin, 1);
            read.max[1] = read.min[1] = 1;
        }
        if (noLeftCantilever && model.startFixed == 0) {
            supportMax[1] = supportMin[1] = 0;
            read.max[1] = read.min[1] = -1;
        }
        if (model.rightCantilever <= 0 && model.endFixed == 0) {
            supportMax[Index(supports)] = supportMin[Index(supports)] = 0;
            read.max[Index(supports)] = read.min[Index(supports)] = -1;
        }
    }
    if (stations) *stations = read;
}

void FoldPassEnvelope(const BeamModel& model, const PassFactors& factors, const CalculationResults& results,
                      PassEnvelope& out) {
    FoldPassEnvelope(model, factors, results, results.cases, out);
}

void FoldPassEnvelope(const BeamModel& model, const PassFactors& factors, const CalculationResults& results,
                      const PassCases& cases, PassEnvelope& out) {
    out.loadRatioFactor = 1;
    if (results.designPass == kPassCount) {
        // The unit loads serve the deflections only: nothing reads their envelopes.
        out = PassEnvelope{};
        PassDeflections(results, cases, out.deflection);
        return;
    }
    StartEnvelopes(model, results, cases, out);
    const std::vector<FoldedCase> imposed = ImposedCases(model, results, cases);
    FoldCases(imposed, results.stationCount, out.stations, out.patterns);

    if (model.designCode == DesignCode::PermissibleStress)
        out.loadRatioFactor = LoadRatioFactor(model, results, cases.G, out.stations, imposed);

    FoldReactions(model, factors, results, cases, out);
    SupportStations read;
    SupportMomentsFromEnvelope(model, results, out.stations.momentMax, out.stations.momentMin,
                               out.supportMomentMax, out.supportMomentMin, &read);
    out.supportMomentMaxStation = read.max;
    out.supportMomentMinStation = read.min;
    SpanMaxima(model, results, out.stations.momentMax, out.spanMomentMax, out.spanMomentMaxStation);
    PassDeflections(results, cases, out.deflection);
}

}  // namespace rakso8
