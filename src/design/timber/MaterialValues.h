#pragma once

#include "design/timber/TimberRecords.h"
#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <string>
#include <string_view>

namespace rakso8 {

/// Everything the material values depend on.
struct MaterialInputs {
    SectionFamily family = SectionFamily::None;
    DesignCode designCode = DesignCode::Eurocode;
    double serviceClass = 2;         // 1..4
    OldDurationClass oldDuration = OldDurationClass::B;  // old methods
    int referenceDurationIndex = 1;  // Eurocode: 0 long .. 3 instantaneous
    double loadRatioFactor = 1;      // "SALL": permissible-stress factor
    double previousE005 = 0;         // kept for families without a listed E0,05
};

/// The row of the material tables for a timber family (1..8; any other family 4).
int MaterialRow(SectionFamily family);

/// The old-method duration and moisture factor k(row, letter): rows 1..3
/// strength in service classes 1-2, 3, 4; rows 4..7 stiffness in service
/// classes 1, 2, 3, 4. Classes B and C pick their column, A and None column A.
double OldMethodFactor(int row, OldDurationClass duration);

/// The old-method strength factor of a service class and duration class:
/// k(1, class) for service classes 1 and 2, k(2, class) for 3, k(3, class) otherwise.
double OldStrengthFactor(double serviceClass, OldDurationClass duration);

/// The timber material values (EN 1995-1-1 2.4.1, 3.1.3, table 3.1 and
/// table 3.2 for the Eurocode; B10 for the old methods):
///   Eurocode      fmd = kmodRef·fmk/γM, likewise fc90d and fvd; E0mean from the table
///   limit state   fmd = k(strength row, letter)·fmk/1.3; E0mean = k(stiffness row)·E
///   perm. stress  fmd = loadRatioFactor·k(strength row)·fmk; E0mean = k(stiffness row)·E
/// kmod per duration class and kdef come from the service class for every
/// method; the instantaneous kmod is held in single precision.
TimberDesignValues ComputeMaterialValues(const MaterialInputs& in);

/// Forms the material values for the design selection. For a
/// steel family only the steel moduli (210000, 81000 N/mm²) and the steel
/// factors (1 and 1/√3) are set.
void PrepareMaterialValues(const BeamModel& model, const CalculationResults& results, DesignState& design);

}  // namespace rakso8
