#pragma once

#include <string>
#include <string_view>

namespace rakso8 {

/// Line break of the report texts.
inline constexpr const char* kCrLf = "\r\n";

/// A number as plain text (the shortest form of its 15 significant digits)
/// with the given decimal separator: 50 → "50", 0.67 → "0.67".
std::string PlainNumber(double value, char decimalSeparator);

/// The same for a single-precision value (kcr, the instantaneous kmod, widths).
std::string PlainNumber(float value, char decimalSeparator);

}  // namespace rakso8
