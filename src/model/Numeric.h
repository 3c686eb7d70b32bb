#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace rakso8 {

/// Reads the leading number of an entry text after replacing its first ","
/// by ".", so that both decimal separators are accepted; 0 when the text does
/// not start with a number. Leading blanks are skipped.
double ParseDecimal(std::string_view text);

/// Reads the leading number of a text as it stands ("," ends the number).
/// Span lengths and x positions are read this way.
double ParseLeadingNumber(std::string_view text);

/// Rounds half up to d decimals: floor(x·10^d + 0.5) / 10^d, also for
/// negative x (−2.5 → −2). Inline: every station is rounded on every run.
inline double RoundTo(double x, int d) {
    // Powers of ten up to 1e22 are exact doubles, as std::pow gives them.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double scale = d >= 0 && d <= 22 ? kPowers[d] : std::pow(10.0, d);
    const double y = x * scale + 0.5;
    // floor(y) through an integer where y fits one exactly, without the
    // library call. y is never −0 (0.5 is added), so the integer's +0 is
    // floor's own result.
    if (!(std::fabs(y) < 0x1p52)) return std::floor(y) / scale;
    const double truncated = static_cast<double>(static_cast<std::int64_t>(y));
    return (truncated > y ? truncated - 1.0 : truncated) / scale;
}

/// Formats a number by a number-format pattern of the reports: ".000",
/// "0.000", "0.00", "0.0", "0.00E+00", "###.00", "###.##", "0 %" and the like.
/// '0' is a digit that is always shown, '#' one that is shown only when it is
/// significant; a pattern with a decimal point always shows the separator
/// ("###.##" gives "12." for 12). Rounding is half away from zero on the
/// value's 15 significant digits. A value that rounds to zero carries no sign.
std::string FormatNumber(double value, std::string_view pattern, char decimalSeparator = '.');

/// The text with every "." replaced by the decimal separator of the reports.
std::string WithSeparator(std::string text, char decimalSeparator);

/// The shortest decimal text of a double that keeps its first 15 significant
/// digits (0.1 + 0.2 gives "0.3"; 1.0 gives "1"), with a leading zero
/// ("0.7"); very small or large magnitudes in exponent form ("1E-07").
std::string ShortestDecimal(double value);

/// The same for a single-precision value (7 significant digits), so that a
/// factor held as a float (0.9f) reads "0.9".
std::string ShortestDecimal(float value);

/// Whether every number of `values` (an array or vector of numbers) is finite.
bool AllFinite(const auto& values) {
    return std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); });
}

}  // namespace rakso8
