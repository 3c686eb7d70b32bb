#pragma once

#include "design/CheckRecord.h"
#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

namespace rakso8 {

/// The checks of the last design run (`design` as RunDesign left it) as the
/// calculation document prints them, numbers written with `decimalSeparator`.
///
/// Timber under the Eurocode, for every duration class that carries load:
/// bending (EN 1995-1-1 6.1.6) and shear (6.1.7) with the class's largest
/// design moment and shear; then the deflections (7.2 with EN 1990 A1.4),
/// the minimum bearing lengths (6.1.5), the spacing of lateral supports
/// (6.3.3) and the floor vibration values (7.3). Under the national methods
/// bending and shear against the reference capacities, the deflections and
/// the bearing lengths.
///
/// Steel: the cross-section class (EN 1993-1-1 5.5), bending (6.2.5), shear
/// (6.2.6), bending with shear (6.2.8) and the deflections; the old steel
/// code the same in its own terms. The run's screening of a tube for
/// lateral-torsional buckling comes last as it stands.
CheckedSection BuildCheckedSection(const BeamModel& model, const CalculationResults& results,
                                   const DesignState& design, char decimalSeparator = '.');

}  // namespace rakso8
