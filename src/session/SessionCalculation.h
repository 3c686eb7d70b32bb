#pragma once

#include "analysis/Preparation.h"
#include "session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace rakso8 {

/// What one "Laske" has to tell the user.
struct CalculationReport {
    std::optional<std::string> refusal;  // the run did not happen, or its results were not kept
    std::vector<std::string> warnings;   // shown with an OK button; the results were kept

    bool calculated() const { return !refusal; }
};

/// The calculation behind every "Laske" of the windows and of the command
/// line: prepares the model (PrepareCalculation), runs the calculation and
/// keeps its results only when every number is finite. On success the
/// session holds the new results and their calculation-basis text,
/// `calculated` = 1, `lastRunLoadWidth` = `loadWidth`,
/// and the design report is emptied (its blocks were for the old results).
/// On a refusal the results, the report and the flags stay as they were.
CalculationReport CalculateSession(Session& session, CalculationStart start);

}  // namespace rakso8
