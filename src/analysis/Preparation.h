#pragma once

#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <optional>
#include <string>

namespace rakso8 {

/// The partial-factor pair of a beam that was never given one: the
/// Eurocode's γG = 1.15 and γQ = 1.5 of consequence class CC2.
inline constexpr double kDefaultGammaG = 1.15;
inline constexpr double kDefaultGammaQ = 1.5;

/// Leaves a model read from a project file as the program has it once the
/// distributed-loads window has loaded: the window first selects its default
/// categories and factor pair (1.15 and 1.5 for a factor never given), then
/// the file's category texts are chosen. The order matters for the roof
/// category, which keeps the duration class of the category before it.
void ApplyLoadWindowDefaults(BeamModel& model);

/// One consequence class of EN 1990 annex B with the consequence-class factor
/// KFI of the Finnish national annex, and its line in the calculation basis.
struct ConsequenceClassRow {
    float kfi;
    ConsequenceClass consequenceClass;
    const char* basisLine;
};

/// The row that a permanent-load factor γG selects: exactly 1.15 → CC2,
/// 1.035…1.04 → CC1, 1.265 and more → CC3; nothing for any other factor,
/// which keeps the class chosen before.
std::optional<ConsequenceClassRow> ConsequenceClassOfFactor(double gammaG);

/// The row of a KFI (0.9, 1.0 or 1.1), or nothing for another value.
std::optional<ConsequenceClassRow> ConsequenceClassOfKfi(float kfi);

/// Where a calculation was started. The distributed-loads window's "&Laske"
/// refuses two loads of one category and two instantaneous loads; the
/// point-loads window, the spans window and the main menu calculate them
/// with a warning. The point-loads window also takes the factor pair
/// 0.9 / 1.6 (the favourable permanent factor of the limit-state method)
/// as the limit-state method.
enum class CalculationStart { LoadWindow, PointLoadWindow, Elsewhere };

/// Prepares `model` for a calculation as the load windows' "&Laske" does it.
/// First, as the last guard of every front end, a model that the input
/// rules refuse (a member length past 100 m or not finite, a negative or
/// not finite stiffness, load width or factor, a load or load position of
/// a row in use that is not finite) is refused with the rule's message and
/// left as it was. Then a factor never given reads as 1.15 / 1.5; the
/// design method from the factor pair; the ψ factors and duration classes
/// from the category texts;
/// the consequence class and KFI from γG (a KFI never derived is 1, and
/// under the Eurocode CC2);
/// the second row of a distributed-load table left at x = 0 reaches the end
/// of the beam. Returns the message of a refusal (no geometry, an unknown
/// category; from a load window also the same category or two instantaneous
/// loads), after which no calculation may run.
std::optional<std::string> PrepareCalculation(BeamModel& model, CalculationStart start);

/// The defaults that every run takes: a factor never given reads as 1.15 /
/// 1.5, and a second load row left at x = 0 reaches the end of the beam.
/// PrepareCalculation applies them to the model; the run to its own copy.
void ApplyRunDefaults(BeamModel& model);

/// The refusal of a run whose results hold a number that is not finite.
inline constexpr const char* kResultsNotFinite =
    "laskennan tulokset eivät ole äärellisiä lukuja (tarkista mitat, jäykkyydet ja kuormat)";

/// Whether every number a report, a diagram or the design reads is finite.
/// Absurd magnitudes (a load width of 1e300 mm) overflow to infinity and NaN;
/// the envelopes skip a NaN case silently and the report prints NaN as 0.00,
/// so such a run must not pass for a result.
bool ResultsAreFinite(const CalculationResults& results);

}  // namespace rakso8
