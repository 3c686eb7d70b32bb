#pragma once

#include <string>

namespace rakso8 {

// The id and designer boxes of the spans window start with the labels
// " Palkin tunnus: " and " Palkin mitoittaja: ", and users type after them.
// The reports print labels of their own, so the box's label is left out of
// what they print and of the names of their files; the model keeps the box
// text as it was typed.

/// The beam id of the id box's text: without a leading " Palkin tunnus:"
/// and the blanks at either end.
std::string PrintedBeamId(const std::string& box);
/// The designer of the designer box's text: without a leading
/// " Palkin mitoittaja:" and the blanks at either end.
std::string PrintedDesigner(const std::string& box);

}  // namespace rakso8
