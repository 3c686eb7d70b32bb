#pragma once

// The loads of a beam model in closed form, straight from its load tables,
// to check the lumped element forces and the reactions against.

#include "model/BeamModel.h"

#include <algorithm>
#include <cmath>

namespace rakso8::test {

/// Characteristic loads by kind, N: permanent, the qk1 part and the qk2 part
/// of the imposed load.
struct LoadTotals {
    double G = 0, Q1 = 0, Q2 = 0;
};

inline LoadTotals operator+(LoadTotals a, const LoadTotals& b) {
    return {a.G + b.G, a.Q1 + b.Q1, a.Q2 + b.Q2};
}

/// The integral of the piecewise-linear distributed load over [from, to]:
/// every table segment clipped to the stretch is a trapezoid, mean of its end
/// values times its length, × loadWidth/1000 (kN/m² × mm × mm → N). The qk2
/// part of a row is its qk2 when positive, the qk1 part the rest of qk1 + qk2.
inline LoadTotals DistributedLoadOver(const BeamModel& m, double from, double to) {
    struct Values {
        double g, q1, q2;
    };
    auto values = [](const DistributedLoadRow& r) {
        const double q2 = std::max(r.qk2, 0.0);
        return Values{r.gk, r.qk1 + r.qk2 - q2, q2};
    };
    LoadTotals total;
    const double scale = m.loadWidth / 1000.0;
    for (int k = 1; k < m.pointCount; ++k) {
        const DistributedLoadRow& a = m.distributedLoads[k];
        const DistributedLoadRow& b = m.distributedLoads[k + 1];
        const double s = std::max(a.x, from), e = std::min(b.x, to);
        if (!(b.x > a.x) || !(e > s)) continue;
        const Values va = values(a), vb = values(b);
        auto mean = [&](double qa, double qb) {
            const double ts = (s - a.x) / (b.x - a.x), te = (e - a.x) / (b.x - a.x);
            return (qa + (qb - qa) * ts + qa + (qb - qa) * te) / 2;
        };
        total.G += mean(va.g, vb.g) * (e - s) * scale;
        total.Q1 += mean(va.q1, vb.q1) * (e - s) * scale;
        total.Q2 += mean(va.q2, vb.q2) * (e - s) * scale;
    }
    return total;
}

inline bool OnASupport(const BeamModel& m, double x) {
    for (int s = 1; s <= m.supportCount; ++s)
        if (m.supportPositions[s] == x) return true;
    return false;
}

/// The point loads (kN → N) that stand on the beam rather than on a support,
/// those for which `take` (x) holds.
template <typename Where>
LoadTotals PointLoadsWhere(const BeamModel& m, Where take) {
    LoadTotals total;
    for (int i = 1; i <= m.pointLoadCount; ++i) {
        const PointLoadRow& p = m.pointLoads[i];
        if (OnASupport(m, p.x) || !take(p.x)) continue;
        const double q2 = std::max(p.Qk2, 0.0);
        total.G += 1000 * p.Gk;
        total.Q1 += 1000 * (p.Qk1 + p.Qk2 - q2);
        total.Q2 += 1000 * q2;
    }
    return total;
}

/// The load of the element from xa to xb: the distributed load over it and
/// the point loads standing on its end station.
inline LoadTotals ElementLoad(const BeamModel& m, double xa, double xb) {
    return DistributedLoadOver(m, xa, xb) + PointLoadsWhere(m, [xb](double x) { return std::fabs(x - xb) < 1e-6; });
}

/// Everything the beam carries between its ends, apart from the point loads
/// on the supports (those go straight into the reactions).
inline LoadTotals InputLoad(const BeamModel& m) {
    return DistributedLoadOver(m, 0, m.totalLength) + PointLoadsWhere(m, [](double) { return true; });
}

}  // namespace rakso8::test
