#include "analysis/LoadCase.h"

#include <algorithm>
#include <cmath>

namespace rakso8 {

namespace {

constexpr double kSupportTolerance = 0.0001;  // mm

double RelativeStiffness(float k) { return k > 0 ? static_cast<double>(k) : 1.0; }

/// The span (1..n) that a station inside the supports belongs to, searched
/// from span `from` on: the stations increase, so each one's span is at or
/// right of the previous one's.
int SpanOf(const BeamGeometry& g, double x, int from) {
    const int n = g.spans.spanCount;
    int i = std::max(from, 1);
    while (i < n && x >= g.supportX[i + 1]) ++i;
    return i;
}

void Extend(StationRange& range, int j) {
    if (range.empty()) range.first = j;
    range.last = j;
}

/// Assigns every station 1..stationCount (and the element ending at it) to a
/// part of the beam. The last station, when it lies on the last support,
/// belongs to no part: its element's force is taken by the support directly.
/// For the moving-load cases that element counts with the part beside it.
void ClassifyStations(BeamGeometry& g) {
    const StationArray& x = *g.stationX;
    const int n = g.spans.spanCount;
    g.partOf.assign(static_cast<std::size_t>(g.stationCount) + 1, kAllParts);
    int previous = g.hasLeft() ? kLeftCantilever : 1;
    for (int j = 1; j <= g.stationCount; ++j) {
        int part;
        if (g.hasLeft() && x[j] < g.supportX[1]) {
            part = kLeftCantilever;
        } else if (g.hasRight() && x[j] > g.supportX[n + 1]) {
            part = kRightCantilever;
        } else if (j == g.stationCount && !g.hasRight() &&
                   std::fabs(x[j] - g.supportX[n + 1]) <= kSupportTolerance) {
            g.lastSupportStation = j;
            g.partOf[j] = previous;
            continue;
        } else if (n >= 1) {
            part = SpanOf(g, x[j], previous >= 1 && previous <= n ? previous : 1);
        } else {
            part = g.hasLeft() ? kLeftCantilever : kRightCantilever;
        }
        g.partOf[j] = part;
        previous = part;
        if (part == kLeftCantilever) Extend(g.left, j);
        else if (part == kRightCantilever) Extend(g.right, j);
        else Extend(g.span[part], j);
    }
}

bool Loaded(const CaseLoads& loads, const BeamGeometry& g, int j) {
    return loads.loadedPart == kAllParts || g.partOf[j] == loads.loadedPart;
}

double Force(const BeamGeometry& g, const CaseLoads& loads, int j) {
    return Loaded(loads, g, j) ? loads.force[j] : 0.0;
}

/// True when the case may load `part`. Every station of a part's range
/// belongs to that part, so a part that is not loaded contributes nothing
/// to any sum over its range; its loops are skipped. A sum that starts at
/// +0 stays +0 whatever zeros are added to it, so skipping them gives the
/// same bits as adding them.
bool PartLoaded(const CaseLoads& loads, int part) {
    return loads.loadedPart == kAllParts || loads.loadedPart == part;
}

/// MC_left = −Σ P·(x₁ − x) over the left cantilever, MC_right = +Σ P·(x − x_last)
/// over the right one (N·mm).
CantileverMoments CantileverMomentsOf(const BeamGeometry& g, const CaseLoads& loads) {
    CantileverMoments mc;
    mc.hasLeft = g.hasLeft();
    mc.hasRight = g.hasRight();
    const double first = g.supportX[1];
    const double last = g.supportX[g.spans.spanCount + 1];
    if (PartLoaded(loads, kLeftCantilever))
        for (int j = g.left.first; j <= g.left.last; ++j) mc.left -= loads.force[j] * (first - loads.position[j]);
    if (PartLoaded(loads, kRightCantilever))
        for (int j = g.right.first; j <= g.right.last; ++j) mc.right += loads.force[j] * (loads.position[j] - last);
    return mc;
}

EndMoments FixedEndMomentsOf(const BeamGeometry& g, const CaseLoads& loads) {
    EndMoments em;
    for (int i = 1; i <= g.spans.spanCount; ++i) {
        if (!PartLoaded(loads, i)) continue;
        SpanFixedEndMoments fixed(g.spans.length[i]);
        for (int j = g.span[i].first; j <= g.span[i].last; ++j)
            fixed.add(loads.force[j], loads.position[j] - g.supportX[i]);
        fixed.addTo(em, i);
    }
    return em;
}

/// Support moments of the case by moment distribution (statics alone for a
/// beam of one support).
SupportArray SupportMomentsFor(const BeamGeometry& g, const CaseLoads& loads) {
    const CantileverMoments mc = CantileverMomentsOf(g, loads);
    EndMoments em = FixedEndMomentsOf(g, loads);
    ReleasePinnedEnds(g.spans, em);
    ApplyCantileverMoments(g.spans, mc, em);
    DistributeMoments(g.spans, g.factors, em);
    return SupportMomentsOf(g.spans, mc, em);
}

/// Shears at the two ends of every span, N.
struct EndShears {
    SpanArray left{};
    SpanArray right{};
};

/// The force F of the elements passed walking left to right and their
/// moment H about the current station.
struct RunningSums {
    double force = 0;
    double moment = 0;

