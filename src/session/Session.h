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

    // Flags that tie the windows together.
    int calculated = 0;        // results exist that match the model; set only by CalculateSession

    std::string calculationBasis;  // the explanatory text of the last run
};

}  // namespace rakso8
