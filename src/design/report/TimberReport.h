#pragma once

#include "design/report/DesignRun.h"
#include "session/Session.h"

#include <string>

namespace rakso8 {

/// The timber branch of the design report: runs the dispatcher, the bearing
/// check and, under the Eurocode, the floor vibration and (not for round
/// logs) the lateral-buckling checks; builds the extra information; sets the
/// two indicators; returns the block with its closing dashes.
std::string BuildTimberReportBlock(Session& session, const DurationLabels& labels,
                                   char decimalSeparator);

/// The strength indicator of a timber design: Eurocode MR_i ≥ M_i/10⁶ and
/// V_i/1000 ≤ VR_i for all classes; old methods MRref ≥ Md/10⁶ and
/// Vd/1000 ≤ VRref.
bool TimberStrengthOk(const Session& session);

}  // namespace rakso8
