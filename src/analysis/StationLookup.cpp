#include "analysis/StationLookup.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace rakso8 {

StationInterval StationIntervalAt(const StationArray& stationX, int stationCount, double x) {
    if (stationCount < 1)
        return {};
    const auto first = stationX.begin();
    const auto last = first + stationCount;  // the last station, not one past it
    if (x < *first)
        return {0, 1, 0.0};
    if (x >= *last)
        return {stationCount - 1, stationCount, 1.0};
    // The last station at or before x; the one after it lies beyond x, so the
    // gap is never empty.
    const int left = static_cast<int>(std::distance(first, std::upper_bound(first, last, x))) - 1;
    const double xLeft = stationX[static_cast<std::size_t>(left)];
    const double xRight = stationX[static_cast<std::size_t>(left) + 1];
    return {left, left + 1, (x - xLeft) / (xRight - xLeft)};
}

double ValueAt(const StationArray& values, const StationInterval& at) {
    // This form gives each station's own value exactly at t = 0 and t = 1.
    return (1 - at.t) * values[static_cast<std::size_t>(at.left)] +
           at.t * values[static_cast<std::size_t>(at.right)];
}

}  // namespace rakso8
