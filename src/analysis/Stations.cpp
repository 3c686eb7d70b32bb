#include "analysis/Stations.h"

#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace rakso8 {

namespace {

constexpr int kStationDecimals = 8;
constexpr int kSubIntervals = 11;
constexpr double kSupportOffsetRatio = 1.0 / 10000.0;  // station offset beside a support, × member length
constexpr double kPointLoadOffsetRatio = 1.0 / 1000.0;  // × gap to the preceding station
constexpr double kSnapTolerance = 0.001;                // mm

double HoldStation(double x) { return RoundTo(x, kStationDecimals); }

/// Appends the 13 stations of one member of start s and length L:
/// s + L/10000, the midpoints s + L/22, s + 3L/22, … s + 21L/22 (each the
/// previous one plus L/11, held to 8 decimals) and s + L − L/10000.
void AddMemberStations(double start, double length, StationArray& x) {
    x.push_back(HoldStation(start + length * kSupportOffsetRatio));
    double mid = HoldStation(start + length / (2.0 * kSubIntervals));
    x.push_back(mid);
    for (int i = 1; i < kSubIntervals; ++i) {
        mid = HoldStation(mid + length / kSubIntervals);
        x.push_back(mid);
    }
    x.push_back(HoldStation(start + length - length * kSupportOffsetRatio));
}

/// True when x is the position of a support. The supports increase, so a
/// search finds it: every point load is tested, most against no support.
bool IsSupport(const BeamModel& model, double x) {
    const int supports = std::clamp(model.supportCount, 0, kMaxSupports);
    const auto first = model.supportPositions.begin() + 1;
    const auto at = std::lower_bound(first, first + supports, x);
    return at != first + supports && *at == x;
}

/// The stations of the geometry alone: every member's 13 stations and the
/// last one at totalLength.
StationArray MemberStations(const BeamModel& model) {
    StationArray x{0.0};
    if (model.supportCount >= 1) {
        const double firstSupport = model.supportPositions[1];
        if (firstSupport > 0) AddMemberStations(0.0, firstSupport, x);
        const int spans = SpanCountOf(model);
        for (int i = 1; i <= spans; ++i) {
            const double s = model.supportPositions[i];
            AddMemberStations(s, model.supportPositions[i + 1] - s, x);
        }
        const double lastSupport = model.supportPositions[spans + 1];
        if (model.totalLength - lastSupport > 0)
            AddMemberStations(lastSupport, model.totalLength - lastSupport, x);
    }
    x.push_back(HoldStation(model.totalLength));
    return x;
}

/// The qk2 part of an imposed load, qSum·qk2Share/100: that is qk2 itself when
/// qk2 > 0 and 0 otherwise. Taken directly, because a negative qk1 that cancels
/// qk2 leaves qSum = 0 with an unbounded share, and 0·∞ would wipe out the
/// whole imposed load.
double Qk2Part(double qk2) { return qk2 > 0 ? qk2 : 0.0; }

/// The entry kept for each x seen so far, found by search rather than by
/// testing every entry: up to a hundred point loads are placed on every run.
/// x is compared with ==, as a scan would; a NaN matches nothing.
class EntryByPosition {
public:
    /// The entry of x, or −1.
    int find(double x) const {
        const auto at = lowerBound(x);
        return at != sorted_.end() && at->first == x ? at->second : -1;
    }

    void add(double x, int entry) {
        if (std::isnan(x)) return;
        sorted_.insert(lowerBound(x), {x, entry});
    }

private:
    std::vector<std::pair<double, int>>::const_iterator lowerBound(double x) const {
        return std::lower_bound(sorted_.begin(), sorted_.end(), x,
                                [](const std::pair<double, int>& e, double v) { return e.first < v; });
    }

