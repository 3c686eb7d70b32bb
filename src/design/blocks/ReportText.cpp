/*
 * Formats a number as its shortest decimal text, then applies the requested decimal separator, for
 * double and float alike.
 */
#include "design/blocks/ReportText.h"

#include "model/Numeric.h"

#include <algorithm>

namespace rakso8 {

std::string PlainNumber(double value, char separator) {
    return WithSeparator(ShortestDecimal(value), separator);
}

std::string PlainNumber(float value, char separator) {
    return WithSeparator(ShortestDecimal(value), separator);
}

}  // namespace rakso8
