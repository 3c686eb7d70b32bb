#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <string>

namespace rakso8 {

/// The extra-information text of a timber design: the material values,
/// factors and design strengths used, under the Eurocode also the per-class
/// bearing lengths and the notes on lateral buckling; lines end with CR LF.
std::string BuildExtraInformation(const BeamModel& model, const CalculationResults& results,
                                  const DesignState& design, const ReportOptions& options);

}  // namespace rakso8
