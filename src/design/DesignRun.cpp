/*
 * Runs one design of the selected section against the calculated beam. RunDesign first refuses
 * what cannot run: no family, a tube under permissible stresses or without its sizes, or an
 * unreadable round-log size. It then builds the report with BuildDesignReport, or runs only
 * RunChecks when no texts are wanted. It refuses again on a steel refusal or on results that are
 * not finite. The selection must already be settled by PrepareDesignRun, and RunChecks always
 * forms the material values before the checks that read them.
 */
#include "design/DesignRun.h"

#include "design/SectionFamilies.h"
#include "design/blocks/CheckRecords.h"
#include "design/blocks/ExtraInformation.h"
#include "design/blocks/SteelReport.h"
#include "design/blocks/TimberReport.h"
#include "design/timber/MaterialValues.h"
#include "design/DesignChoices.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rakso8 {

namespace {

/// A run that did not happen: the message and the title of its box.
DesignRunOutcome Refused(std::string message, std::string title = {}) {
    // Only the message and title are set; `ran` stays false, which is how callers tell a refusal
    // from a run.
    DesignRunOutcome outcome;
    outcome.message = std::move(message);
    outcome.title = std::move(title);
    return outcome;
}

// Only the numeric sizes and factors of the selection are checked; the integer indices and the
// texts cannot overflow to infinity.
bool SelectionFinite(const DesignSelection& s) {
    return AllFinite(std::array<double, 8>{s.fy, s.serviceClass, s.deflectionDivisor, s.width, s.height,
                                           s.wallThickness, s.logDiameter, s.logCount});
}

bool SteelFinite(const DesignState& d) {
    const SteelSection& s = d.steelSection;
    const DesignResult& r = d.result;
    // The section's table values and the check results, with the state's factors and the tube
    // screening limit, are checked as two arrays.
    return AllFinite(std::array{s.diameter, s.depth, s.webThickness, s.flangeThickness, s.rootRadius,
                                s.massPerMetre, s.area, s.shearArea, s.shearAreaOld, s.secondMoment,
                                s.elasticModulus, s.halfSectionModulus, s.plasticModulus,
                                s.minorSecondMoment, s.torsionConstant, s.warpingConstant}) &&
           AllFinite(std::array{r.momentCapacity, r.shearCapacity, r.maxInteraction, r.maxInteractionX,
                                r.maxInteractionM, r.maxInteractionV, r.reducedMomentCapacity,
                                r.reducedMomentX, r.stationInteraction, d.resistanceFactor, d.shearFactor,
                                d.tubeBuckling.ltbSlendernessLimit});
}

bool TimberValuesFinite(const TimberDesignValues& v, const TimberCapacities& c) {
    return AllFinite(std::array{v.fmk, v.fc90k, v.fvk, v.fmd, v.fc90d, v.fvd, v.E0mean, v.E005, v.kmodPerm,
                                v.kmodLong, v.kmodMedium, v.kmodShort, v.kmodInst, v.kmodRef, v.kdef,
                                v.gammaM, v.steelE, v.steelG}) &&
           AllFinite(std::array{c.kh, c.fmdh, c.MRref, c.VRref}) && AllFinite(c.fmd) && AllFinite(c.fvd) &&
           AllFinite(c.fc90d) && AllFinite(c.MR) && AllFinite(c.VR) && AllFinite(c.sigma) && AllFinite(c.tau);
}

// Every support must be finite; with no supports at all, std::all_of holds and the bearing passes.
bool BearingFinite(const BearingResults& bearing) {
    return std::all_of(bearing.supports.begin(), bearing.supports.end(), [](const SupportBearing& b) {
        return AllFinite(std::array{b.l1, b.kc1, b.l2, b.kc2, b.lmax1, b.lmax2}) && AllFinite(b.l1ByClass) &&
               AllFinite(b.kc1ByClass) && AllFinite(b.l2ByClass) && AllFinite(b.kc2ByClass);
    });
}

bool ServiceabilityFinite(const DesignState& d) {
    const SectionDeflections& w = d.deflections;
    const VibrationResults& v = d.vibration;
    return AllFinite(w.wInst) && AllFinite(w.wFin) && AllFinite(w.wFreq) && AllFinite(w.wG) &&
           AllFinite(w.w1kN) && AllFinite(v.mass) && AllFinite(v.f1) && AllFinite(v.wA) && AllFinite(v.wB) &&
           AllFinite(v.wC) && AllFinite(d.lateralSupports.spacing);
}

}  // namespace

// The groups are joined with &&, so the first group holding a non-finite number decides the result
// without checking the rest.
bool DesignResultsAreFinite(const DesignState& d) {
    return SelectionFinite(d.selection) && SteelFinite(d) && TimberValuesFinite(d.timberValues, d.timberCapacities) &&
           BearingFinite(d.bearing) && ServiceabilityFinite(d);
}

DurationLabels MakeDurationLabels(const BeamModel& model, const CalculationResults& results,
                                  const DesignSelection& selection) {
    // Both labels start as the old duration letter, which is "" for OldDurationClass::None. Under
    // the Eurocode an index outside 0..3 falls to the default case and keeps these letters.
    DurationLabels labels{OldDurationLetter(selection.oldDuration), OldDurationLetter(selection.oldDuration)};
    if (!model.isEurocode()) return labels;
    switch (selection.referenceDurationIndex) {
        case 0:
            // A nonzero hasQ2 means the beam carries qk2, so the long-term label also names the
            // medium-term class.
            if (results.hasQ2 != 0)
                labels = {"Pitkäaikainen + Keskipitkä ", "Long-term + Medium term "};
            else
                labels = {"Pitkäaikainen", "Long-term"};
            break;
        case 1: labels = {"Keskipitkä", "Medium-term"}; break;
        case 2: labels = {"Lyhytaikainen", "Short-term"}; break;
        case 3: labels = {"Hetkellinen", "Temporary"}; break;
        default: break;
    }
    return labels;
}

