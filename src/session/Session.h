#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <string>

namespace rakso8 {

/// The one beam, its last results and the design state, shared by reference
/// by every window, the calculation, the design and the printouts.
struct Session {
    BeamModel model;
    CalculationResults results;
    DesignState design;

    // The results are a run's output: set by CalculateSession, cleared when
    // a file is opened or a new beam started.
    int calculated = 0;

    std::string calculationBasis;  // the explanatory text of the last run
};

}  // namespace rakso8
