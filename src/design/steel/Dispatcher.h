#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <string>

namespace rakso8 {

/// The single entry point of the cross-section design: checks the section
/// that the selection names, or, where a size is 0, searches the family's
/// sizes in list order for the first section that passes, and leaves the
/// section, its capacities, deflections and verdict in `design`.
/// Expects the material values to be prepared (PrepareMaterialValues).
void RunDesignCalculation(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// The verdict of the section under check: Ok when every deflection that
/// the design report prints for it (ComputeSectionDeflections having run) is
/// within its limit (span L/divisor, overhang 2·length/divisor), else Over.
/// Stored in design.result.verdict and returned.
Verdict SetVerdict(const BeamModel& model, DesignState& design);

}  // namespace rakso8
