#pragma once

namespace rakso8 {

/// The program's version: the report header and the windows' caption print it.
inline constexpr const char* kProgramVersion = "1.40";

}  // namespace rakso8
