#pragma once

#include "session/Session.h"

#include <string>

namespace rakso8 {

/// The single entry point of the cross-section design: checks the section
/// that the selection names, or, where a size is 0, searches the family's
/// sizes in list order for the first section that passes, and leaves the
/// section, its capacities, deflections and verdict in session.design.
/// Expects the material values to be prepared (PrepareMaterialValues).
void RunDesignCalculation(Session& session);

/// The verdict of the section under check: "ok" when every deflection that
/// the design report prints for it (ComputeSectionDeflections having run) is
/// within its limit (span L/divisor, overhang 2·length/divisor), else "Yli".
/// Stored in session.design.result.verdict and returned.
const std::string& SetVerdict(Session& session);

}  // namespace rakso8
