#include "session/DesignSession.h"

#include "design/DesignRun.h"

#include <utility>

namespace rakso8 {

bool NothingToDesign(const CalculationResults& results) { return results.maxAbsMoment == 0; }

DesignOutcome DesignSession(const Session& session, const DesignRequest& request) {
    DesignOutcome outcome;
    if (NothingToDesign(session.results)) {
        outcome.refusal = kNothingToDesign;
        return outcome;
    }
    DesignState design = session.design;
    design.selection = request.choices;
    design.selection.reportText = session.design.selection.reportText;
    design.selection.checkHistory = session.design.selection.checkHistory;
    BeamModel beam = session.model;
    if (const auto kcr = PrepareDesignRun(design.selection, beam.isEurocode())) beam.kcr = *kcr;
    outcome.settledChoices = design.selection;
    outcome.settledChoices.reportText.clear();
    outcome.settledChoices.checkHistory.clear();
    outcome.kcr = beam.kcr;

    DesignRunOutcome run = RunDesign(beam, session.results, design, {request.logSizeText, request.report});
    if (!run.ran) {
        outcome.refusal = std::move(run.message);
        outcome.title = std::move(run.title);
        return outcome;
    }
    outcome.block = std::move(run.block);
    outcome.extraInformationText = std::move(run.extraInformationText);
    outcome.design = std::move(design);
    return outcome;
}

}  // namespace rakso8
