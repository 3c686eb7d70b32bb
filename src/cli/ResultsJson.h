#pragma once

#include "session/Session.h"

#include <nlohmann/json.hpp>

namespace rakso8 {

/// The model's derived values and the final results of the last run as one
/// JSON object keyed by the field names (N, N·mm, mm). Station arrays hold
/// stations 0..stationCount, support arrays supports 1..supportCount, span
/// arrays spans 1..spanCount, member arrays members 1..10.
nlohmann::json ResultsToJson(const Session& session, bool withCases);

}  // namespace rakso8
