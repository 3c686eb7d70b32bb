#include "design/steel/Dispatcher.h"

#include "design/Deflection.h"
#include "design/SectionFamilies.h"
#include "design/steel/SteelDesign.h"
#include "design/timber/TimberDesign.h"

namespace rakso8 {

Verdict SetVerdict(const BeamModel& model, DesignState& design) {
    // The automatic sizing takes the first size whose printed deflections are
    // within the limits, so that a chosen size shows both indicators green
    // whenever any size of the list can.
    design.result.verdict = DeflectionsWithinLimits(model, design) ? Verdict::Ok : Verdict::Over;
    return design.result.verdict;
}

void RunDesignCalculation(const BeamModel& model, const CalculationResults& results, DesignState& design) {
    if (IsTimber(design.selection.sectionFamily)) {
        RunTimberDesignCalculation(model, results, design);
        return;
    }
    RunSteelDesignCalculation(model, results, design);
}

}  // namespace rakso8