    /// Moves to station j: H grows by F times the step, then element j joins
    /// with its force P acting at its position, H += P·(x_j − x_P), F += P.
    void passStation(const BeamGeometry& g, const CaseLoads& loads, int j, bool first) {
        const StationArray& x = *g.stationX;
        if (!first) moment += force * (x[j] - x[j - 1]);
        const double p = loads.force[j];
        force += p;
        moment += p * (x[j] - loads.position[j]);
    }
};

/// Moments and shears at the stations of span i. With the simple-beam
/// reaction R_L = Σ P·(L − a)/L, the running force F and the moment H of the
/// forces passed about the station at distance d from the left support:
///   M = d·R_L + M_i·(L − d)/L + M_{i+1}·d/L − H,
///   V = R_L − F + (M_{i+1} − M_i)/L.
/// Records the end shears R_L + (M_{i+1} − M_i)/L and R_L − ΣP + (M_{i+1} − M_i)/L.
void WalkSpan(const BeamGeometry& g, const CaseLoads& loads, const SupportArray& sm, int i,
              EndShears& shears, LoadCaseResult& out) {
    const StationArray& x = *g.stationX;
    const StationRange r = g.span[i];
    const double length = g.spans.length[i];
    const double x0 = g.supportX[i];
    // An unloaded span keeps R_L, ΣP and the running sums at +0: its moment
    // is the line between the support moments and its shear the constant shift.
    const bool loaded = PartLoaded(loads, i);
    double reactionLeft = 0, total = 0;
    if (loaded) {
        for (int j = r.first; j <= r.last; ++j) {
            const double p = loads.force[j];
            reactionLeft += p * (length - (loads.position[j] - x0));
            total += p;
        }
        reactionLeft /= length;
    }
    const double shift = (sm[i + 1] - sm[i]) / length;
    // One division per span instead of two per station: the walk visits
    // every station of every case, and the divisions were most of its time.
    const double inverseLength = 1.0 / length;
    shears.left[i] = reactionLeft + shift;
    shears.right[i] = reactionLeft - total + shift;
    const double left = sm[i], right = sm[i + 1];
    auto moment = [&](double d, double passed) {
        return d * reactionLeft + (left * (length - d) + right * d) * inverseLength - passed;
    };
    if (loaded) {
        RunningSums sums;
        for (int j = r.first; j <= r.last; ++j) {
            sums.passStation(g, loads, j, j == r.first);
            out.moment[j] = moment(x[j] - x0, sums.moment);
            out.shear[j] = reactionLeft - sums.force + shift;
        }
        return;
    }
    // Most spans of most cases carry no load: the same formulas with the
    // sums at +0, over several stations at a time.
    const double* at = x.data();
    double* m = out.moment.data();
    double* v = out.shear.data();
    const double shear = reactionLeft - 0.0 + shift;
#pragma omp simd
    for (int j = r.first; j <= r.last; ++j) {
        m[j] = moment(at[j] - x0, 0.0);
        v[j] = shear;
    }
}

/// Walks the left cantilever from its free end: M = −H, V = −F. Returns the
/// shear just left of the first support, −ΣP.
double WalkLeftCantilever(const BeamGeometry& g, const CaseLoads& loads, LoadCaseResult& out) {
    const StationRange r = g.left;
    const bool loaded = PartLoaded(loads, kLeftCantilever);
    RunningSums sums;
    for (int j = r.first; j <= r.last; ++j) {
        if (loaded) sums.passStation(g, loads, j, j == r.first);
        out.moment[j] = -sums.moment;
        out.shear[j] = -sums.force;
    }
    return -sums.force;
}

/// Walks the right cantilever from its free end backwards, with the forces of
/// the elements right of each station: M = −H, V = +F; the tip station shows
/// the force of the last element. Returns the shear just right of the last
/// support, +ΣP.
double WalkRightCantilever(const BeamGeometry& g, const CaseLoads& loads, LoadCaseResult& out) {
    const StationArray& x = *g.stationX;
    const StationRange r = g.right;
    if (r.empty()) return 0.0;
    const bool loaded = PartLoaded(loads, kRightCantilever);
    auto force = [&](int j) { return loaded ? loads.force[j] : 0.0; };
    double f = 0, h = 0;
    for (int j = r.last; j >= r.first; --j) {
        if (j < r.last) {
            const double p = force(j + 1);
            h += f * (x[j + 1] - x[j]) + p * (loads.position[j + 1] - x[j]);
            f += p;
        }
        out.moment[j] = -h;
        out.shear[j] = f;
    }
    if (x[r.last] == g.totalLength) out.shear[r.last] = force(r.last);
    return f + force(r.first);
}

/// Reactions from the shears at the member ends on both sides of each
/// support, so that they balance the forces of the case exactly; the force of
/// an element ending on the last support goes straight into its reaction.
void SetReactions(const BeamGeometry& g, const CaseLoads& loads, const EndShears& shears,
                  double leftRootShear, double rightRootShear, LoadCaseResult& out) {
    const int n = g.spans.spanCount;
    for (int s = 1; s <= n + 1; ++s) {
        const double right = s <= n ? shears.left[s] : rightRootShear;
        const double left = s == 1 ? leftRootShear : shears.right[s - 1];
        out.reaction[s] = right - left;
    }
    if (g.lastSupportStation > 0) out.reaction[n + 1] += Force(g, loads, g.lastSupportStation);
}

/// Stiffness-multiplied midspan deflection of simple span i under its forces
/// and the end moments M_L, M_R (already divided by the pass factor):
///   δ = Σ P·a·(3L² − 4a²)/(48·k) + (M_L + M_R)·L²/(16·k), a to the nearer support.
double SpanDeflection(const BeamGeometry& g, const CaseLoads& loads, const SupportArray& m, int i) {
    const double length = g.spans.length[i];
    const double k = g.spans.stiffness[i];
    double sum = 0;
    if (PartLoaded(loads, i))
        for (int j = g.span[i].first; j <= g.span[i].last; ++j) {
            const double a0 = loads.position[j] - g.supportX[i];
            const double a = std::clamp(std::min(a0, length - a0), 0.0, length / 2.0);
            sum += loads.deflectionForce[j] * a * (3 * length * length - 4 * a * a);
        }
    return sum / (48 * k) + (m[i] + m[i + 1]) * length * length / (16 * k);
}

/// Slope (downward positive) of span i at its left end:
///   θ_L = Σ P·b·(L² − b²)/(6·k·L) + L·(2·M_L + M_R)/(6·k).
double LeftEndRotation(const BeamGeometry& g, const CaseLoads& loads, const SupportArray& m, int i) {
    const double length = g.spans.length[i];
    const double k = g.spans.stiffness[i];
    double sum = 0;
    if (PartLoaded(loads, i))
        for (int j = g.span[i].first; j <= g.span[i].last; ++j) {
            const double b = std::clamp(g.supportX[i + 1] - loads.position[j], 0.0, length);
            sum += loads.deflectionForce[j] * b * (length * length - b * b);
        }
    return sum / (6 * k * length) + length * (2 * m[i] + m[i + 1]) / (6 * k);
}

/// θ_R = −Σ P·a·(L² − a²)/(6·k·L) − L·(M_L + 2·M_R)/(6·k).
double RightEndRotation(const BeamGeometry& g, const CaseLoads& loads, const SupportArray& m, int i) {
    const double length = g.spans.length[i];
    const double k = g.spans.stiffness[i];
    double sum = 0;
    if (PartLoaded(loads, i))
        for (int j = g.span[i].first; j <= g.span[i].last; ++j) {
            const double a = std::clamp(loads.position[j] - g.supportX[i], 0.0, length);
            sum += loads.deflectionForce[j] * a * (length * length - a * a);
        }
    return -sum / (6 * k * length) - length * (m[i] + 2 * m[i + 1]) / (6 * k);
}

/// Tip deflection of a cantilever clamped at its support, stiffness k: for a
/// force P at distance e from the support and x from the tip,
/// P·e³/(3·k) + x·P·e²/(2·k).
double CantileverTipFromLoads(const CaseLoads& loads, int part, const StationRange& r, double support,
                              double tip, double k) {
    double cubes = 0, squares = 0;  // Σ P·e³ and Σ x·P·e²
    if (!PartLoaded(loads, part)) return 0.0;
    for (int j = r.first; j <= r.last; ++j) {
        const double e = std::fabs(loads.position[j] - support);
        const double fromTip = std::fabs(tip - loads.position[j]);
        const double p = loads.deflectionForce[j];
        cubes += p * e * e * e;
        squares += fromTip * p * e * e;
    }
    return cubes / (3 * k) + squares / (2 * k);
}

/// Span deflections (members 1..8) and the cantilever tips (9 left: its own
/// loads − c·θ_L of span 1; 10 right: + c·θ_R of span n).
void SetDeflections(const BeamGeometry& g, const CaseLoads& loads, const SupportArray& sm,
                    LoadCaseResult& out) {
    const int n = g.spans.spanCount;
    SupportArray m{};
    if (loads.factor != 0)
        for (int s = 1; s <= n + 1; ++s) m[s] = sm[s] / loads.factor;
    for (int i = 1; i <= n; ++i) out.deflection[i] = SpanDeflection(g, loads, m, i);
    const double first = g.supportX[1];
    const double last = g.supportX[n + 1];
    if (g.hasLeft()) {
        const double rotation = n >= 1 ? LeftEndRotation(g, loads, m, 1) : 0.0;
        out.deflection[kLeftCantilever] =
            CantileverTipFromLoads(loads, kLeftCantilever, g.left, first, 0.0, g.leftStiffness) -
            g.leftLength * rotation;
    }
    if (g.hasRight()) {
        const double rotation = n >= 1 ? RightEndRotation(g, loads, m, n) : 0.0;
        out.deflection[kRightCantilever] =
            CantileverTipFromLoads(loads, kRightCantilever, g.right, last, g.totalLength, g.rightStiffness) +
            g.rightLength * rotation;
    }
}

}  // namespace

BeamGeometry BuildGeometry(const BeamModel& model, const CalculationResults& results) {
    BeamGeometry g;
    const int n = std::clamp(model.supportCount - 1, 0, kMaxSpans);
    g.spans.spanCount = n;
    for (int s = 1; s <= n + 1; ++s) g.supportX[s] = model.supportPositions[s];
    for (int i = 1; i <= n; ++i) {
        g.spans.length[i] = g.supportX[i + 1] - g.supportX[i];
        g.spans.stiffness[i] = RelativeStiffness(model.memberStiffness[i]);
    }
    g.totalLength = model.totalLength;
    g.leftLength = std::max(0.0, g.supportX[1]);
    g.rightLength = std::max(0.0, g.totalLength - g.supportX[n + 1]);
    g.leftStiffness = RelativeStiffness(model.memberStiffness[kLeftCantilever]);
    g.rightStiffness = RelativeStiffness(model.memberStiffness[kRightCantilever]);
    // An end that carries a cantilever turns freely over its support.
    g.spans.startFixed = model.startFixed != 0 && !g.hasLeft();
    g.spans.endFixed = model.endFixed != 0 && !g.hasRight();
    g.factors = ComputeDistributionFactors(g.spans);
    g.stationX = &results.stationX;
    g.stationCount = results.stationCount;
    ClassifyStations(g);
    return g;
}

bool PartIsLoaded(const BeamGeometry& g, const StationArray& force, int part) {
    // A part's stations are its range, and the station on the last support
    // when that belongs to it.
    const StationRange range = part == kLeftCantilever    ? g.left
                               : part == kRightCantilever ? g.right
                               : part >= 1 && part <= kMaxSpans ? g.span[Index(part)]
                                                                : StationRange{};
    for (int j = range.first; j <= range.last; ++j)
        if (force[j] != 0) return true;
    const int onSupport = g.lastSupportStation;
    return onSupport > 0 && g.partOf[onSupport] == part && force[onSupport] != 0;
}

void SolveLoadCase(const BeamGeometry& g, const CaseLoads& loads, LoadCaseResult& out) {
    // The walks write every station 1..stationCount: only the unused
    // station 0 needs its zero.
    out.moment[0] = out.shear[0] = 0.0;
    out.reaction = {};
    out.deflection = {};
    const SupportArray sm = SupportMomentsFor(g, loads);
    EndShears shears;
    for (int i = 1; i <= g.spans.spanCount; ++i) WalkSpan(g, loads, sm, i, shears, out);
    const double leftRoot = WalkLeftCantilever(g, loads, out);
    const double rightRoot = WalkRightCantilever(g, loads, out);
    const int n = g.spans.spanCount;
    if (g.lastSupportStation > 0) {
        out.moment[g.lastSupportStation] = sm[n + 1];
        out.shear[g.lastSupportStation] = n >= 1 ? shears.right[n] : leftRoot;
    }
    SetReactions(g, loads, shears, leftRoot, rightRoot, out);
    SetDeflections(g, loads, sm, out);
    out.solved = true;
}

}  // namespace rakso8
