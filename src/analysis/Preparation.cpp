/*
 * Checks a beam model against the input rules, fills in its missing factors and categories, and
 * derives its design method and consequence class before a calculation; after a run it confirms
 * that every result number is finite. PrepareCalculation tests the whole model with
 * ImpossibleModelRefusal before touching it, so a refused model comes back unchanged. Only then
 * does it check the geometry and categories, reapply the categories, apply the run defaults and
 * set the design code and class. ResultsAreFinite goes through each result group with the
 * finiteness helpers and stops at the first array that fails.
 */
#include "analysis/Preparation.h"

#include "model/InputRules.h"
#include "model/LoadCategories.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace rakso8 {

namespace {

// Indexed by ConsequenceClassOfFactor and the Eurocode fallback: entry 0 is CC1, entry 1 is CC2
// and entry 2 is CC3.
constexpr std::array<ConsequenceClassRow, 3> kConsequenceClasses{{
    {0.9f, ConsequenceClass::CC1, "Seuraamus-/luotettavuusluokka CC1/RC1 (Kfi=0.9) Vähäiset seuraamukset"},
    {1.0f, ConsequenceClass::CC2, "Seuraamus-/luotettavuusluokka CC2/RC2 (Kfi=1.0) Keskisuuret seuraamukset "},
    {1.1f, ConsequenceClass::CC3, "Seuraamus-/luotettavuusluokka CC3/RC3 (Kfi=1.1) Suuret seuraamukset"},
}};

void ApplyConsequenceClass(BeamModel& model, const ConsequenceClassRow& row) {
    model.kfi = row.kfi;
    model.consequenceClass = row.consequenceClass;
}

// Only moment, shear, reaction and deflection are tested, so a NaN in any of them marks the whole
// case as not finite.
bool CaseFinite(const LoadCaseResult& c) {
    return AllFinite(c.moment) && AllFinite(c.shear) && AllFinite(c.reaction) && AllFinite(c.deflection);
}

bool PassCasesFinite(const PassCases& p) {
    // A pass that never ran holds no results, so it cannot fail the check.
    if (!p.ran) return true;
    if (!CaseFinite(p.G) || !CaseFinite(p.Q2Fixed) || !CaseFinite(p.Q1LeftCantilever) ||
        !CaseFinite(p.Q1RightCantilever))
        return false;
    return std::all_of(p.Q1Span.begin(), p.Q1Span.end(), CaseFinite);
}

bool EnvelopesFinite(const StationEnvelopes& e) {
    for (const StationArray* a : {&e.momentMax, &e.momentMin, &e.shearMax, &e.shearMin, &e.shearAtMomentMax,
                                  &e.shearAtMomentMin, &e.momentAtShearMax, &e.momentAtShearMin})
        if (!AllFinite(*a)) return false;
    return true;
}

bool ClassResultsFinite(const CalculationResults& r) {
    for (int c = 0; c < kDurationClassCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!AllFinite(r.momentMaxByClass[i]) || !AllFinite(r.momentMinByClass[i]) ||
            !AllFinite(r.shearMaxByClass[i]) || !AllFinite(r.shearMinByClass[i]) ||
            !AllFinite(r.spanMomentMaxByClass[i]) || !AllFinite(r.spanMomentMinByClass[i]) ||
            !AllFinite(r.supportMomentMaxByClass[i]) || !AllFinite(r.supportMomentMinByClass[i]) ||
            !AllFinite(r.reactionMaxByClass[i]) || !AllFinite(r.reactionMinByClass[i]))
            return false;
    }
    return AllFinite(r.governingMomentByClass) && AllFinite(r.governingShearByClass) &&
           AllFinite(r.governingMomentXByClass) && AllFinite(r.governingShearXByClass);
}

using Refusal = std::optional<std::string>;

