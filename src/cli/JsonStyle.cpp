#include "cli/JsonStyle.h"

#include "model/Numeric.h"

#include <charconv>
#include <string>

namespace rakso8 {

nlohmann::json FloatValue(float value) {
    // The shortest text that reads back as the float is the number as given;
    // from_chars reads it whatever the locale's decimal separator.
    const std::string text = ShortestDecimal(value);
    double number = static_cast<double>(value);
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

nlohmann::json Stamped(nlohmann::json body, nlohmann::json units) {
    body["schemaVersion"] = kJsonSchemaVersion;
    body["units"] = std::move(units);
    return body;
}

}  // namespace rakso8
