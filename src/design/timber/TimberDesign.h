#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// The timber steps of the design dispatcher. With a height of 0 (round
/// logs: a diameter of 0) the sizes are searched in list order:
///   sawn timber  19, 22, 25, 32, 38, 44, 50, 63, 75, 100 ... 225, then every
///                25 mm below 2000 (ends at 2000 when nothing passes)
///   glulam       225 + 45·i up to 3015 mm
///   Kerto-S      200, 260, 300, 360, 400, 450, 500, 600, 900, then every 25 mm
///                below 2000 (ends at 2000)
///   round logs   D = 150, 170, 200, 230, one log (ends at 230)
/// and the first size that passes the strength checks and the deflection
/// verdict is taken. A given size is checked as it stands. Leaves the size in
/// the selection, the capacities in timberCapacities and in
/// result.momentCapacity / shearCapacity, and the deflections.
void RunTimberDesignCalculation(const BeamModel& model, const CalculationResults& results,
                                DesignState& design);

}  // namespace rakso8