float SettleShearFactor(DesignSelection& sel) {
    const SectionFamily family = sel.sectionFamily;
    // The chosen index gives the starting value, and the family rules override it; when both rules
    // apply, the later one wins. Example: kcrIndex 0 on a Kerto family gives 1.00. Sawn timber in
    // service class 1 with kcrIndex 1 gives 0.67.
    float kcr = sel.kcrIndex == 1 ? 1.00f : 0.67f;
    if (IsKerto(family) || IsEurocodeGlulam(family)) kcr = 1.00f;
    if ((IsEurocodeSawn(family) || IsRoundLog(family)) && sel.serviceClass == 1) kcr = 0.67f;
    // The index is written back so that the list shows the value actually used. The float
    // comparison is exact because kcr only ever holds one of the two literals.
    sel.kcrIndex = kcr == 1.00f ? 1 : 0;
    return kcr;
}

std::optional<float> PrepareDesignRun(DesignSelection& selection, bool eurocode) {
    // The stored list position is passed as the code, which re-derives the family and material
    // under the current method.
    ChooseFamily(selection, selection.family, eurocode);
    // Under the old methods kcr is not settled and the selection's kcr index is left as it stands.
    if (!eurocode) return std::nullopt;
    return SettleShearFactor(selection);
}

DesignRunOutcome RunDesign(const BeamModel& model, const CalculationResults& results, DesignState& design,
                           const DesignRunInput& input) {
    DesignSelection& sel = design.selection;
    // A family that is not valid under the method stops the run before any labels or checks are
    // formed.
    if (sel.sectionFamily == SectionFamily::None) return Refused(" Palkkivalinta ei kelvollinen. valitse uudelleen.");
    const DurationLabels labels = MakeDurationLabels(model, results, sel);

    const bool permissible = model.designCode == DesignCode::PermissibleStress;
    // The PPU round tube reads its diameter from the width, so that and the wall must both be
    // positive.
    if (sel.sectionFamily == SectionFamily::PPU) {
        if (permissible) return Refused("Ei mitoitusta näillä kuormakertoimilla");
        if (!(sel.width > 0 && sel.wallThickness > 0))
            return Refused("Anna putken ulkohalkaisija ja seinämävahvuus(t)");
    }
    if (sel.sectionFamily == SectionFamily::SPU) {
        if (permissible) return Refused("Ei mitoitusta näillä kuormakertoimilla");
        if (!(sel.width > 0 && sel.height > 0 && sel.wallThickness > 0))
            return Refused(" Anna putkipalkin ulkomitat ja seinämävahvuus(t)");
    }
    // The round-log size comes from the width box text, not from the numeric fields. The parsed
    // count and diameter replace the stored ones, and the width takes the diameter.
    if (IsRoundLog(sel.sectionFamily)) {
        const auto size = ParseLogSize(input.logSizeText);
        if (!size) return Refused(kLogSizeRefusal, kLogSizeRefusalTitle);
        sel.logCount = size->count;
        sel.logDiameter = size->diameter;
        sel.width = static_cast<float>(size->diameter);
    }

    // `ran` is set here, but each later refusal returns a fresh outcome, so a refused run still
    // reports ran false and carries no block.
    DesignRunOutcome outcome;
    outcome.ran = true;
    // BuildDesignReport runs the checks itself. The checks-only path ignores RunChecks' return
    // because finiteness is checked again below for both paths.
    if (input.texts) {
        DesignTexts texts = BuildDesignReport(model, results, design, labels, input.report);
        outcome.block = std::move(texts.block);
        outcome.extraInformationText = std::move(texts.extraInformationText);
    } else {
        RunChecks(model, results, design);
    }
    // A steel request that matches no section is refused; the report stays.
    if (!IsTimber(sel.sectionFamily) && !design.steelRefusal.empty())
        return Refused(design.steelRefusal);
    if (!DesignResultsAreFinite(design)) return Refused(kDesignResultsNotFinite);
    // A checks-only run returns here, leaving the report text and the check history untouched.
    if (!input.texts) return outcome;
    // The new block goes in front, keeping the report newest first; its check record goes first in
    // the check history to match.
    sel.reportText = outcome.block + sel.reportText;
    sel.checkHistory.insert(sel.checkHistory.begin(),
                            BuildCheckedSection(model, results, design, input.report.decimalSeparator));
    return outcome;
}

// The material values must be formed before either check runs, since the checks read them from the
// design state.
bool RunChecks(const BeamModel& model, const CalculationResults& results, DesignState& design) {
    PrepareMaterialValues(model, results, design);
    if (IsTimber(design.selection.sectionFamily)) RunTimberChecks(model, results, design);
    else RunSteelChecks(model, results, design);
    return DesignResultsAreFinite(design);
}

DesignTexts BuildDesignReport(const BeamModel& model, const CalculationResults& results, DesignState& design,
                              const DurationLabels& labels, const ReportOptions& options) {
    // Non-finite results give two empty texts; RunDesign then refuses the run with
    // kDesignResultsNotFinite.
    if (!RunChecks(model, results, design)) return {};
    if (IsTimber(design.selection.sectionFamily))
        return {TimberReportBlock(model, results, design, labels, options),
                BuildExtraInformation(model, results, design, options)};
    return {SteelReportBlock(model, results, design, options), BuildSteelExtraInformation(model, design, options)};
}

}  // namespace rakso8