// Rules are tested in a fixed order: the member lengths, then both cantilevers, then the
// stiffnesses, then the load width. The first refusal found is returned, so the message names only
// that value.
Refusal GeometryRefusal(const BeamModel& model) {
    for (int i = 1; i <= kMemberCount; ++i)
        if (Refusal refusal = MemberLengthRefusal(model.memberLengths[Index(i)])) return refusal;
    for (const double cantilever : {model.leftCantilever, model.rightCantilever})
        if (Refusal refusal = MemberLengthRefusal(cantilever)) return refusal;
    for (int i = 1; i <= kMemberCount; ++i)
        if (Refusal refusal = StiffnessRefusal(model.memberStiffness[Index(i)])) return refusal;
    return LoadWidthRefusal(model.loadWidth);
}

Refusal FactorRefusal(const BeamModel& model) {
    if (Refusal refusal = LoadFactorRefusal(model.gammaG)) return refusal;
    return LoadFactorRefusal(model.gammaQ);
}

Refusal LoadRowRefusal(double x, std::initializer_list<double> values) {
    if (Refusal refusal = LoadPositionRefusal(x)) return refusal;
    for (const double value : values)
        if (Refusal refusal = LoadValueRefusal(value)) return refusal;
    return std::nullopt;
}

/// The rows in use only: the rows past the counts are no loads.
Refusal LoadsRefusal(const BeamModel& model) {
    // Clamping keeps a negative or oversized count inside the table, so a count of −3 checks no
    // rows.
    const int rows = std::clamp(model.pointCount, 0, kMaxDistributedRows);
    for (int k = 1; k <= rows; ++k) {
        const DistributedLoadRow& row = model.distributedLoads[Index(k)];
        if (Refusal refusal = LoadRowRefusal(row.x, {row.gk, row.qk1, row.qk2})) return refusal;
    }
    const int points = std::clamp(model.pointLoadCount, 0, kMaxPointLoads);
    for (int k = 1; k <= points; ++k) {
        const PointLoadRow& row = model.pointLoads[Index(k)];
        if (Refusal refusal = LoadRowRefusal(row.x, {row.Gk, row.Qk1, row.Qk2})) return refusal;
    }
    return std::nullopt;
}

/// The input rules of the files and the spans window, applied to the whole
/// model: whatever front end filled it, a value they refuse never reaches
/// the solver, where a span of 1e18 mm or a negative stiffness gives
/// figures that look like results.
Refusal ImpossibleModelRefusal(const BeamModel& model) {
    if (Refusal refusal = GeometryRefusal(model)) return refusal;
    if (Refusal refusal = FactorRefusal(model)) return refusal;
    return LoadsRefusal(model);
}

}  // namespace

// The user's category texts are saved first, because selecting the default rows overwrites them.
// An empty text keeps the default row's category. KFI is reset to 1 whenever a factor falls back
// to its default.
void ApplyLoadWindowDefaults(BeamModel& model) {
    if (model.gammaG == 0) {
        model.gammaG = kDefaultGammaG;
        model.kfi = 1;
    }
    if (model.gammaQ == 0) {
        model.gammaQ = kDefaultGammaQ;
        model.kfi = 1;
    }
    const std::string qk1Text = model.qk1Category;
    const std::string qk2Text = model.qk2Category;
    SelectQk1Category(model, kDefaultQk1CategoryRow);
    SelectQk2Category(model, kDefaultQk2CategoryRow);
    if (!qk1Text.empty()) model.qk1Category = qk1Text;
    if (!qk2Text.empty()) model.qk2Category = qk2Text;
    ReapplyCategories(model);
}

std::optional<ConsequenceClassRow> ConsequenceClassOfFactor(double gammaG) {
    // The checks run in order, so 1.35 gives CC3 (KFI 1.1), 1.038 gives CC1 and exactly 1.15 gives
    // CC2. A value such as 1.2 gives nothing and leaves the earlier class in place.
    if (gammaG >= 1.265) return kConsequenceClasses[2];
    if (gammaG >= 1.035 && gammaG <= 1.04) return kConsequenceClasses[0];
    if (gammaG == 1.15) return kConsequenceClasses[1];
    return std::nullopt;
}

