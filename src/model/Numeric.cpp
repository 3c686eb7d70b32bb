#include "model/Numeric.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace rakso8 {

namespace {

// Length of the number at the start of `s`: sign, digits, fraction, exponent.
std::size_t LeadingNumberLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

double ReadLeading(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    const std::size_t n = LeadingNumberLength(s);
    if (n == 0) return 0.0;
    std::string number(s.substr(0, n));
    if (number.front() == '+') number.erase(0, 1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc()) return 0.0;  // out of range
    (void)ptr;
    return value;
}

// The digits of a positive value rounded to `significant` significant digits
// and the decimal exponent of the first one: 5000.5 to 15 digits is
// "500050000000000" and 3. Written by to_chars, so that a locale with a
// decimal comma changes nothing.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

RoundedDigits RoundToSignificant(double absValue, int significant) {
    char buf[64];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific, significant - 1).ptr;
    RoundedDigits out;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') out.digits += *p;
    if (p != end && *++p == '+') ++p;  // from_chars takes a "-" but no "+"
    std::from_chars(p, end, out.exponent);
    return out;
}

// The decimal digits of |value| rounded half up at `decimals` places after
// the point, working on the value's 15 significant digits so that 2.675
// rounds to 2.68 as the printed figure suggests. Returns the integer digits
// (no leading zeros, possibly empty) and exactly `decimals` fraction digits.
struct DecimalText {
    std::string integer;
    std::string fraction;
};

DecimalText RoundDecimal(double absValue, int decimals) {
    DecimalText out;
    if (absValue == 0.0 || !std::isfinite(absValue)) {
        out.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return out;
    }
    const RoundedDigits rounded = RoundToSignificant(absValue, 15);
    const std::string& mantissa = rounded.digits;
    const int exponent = rounded.exponent;
    // digits[k] has the weight 10^(exponent - k); put them on a grid that
    // starts at the units place (or higher) and ends `decimals` places down.
    const int intDigits = std::max(exponent + 1, 0);
    const int total = intDigits + decimals;
    std::vector<int> grid(static_cast<std::size_t>(total) + 1, 0);  // one extra for the carry
    int roundDigit = 0;
    for (std::size_t k = 0; k < mantissa.size(); ++k) {
        const int pos = intDigits - 1 - (exponent - static_cast<int>(k));  // index on the grid
        if (pos < 0) continue;
        if (pos < total)
            grid[static_cast<std::size_t>(pos) + 1] = mantissa[k] - '0';
        else if (pos == total)
            roundDigit = mantissa[k] - '0';
    }
    if (roundDigit >= 5) {
        for (int i = total; i >= 0; --i) {
            if (++grid[static_cast<std::size_t>(i)] < 10) break;
            grid[static_cast<std::size_t>(i)] = 0;
        }
    }
    std::string digits;
    for (int d : grid) digits += static_cast<char>('0' + d);
    out.integer = digits.substr(0, static_cast<std::size_t>(intDigits) + 1);
    out.fraction = digits.substr(static_cast<std::size_t>(intDigits) + 1);
    const auto firstNonZero = out.integer.find_first_not_of('0');
    out.integer = firstNonZero == std::string::npos ? "" : out.integer.substr(firstNonZero);
    return out;
}

struct Pattern {
    std::string prefix;
    int intMin = 0;    // '0' placeholders before the point
    bool hasPoint = false;
    int fracMin = 0;   // '0' placeholders after the point
    int fracMax = 0;   // all placeholders after the point
    bool exponent = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
    std::string suffix;
    bool percent = false;
};

Pattern ParsePattern(std::string_view text) {
    Pattern p;
    std::size_t i = 0;
    auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
    while (i < text.size() && !isPlaceholder(text[i]) && text[i] != '.') p.prefix += text[i++];
    while (i < text.size() && isPlaceholder(text[i])) {
        if (text[i] == '0') ++p.intMin;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        p.hasPoint = true;
        ++i;
        while (i < text.size() && isPlaceholder(text[i])) {
            if (text[i] == '0') p.fracMin = p.fracMax + 1;
            ++p.fracMax;
            ++i;
        }
    }
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e') &&
        (text[i + 1] == '+' || text[i + 1] == '-')) {
        p.exponent = true;
        p.exponentPlus = text[i + 1] == '+';
        i += 2;
        while (i < text.size() && isPlaceholder(text[i])) ++p.exponentDigits, ++i;
    }
    p.suffix = std::string(text.substr(i));
    p.percent = p.suffix.find('%') != std::string::npos || p.prefix.find('%') != std::string::npos;
    return p;
}

