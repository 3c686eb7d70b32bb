#include "session/SessionCalculation.h"

#include "analysis/Calculation.h"
#include "analysis/Preparation.h"

#include <utility>

namespace rakso8 {

CalculationReport CalculateSession(Session& session, CalculationStart start) {
    CalculationReport report;
    BeamModel& model = session.model;
    if (auto refusal = PrepareCalculation(model, start)) {
        report.refusal = std::move(refusal);
        return report;
    }
    CalculationResults results;
    CalculationOutcome outcome = RunCalculation(model, results);
    if (!ResultsAreFinite(results)) {
        report.refusal = kResultsNotFinite;
        return report;
    }
    session.results = std::move(results);
    session.calculationBasis = BuildCalculationBasis(model, session.results);
    session.design.selection.reportText.clear();
    session.design.selection.checkHistory.clear();
    model.lastRunLoadWidth = model.loadWidth;
    session.calculated = 1;
    report.warnings = std::move(outcome.warnings);
    return report;
}

}  // namespace rakso8
