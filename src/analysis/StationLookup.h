#pragma once

#include "model/Limits.h"

namespace rakso8 {

/// Where a position along the beam falls among the result stations: in the
/// gap from station `left` to station `right` = `left` + 1, at the fraction `t`
/// of it (0 at `left`, 1 at `right`). A station value at that position reads
/// (1 − t)·v[left] + t·v[right] (`ValueAt`).
struct StationInterval {
    int left = 0;
    int right = 0;
    double t = 0;
};

/// The station interval that holds x (mm), for reading the diagrams at any
/// position, as the cross-hair read-out of the force diagrams does.
/// `stationX` holds stations 0…`stationCount` in ascending order.
///
/// - Between two stations: the gap of those two, 0 < t < 1.
/// - On a station k: the gap that starts there (left = k, t = 0), so the value
///   read is that station's own and `right` is the station after it. When two
///   stations share x, the later of the two is `left`. On the last station: the
///   last gap with t = 1.
/// - At an interior support: no station lies on the support; the stations
///   1/10000 of the member lengths to either side bound a short gap, and x in
///   it (the support included) reads partway between the end value of the
///   member on the left and the start value of the member on the right. Left
///   of that gap the values read are the left member's, right of it the right
///   member's.
/// - Before the first station: the first gap with t = 0 (the first station's
///   values); beyond the last: the last gap with t = 1 (the last station's).
///   Values are never extrapolated.
/// - With fewer than two stations: left = right = 0, t = 0.
StationInterval StationIntervalAt(const StationArray& stationX, int stationCount, double x);

/// The value of per-station `values` at the position that `at` describes.
double ValueAt(const StationArray& values, const StationInterval& at);

}  // namespace rakso8
