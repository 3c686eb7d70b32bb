/*
 * Compares every distinct section family for the same beam, answering which families pass and
 * which is lightest. For each family code, CompareFamily copies the user's choices into a fresh
 * DesignState, switches the family and clears the sizes so the program searches for them; typed
 * tubes keep their typed sizes. It settles kcr into a shared model copy and runs a checks-only
 * RunDesign. Utilisation keeps the largest demand-to-capacity ratio over bending, shear, the steel
 * interaction and deflection, and names the governing check. The rows are then sorted so that
 * passing families come first, lightest first.
 */
#include "design/FamilyComparison.h"

#include "design/Deflection.h"
#include "design/DesignChoices.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"
#include "design/blocks/SteelReport.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rakso8 {

namespace {

// A capacity that is zero, negative or NaN is skipped. The first usable check is taken whatever
// its value; after that, only a strictly larger ratio replaces it. Example: bending 0.8 then shear
// 0.8 keeps Bending.
struct Utilisation {
    GoverningCheck check = GoverningCheck::None;
    double value = 0;

    void consider(GoverningCheck c, double demand, double capacity) {
        if (!(capacity > 0)) return;
        const double u = std::fabs(demand) / capacity;
        if (check == GoverningCheck::None || u > value) *this = {c, u};
    }
};

void ClassUtilisations(const BeamModel& model, const CalculationResults& r, const DesignState& d,
                       Utilisation& u) {
    const TimberCapacities& caps = d.timberCapacities;
    if (!model.isEurocode()) {
        // Moments are divided by 1e6 and shears by 1000 to meet capacities in kNm and kN. The old
        // methods have one reference capacity for each.
        u.consider(GoverningCheck::Bending, r.maxAbsMoment / 1e6, caps.MRref);
        u.consider(GoverningCheck::Shear, r.maxAbsShear / 1000, caps.VRref);
        return;
    }
    // The same pairs as the strength indicator: every class, loaded or not
    // (an unloaded class has no design force).
    for (std::size_t i = 0; i < kDurationClassCount; ++i) {
        u.consider(GoverningCheck::Bending, r.governingMomentByClass[i] / 1e6, caps.MR[i]);
        u.consider(GoverningCheck::Shear, r.governingShearByClass[i] / 1000, caps.VR[i]);
    }
}

void SteelUtilisations(const CalculationResults& r, const DesignState& d, Utilisation& u) {
    u.consider(GoverningCheck::Bending, r.maxAbsMoment / 1e6, d.result.momentCapacity);
    u.consider(GoverningCheck::Shear, r.maxAbsShear / 1000, d.result.shearCapacity);
    // The steel interaction is measured against its own limit, not against 1.
    u.consider(GoverningCheck::Combined, d.result.maxInteraction, SteelInteractionLimit(d));
}

void DeflectionUtilisation(const BeamModel& model, const DesignState& d, Utilisation& u, FamilyComparisonRow& row) {
    // Starting at −1 means that with no printed deflection entry, no deflection is considered and
    // the row's deflection fields keep their defaults. Among equal utilisations, the first printed
    // entry is kept.
    double worst = -1;
    for (const DeflectionRow& printed : PrintedDeflectionRows(model, d))
        for (const DeflectionRow::Entry& e : printed.entries)
            if (e.utilisation > worst) {
                worst = e.utilisation;
                row.deflection = e.value;
                row.deflectionLimit = e.allowed;
            }
    // The capacity 1.0 makes the printed utilisation the ratio itself.
    if (worst >= 0) u.consider(GoverningCheck::Deflection, worst, 1.0);
}

std::string SizeText(const DesignState& design) {
    const DesignSelection& s = design.selection;
    const SectionFamily family = s.sectionFamily;
    const auto n = [](double v) { return ShortestDecimal(v); };
    // Round logs read as count x diameter, and rectangular timber as width x height. Tubes read
    // height x width x wall, and other steel families read their key followed by the height.
    if (IsRoundLog(family)) return n(s.logCount) + "x" + n(s.logDiameter);
    if (IsTimber(family)) return n(s.width) + " x " + n(s.height);
    switch (KindOf(family)) {
        case FamilyKind::RectangularTube: return n(s.height) + "x" + n(s.width) + "x" + n(s.wallThickness);
        case FamilyKind::RoundTube:  // the table's tubes by their diameter, the typed one by its width box
            // The typed PPU keeps its diameter in the width box, while a catalogue round tube
            // takes the diameter of the section found.
            return n(family == SectionFamily::PPU ? s.width : design.steelSection.diameter) + "x" + n(s.wallThickness);
        case FamilyKind::Angle: return n(s.width) + "x" + n(s.height);
        default: return KeyOf(family) + " " + n(s.height);
    }
}

// The sizes the program chooses; typed tubes keep the sizes of `choices`.
void LeaveSizesToProgram(DesignSelection& sel, const DesignSelection& choices) {
    // A size of 0 lets the search choose. Timber then gets back its family's default width,
    // because width 0 means "not given" for timber.
    sel.height = 0;
    sel.wallThickness = 0;
    sel.width = 0;
    if (sel.material == MaterialKind::Timber) {
        sel.width = static_cast<float>(DefaultTimberWidth(sel.sectionFamily));
    } else if (sel.sectionFamily == SectionFamily::SPU || sel.sectionFamily == SectionFamily::PPU) {
        sel.width = choices.width;
        sel.height = choices.height;
        sel.wallThickness = choices.wallThickness;
    }
}

FamilyComparisonRow CompareFamily(BeamModel& model, const CalculationResults& results,
                                  const DesignSelection& choices, int code) {
    // A fresh state keeps earlier families' results out of this run, and the histories are cleared
    // so that no report text is carried along.
    DesignState design;
    design.selection = choices;
    design.selection.reportText.clear();
    design.selection.checkHistory.clear();
    DesignSelection& sel = design.selection;
    ChooseFamily(sel, code, model.isEurocode());
    LeaveSizesToProgram(sel, choices);
    // Only the Eurocode returns a kcr. It is written into the shared model copy that RunDesign
    // reads, so each family runs with its own kcr.
    if (const auto kcr = PrepareDesignRun(sel, model.isEurocode())) model.kcr = *kcr;

    FamilyComparisonRow row;
    row.family = sel.family;
    row.sectionFamily = sel.sectionFamily;
    // Steel is not designed by permissible stresses: the run only writes
    // its refusal block.
    if (sel.material == MaterialKind::Steel && model.designCode == DesignCode::PermissibleStress) {
        row.reason = "Ei mitoitusta sallittujen jännitysten mukaan!";
        return row;
    }
    // The comparison reads the checks, never the report: the run forms no texts.
    const DesignRunOutcome outcome = RunDesign(model, results, design, DesignRunInput{"?", {}, false});
    if (!outcome.ran) {
        row.reason = outcome.message;
        return row;
    }
    Utilisation u;
    if (sel.material == MaterialKind::Timber)
        ClassUtilisations(model, results, design, u);
    else
        SteelUtilisations(results, design, u);
    DeflectionUtilisation(model, design, u, row);
    row.governing = u.check;
    row.utilisation = u.value;
    row.size = SizeText(design);
    // A row passes only when both indicators hold. Strength is named first when it fails, since
    // the search has already tried the largest size.
    row.passes = design.indicators.strengthOk && design.indicators.deflectionOk;
    if (!row.passes)
        row.reason = design.indicators.strengthOk ? "taipuma ylittyy suurimmallakin koolla"
                                                  : "lujuus ei riitä suurimmallakaan koolla";
    row.massPerMetre = DesignedMassPerMetre(design);
    return row;
}

}  // namespace