    std::vector<std::pair<double, int>> sorted_;
};

struct MergedPointLoad {
    double x = 0;
    double G = 0;   // kN
    double Q = 0;   // kN, qk1 + qk2
    double Q2 = 0;  // kN, the qk2 part
};

/// Point loads at the same x made into one load: the x of the first, the
/// sums of Gk, of the imposed load and of its qk2 part. The qk2 share of the
/// merged load is thus the share of the summed qk2 parts in the summed
/// imposed load.
std::vector<MergedPointLoad> MergePointLoads(const BeamModel& model) {
    std::vector<MergedPointLoad> merged;
    EntryByPosition entries;
    const int count = std::clamp(model.pointLoadCount, 0, kMaxPointLoads);
    merged.reserve(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
        const PointLoadRow& row = model.pointLoads[r];
        const double x = HoldStation(row.x);
        int entry = entries.find(x);
        if (entry < 0) {
            entry = static_cast<int>(merged.size());
            merged.push_back(MergedPointLoad{x, 0, 0, 0});
            entries.add(x, entry);
        }
        MergedPointLoad& same = merged[static_cast<std::size_t>(entry)];
        same.G += row.Gk;
        same.Q += row.qSum();
        same.Q2 += Qk2Part(row.Qk2);
    }
    return merged;
}

/// The first station j ≥ 1 within 0.001 mm of x, or x itself. The stations
/// are increasing.
double SnapToStation(const StationArray& stations, double x) {
    if (stations.size() < 2) return x;
    const auto first = std::upper_bound(stations.begin() + 1, stations.end(), x - kSnapTolerance);
    if (first != stations.end() && std::fabs(x - *first) < kSnapTolerance) return *first;
    return x;
}

/// Inserts a station at x (unless there is one) and one just before it,
/// 1/1000 of the gap to the preceding station.
void InsertPointLoadStations(StationArray& stations, double x) {
    if (stations.empty() || !(stations.front() < x)) return;
    // The first station at or after x; the one before it lies below x.
    const auto next = std::lower_bound(stations.begin() + 1, stations.end(), x);
    if (next == stations.end()) return;
    const double before = *(next - 1);
    const double offsetStation = HoldStation(x - (x - before) * kPointLoadOffsetRatio);
    if (*next == x) stations.insert(next, offsetStation);
    else stations.insert(next, {offsetStation, x});
}

void ResizePointLoads(CalculationResults& results, std::size_t count) {
    results.mergedPointLoadCount = static_cast<int>(count);
    for (std::vector<double>* a :
         {&results.pointLoadG, &results.pointLoadQ1, &results.pointLoadQ2, &results.pointLoadAt})
        a->assign(count + 1, 0.0);
}

/// Converts the merged point loads to N, snaps them to the stations and
/// inserts their stations. A load that snaps onto the station of an earlier
/// load is added to that load, so that one station never carries two.
void PlacePointLoads(const BeamModel& model, CalculationResults& results) {
    const std::vector<MergedPointLoad> merged = MergePointLoads(model);
    ResizePointLoads(results, merged.size());
    StationArray& stations = results.stationX;
    EntryByPosition entries;
    int count = 0;
    for (const MergedPointLoad& load : merged) {
        double at = load.x;
        const bool onSupport = IsSupport(model, at);
        // A load beside an end support is not snapped onto the support's
        // station: it would then count as standing on the support, which
        // takes only the loads placed exactly on it.
        const double snapped = onSupport ? at : SnapToStation(stations, at);
        if (!IsSupport(model, snapped)) at = snapped;
        int index = entries.find(at);
        if (index < 0) {
            index = ++count;
            entries.add(at, index);
            results.pointLoadAt[index] = at;
            if (!onSupport && at < model.totalLength) InsertPointLoadStations(stations, at);
        }
        const double q2 = 1000.0 * load.Q2;
        results.pointLoadG[index] += 1000.0 * load.G;
        results.pointLoadQ2[index] += q2;
        results.pointLoadQ1[index] += 1000.0 * load.Q - q2;
    }
    results.mergedPointLoadCount = count;
    for (std::vector<double>* a :
         {&results.pointLoadG, &results.pointLoadQ1, &results.pointLoadQ2, &results.pointLoadAt})
        a->resize(static_cast<std::size_t>(count) + 1);
}

/// A point load at the free end of the left cantilever moves station 1 onto
/// station 0, so that element 1 (of zero length) can carry it.
void MoveStationToFreeEnd(const BeamModel& model, CalculationResults& results) {
    const bool leftCantilever = model.supportCount >= 1 && model.supportPositions[1] > 0;
    if (!leftCantilever || results.stationX.size() < 2) return;
    for (int i = 1; i <= results.mergedPointLoadCount; ++i)
        if (results.pointLoadAt[i] == 0.0) results.stationX[1] = 0.0;
}

/// The three distributed loads at one point, kN/m²: permanent, the qk1 part
/// and the qk2 part of the imposed load.
struct LoadValues {
    double g = 0, q1 = 0, q2 = 0;
};

LoadValues RowLoads(const DistributedLoadRow& row) {
    const double q2 = Qk2Part(row.qk2);
    return {row.gk, row.qSum() - q2, q2};
}

/// Linear interpolation of the loads between rows a and b at x (a.x < b.x);
/// la and lb are the rows' own loads.
LoadValues Interpolate(const DistributedLoadRow& a, const LoadValues& la, const DistributedLoadRow& b,
                       const LoadValues& lb, double x) {
    const double t = (x - a.x) / (b.x - a.x);
    return {la.g + (lb.g - la.g) * t, la.q1 + (lb.q1 - la.q1) * t, la.q2 + (lb.q2 - la.q2) * t};
}

/// A force and its moment about the end of the element it belongs to.
struct Resultant {
    double force = 0;
    double moment = 0;
};

/// Resultant of a linearly varying load from qs to qe over a length ℓ whose
/// end lies `offset` before the element end:
///   same signs:     F = (qs + qe)·ℓ/2,
///                   moment = (ℓ/3 + o)·qe·ℓ/2 + (2ℓ/3 + o)·qs·ℓ/2;
///   opposite signs: split at the zero crossing, t = ℓ·|qe|/(|qs| + |qe|) the
///                   piece next to the end: F = qe·t/2 + qs·(ℓ − t)/2,
///                   moment = (t/3 + o)·qe·t/2 + (2(ℓ − t)/3 + t + o)·qs·(ℓ − t)/2.
/// Units: load × mm and load × mm².
struct Piece {
    double length;
    double offset;
    double third;      // ℓ/3
    double twoThirds;  // 2ℓ/3
};

Piece PieceOf(double length, double offset) { return {length, offset, length / 3.0, 2.0 * length / 3.0}; }

Resultant TrapezoidResultant(double qs, double qe, const Piece& piece) {
    const double length = piece.length;
    const double offset = piece.offset;
    if (qs * qe >= 0) {
        return {(qs + qe) * length / 2.0,
                (piece.third + offset) * qe * length / 2.0 + (piece.twoThirds + offset) * qs * length / 2.0};
    }
    const double t = length * std::fabs(qe) / (std::fabs(qs) + std::fabs(qe));
    const double rest = length - t;
    return {qe * t / 2.0 + qs * rest / 2.0,
            (t / 3.0 + offset) * qe * t / 2.0 + (2.0 * rest / 3.0 + t + offset) * qs * rest / 2.0};
}

struct ElementSums {
    Resultant g, q1, q2;
};

/// Adds the part of segment (a, b) of the distributed-load table that lies on
/// the element from xa to xb; forces in N (kN/m² × mm × loadWidth mm / 1000,
/// `scale` being loadWidth / 1000).
void AddSegment(const DistributedLoadRow& a, const DistributedLoadRow& b, double xa, double xb, double scale,
                ElementSums& sums) {
    const double from = std::max(a.x, xa);
    const double to = std::min(b.x, xb);
    const Piece piece = PieceOf(to - from, xb - to);
    const LoadValues la = RowLoads(a);
    const LoadValues lb = RowLoads(b);
    const LoadValues s = Interpolate(a, la, b, lb, from);
    const LoadValues e = Interpolate(a, la, b, lb, to);
    auto add = [&](Resultant& sum, double qs, double qe) {
        const Resultant r = TrapezoidResultant(qs, qe, piece);
        sum.force += r.force * scale;
        sum.moment += r.moment * scale;
    };
    add(sums.g, s.g, e.g);
    add(sums.q1, s.q1, e.q1);
    add(sums.q2, s.q2, e.q2);
}

/// x of a lumped force from its moment about the element end, kept inside
/// the element: a load that changes sign can have a resultant near zero whose
/// line of action would otherwise fall far outside the element.
double ForcePosition(const Resultant& r, double xa, double xb) {
    return std::clamp(xb - r.moment / r.force, xa, xb);
}

/// Sizes the element arrays to 0..stationCount+1, forces 0, positions at the
/// middle of each element.
void ResetElements(CalculationResults& results) {
    const std::size_t size = static_cast<std::size_t>(results.stationCount) + 2;
    for (StationArray* a : {&results.elementG, &results.elementQ1, &results.elementQ2,
                            &results.elementGX, &results.elementQ1X, &results.elementQ2X})
        a->assign(size, 0.0);
    for (int m = 1; m <= results.stationCount; ++m) {
        const double mid = (results.stationX[m - 1] + results.stationX[m]) / 2.0;
        results.elementGX[m] = results.elementQ1X[m] = results.elementQ2X[m] = mid;
    }
}

/// The distributed loads on element m, summed over the segments of the
/// load table that overlap it, in the order of the table. `from` is the
/// first segment that can still overlap (see `FirstSegmentAfter`); with the
/// rows in order, the first segment starting at or after xb ends the search.
ElementSums DistributedSums(const BeamModel& model, const CalculationResults& results, int m, int from,
                            bool inOrder) {
    const double xa = results.stationX[m - 1];
    const double xb = results.stationX[m];
    const int rows = std::clamp(model.pointCount, 0, kMaxDistributedRows);
    const double scale = model.loadWidth / 1000.0;
    ElementSums sums;
    for (int k = from; k < rows; ++k) {
        const DistributedLoadRow& a = model.distributedLoads[k];
        const DistributedLoadRow& b = model.distributedLoads[k + 1];
        if (inOrder && !(a.x < xb)) break;
        if (b.x > a.x && a.x < xb && b.x > xa) AddSegment(a, b, xa, xb, scale, sums);
    }
    return sums;
}

/// True when the rows of the load table are in order of x, as the load
/// window keeps them.
bool RowsInOrder(const BeamModel& model) {
    const int rows = std::clamp(model.pointCount, 0, kMaxDistributedRows);
    for (int k = 1; k < rows; ++k)
        if (model.distributedLoads[k + 1].x < model.distributedLoads[k].x) return false;
    return true;
}

/// With the rows in order, a segment that ends at or before x = xa overlaps
/// no element from xa on: the first segment worth testing only moves right.
int FirstSegmentAfter(const BeamModel& model, int from, double xa) {
    const int rows = std::clamp(model.pointCount, 0, kMaxDistributedRows);
    while (from < rows && model.distributedLoads[from + 1].x <= xa) ++from;
    return from;
}

/// Adds every point load that stands on a station (not on a support) to the
/// element ending at that station, on top of the distributed load of that
/// very short element; returns which elements got one.
std::vector<bool> AddPointLoads(const BeamModel& model, const CalculationResults& results,
                                std::vector<ElementSums>& sums) {
    std::vector<bool> loaded(sums.size(), false);
    for (int i = 1; i <= results.mergedPointLoadCount; ++i) {
        const double at = results.pointLoadAt[i];
        if (IsSupport(model, at)) continue;
        const auto begin = results.stationX.begin() + 1;
        const auto end = results.stationX.begin() + results.stationCount + 1;
        const auto station = std::lower_bound(begin, end, at);
        if (station == end || *station != at) continue;
        const std::size_t j = static_cast<std::size_t>(station - results.stationX.begin());
        // The load stands on the element's end: it adds no moment about it.
        sums[j].g.force += results.pointLoadG[i];
        sums[j].q1.force += results.pointLoadQ1[i];
        sums[j].q2.force += results.pointLoadQ2[i];
        loaded[j] = true;
    }
    return loaded;
}

/// x of a resultant, or `fallback` when its force is 0.
double PositionOr(const Resultant& r, double xa, double xb, double fallback) {
    return r.force != 0 ? ForcePosition(r, xa, xb) : fallback;
}

/// Writes the forces of element m and their positions. Both imposed forces
/// get the same position, because the moving share of qk2 is later added to
/// the qk1 force of the element: that of the qk2 part when there is one.
/// An element carrying a point load takes the resultant of both imposed
/// parts together instead, so that an imposed point force stays on its
/// station rather than follow the centroid of the other part's sliver of
/// distributed load.
void WriteElement(CalculationResults& results, int m, const ElementSums& sums, bool pointLoaded) {
    const double xa = results.stationX[m - 1];
    const double xb = results.stationX[m];
    results.elementG[m] = sums.g.force;
    results.elementQ1[m] = sums.q1.force;
    results.elementQ2[m] = sums.q2.force;
    if (pointLoaded) {
        const Resultant imposed{sums.q1.force + sums.q2.force, sums.q1.moment + sums.q2.moment};
        results.elementGX[m] = PositionOr(sums.g, xa, xb, xb);
        results.elementQ1X[m] = results.elementQ2X[m] = PositionOr(imposed, xa, xb, xb);
        return;
    }
    results.elementGX[m] = PositionOr(sums.g, xa, xb, results.elementGX[m]);
    const Resultant& imposed = sums.q2.force != 0 ? sums.q2 : sums.q1;
    results.elementQ1X[m] = results.elementQ2X[m] = PositionOr(imposed, xa, xb, results.elementQ1X[m]);
}

}  // namespace

void BuildStations(const BeamModel& model, CalculationResults& results) {
    results.stationX = MemberStations(model);
    PlacePointLoads(model, results);
    MoveStationToFreeEnd(model, results);
    results.stationCount = static_cast<int>(results.stationX.size()) - 1;
    results.stationX[results.stationCount] = model.totalLength;
}

void LumpElementLoads(const BeamModel& model, CalculationResults& results) {
    ResetElements(results);
    std::vector<ElementSums> sums(Index(results.stationCount) + 1);
    const bool inOrder = RowsInOrder(model);
    int from = 1;
    for (int m = 1; m <= results.stationCount; ++m) {
        if (inOrder) from = FirstSegmentAfter(model, from, results.stationX[m - 1]);
        sums[Index(m)] = DistributedSums(model, results, m, from, inOrder);
    }
    const std::vector<bool> pointLoaded = AddPointLoads(model, results, sums);
    for (int m = 1; m <= results.stationCount; ++m)
        WriteElement(results, m, sums[Index(m)], pointLoaded[Index(m)]);
}

}  // namespace rakso8
