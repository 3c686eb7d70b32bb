#include "design/report/DesignRun.h"

#include "design/SectionFamilies.h"
#include "design/report/ExtraInformation.h"
#include "design/report/SteelReport.h"
#include "design/report/TimberReport.h"
#include "design/timber/MaterialValues.h"
#include "design/timber/StrengthChecks.h"

namespace rakso8 {

DurationLabels MakeDurationLabels(const Session& session) {
    DurationLabels labels{session.design.selection.oldDurationLetter,
                          session.design.selection.oldDurationLetter};
    if (!session.model.isEurocode()) return labels;
    switch (session.design.selection.referenceDurationIndex) {
        case 0:
            if (session.results.hasQ2 != 0)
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

void SettleShearFactor(Session& session) {
    DesignSelection& sel = session.design.selection;
    const std::string& key = sel.familyKey;
    float kcr = sel.kcrIndex == 1 ? 1.00f : 0.67f;
    if (IsKertoKey(key) || IsEurocodeGlulamKey(key)) kcr = 1.00f;
    if ((IsEurocodeSawnKey(key) || IsLogKey(key)) && sel.serviceClass == 1) kcr = 0.67f;
    sel.kcrIndex = kcr == 1.00f ? 1 : 0;
    session.model.kcr = kcr;
}

DesignRunOutcome RunDesign(Session& session, const DesignRunInput& input) {
    DesignSelection& sel = session.design.selection;
    const bool eurocode = session.model.isEurocode();
    sel.family = FamilyCodeForPosition(sel.family, eurocode);
    sel.familyKey = FamilyKeyForCode(sel.family, eurocode);
    sel.isTimber = sel.family < kFirstSteelFamily ? 1 : 0;
    if (sel.familyKey.empty()) return {false, " Palkkivalinta ei kelvollinen. valitse uudelleen.", "", ""};
    if (eurocode) SettleShearFactor(session);
    const DurationLabels labels = MakeDurationLabels(session);

    const bool permissible = session.model.designCode == DesignCode::PermissibleStress;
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
    outcome.block = BuildDesignReport(session, labels, input.decimalSeparator);
    // A steel request that matches no section is refused; the report stays.
    if (!IsTimberKey(sel.familyKey) && !session.design.steelRefusal.empty())
        return {false, session.design.steelRefusal, "", ""};
    sel.reportText = outcome.block + sel.reportText;
    return outcome;
}

std::string BuildDesignReport(Session& session, const DurationLabels& labels, char sep) {
    PrepareMaterialValues(session);
    if (IsTimberKey(session.design.selection.familyKey))
        return BuildTimberReportBlock(session, labels, sep);
    const std::string block = BuildSteelReportBlock(session, sep);
    session.design.extraInformationText = BuildSteelExtraInformation(session, sep);
    return block;
}

}  // namespace rakso8
