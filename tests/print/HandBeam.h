/*
 * Holds one fixed two-span beam and its results, all typed in as literals, so the print tests can
 * trace each printed figure back to a value here. The tables are 1-based: each index 0 is left at
 * zero and the entries start at 1, which is why every list below opens with a 0.
 */
#pragma once

#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// A two-span beam of 4000 + 5000 mm on three supports with results typed
/// in by hand: the printouts only place what they are given.
struct HandBeam {
    BeamModel m;
    CalculationResults r;

    HandBeam() {
        m.beamId = "P1";
        m.designerName = "Matti";
        m.gammaG = 1.15;
        m.gammaQ = 1.5;
        m.spanCount = 2;
        m.supportCount = 3;
        // Supports 1 to 3 stand at 0, 4000 and 9000 mm, matching the member lengths and the total
        // length.
        m.supportPositions = {0, 0, 4000, 9000};
        m.memberLengths[1] = 4000;
        m.memberLengths[2] = 5000;
        m.memberStiffness.fill(1.0f);
        m.memberStiffness[2] = 1.5f;
        m.totalLength = 9000;
        m.loadWidth = 1000;
        m.pointCount = 2;
        m.distributedLoads[1] = {0, 0.5, 2, 0};
        m.distributedLoads[2] = {9000, 0.5, 2, 0};
        m.pointLoadCount = 1;
        m.pointLoads[1] = {2000, -0.5, 3, 1.25};
        m.qk2FixedPercent = 80;
        m.designCode = DesignCode::Eurocode;
        m.qk1Category = "Luokka A:asuintilat";
        m.qk2Category = "Lyhytaikainen kuorma (esim. portaiden hyötykuorma)";

        r.reactionMax = {0, 12500, 40000, 15250};
        r.reactionMin = {0, -1500, 30000, 9000};
        r.supportMomentMax = {0, 0, -12000000, 0};
        r.supportMomentMin = {0, 0, -25500000, 0};
        r.spanMomentMax = {0, 8250000, 19125000};
        r.stationCount = 3;
        // Three stations, at 0.4, 4000 and 9000 mm, read from index 1.
        r.stationX = {0, 0.4, 4000, 9000};
        r.envelope.reset(4);
        r.envelope.momentMax = {0, 5000, -12000000, 0};
        r.envelope.momentMin = {0, 0, -25500000, 0};
        r.envelope.shearMax = {0, 12500, -9000, -8000};
        r.envelope.shearMin = {0, 1500, -21000, -15250};
        // Every duration class gets the envelope's values, so whichever class a report reads, it
        // prints the same figures.
        for (int c = 0; c < kDurationClassCount; ++c) {
            const auto i = static_cast<std::size_t>(c);
            r.momentMaxByClass[i] = r.momentMinByClass[i] = r.envelope.momentMax;
            r.shearMaxByClass[i] = r.shearMinByClass[i] = r.envelope.shearMax;
        }
        r.hasG = 1;
        r.maxAbsMoment = 25500000;
        r.maxAbsShear = 21000;
    }
};

}  // namespace rakso8