std::optional<ConsequenceClassRow> ConsequenceClassOfKfi(float kfi) {
    for (const ConsequenceClassRow& row : kConsequenceClasses)
        if (std::fabs(kfi - row.kfi) < 1e-4f) return row;
    return std::nullopt;
}

std::optional<std::string> PrepareCalculation(BeamModel& model, CalculationStart start) {
    // This comes before any step that writes to the model, so a refused model is returned exactly
    // as it came in.
    if (Refusal refusal = ImpossibleModelRefusal(model)) return refusal;
    if (model.totalLength <= 0) return "Anna palkin mitat";
    if (!FindQk1Category(model.qk1Category))
        return "tuntematon qk1-kuormaluokka " + QuotedForMessage(model.qk1Category);
    if (!FindQk2Category(model.qk2Category))
        return "tuntematon qk2-kuormaluokka " + QuotedForMessage(model.qk2Category);
    ReapplyCategories(model);
    // Only the distributed-loads window refuses the category conflicts; the other starts calculate
    // them anyway.
    if (start == CalculationStart::LoadWindow)
        if (const auto refusal = CategoryRefusal(model)) return refusal;

    // The defaults must be in place before the design code is read from the factors, because a
    // factor of 0 would otherwise give the wrong pair.
    ApplyRunDefaults(model);
    model.designCode = DesignCodeFromFactors(model.gammaG, model.gammaQ);
    // The pair 0.9 / 1.6 is compared within 1e-9, so factors read back as doubles still match.
    if (start == CalculationStart::PointLoadWindow && std::fabs(model.gammaG - 0.9) < 1e-9 &&
        std::fabs(model.gammaQ - 1.6) < 1e-9)
        model.designCode = DesignCode::LimitState;
    if (const auto row = ConsequenceClassOfFactor(model.gammaG)) ApplyConsequenceClass(model, *row);
    // A KFI never derived (a factor outside the classes on a fresh model)
    // is 1, as the passes take it, and so a Eurocode class is CC2; the
    // national methods have no consequence classes.
    if (!ConsequenceClassOfKfi(model.kfi)) {
        if (model.isEurocode()) ApplyConsequenceClass(model, kConsequenceClasses[1]);
        else model.kfi = 1;
    }
    return std::nullopt;
}

void ApplyRunDefaults(BeamModel& model) {
    if (model.gammaG == 0) model.gammaG = kDefaultGammaG;
    if (model.gammaQ == 0) model.gammaQ = kDefaultGammaQ;
    // Element 2 is the second distributed-load row; if its x is still 0, it is stretched to the
    // total length.
    if (model.distributedLoads[2].x == 0) model.distributedLoads[2].x = model.totalLength;
}

bool ResultsAreFinite(const CalculationResults& r) {
    // The station positions and envelopes are checked first, then the summary values, then the
    // per-class results, then the deflections of each pass and the cases of each pass.
    if (!AllFinite(r.stationX) || !EnvelopesFinite(r.envelope)) return false;
    if (!AllFinite(r.reactionMax) || !AllFinite(r.reactionMin) || !AllFinite(r.supportMomentMax) ||
        !AllFinite(r.supportMomentMin) || !AllFinite(r.spanMomentMax) || !std::isfinite(r.maxAbsMoment) ||
        !std::isfinite(r.maxAbsShear) || !std::isfinite(r.loadRatioFactor))
        return false;
    if (!ClassResultsFinite(r)) return false;
    for (const MemberArray& d : r.deflectionByPass)
        if (!AllFinite(d)) return false;
    return std::all_of(r.casesByPass.begin(), r.casesByPass.end(), PassCasesFinite);
}

}  // namespace rakso8
