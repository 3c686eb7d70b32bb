#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"
#include "model/ReportOptions.h"

#include <optional>
#include <string>

namespace rakso8 {

/// The duration labels of the report headers.
struct DurationLabels {
    std::string fi;
    std::string en;
};

/// Both labels start as the old duration class ("A", "B", "C"); under the Eurocode they name
/// the reference class: long-term ("Pitkäaikainen", or "Pitkäaikainen +
/// Keskipitkä " when the beam carries qk2), medium-term, short-term,
/// instantaneous ("Hetkellinen" / "Temporary").
DurationLabels MakeDurationLabels(const BeamModel& model, const CalculationResults& results,
                                  const DesignSelection& selection);

/// The shear factor kcr of the Eurocode design (RIL 205-1-2017 6.1.7): 0.67
/// or 1.00 by `kcrIndex`; 1.00 for KERTO-S and glulam whatever is chosen;
/// 0.67 for sawn timber and round logs in service class 1. Returns the
/// value, with `kcrIndex` following it.
float SettleShearFactor(DesignSelection& selection);

/// Settles the selection before a run: the family code and key that the
/// list position gives under the method (ChooseFamily) and, under the
/// Eurocode, kcr (SettleShearFactor). Returns the kcr that the caller writes
/// into BeamModel::kcr before RunDesign, which reads the model as it stands;
/// nothing under the old methods, which leave kcr as it is.
std::optional<float> PrepareDesignRun(DesignSelection& selection, bool eurocode);

/// What the design window needs from one run beside the beam, its results
/// and the design state.
struct DesignRunInput {
    std::string logSizeText = "?";  // round logs: the text of the width box ("?", "170", "6x170")
    ReportOptions report;
    /// False for a run whose checks alone are wanted (the family
    /// comparison): no report block, extra information or check records are
    /// formed, and the report history stays as it was.
    bool texts = true;
};

/// The outcome of one run: a refusal (message and optional title, nothing
/// changed in the report) or the new block, which also stands first in
/// design.selection.reportText.
struct DesignRunOutcome {
    bool ran = false;
    std::string message;
    std::string title;
    std::string block;
    std::string extraInformationText;  // the text of the extra-information window, of a run that ran
};

/// The refusal of a design run whose results hold a number that is not finite.
inline constexpr const char* kDesignResultsNotFinite =
    "mitoituksen tulokset eivät ole äärellisiä lukuja (tarkista poikkileikkauksen mitat ja kuormat)";

/// Whether every number of the design state that a report, the extra
/// information or the command line's JSON reads is finite: the selection's
/// sizes, the steel section and result, the timber values, capacities,
/// deflections, bearing, vibration and lateral-support spacings. An
/// overflow (a size near the float limit) turns them into infinity or NaN,
/// which the report would print as 0 or garbage, so such a run must not
/// pass for a result, as ResultsAreFinite keeps for the calculation.
bool DesignResultsAreFinite(const DesignState& design);

/// One press of "&LASKE" without the window, on a selection that
/// PrepareDesignRun has settled: forms the duration labels, reads the
/// round-log size, builds the report block (BuildDesignReport) and puts it
/// in front of the report history, with the run's checks (BuildCheckedSection)
/// in front of the check history. A log text that is not a log size is
/// refused and the run stops (the window then shows "?" in the width box).
/// A run whose results are not all finite (DesignResultsAreFinite) is
/// refused with kDesignResultsNotFinite and leaves the report as it was.
DesignRunOutcome RunDesign(const BeamModel& model, const CalculationResults& results, DesignState& design,
                           const DesignRunInput& input = {});

/// Forms the material values and runs the checks of the selection, setting
/// the two indicators; false when a result is not finite (DesignResultsAreFinite).
bool RunChecks(const BeamModel& model, const CalculationResults& results, DesignState& design);

/// The texts of one run: the report block and the extra information.
struct DesignTexts {
    std::string block;
    std::string extraInformationText;
};

/// Forms the material values, runs the checks of the selection and returns
/// the report block and the extra-information text; also sets the two
/// indicators. Nothing is formed from results that are not all finite
/// (DesignResultsAreFinite): both texts are then empty.
DesignTexts BuildDesignReport(const BeamModel& model, const CalculationResults& results, DesignState& design,
                              const DurationLabels& labels, const ReportOptions& options);

}  // namespace rakso8
