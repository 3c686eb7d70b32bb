#pragma once

#include "session/Session.h"

#include <string>

namespace rakso8 {

/// The extra-information text of a timber design: the material values,
/// factors and design strengths used, under the Eurocode also the per-class
/// bearing lengths and the notes on lateral buckling; lines end with CR LF.
std::string BuildExtraInformation(const Session& session, char decimalSeparator);

}  // namespace rakso8
