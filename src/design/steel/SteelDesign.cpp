#include "design/steel/SteelDesign.h"

#include "design/Deflection.h"
#include "design/DesignChoices.h"
#include "design/steel/Dispatcher.h"
#include "design/steel/LateralTorsionalBuckling.h"
#include "design/steel/RolledChecks.h"
#include "design/steel/RolledSections.h"
#include "design/steel/SectionTables.h"
#include "design/steel/TubeChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <optional>
#include <string>

namespace rakso8 {

namespace {

/// What one steel design run reads (the beam and its results) and writes (the design state).
struct SteelRun {
    const BeamModel& model;
    const CalculationResults& results;
    DesignState& design;
};

constexpr double kMaxShapeFactor = 1.2;

/// The width of the selection as the decimal number it was typed as (the
/// field is single precision: 101.6 must compare equal to the table's 101.6).
double WidthOf(const DesignSelection& selection) {
    return ParseDecimal(ShortestDecimal(selection.width));
}

/// A whole checked candidate, so that going back to it restores everything
/// the report reads, not a part of it.
struct SavedCandidate {
    bool saved = false;
    double width = 0, height = 0, wallThickness = 0;
    SteelSection section;
    DesignResult result;
    SectionDeflections deflections;
};

SavedCandidate SaveCandidate(const SteelRun& run) {
    const DesignState& design = run.design;
    return {true,
            WidthOf(design.selection),
            design.selection.height,
            design.selection.wallThickness,
            design.steelSection,
            design.result,
            design.deflections};
}

void RestoreCandidate(const SavedCandidate& candidate, const SteelRun& run) {
    DesignState& design = run.design;
    design.selection.width = static_cast<float>(candidate.width);
    design.selection.height = candidate.height;
    design.selection.wallThickness = candidate.wallThickness;
    design.steelSection = candidate.section;
    design.result = candidate.result;
    design.deflections = candidate.deflections;
}

/// A fresh record for the next candidate: nothing of an earlier section
/// can reach the report.
void StartCandidate(const SteelRun& run) {
    run.design.steelSection = SteelSection{};
    run.design.result = DesignResult{};
    run.design.result.verdict = Verdict::Over;
}

bool Passes(const DesignResult& result) { return result.combinedOk == 1 && result.verdict == Verdict::Ok; }

bool CapacitiesSuffice(const SteelRun& run) {
    const DesignResult& result = run.design.result;
    return result.momentCapacity > run.results.maxAbsMoment / 1e6 &&
           result.shearCapacity > run.results.maxAbsShear / 1000.0;
}

/// The four envelope force pairs (M(i), V(i)) of the combined checks.
struct ForcePair {
    const StationArray* moment;
    const StationArray* shear;
};

std::array<ForcePair, 4> ForcePairs(const CalculationResults& results) {
    return {{{&results.envelope.momentMax, &results.envelope.shearAtMomentMax},
             {&results.envelope.momentMin, &results.envelope.shearAtMomentMin},
             {&results.envelope.momentAtShearMax, &results.envelope.shearMax},
             {&results.envelope.momentAtShearMin, &results.envelope.shearMin}}};
}

/// The linear interaction M/MR + V/VR of one station (M N·mm, V N, absolute).
void StationInteraction(double M, double V, DesignResult& result) {
    result.stationInteraction = (M / 1e6) / result.momentCapacity + (V / 1000.0) / result.shearCapacity;
    if (result.stationInteraction > 1) {
        result.stationOk = 0;
        result.combinedOk = 0;
    }
}

/// Keeps the largest station interaction and where it occurred (signed M, V).
void RecordMaxInteraction(double x, double M, double V, DesignResult& result) {
    if (result.stationOk == 0) result.combinedOk = 0;
    if (result.stationInteraction > result.maxInteraction) {
        result.maxInteraction = result.stationInteraction;
        result.maxInteractionX = x;
        result.maxInteractionM = M;
        result.maxInteractionV = V;
    }
}

/// The station loop of the combined checks: every force pair, every station
/// 1..stationCount, `check` with |M| and |V|, then RecordMaxInteraction.
template <typename Check>
void StationLoop(const SteelRun& run, Check check) {
    DesignResult& result = run.design.result;
    const CalculationResults& results = run.results;
    result.combinedOk = 1;
    result.maxInteraction = 0;
    result.stationOk = 1;
    for (const ForcePair& pair : ForcePairs(results)) {
        for (int i = 1; i <= results.stationCount; ++i) {
            const double M = StationValue(*pair.moment, i);
            const double V = StationValue(*pair.shear, i);
            result.stationInteraction = 0;
            check(std::fabs(M), std::fabs(V));
            RecordMaxInteraction(StationValue(results.stationX, i), M, V, result);
        }
    }
}

/// Deflections of the section under check, then the verdict on them.
void DeflectionsAndVerdict(const SteelRun& run) {
    ComputeSectionDeflections(run.model, run.results, run.design);
    SetVerdict(run.model, run.design);
}

std::string Number(double value) { return ShortestDecimal(value); }

// ---------------------------------------------------------------- tubes --

/// Checks the rectangular or round tube now in the selection (b, h, t) or
/// section (D, t): capacities, the station loop when both capacities exceed
/// the governing forces, the deflections and the verdict.
void CheckTube(const SteelRun& run, bool roundTube) {
    DesignState& design = run.design;
    const DesignSelection& selection = design.selection;
    SteelSection& section = design.steelSection;
    DesignResult& result = design.result;
    const bool eurocode = run.model.isEurocode();
    const double fy = selection.fy;
    const double t = selection.wallThickness;

    TubeCapacity tube;
    double depth;
    if (roundTube) {
        tube = RoundTubeCapacity(section.diameter, t, fy, eurocode, design.resistanceFactor);
        depth = section.diameter;
        section.shearAreaOld = tube.shearArea;
    } else {
        const double b = WidthOf(selection);
        const double h = selection.height;
        tube = eurocode ? RectangularTubeEurocode(b, h, t, fy, design.resistanceFactor)
                        : RectangularTubeOldCode(b, h, t, fy, selection.sectionFamily == SectionFamily::SPU);
        depth = h;
        section.depth = h;
        section.rootRadius = tube.cornerRadius;
        section.shearArea = 100.0 * tube.shearArea;
    }
    section.webThickness = t;
    section.secondMoment = tube.secondMoment;
    section.elasticModulus = tube.elasticModulus;
    section.plasticModulus = tube.plasticModulus;
    section.halfSectionModulus = tube.plasticModulus / 2.0;
    section.massPerMetre = tube.massPerMetre;
    section.area = tube.area;
    section.flangeClass = tube.flangeClass;
    section.webClass = tube.webClass;
    result.momentCapacity = tube.momentCapacity;
    result.shearCapacity = tube.shearCapacity;
    result.verdict = Verdict::Over;

    const bool capacitiesSuffice = CapacitiesSuffice(run);
    if (capacitiesSuffice) {
        const CalculationResults& results = run.results;
        result.combinedOk = 1;
        result.maxInteraction = 0;
        result.stationOk = 1;
        // Stations outer, force pairs inner.
        for (int i = 1; i <= results.stationCount; ++i) {
            for (const ForcePair& pair : ForcePairs(results)) {
                const double M = StationValue(*pair.moment, i);
                const double V = StationValue(*pair.shear, i);
                TubeStationCheck(roundTube, depth, t, section.area, section.flangeClass,
                                 section.webClass, fy, eurocode, design.resistanceFactor,
                                 std::fabs(M), std::fabs(V), result);
                RecordMaxInteraction(StationValue(results.stationX, i), M, V, result);
            }
        }
    }
    ComputeSectionDeflections(run.model, run.results, run.design);
    if (capacitiesSuffice) SetVerdict(run.model, run.design);
}

/// The width rule of the tube and angle tables, one row: what the scan does
/// with a row of width `rowWidth` when `requestedWidth` was asked for.
enum class WidthStep { Check, CheckDiscarded, Skip, RestoreAndStop };

WidthStep WidthRule(double rowWidth, double requestedWidth, bool checksNarrowerRows) {
    if (requestedWidth == 0 || rowWidth == requestedWidth) return WidthStep::Check;
    if (rowWidth > requestedWidth) return WidthStep::RestoreAndStop;
    return checksNarrowerRows ? WidthStep::CheckDiscarded : WidthStep::Skip;
}

/// True when some row of the table has the requested width (column `column`).
bool TableHasWidth(const SectionTable& table, int column, double width) {
    for (int row = 1; row <= table.rowCount; ++row)
        if (table.value(row, column) == width) return true;
    return false;
}

std::optional<std::string> RefuseUnknownWidth(const SectionTable& table, int column,
                                              double requestedWidth, SectionFamily family) {
    if (requestedWidth <= 0 || TableHasWidth(table, column, requestedWidth)) return std::nullopt;
    return KeyOf(family) + "-taulukossa ei ole profiilia, jonka leveys on " + Number(requestedWidth) +
           " mm. Valitse leveys luettelosta tai anna 0, jolloin ohjelma valitsee koon.";
}

/// RSPU and RNPU: every row in table order under the width rule.
void ScanTubeTable(const SteelRun& run, const SectionTable& table, double requestedWidth) {
    DesignSelection& selection = run.design.selection;
    const bool square = selection.sectionFamily == SectionFamily::RNPU;
    const int widthColumn = square ? 1 : 2;
    if (auto refusal = RefuseUnknownWidth(table, widthColumn, requestedWidth, selection.sectionFamily)) {
        run.design.steelRefusal = *refusal;
        return;
    }
    SavedCandidate candidate;
    for (int row = 1; row <= table.rowCount; ++row) {
        const double width = table.value(row, widthColumn);
        const WidthStep step = WidthRule(width, requestedWidth, false);
        if (step == WidthStep::Skip) continue;
        if (step == WidthStep::RestoreAndStop) {
            RestoreCandidate(candidate, run);
            return;
        }
        StartCandidate(run);
        selection.width = static_cast<float>(width);
        selection.height = table.value(row, square ? 2 : 1);
        selection.wallThickness = table.value(row, 3);
        CheckTube(run, false);
        if (Passes(run.design.result)) return;
        if (requestedWidth > 0) candidate = SaveCandidate(run);
    }
}

/// RPPU: rows of D and t in order of D. A requested diameter is checked
/// exactly; one that the table lacks takes the next larger diameter.
void ScanRoundTubes(const SteelRun& run, const SectionTable& table, double requestedDiameter) {
    DesignState& design = run.design;
    if (requestedDiameter > table.value(table.rowCount, 1)) {
        design.steelRefusal = "Pyydetty halkaisija " + Number(requestedDiameter) +
                              " mm on suurempi kuin RPPU-taulukon suurin halkaisija " +
                              Number(table.value(table.rowCount, 1)) + " mm.";
        return;
    }
    SavedCandidate candidate;
    bool requestSeen = false;
    for (int row = 1; row <= table.rowCount; ++row) {
        const double diameter = table.value(row, 1);
        const bool check = requestedDiameter == 0 || diameter == requestedDiameter ||
                           (diameter > requestedDiameter && !requestSeen);
        if (check) {
            StartCandidate(run);
            design.steelSection.diameter = diameter;
            design.selection.wallThickness = table.value(row, 2);
            CheckTube(run, true);
            if (Passes(design.result)) return;
            if (requestedDiameter > 0) candidate = SaveCandidate(run);
            if (diameter == requestedDiameter) requestSeen = true;
        }
        if (requestedDiameter > 0 && diameter > requestedDiameter) {
            RestoreCandidate(candidate, run);
            return;
        }
    }
}

/// SPU: the typed rectangular tube b × h × t, its wall limited to b/2.
void CheckTypedRectangularTube(const SteelRun& run) {
    DesignState& design = run.design;
    DesignSelection& selection = design.selection;
    const double b = WidthOf(selection);
    const double h = selection.height;
    if (b <= 0 || h <= 0 || selection.wallThickness <= 0) {
        design.steelRefusal = " Anna putkipalkin ulkomitat ja seinämävahvuus(t)";
        return;
    }
    selection.wallThickness = std::min(selection.wallThickness, b / 2.0);
    const double t = selection.wallThickness;
    const std::optional<double> radius = TubeCornerRadius(t);
    if (!radius) {
        design.steelRefusal = "Seinämävahvuus " + Number(t) +
                              " mm on liian suuri: putkipalkin seinämävahvuus saa olla enintään 13 mm.";
        return;
    }
    if (b < 2.0 * *radius || h < 2.0 * *radius) {
        design.steelRefusal = "Putkipalkin leveyden ja korkeuden on oltava vähintään kaksi kertaa "
                              "nurkan ulkosäde (seinämällä " + Number(t) + " mm säde on " +
                              Number(*radius) + " mm, eli vähintään " + Number(2.0 * *radius) +
                              " mm).";
        return;
    }
    StartCandidate(run);
    CheckTube(run, false);
}

/// PPU: the typed round tube D × t, its wall limited to D/2.
void CheckTypedRoundTube(const SteelRun& run, double diameter) {
    DesignState& design = run.design;
    if (diameter <= 0 || design.selection.wallThickness <= 0) {
        design.steelRefusal = "Anna putken ulkohalkaisija ja seinämävahvuus(t)";
        return;
    }
    design.selection.wallThickness = std::min(design.selection.wallThickness, diameter / 2.0);
    StartCandidate(run);
    design.steelSection.diameter = diameter;
    CheckTube(run, true);
}

// --------------------------------------------------------------- angles --

/// Reads row `row` of an angle table into the selection and the section.
void ReadAngleRow(const SectionTable& table, int row, bool equalLegs, const SteelRun& run) {
    DesignSelection& selection = run.design.selection;
    SteelSection& section = run.design.steelSection;
    int column = 1;
    if (equalLegs) {
        selection.height = table.value(row, column++);
        selection.width = static_cast<float>(selection.height);
    } else {
        selection.height = table.value(row, column++);
        selection.width = static_cast<float>(table.value(row, column++));
    }
    section.webThickness = table.value(row, column++);
    section.rootRadius = table.value(row, column++);
    section.massPerMetre = table.value(row, column++);
    section.secondMoment = table.value(row, column++);
    section.elasticModulus = table.value(row, column++);
    // L-T: Iv about the minor principal axis; L-E: I about the axis parallel
    // to the long leg.
    section.minorSecondMoment = table.value(row, 8);
    section.depth = selection.height;
    section.area = 100.0 * section.massPerMetre / 0.785;
}

/// L-T and L-E: every row in table order; a row whose capacities carry the
/// governing forces (or any row while a width is requested) is checked in
/// full, then the width rule decides.
void ScanAngleTable(const SteelRun& run, const SectionTable& table, double requestedWidth) {
    DesignState& design = run.design;
    const bool equalLegs = design.selection.sectionFamily == SectionFamily::EqualAngle;
    const int widthColumn = equalLegs ? 1 : 2;
    if (auto refusal = RefuseUnknownWidth(table, widthColumn, requestedWidth,
                                          design.selection.sectionFamily)) {
        design.steelRefusal = *refusal;
        return;
    }
    const bool eurocode = run.model.isEurocode();
    const double fy = design.selection.fy;
    SavedCandidate candidate;
    for (int row = 1; row <= table.rowCount; ++row) {
        StartCandidate(run);
        ReadAngleRow(table, row, equalLegs, run);
        SteelSection& section = design.steelSection;
        DesignResult& result = design.result;
        const double t = section.webThickness;
        section.shearAreaOld = RoundTo((design.selection.height - t) * t / 100.0, 2);
        if (eurocode) {
            result.momentCapacity = fy * section.elasticModulus * design.resistanceFactor / 1000.0;
            result.shearCapacity =
                section.shearAreaOld * fy * design.resistanceFactor * design.shearFactor / 10.0;
        } else {
            result.shearCapacity = section.shearAreaOld * fy * 0.6 / 10.0;
            result.momentCapacity = fy * section.elasticModulus / 1000.0;
        }
        section.shearArea = 100.0 * section.shearAreaOld;
        if (!(requestedWidth > 0 || CapacitiesSuffice(run))) continue;

        DeflectionsAndVerdict(run);
        StationLoop(run, [&](double M, double V) { StationInteraction(M, V, result); });

        const WidthStep step = WidthRule(WidthOf(design.selection), requestedWidth, true);
        if (step == WidthStep::RestoreAndStop) {
            RestoreCandidate(candidate, run);
            return;
        }
        if (step != WidthStep::Check) continue;
        if (Passes(result)) return;
        if (requestedWidth > 0) candidate = SaveCandidate(run);
    }
}

// --------------------------------------------------------------- rolled --

/// Capacities of the rolled row now in the section (step by step as the
/// quick test needs them): old-code shear, Eurocode classes, plastic or
/// elastic bending, Eurocode shear.
double FormRolledCapacities(const SteelRun& run) {
    DesignState& design = run.design;
    SteelSection& section = design.steelSection;
    DesignResult& result = design.result;
    const double fy = design.selection.fy;
    const double f = design.resistanceFactor;
    const SectionFamily family = design.selection.sectionFamily;

    result.shearCapacity = section.shearAreaOld * fy * 0.577 / 10.0;
    const RolledClassification classes =
        ClassifyEurocode(family, design.selection.height, WidthOf(design.selection),
                         section.flangeThickness, section.webThickness, section.depth, fy);
    section.flangeClass = classes.flangeClass;
    section.webClass = classes.webClass;
    section.rootRadius = classes.rootRadius;

    const double alpha =
        std::min(2.0 * section.halfSectionModulus / section.elasticModulus, kMaxShapeFactor);
    section.plasticModulus = alpha * section.elasticModulus;
    result.momentCapacity = fy * section.elasticModulus * alpha / 1000.0;
    if (run.model.isEurocode()) {
        result.momentCapacity = fy * section.elasticModulus * alpha * f / 1000.0;
        result.shearCapacity = section.shearArea * fy * f * design.shearFactor / 1000.0;
    }
    result.reducedMomentCapacity = result.momentCapacity;
    if (section.flangeClass > 2 || section.webClass > 2)
        result.momentCapacity = fy * section.elasticModulus * f / 1000.0;
    return alpha;
}

/// The combined bending-and-shear check of a rolled section at every
/// station, by the method of the run.
void RolledCombinedCheck(const SteelRun& run, double alpha) {
    DesignState& design = run.design;
    SteelSection& section = design.steelSection;
    DesignResult& result = design.result;
    const DesignSelection& selection = design.selection;
    const SectionFamily family = selection.sectionFamily;
    const double fy = selection.fy;
    const double areaEstimate = section.massPerMetre / 0.78;

    if (!run.model.isEurocode()) {
        const RolledClassification classes =
            ClassifyOldCode(family, selection.height, WidthOf(selection), section.flangeThickness,
                            section.webThickness, section.depth, fy);
        section.flangeClass = classes.flangeClass;
        section.webClass = classes.webClass;
        section.rootRadius = classes.rootRadius;
        StationLoop(run, [&](double M, double V) {
            CombinedCheckOldCode(section.depth, section.flangeThickness, section.webThickness,
                                 areaEstimate, section.elasticModulus, fy, M, V,
                                 section.flangeClass, section.webClass, result);
        });
        return;
    }

    const RolledClassification classes =
        ClassifyEurocode(family, selection.height, WidthOf(selection), section.flangeThickness,
                         section.webThickness, section.depth, fy);
    section.flangeClass = classes.flangeClass;
    section.webClass = classes.webClass;
    section.rootRadius = classes.rootRadius;
    result.combinedOk = 1;
    result.maxInteraction = 0;
    result.stationOk = 1;
    EurocodeCombinedCheck state;
    const CalculationResults& results = run.results;
    const std::array<ForcePair, 2> pairs = {
        ForcePair{&results.envelope.momentAtShearMax, &results.envelope.shearMax},
        ForcePair{&results.envelope.momentAtShearMin, &results.envelope.shearMin}};
    for (const ForcePair& pair : pairs) {
        for (int i = 1; i <= results.stationCount; ++i) {
            const double M = StationValue(*pair.moment, i);
            const double V = StationValue(*pair.shear, i);
            const int wasOk = result.combinedOk;
            CombinedCheckEurocode(section, alpha, fy, design.resistanceFactor, std::fabs(M),
                                  std::fabs(V), StationValue(results.stationX, i), state, result);
            if (wasOk == 1 && result.combinedOk == 0) {
                // The first failing station is the one reported.
                result.maxInteractionX = StationValue(results.stationX, i);
                result.maxInteractionM = M;
                result.maxInteractionV = V;
                break;
            }
        }
    }
    result.maxInteraction = state.largestRatio;
}

/// HEA, HEB, HEM, IPE, INP, UNP: rows in table order. A requested nominal
/// size skips the smaller rows and is checked and returned whatever its
/// result; without a request the first row that passes is taken.
void ScanRolledTable(const SteelRun& run, const SectionTable& table, double requestedHeight) {
    DesignState& design = run.design;
    const SectionFamily family = design.selection.sectionFamily;
    const double largest = table.value(table.rowCount, 1);
    if (requestedHeight > largest) {
        design.steelRefusal = "Pyydetty profiilikoko " + KeyOf(family) + " " + Number(requestedHeight) +
                              " on suurempi kuin taulukon suurin koko " + KeyOf(family) + " " +
                              Number(largest) + ".";
        return;
    }
    for (int row = 1; row <= table.rowCount; ++row) {
        if (requestedHeight > 0 && table.value(row, 1) < requestedHeight) continue;
        StartCandidate(run);
        ReadRolledRow(family, table, row, design.steelSection, design.selection);
        const double alpha = FormRolledCapacities(run);
        if (!(requestedHeight > 0 || CapacitiesSuffice(run))) continue;

        DeflectionsAndVerdict(run);
        RolledCombinedCheck(run, alpha);
        if (requestedHeight > 0 || Passes(design.result)) return;
    }
}

}  // namespace

void RunSteelDesignCalculation(const BeamModel& model, const CalculationResults& results,
                               DesignState& design) {
    const SteelRun run{model, results, design};
    DesignSelection& selection = design.selection;
    design.steelRefusal.clear();
    design.tubeBuckling = {};
    if (model.designCode == DesignCode::PermissibleStress) return;
    if (selection.fy <= 0) selection.fy = SteelGradeStrength(selection.steelGradeIndex);

    design.resistanceFactor = 1;
    design.shearFactor = 1.0 / std::sqrt(3.0);
    const SectionFamily family = selection.sectionFamily;
    const double requestedWidth = WidthOf(selection);
    const double requestedHeight = selection.height;
    const SectionTable* table = LoadSectionTable(family);

    if (family == SectionFamily::RSPU || family == SectionFamily::RNPU) {
        ScanTubeTable(run, *table, requestedWidth);
    } else if (KindOf(family) == FamilyKind::Angle) {
        ScanAngleTable(run, *table, requestedWidth);
    } else if (family == SectionFamily::SPU) {
        CheckTypedRectangularTube(run);
    } else if (family == SectionFamily::PPU) {
        CheckTypedRoundTube(run, requestedWidth);
    } else if (family == SectionFamily::RPPU) {
        ScanRoundTubes(run, *table, requestedWidth);
    } else if (IsRolled(family)) {
        selection.width = 0;
        ScanRolledTable(run, *table, requestedHeight);
    } else {
        design.steelRefusal = "Tuntematon teräsprofiili: " + KeyOf(family);
    }
    if (!design.steelRefusal.empty()) return;

    ComputeSectionDeflections(model, results, design);
    if (IsTube(family)) {
        TubeBucklingScreening screening = ScreenTubeLateralBuckling(
            model, WidthOf(selection), selection.height, selection.wallThickness, selection.fy);
        if (KindOf(family) == FamilyKind::RoundTube) {
            // Round tubes do not buckle laterally: the heading says so.
            screening = TubeBucklingScreening{screening.ltbHeadingText, {}, {}, {}, {}, 0};
        }
        design.tubeBuckling = std::move(screening);
    }
}

}  // namespace rakso8
