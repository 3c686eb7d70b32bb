#pragma once

#include "design/DesignState.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"
#include "session/Session.h"

#include <optional>
#include <string>

namespace rakso8 {

/// The refusal of a design, or of a printout, when the calculation found no
/// moment: there is nothing to design or print.
inline constexpr const char* kNothingToDesign = "Ei mitoitettavaa!";

/// Whether the results hold nothing to design or print: no calculation yet,
/// or a beam without load.
bool NothingToDesign(const CalculationResults& results);

/// What the user asks one design run for.
struct DesignRequest {
    /// Family (by its list position in `family`), grade, sizes as typed (0
    /// lets the program choose), service class, duration, kcr, deflection
    /// limit and floor gluing; `reportText` is not read.
    DesignSelection choices;
    std::string logSizeText = "?";  // round logs: the text of the width box ("?", "170", "6x170")
    ReportOptions report;
};

/// What one design run gives back.
struct DesignOutcome {
    std::optional<std::string> refusal;  // the run did not happen, or its result is not kept
    std::string title;                   // of the refusal's message box, when it has one
    /// The state of the run: the checks, the section the search chose (in
    /// `design.selection`) and the report with the new block first.
    DesignState design;
    std::string block;  // the new block of the report
    std::string extraInformationText;  // the text of the extra-information window
    /// The choices as the run settled them: the family's key and material,
    /// and kcr as the Eurocode takes it for the family. The sizes are as asked.
    DesignSelection settledChoices;
    float kcr = 0;  // the kcr the run took

    bool ran() const { return !refusal; }
};

/// The one design run of the design window, `design`, `compare`, `ltb`
/// and `report`. Refuses kNothingToDesign when the results hold no moment;
/// settles kcr for the family on a copy of the beam; runs the checks and
/// builds the report block (RunDesign). Changes nothing: the caller keeps
/// what it needs (BeamEditor::keepDesignRun), and the section the search
/// chose never becomes one of the user's choices.
DesignOutcome DesignSession(const Session& session, const DesignRequest& request);

}  // namespace rakso8
