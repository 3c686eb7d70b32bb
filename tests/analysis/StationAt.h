#pragma once

#include "analysis/StationLookup.h"
#include "model/CalculationResults.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace rakso8::test {

/// The index of the station at x (within `tolerance` mm), or -1 when no
/// station lies there; of two such stations the nearer one.
inline int StationAt(const CalculationResults& r, double x, double tolerance = 1e-6) {
    const StationInterval at = StationIntervalAt(r.stationX, r.stationCount, x);
    int found = -1;
    for (const int j : {at.right, at.left}) {
        const double distance = std::fabs(r.stationX[static_cast<std::size_t>(j)] - x);
        if (distance <= tolerance &&
            (found < 0 || distance <= std::fabs(r.stationX[static_cast<std::size_t>(found)] - x)))
            found = j;
    }
    return found;
}

}  // namespace rakso8::test
