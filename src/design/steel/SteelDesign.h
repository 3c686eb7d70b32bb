#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// The steel steps of the design dispatcher: loads the family's section
/// table, checks the requested section or searches for the first row that
/// passes, and leaves the section, its properties and the outcome in
/// `design` (selection sizes, steelSection, result).
void RunSteelDesignCalculation(const BeamModel& model, const CalculationResults& results,
                               DesignState& design);

}  // namespace rakso8
