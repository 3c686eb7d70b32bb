#pragma once

#include <string>

namespace rakso8 {

/// The language of a printed report.
enum class ReportLanguage { Finnish, English };

/// What a report needs beside the beam and its results: its language, the
/// date it prints ("dd-mm-yyyy") and the decimal separator of its numbers.
struct ReportOptions {
    ReportLanguage language = ReportLanguage::Finnish;
    std::string date;
    char decimalSeparator = '.';

    bool english() const { return language == ReportLanguage::English; }
};

/// Today's local date as the reports print it: "dd-mm-yyyy".
std::string Today();

}  // namespace rakso8
