#pragma once

#include <string>
#include <vector>

namespace rakso8 {

/// One value put into a check's formula: its symbol, the number as the
/// document prints it, and its unit ("" for a factor without one).
struct CheckValue {
    std::string symbol;
    std::string value;
    std::string unit;

    bool operator==(const CheckValue&) const = default;
};

/// How a check ends: within its limit, beyond it, or a value the design
/// gives without a limit to compare with (a bearing length, a frequency).
enum class CheckVerdict { Ok, Fails, Information };

/// One check of a designed section as the calculation document prints it:
/// its name (in Finnish and in English), the clause it implements, its
/// formula, the values put into it, the result with its comparison, and
/// the utilisation (design value / resistance; −1 when the check has no
/// limit). Numbers are the design run's own.
struct CheckRecord {
    std::string nameFi;
    std::string nameEn;
    std::string clause;
    std::string formula;
    std::string formulaEn;  // the formula in English, where it has words ("" when the same)
    std::vector<CheckValue> values;
    std::string result;
    std::string resultEn;   // likewise
    double utilisation = -1;
    CheckVerdict verdict = CheckVerdict::Information;

    bool operator==(const CheckRecord&) const = default;
};

/// The checks of one design run: the section as the report heads it
/// ("C24 50 x 300", "IPE 140") and each check in the order the run makes them.
struct CheckedSection {
    std::string title;
    std::string method;  // "EN 1995-1-1", "EN 1993-1-1", "B10 SALL", …
    std::vector<CheckRecord> checks;

    bool operator==(const CheckedSection&) const = default;
};

}  // namespace rakso8