std::string JoinDigits(const Pattern& p, DecimalText digits, char separator) {
    while (static_cast<int>(digits.integer.size()) < p.intMin) digits.integer.insert(0, "0");
    while (static_cast<int>(digits.fraction.size()) > p.fracMin && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    std::string text = digits.integer;
    if (p.hasPoint) text += separator + digits.fraction;
    return text;
}

bool AllZero(const DecimalText& d) {
    return d.integer.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

// 5.0005 × 10³ written out: "5000.5"; 1 × 10⁻⁵: "0.00001".
std::string PositionalText(const RoundedDigits& d) {
    if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    std::string text = d.digits;
    if (text.size() <= whole) return text + std::string(whole - text.size(), '0');
    return text.insert(whole, 1, '.');
}

// 1.5 × 10⁻⁷ as "1.5E-07": at least two exponent digits, as the reports
// have always shown them.
std::string ExponentText(const RoundedDigits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int exponent = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    if (exponent < 10) text += '0';
    return text + std::to_string(exponent);
}

// Rounded to `maxSignificant` digits, the trailing zeros are what the
// shortest text leaves out: 0.1 + 0.2 rounds to 3.00000000000000e-01.
std::string Shortest(double value, int maxSignificant) {
    if (value == 0.0 || !std::isfinite(value)) return "0";
    RoundedDigits d = RoundToSignificant(std::fabs(value), maxSignificant);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    const std::string sign = value < 0 ? "-" : "";
    if (d.exponent >= -5 && d.exponent < maxSignificant) return sign + PositionalText(d);
    return sign + ExponentText(d);
}

}  // namespace

double ParseDecimal(std::string_view text) {
    std::string copy(text);
    const auto comma = copy.find(',');
    if (comma != std::string::npos) copy[comma] = '.';
    return ReadLeading(copy);
}

double ParseLeadingNumber(std::string_view text) { return ReadLeading(text); }

std::string FormatNumber(double value, std::string_view patternText, char decimalSeparator) {
    const Pattern p = ParsePattern(patternText);
    if (p.percent) value *= 100.0;
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    std::string body;
    if (p.exponent) {
        int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
        exponent -= std::max(p.intMin, 1) - 1;
        DecimalText digits = RoundDecimal(magnitude / std::pow(10.0, exponent), p.fracMax);
        if (static_cast<int>(digits.integer.size()) > std::max(p.intMin, 1)) {
            // The mantissa rounded up to the next power of ten (9.999 → 10.00).
            ++exponent;
            digits = RoundDecimal(magnitude / std::pow(10.0, exponent), p.fracMax);
        }
        if (magnitude == 0) exponent = 0;
        std::string expText = std::to_string(std::abs(exponent));
        while (static_cast<int>(expText.size()) < p.exponentDigits) expText.insert(0, "0");
        const char* sign = exponent < 0 ? "-" : (p.exponentPlus ? "+" : "");
        body = JoinDigits(p, digits, decimalSeparator) + "E" + sign + expText;
        const bool zero = AllZero(digits);
        return (negative && !zero ? "-" : "") + p.prefix + body + p.suffix;
    }
    const DecimalText digits = RoundDecimal(magnitude, p.fracMax);
    body = JoinDigits(p, digits, decimalSeparator);
    return (negative && !AllZero(digits) ? "-" : "") + p.prefix + body + p.suffix;
}

std::string WithSeparator(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

std::string ShortestDecimal(double value) { return Shortest(value, 15); }

std::string ShortestDecimal(float value) { return Shortest(static_cast<double>(value), 7); }

}  // namespace rakso8
