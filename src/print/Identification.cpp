/*
 * Strips a box's leading label and the blanks around what the user typed, so a report prints only
 * the typed value. Both public functions call WithoutLabel, which trims, drops the label if the
 * text starts with it, and trims again.
 */
#include "print/Identification.h"

#include <string_view>

namespace rakso8 {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string WithoutLabel(const std::string& box, std::string_view label) {
    std::string_view text = Trimmed(box);
    // The label is matched only after the leading blanks are trimmed, so " Palkin tunnus:  A1 "
    // gives "A1".
    if (text.starts_with(label)) text = Trimmed(text.substr(label.size()));
    return std::string(text);
}

}  // namespace

std::string PrintedBeamId(const std::string& box) { return WithoutLabel(box, "Palkin tunnus:"); }

std::string PrintedDesigner(const std::string& box) { return WithoutLabel(box, "Palkin mitoittaja:"); }

}  // namespace rakso8
