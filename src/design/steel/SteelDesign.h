#pragma once

#include "session/Session.h"

namespace rakso8 {

/// The steel steps of the design dispatcher: loads the family's section
/// table, checks the requested section or searches for the first row that
/// passes, and leaves the section, its properties and the outcome in
/// session.design (selection sizes, steelSection, result).
void RunSteelDesignCalculation(Session& session);

}  // namespace rakso8
