#pragma once

#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <string>
#include <vector>

namespace rakso8 {

/// What a calculation run has to tell the user besides its results.
struct CalculationOutcome {
    std::vector<std::string> warnings;  // shown with an OK button; the run went on
};

/// The calculation behind every "Laske" command: stations and element loads,
/// the solver and the envelope for every design pass of `designCode`, the
/// design-code combinations and, for the Eurocode, the duration-class
/// envelopes. A function of `model` alone: it writes every field of
/// `results` (in place, keeping the arrays' storage from run to run; the
/// passes the method does not reach are emptied) and changes nothing else. Expects a model prepared as by
/// PrepareCalculation. Warns of every load that the results leave out
/// (FindLeftOutLoads).
CalculationOutcome RunCalculation(const BeamModel& model, CalculationResults& results);

/// The explanatory text of the last run ("M/V-voimasuurekuvaajat laskettu ...").
/// Lines end with CR LF.
std::string BuildCalculationBasis(const BeamModel& model, const CalculationResults& results);

}  // namespace rakso8
