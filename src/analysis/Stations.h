#pragma once

#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// Lays out the result stations of the beam and inserts the stations beside
/// every point load.
///
/// Each member (left cantilever, spans, right cantilever) of start s and length
/// L gets 13 stations: s + L/10000, the eleven midpoints s + (2i−1)·L/22 and
/// s + L − L/10000; the last station is at `totalLength`. A point load that is
/// not at a support gets a station at its x (snapped to an existing station
/// within 0.001 mm) and one just before it, 1/1000 of the gap to the
/// preceding station. Stations are held to 8 decimals.
///
/// Also merges the point loads at equal x into `results.pointLoad*`
/// (`mergedPointLoadCount` rows, 1-based, N and mm).
void BuildStations(const BeamModel& model, CalculationResults& results);

/// Lumps the loads of every element (the stretch between stations k−1 and k)
/// into one force per load kind: `elementG`, `elementQ1`, `elementQ2` (N) at
/// `elementGX`, `elementQ1X`, `elementQ2X` (mm), indices 0..stationCount+1.
/// A distributed load q (kN/m²) over a length ℓ (mm) gives q·ℓ·loadWidth/1000 N
/// at the centroid of its trapezoid. A point load standing on a station (not
/// on a support) is added to the short element ending there, which keeps the
/// distributed load of its own length as well.
/// Expects BuildStations to have run.
void LumpElementLoads(const BeamModel& model, CalculationResults& results);

}  // namespace rakso8
