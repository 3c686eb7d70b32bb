#include "design/report/DesignRun.h"

#include "design/SectionFamilies.h"
#include "design/report/ExtraInformation.h"
#include "design/report/SteelReport.h"
#include "design/report/TimberReport.h"
#include "design/timber/MaterialValues.h"
#include "design/DesignChoices.h"
#include "design/timber/StrengthChecks.h"

namespace rakso8 {

DurationLabels MakeDurationLabels(const BeamModel& model, const CalculationResults& results,
                                  const DesignSelection& selection) {
    DurationLabels labels{selection.oldDurationLetter, selection.oldDurationLetter};
    if (!model.isEurocode()) return labels;
    switch (selection.referenceDurationIndex) {
        case 0:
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
    const std::string& key = sel.familyKey;
    float kcr = sel.kcrIndex == 1 ? 1.00f : 0.67f;
    if (IsKertoKey(key) || IsEurocodeGlulamKey(key)) kcr = 1.00f;
    if ((IsEurocodeSawnKey(key) || IsLogKey(key)) && sel.serviceClass == 1) kcr = 0.67f;
    sel.kcrIndex = kcr == 1.00f ? 1 : 0;
    return kcr;
}

std::optional<float> PrepareDesignRun(DesignSelection& selection, bool eurocode) {
    ChooseFamily(selection, selection.family, eurocode);
    if (!eurocode) return std::nullopt;
    return SettleShearFactor(selection);
}

DesignRunOutcome RunDesign(const BeamModel& model, const CalculationResults& results, DesignState& design,
                           const DesignRunInput& input) {
    DesignSelection& sel = design.selection;
    if (sel.familyKey.empty()) return {false, " Palkkivalinta ei kelvollinen. valitse uudelleen.", "", ""};
    const DurationLabels labels = MakeDurationLabels(model, results, sel);

    const bool permissible = model.designCode == DesignCode::PermissibleStress;
    if (sel.familyKey == "PPU") {
        if (permissible) return {false, "Ei mitoitusta näillä kuormakertoimilla", "", ""};
        if (!(sel.width > 0 && sel.wallThickness > 0))
            return {false, "Anna putken ulkohalkaisija ja seinämävahvuus(t)", "", ""};
    }
    if (sel.familyKey == "SPU") {
        if (permissible) return {false, "Ei mitoitusta näillä kuormakertoimilla", "", ""};
        if (!(sel.width > 0 && sel.height > 0 && sel.wallThickness > 0))
            return {false, " Anna putkipalkin ulkomitat ja seinämävahvuus(t)", "", ""};
    }
    if (IsLogKey(sel.familyKey)) {
        const auto size = ParseLogSize(input.logSizeText);
        if (!size) return {false, kLogSizeRefusal, kLogSizeRefusalTitle, ""};
        sel.logCount = size->count;
        sel.logDiameter = size->diameter;
        sel.width = static_cast<float>(size->diameter);
    }

    DesignRunOutcome outcome;
    outcome.ran = true;
    outcome.block = BuildDesignReport(model, results, design, labels, input.report);
    // A steel request that matches no section is refused; the report stays.
    if (!IsTimberKey(sel.familyKey) && !design.steelRefusal.empty())
        return {false, design.steelRefusal, "", ""};
    sel.reportText = outcome.block + sel.reportText;
    return outcome;
}

std::string BuildDesignReport(const BeamModel& model, const CalculationResults& results,
                              DesignState& design, const DurationLabels& labels,
                              const ReportOptions& options) {
    PrepareMaterialValues(model, results, design);
    if (IsTimberKey(design.selection.familyKey)) {
        RunTimberChecks(model, results, design);
        design.extraInformationText = BuildExtraInformation(model, results, design, options);
        return TimberReportBlock(model, results, design, labels, options);
    }
    RunSteelChecks(model, results, design);
    design.extraInformationText = BuildSteelExtraInformation(model, design, options);
    return SteelReportBlock(model, results, design, options);
}

}  // namespace rakso8