std::string_view GoverningCheckName(GoverningCheck check, bool english) {
    switch (check) {
        case GoverningCheck::Bending: return english ? "bending" : "taivutus";
        case GoverningCheck::Shear: return english ? "shear" : "leikkaus";
        case GoverningCheck::Combined: return "M+V";
        case GoverningCheck::Deflection: return english ? "deflection" : "taipuma";
        case GoverningCheck::None: break;
    }
    return "";
}

double DesignedMassPerMetre(const DesignState& design) {
    const DesignSelection& sel = design.selection;
    if (!IsTimber(sel.sectionFamily)) return design.steelSection.massPerMetre;
    // The mass per metre is the mean density times the section area in m². Example: 450 kg/m³ at
    // 50 x 200 mm gives 450·50·200·1e-6 = 4.5 kg/m.
    const double density = TraitsOf(sel.sectionFamily).meanDensity;  // kg/m³
    if (IsRoundLog(sel.sectionFamily)) {
        const auto log = LogSectionOf(sel.logDiameter);
        // A diameter with no log section gives 0.
        return log ? density * log->A * sel.logCount * 1e-4 : 0;  // A in cm²
    }
    return density * sel.width * sel.height * 1e-6;  // b, h in mm
}

std::vector<FamilyComparisonRow> CompareFamilies(const BeamModel& model, const CalculationResults& results,
                                                 const DesignSelection& choices) {
    // The caller's model is left unchanged; each family overwrites kcr only in this copy.
    BeamModel run = model;  // kcr follows each family's choice
    std::vector<FamilyComparisonRow> rows;
    for (int code = 0; code < kFamilyCount; ++code) {
        // The old lists repeat L40 at position 6: one row for the family.
        if (FamilyCodeForPosition(code, model.isEurocode()) != code) continue;
        rows.push_back(CompareFamily(run, results, choices, code));
    }
    // Passing rows come before failing ones, and among passing rows the lighter comes first.
    // Failing rows compare equal, so the stable sort keeps them in code order.
    std::stable_sort(rows.begin(), rows.end(), [](const FamilyComparisonRow& a, const FamilyComparisonRow& b) {
        if (a.passes != b.passes) return a.passes;
        return a.passes && a.massPerMetre < b.massPerMetre;
    });
    return rows;
}

}  // namespace rakso8
