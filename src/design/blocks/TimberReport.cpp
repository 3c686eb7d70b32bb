/*
 * Runs the timber design checks and writes the timber part of a beam report. RunTimberChecks fills
 * the DesignState in a set order: dispatcher, bearing, then under Eurocode floor vibration and,
 * except for round logs, lateral buckling. Only after those does it set the strength and
 * deflection indicators. TimberReportBlock then reads that state through a BlockContext to write a
 * header line and the capacity lines, either those of the old methods or one per loaded duration
 * class under Eurocode. It follows them with the deflection, bearing, vibration and buckling
 * reports under the same gates, in Finnish or English, using the report's decimal separator.
 */
#include "design/blocks/TimberReport.h"

#include "design/Deflection.h"
#include "design/SectionFamilies.h"
#include "design/blocks/ExtraInformation.h"
#include "design/blocks/ReportText.h"
#include "design/steel/Dispatcher.h"
#include "design/timber/Bearing.h"
#include "design/timber/LateralBuckling.h"
#include "design/timber/StrengthChecks.h"
#include "design/timber/Vibration.h"
#include "model/Numeric.h"

#include <array>

namespace rakso8 {

namespace {

constexpr const char* kDashes62 = "--------------------------------------------------------------";

// Bundles the borrowed inputs with the chosen separator and language so the helpers share one
// formatting; it holds references and lives only for one TimberReportBlock call.
struct BlockContext {
    const BeamModel& model;
    const CalculationResults& results;
    const DesignState& design;
    const DurationLabels& labels;
    char sep;
    bool english;
    bool eurocode;

    // The float and double overloads keep single-precision values such as kcr in their own
    // shortest form.
    std::string Plain(double v) const { return PlainNumber(v, sep); }
    std::string Plain(float v) const { return PlainNumber(v, sep); }
    std::string Fixed(double v, const char* pattern) const { return FormatNumber(v, pattern, sep); }

