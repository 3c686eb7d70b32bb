#pragma once

#include "design/DesignState.h"
#include "model/BeamModel.h"
#include "model/CalculationResults.h"

#include <string>
#include <string_view>
#include <vector>

namespace rakso8 {

/// The check that governs a section: the one with the largest utilisation.
enum class GoverningCheck { None, Bending, Shear, Combined, Deflection };

/// The name of a check as the comparison prints it: "taivutus", "leikkaus",
/// "M+V", "taipuma" (English "bending", "shear", "M+V", "deflection"), "" for None.
std::string_view GoverningCheckName(GoverningCheck check, bool english);

/// One family sized on the calculated beam.
struct FamilyComparisonRow {
    int family = 0;
    SectionFamily sectionFamily = SectionFamily::None;
    bool passes = false;        // the size found passes every check (both indicators green)
    std::string size;           // the size found or the largest tried: "50 x 225", "IPE 240", "2x170"
    std::string reason;         // why no size passes, or why the family was not run
    GoverningCheck governing = GoverningCheck::None;
    double utilisation = 0;     // of the governing check
    double deflection = 0;      // mm, the printed deflection closest to its limit
    double deflectionLimit = 0; // mm, its limit
    double massPerMetre = 0;    // kg/m; 0 when no section was designed
};

/// Mass per metre (kg/m) of the section of the last design run: steel from
/// its section table (or tube geometry), timber from the section area and the
/// family's mean density.
double DesignedMassPerMetre(const DesignState& design);

/// Sizes every family of the model's design method on the calculated beam
/// with the same design run as the design window and `rakso8-cli design`
/// (PrepareDesignRun, RunDesign): each family's size is left to the program
/// (timber at the family's default width, round logs one log), with the
/// other choices of `choices` (service class, duration, kcr, deflection
/// limit, floor gluing, steel grade). Typed tubes (SPU, PPU) are designed
/// only when `choices` gives their sizes. Rows sorted by mass per metre,
/// the families without a passing size last in family order.
std::vector<FamilyComparisonRow> CompareFamilies(const BeamModel& model, const CalculationResults& results,
                                                 const DesignSelection& choices);

}  // namespace rakso8
