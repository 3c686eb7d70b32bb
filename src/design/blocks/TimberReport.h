#pragma once

#include "design/DesignState.h"
#include "design/DesignRun.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>

namespace rakso8 {

/// The checks of a timber design run: the dispatcher, the bearing check
/// and, under the Eurocode, the floor vibration and (not for round logs) the
/// lateral-buckling checks; then the two indicators.
void RunTimberChecks(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// The timber report block of the last run (RunTimberChecks) in the
/// language of `options`, with its closing dashes.
std::string TimberReportBlock(const BeamModel& model, const CalculationResults& results,
                              const DesignState& design, const DurationLabels& labels,
                              const ReportOptions& options);

/// The strength indicator of a timber design: Eurocode MR_i ≥ M_i/10⁶ and
/// V_i/1000 ≤ VR_i for all classes; old methods MRref ≥ Md/10⁶ and
/// Vd/1000 ≤ VRref.
bool TimberStrengthOk(const BeamModel& model, const CalculationResults& results, const DesignState& design);

}  // namespace rakso8
