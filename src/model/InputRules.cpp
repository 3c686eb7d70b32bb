#include "model/InputRules.h"

#include "model/Numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rakso8 {

namespace {

std::optional<std::string> NegativeOrNotFinite(double value, const char* what, const char* unit) {
    if (!std::isfinite(value)) return std::string(what) + " ei ole äärellinen luku";
    if (value < 0) return std::string(what) + " ei voi olla negatiivinen (" + ShortestDecimal(value) + unit + ")";
    return std::nullopt;
}

/// The text without the blanks and tabs around it.
std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Hex(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// The length of the UTF-8 sequence that starts at `pos`, or 0 when it is
/// not a whole, well-formed one.
std::size_t SequenceLength(std::string_view s, std::size_t pos) {
    const auto b = static_cast<unsigned char>(s[pos]);
    const std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || pos + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return 0;
    return length;
}

/// One character of a quote: printable as it is, a control character
/// escaped.
std::string QuotedCharacter(std::string_view character) {
    const auto b = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 && (b < 0x20 || b == 0x7F)) {
        if (b == '\r') return "\\r";
        if (b == '\n') return "\\n";
        if (b == '\t') return "\\t";
        return Hex("\\x%02X", b);
    }
    // U+0080..U+009F: the C1 controls (U+009B starts a terminal sequence).
    if (character.size() == 2 && b == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
        return Hex("\\u%04X", static_cast<unsigned char>(character[1]));
    return std::string(character);
}

}  // namespace

bool LeavesSizeToProgram(std::string_view text) { return WithoutBlanks(text) == "?"; }

std::optional<double> ReadEntryNumber(std::string_view text) {
    text = WithoutBlanks(text);
    if (text.empty()) return 0.0;
    std::string number(text);
    if (const std::size_t comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    const std::size_t start = number.front() == '+' ? 1 : 0;
    if (start == 1 && number.size() > 1 && number[1] == '-') return std::nullopt;
    // from_chars would also take "nan", "inf" and "infinity": only digits,
    // a point, a sign and an exponent make a number here.
    for (std::size_t i = start; i < number.size(); ++i) {
        const char c = number[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return std::nullopt;
    }
    double value = 0.0;
    const char* first = number.data() + start;
    const char* last = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string NotANumberMessage(std::string_view text) {
    return QuotedForMessage(text) + " ei ole luku";
}

std::optional<std::string> LoadValueRefusal(double value) {
    if (!std::isfinite(value)) return "kuorma ei ole äärellinen luku";
    return std::nullopt;
}

std::optional<std::string> MemberLengthRefusal(double length) {
    if (!std::isfinite(length)) return "pituus ei ole äärellinen luku";
    if (std::fabs(length) <= kMaxMemberLength) return std::nullopt;
    return "pituus " + ShortestDecimal(length) + " mm ylittää suurimman sallitun pituuden " +
           ShortestDecimal(kMaxMemberLength) + " mm (100 m)";
}

std::optional<std::string> LoadFactorRefusal(double factor) {
    return NegativeOrNotFinite(factor, "osavarmuuskerroin", "");
}

std::optional<std::string> LoadWidthRefusal(double width) {
    return NegativeOrNotFinite(width, "kuormitusleveys", " mm");
}

std::optional<std::string> StiffnessRefusal(double stiffness) {
    if (auto refusal = NegativeOrNotFinite(stiffness, "jäykkyys", "")) return refusal;
    if (stiffness > std::numeric_limits<float>::max())
        return "jäykkyys " + ShortestDecimal(stiffness) + " on liian suuri";
    return std::nullopt;
}

std::optional<std::string> LoadPositionRefusal(double x) {
    if (!std::isfinite(x)) return "kuorman sijainti ei ole äärellinen luku";
    return std::nullopt;
}

std::string QuotedForMessage(std::string_view text) {
    std::string out = "\"";
    std::size_t pos = 0;
    for (std::size_t characters = 0; pos < text.size(); ++characters) {
        if (characters == kMaxQuotedCharacters) {
            out += "…";
            break;
        }
        const std::size_t length = SequenceLength(text, pos);
        if (length == 0) {
            out += Hex("\\x%02X", static_cast<unsigned char>(text[pos]));
            ++pos;
            continue;
        }
        out += QuotedCharacter(text.substr(pos, length));
        pos += length;
    }
    return out + "\"";
}

}  // namespace rakso8