    // label, design value, two blanks, capacity, three blanks, utilisation
    std::string Triple(const char* label, double design, double capacity) const {
        // Unlike CapacityLine in the steel report, the result has no line break and keeps its
        // three trailing blanks even when the ratio is dropped for a capacity of zero or below;
        // callers append the rest.
        std::string t = label + Fixed(design, "0.000") + "  " + Fixed(capacity, "0.000") + "   ";
        if (capacity > 0) t += Fixed(design / capacity, "0 %");
        return t;
    }
};

const char* MethodName(const BeamModel& m) {
    // Any code other than the two B10 methods is named Eurocode.
    if (m.designCode == DesignCode::PermissibleStress) return "B10 FI/Permissible stress method";
    if (m.designCode == DesignCode::LimitState) return "B10 FI/Limit state method";
    return "Eurocode 5(FI)";
}

std::string HeaderLine(const BlockContext& c) {
    const BeamModel& m = c.model;
    const DesignSelection& sel = c.design.selection;
    const SectionFamily family = sel.sectionFamily;
    const std::string b = c.Plain(sel.width);
    const std::string h = c.Plain(sel.height);
    const std::string sc = c.Plain(sel.serviceClass);
    const std::string kh = c.Fixed(c.design.timberCapacities.kh, "0.00");
    const std::string kcr = c.Plain(m.kcr);

    // Round logs print section values for the whole group: each of I, W and A of one log is
    // multiplied by logCount, e.g. I 1000 with two logs prints 2000. An unknown diameter prints 0
    // for all three.
    if (IsRoundLog(family)) {
        const auto log = LogSectionOf(sel.logDiameter);
        const double N = sel.logCount;
        const std::string I = c.Plain(log ? log->I * N : 0.0);
        const std::string W = c.Plain(log ? log->W * N : 0.0);
        const std::string A = c.Plain(log ? log->A * N : 0.0);
        const std::string n = c.Plain(N);
        const std::string d = c.Plain(sel.logDiameter);
        const std::string values = "    I=" + I + "  W=" + W + "  A=" + A;
        // RoundLogOld is labelled T30; other round logs are labelled C24.
        if (c.english)
            return std::string(family == SectionFamily::RoundLogOld ? "RB (T30)" : "RB (C24)") + "  D=" + d + " x" + n + " " +
                   c.labels.en + " " + sc + values + " Design method: " + MethodName(m);
        // Finnish old round logs give the duration and service class; other round logs give the
        // consequence and reliability classes instead of a duration.
        if (family == SectionFamily::RoundLogOld)
            return "PH (T30) " + n + " x" + " " + d + " Aikaluokka " + c.labels.fi + "  Käyttöluokka " +
                   sc + values + " Mitoitusnormi: B10/ " + DesignCodeText(m.designCode);
        return "P_H (C24) " + n + " x" + " " + d + "  " + ConsequenceClassText(m.consequenceClass) + "  " +
               ReliabilityClassText(m.consequenceClass) + "  Käyttöluokka " + sc + values + " Mitoitusnormi: " + "Eurokoodi";
    }
    // English rectangular headers leave out the load width that the Finnish ones print after jako,
    // and label kh as Cf.
    if (c.english) {
        if (!c.eurocode)
            return KeyOf(family) + " " + b + " x " + h + " " + c.labels.en + " " + sc + "    Cf=" + kh +
                   " Design method: " + MethodName(m);
        return KeyOf(family) + " " + b + " x " + h + " " + ConsequenceClassText(m.consequenceClass) + "  " + ReliabilityClassText(m.consequenceClass) +
               "  Service class " + sc + "    Cf=" + kh + "  kcr=" + kcr + " Design method: " +
               MethodName(m);
    }
    const std::string lw = c.Plain(m.loadWidth);
    if (!c.eurocode)
        return KeyOf(family) + " " + b + " x " + h + " jako " + lw + "  Aikaluokka " + c.labels.fi +
               "  Käyttöluokka " + sc + "    Cf=" + kh + "    Mitoitusnormi: B10/ " + DesignCodeText(m.designCode);
    // The Finnish Eurocode header labels kh as kh and adds kcr, which the old-method header leaves
    // out.
    return KeyOf(family) + " " + b + " x " + h + " jako " + lw + "  " + ConsequenceClassText(m.consequenceClass) + "  " +
           ReliabilityClassText(m.consequenceClass) + "  Käyttöluokka " + sc + "    kh=" + kh + "  kcr=" + kcr +
           "    Mitoitusnormi: " + "Eurokoodi" + " 5";
}

void AppendOldCapacities(const BlockContext& c, std::string& t) {
    const TimberCapacities& caps = c.design.timberCapacities;
    // Old methods compare the overall maximum moment and shear, scaled to kNm and kN, with the
    // single reference capacities.
    const double Md = c.results.maxAbsMoment / 1e6;
    const double Vd = c.results.maxAbsShear / 1000;
    // The English text gets a leading blank line, four trailing breaks and no availability
    // reminder.
    if (c.english) {
        t += kCrLf;
        t += c.Triple("Design Moment/Moment capacity [kNm] ", Md, caps.MRref) + kCrLf;
        t += c.Triple("Design shear force/shear capacity [kN]   ", Vd, caps.VRref) + kCrLf;
        t += std::string(kCrLf) + kCrLf + kCrLf + kCrLf;
        return;
    }
    t += c.Triple("Mmit/taiv kestävyys [kNm] ", Md, caps.MRref) + kCrLf;
    t += c.Triple("Vmit/leikk kestävyys [kN] ", Vd, caps.VRref) + kCrLf;
    // The availability reminder is skipped for RoundLogOld.
    if (c.design.selection.sectionFamily != SectionFamily::RoundLogOld)
        t += std::string("Varmista aina valitsemasi profiillin saatavuus! ") + kCrLf;
    t += std::string(kCrLf) + kCrLf + kCrLf;
    // Limit-state reports get one more blank line than permissible-stress ones.
    if (c.model.designCode == DesignCode::LimitState) t += kCrLf;
}

void AppendEurocodeCapacities(const BlockContext& c, std::string& t) {
    // Labels are indexed by duration class in the same order as the loaded flags and the per-class
    // results: permanent, long, medium, short and instantaneous.
    static constexpr std::array<const char*, kDurationClassCount> kMomentFi{
        "Pysyvä :           Mmit/taiv kestävyys [kNm] ", "Pitkäaikainen : Mmit/taiv kestävyys [kNm] ",
        "Keskipitkä :      Mmit/taiv kestävyys [kNm] ", "Lyhytaikainen :   Mmit/taiv kestävyys [kNm] ",
        "Hetkellinen :     Mmit/taiv kestävyys [kNm] "};
    static constexpr std::array<const char*, kDurationClassCount> kMomentEn{
        "Permanent           My,d/My,rd [kNm] ", "Long-term            My,d/My,rd [kNm] ",
        "Medium-term        My,d/My,rd [kNm] ", "Short-term           My,d/My,rd [kNm] ",
        "Instanttaneous      My,d/My,rd [kNm] "};
    static constexpr std::array<const char*, kDurationClassCount> kShearFi{
        "Pysyvä :           Vmit/leikk kestävyys   [kN] ", "Pitkäaikainen : Vmit/leikk kestävyys   [kN] ",
        "Keskipitkä :      Vmit/leikk kestävyys   [kN] ", "Lyhytaikainen :   Vmit/leikk kestävyys   [kN] ",
        "Hetkellinen :     Vmit/leikk kestävyys   [kN] "};
    static constexpr std::array<const char*, kDurationClassCount> kShearEn{
        "Permanent           Vy,d/Vy,rd     [kN] ", "Long-term            Vy,d/Vy,rd     [kN] ",
        "Medium-term        Vy,d/Vy,rd     [kN] ", "Short-term           Vy,d/Vy,rd     [kN] ",
        "Instanttaneous       Vy,d/Vy,rd     [kN] "};
    const CalculationResults& r = c.results;
    const TimberCapacities& caps = c.design.timberCapacities;
    // A class prints only when the results flag it as loaded, so classes without load leave no
    // line.
    const std::array<bool, kDurationClassCount> loaded{r.hasG != 0, r.hasLongTerm != 0,
                                                       r.hasMediumTerm != 0, r.hasShortTerm != 0,
                                                       r.hasInstantaneous != 0};
    const char* stressLabel = c.english ? "   Stress /Design strenght N/mm2    " : "   Jännitys/lujuus N/mm2    ";

    t += kCrLf;
    if (c.english) t += kCrLf;
    int lines = 0;
    for (int i = 0; i < kDurationClassCount; ++i) {
        if (!loaded[static_cast<std::size_t>(i)]) continue;
        const auto ci = static_cast<std::size_t>(i);
        // Each line appends stress against design strength to the triple, taken from the same
        // class index as the moment and capacity.
        t += c.Triple(c.english ? kMomentEn[ci] : kMomentFi[ci], r.governingMomentByClass[ci] / 1e6,
                      caps.MR[ci]) +
             stressLabel + c.Plain(caps.sigma[ci]) + " / " + c.Plain(caps.fmd[ci]) + kCrLf;
        ++lines;
    }
    // Padding depends on how many classes printed: a single moment line adds one break before the
    // shear lines.
    if (lines == 1) t += kCrLf;
    lines = 0;
    for (int i = 0; i < kDurationClassCount; ++i) {
        if (!loaded[static_cast<std::size_t>(i)]) continue;
        const auto ci = static_cast<std::size_t>(i);
        t += c.Triple(c.english ? kShearEn[ci] : kShearFi[ci], r.governingShearByClass[ci] / 1000,
                      caps.VR[ci]) +
             stressLabel + c.Plain(caps.tau[ci]) + " / " + c.Plain(caps.fvd[ci]) + kCrLf;
        ++lines;
    }
    // After shear, one line adds two breaks, two lines add one, and three add one only in English;
    // Finnish always adds one more, so two Finnish classes end with two breaks.
    if (lines == 1) t += std::string(kCrLf) + kCrLf;
    if (lines == 2 || (c.english && lines == 3)) t += kCrLf;
    if (!c.english) t += kCrLf;
}

}  // namespace

// Old methods pass unless the reference moment or shear capacity falls below the design value;
// equality passes.
bool TimberStrengthOk(const BeamModel& model, const CalculationResults& r, const DesignState& design) {
    const TimberCapacities& caps = design.timberCapacities;
    if (!model.isEurocode())
        return !(caps.MRref < r.maxAbsMoment / 1e6 || r.maxAbsShear / 1000 > caps.VRref);
    // Eurocode checks every duration-class index regardless of the loaded flags the report uses,
    // and fails on the first class whose moment or shear capacity is short.
    for (std::size_t i = 0; i < kDurationClassCount; ++i)
        if (caps.MR[i] < r.governingMomentByClass[i] / 1e6 || r.governingShearByClass[i] / 1000 > caps.VR[i])
            return false;
    return true;
}

void RunTimberChecks(const BeamModel& model, const CalculationResults& results, DesignState& design) {
    // Every check fills the state before the indicators are derived from it, so the indicators
    // reflect this run.
    RunDesignCalculation(model, results, design);
    BearingCheck(model, results, design);
    if (model.isEurocode()) {
        FloorVibrationCheck(model, results, design);
        // Round logs skip the lateral-buckling check, and TimberReportBlock skips its section for
        // them as well.
        if (!IsRoundLog(design.selection.sectionFamily)) LateralBucklingCheck(model, results, design);
    }
    design.indicators.strengthOk = TimberStrengthOk(model, results, design);
    design.indicators.deflectionOk = DeflectionsWithinLimits(model, design);
}

std::string TimberReportBlock(const BeamModel& model, const CalculationResults& results,
                              const DesignState& design, const DurationLabels& labels,
                              const ReportOptions& options) {
    const bool eurocode = model.isEurocode();
    const bool log = IsRoundLog(design.selection.sectionFamily);
    const BlockContext c{model, results, design, labels, options.decimalSeparator, options.english(), eurocode};
    std::string t = HeaderLine(c) + kCrLf;
    // Permissible stress adds the load ratio factor, printed with two decimals.
    if (model.designCode == DesignCode::PermissibleStress)
        t += (c.english ? "Increasing factor of the allowable stress " : "Sall jänn kor kerroin ") +
             c.Fixed(results.loadRatioFactor, "0.00") + kCrLf;
    if (eurocode)
        AppendEurocodeCapacities(c, t);
    else
        AppendOldCapacities(c, t);

    AppendDeflectionReport(model, design, options, t);
    AppendBearingReport(model, design, options, t);
    if (eurocode) {
        AppendVibrationReport(model, design, options, t);
        if (!log) AppendLateralBucklingReport(model, design, options, t);
    }
    // Closes the block with 62 dashes and a blank line.
    t += std::string(kCrLf) + kDashes62 + kCrLf + kCrLf;
    return t;
}

}  // namespace rakso8
