/*
 * Builds the benchmark beams as ready sessions. Factors sets the load width, load categories, qk2
 * split, partial factors and Eurocode, and LargestBeam applies it after the span geometry. The
 * load positions are worked out from m.totalLength as it stands after ApplySpanGeometry, so the
 * loads are filled last.
 */
#pragma once

// Beams shared by the benchmarks.

#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "session/Session.h"

namespace rakso8 {

inline void Factors(BeamModel& m) {
    m.loadWidth = 1200;
    SelectQk1Category(m, 0);  // category A
    SelectQk2Category(m, 8);  // snow
    m.qk2FixedPercent = 30;
    m.qk2MovingPercent = 70;
    m.gammaG = 1.15;
    m.gammaQ = 1.5;
    m.designCode = DesignCode::Eurocode;
}

/// Eurocode, 8 spans, 2 cantilevers, 50 distributed-load rows and 100 point
/// loads, none of them on a support.
inline Session LargestBeam() {
    Session s;
    BeamModel& m = s.model;
    const int spans[] = {4200, 3600, 5100, 2900, 4800, 3300, 4500, 3900};
    // The member lengths are indexed from 1 and read spans[k - 1], so kMaxSpans must not exceed
    // the eight listed lengths.
    for (int k = 1; k <= kMaxSpans; ++k) m.memberLengths[static_cast<std::size_t>(k)] = spans[k - 1];
    m.leftCantilever = 1500;
    m.rightCantilever = 1800;
    ApplySpanGeometry(m);
    Factors(m);

    m.pointCount = kMaxDistributedRows;
    for (int i = 1; i <= kMaxDistributedRows; ++i) {
        // t runs from 0 for i = 1 to 1 for the last row, so the rows reach from 0 to the total
        // length; this needs kMaxDistributedRows above 1.
        const double t = static_cast<double>(i - 1) / (kMaxDistributedRows - 1);
        DistributedLoadRow& row = m.distributedLoads[static_cast<std::size_t>(i)];
        row.x = t * m.totalLength;
        row.gk = 0.8 + 0.4 * (i % 3);
        row.qk1 = 2.0 + 0.5 * (i % 4);
        row.qk2 = 1.0 + 0.25 * (i % 5);
    }
    m.pointLoadCount = kMaxPointLoads;
    for (int i = 1; i <= kMaxPointLoads; ++i) {
        PointLoadRow& p = m.pointLoads[static_cast<std::size_t>(i)];
        // The first load sits at 137 and the last at 137 + (totalLength − 300)·(N − 1)/N, which is
        // below totalLength − 163.
        p.x = 137.0 + (m.totalLength - 300.0) * (i - 1) / kMaxPointLoads;
        p.Gk = 1.0 + 0.1 * (i % 7);
        p.Qk1 = 2.0 + 0.2 * (i % 3);
        p.Qk2 = 0.5 * (i % 2);
    }
    return s;
}

}  // namespace rakso8
