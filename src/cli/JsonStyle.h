#pragma once

#include <nlohmann/json.hpp>

namespace rakso8 {

/// The version of the command line's JSON: 2 since the keys are camelCase,
/// the flags booleans and every output states its units. The JSON Schema of
/// each command is installed beside the program (share/rakso8/schema).
inline constexpr int kJsonSchemaVersion = 2;

/// A value the program holds in single precision (a factor as typed or as
/// a table gives it) at the precision it has: 0.3f is 0.3, not
/// 0.30000001192092896.
nlohmann::json FloatValue(float value);

/// `body` with "schemaVersion" and the "units" of its quantities.
nlohmann::json Stamped(nlohmann::json body, nlohmann::json units);

}  // namespace rakso8
