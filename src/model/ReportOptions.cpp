#include "model/ReportOptions.h"

#include <ctime>

namespace rakso8 {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%Y", &local);
    return text;
}

}  // namespace rakso8
