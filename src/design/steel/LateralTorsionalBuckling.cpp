#include "design/steel/LateralTorsionalBuckling.h"

#include "design/steel/RolledChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace rakso8 {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kNoCheckNeeded =
    "Alustavan, palkin sivusuhteisiin ja seinämävahvuuten perustuvan tarkastelun "
    "(Rautaruukin putkipalkkikäsikirja 1997 2.3.4) mukaan putkipalkki ei vaadi "
    "erityistarkastelua kiepahtamisen suhteen";
constexpr const char* kCheckNeeded =
    "Alustavan, palkin sivusuhteisiin ja seinämävahvuuten perustuvan tarkastelun "
    "(Rautaruukin putkipalkkikäsikirja 1997 2.3.4) mukaan putkipalkki vaatii "
    "erityistarkastelua kiepahtamisen suhteen";

// Side ratios of the handbook's table and the allowed span / (h − t) per
// steel grade; the value beyond the last ratio holds above 1.0.
constexpr std::array<double, 8> kSideRatios = {0.25, 0.33, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr std::array<double, 9> kLimitsS235 = {27.8, 41.8, 73.7, 93.1, 112.5, 132, 151.3, 170.6, 171};
constexpr std::array<double, 9> kLimitsS275 = {23.8, 35.8, 63.0, 79.5, 96.2, 112.8, 129.3, 145.8, 146};
constexpr std::array<double, 9> kLimitsS355 = {18.4, 27.7, 48.8, 61.6, 74.5, 87.4, 100.2, 112.9, 113};

const std::array<double, 9>& LimitsOfGrade(double fy) {
    if (fy <= 235) return kLimitsS235;
    if (fy <= 275) return kLimitsS275;
    return kLimitsS355;
}

double Limit(double value, double low, double high) { return std::clamp(value, low, high); }

/// The whole-number part of 100·x divided by 100: the value cut to two decimals.
double CutToHundredths(double x) { return std::trunc(100.0 * x) / 100.0; }

}  // namespace

double TubeSlendernessLimit(double sideRatio, double fy) {
    const std::array<double, 9>& limits = LimitsOfGrade(fy);
    if (sideRatio < kSideRatios.front()) return 0;
    if (sideRatio > kSideRatios.back()) return limits.back();
    std::size_t i = 0;
    while (i + 2 < kSideRatios.size() && sideRatio >= kSideRatios[i + 1]) ++i;
    const double share = (sideRatio - kSideRatios[i]) / (kSideRatios[i + 1] - kSideRatios[i]);
    return limits[i] + (limits[i + 1] - limits[i]) * share;
}

TubeBucklingScreening ScreenTubeLateralBuckling(const BeamModel& model, double b, double h,
                                                double t, double fy) {
    TubeBucklingScreening screening;
    screening.ltbHeadingText = std::string(kLineBreak) + "KIEPAHDUKSESTA:" + kLineBreak +
                        "Putkipalkeilla kiepahdus ei ole yleensä mitoittava. Pyöreat "
                        "putkipalkit eivät kiepahda. ";
    screening.ltbVerdictText = kNoCheckNeeded;
    screening.ltbSlendernessLimit = TubeSlendernessLimit((b - t) / (h - t), fy);
    const double allowedLength = screening.ltbSlendernessLimit * (h - t);
    for (int span = 1; span <= model.spanCount; ++span) {
        if (model.memberLengths[span] > allowedLength) {
            screening.ltbVerdictText = kCheckNeeded;
            screening.ltbSpanText += "Kiepahdus vaatii tarkistusta kentässä  " + std::to_string(span) +
                               kLineBreak;
        }
    }
    if (model.leftCantilever > allowedLength)
        screening.ltbLeftCantileverText += std::string("Kiepahdus vaatii tarkistusta vas ulokkeella ") +
                                    kLineBreak;
    if (model.rightCantilever > allowedLength)
        screening.ltbRightCantileverText += "Kiepahdus vaatii tarkistusta oik ulokkeella ";
    return screening;
}

BucklingResistance CalculateBucklingResistance(const SteelSection& section, double b, double fy,
                                               const BucklingCalculatorInput& input) {
    BucklingResistance out;
    out.lcr = ParseDecimal(input.lcr);
    if (out.lcr <= 0) out.lcr = 1;
    out.c1 = ParseDecimal(input.c1);
    if (out.c1 > 3.5) out.c1 = 2.5;
    if (out.c1 < 1) out.c1 = 1;
    out.c2 = std::max(ParseDecimal(input.c2), 0.0);
    out.kz = Limit(ParseDecimal(input.kz), 0.5, 1.0);
    out.kw = Limit(ParseDecimal(input.kw), 0.5, 1.0);

    constexpr double kPiSquared = 3.14 * 3.14;
    const double E = kSteelModulus;
    const double G = kSteelShearModulus;
    const double h = section.depth;
    const double zg = h / 2.0;
    const double iz = section.minorSecondMoment * 1e4;  // mm⁴
    const double it = section.torsionConstant * 1e4;    // mm⁴
    const double iw = section.warpingConstant * 1e6;    // mm⁶
    const double wpl = section.plasticModulus * 1000.0;  // mm³

    const double a = out.c1 * kPiSquared * E * iz / (out.lcr * out.lcr);
    const double bTerm = std::pow(out.kz / out.kw, 2) * iw / iz +
                         out.lcr * out.lcr * G * it / (kPiSquared * E * iz);
    const double c2zg = out.c2 * zg;
    out.criticalMoment = a * (std::sqrt(bTerm + c2zg * c2zg) - c2zg);

    out.slenderness = std::sqrt(wpl * fy / out.criticalMoment);
    out.imperfection = h / b > 2.0 ? 0.49 : 0.34;
    const double lambda = out.slenderness;
    out.phi = 0.5 * (1.0 + out.imperfection * (lambda - 0.4) + 0.75 * lambda * lambda);
    double chi = 1.0 / (out.phi + std::sqrt(out.phi * out.phi - 0.75 * lambda * lambda));
    chi = std::min(chi, 1.0 / (lambda * lambda));
    out.reduction = std::min(chi, 1.0);
    out.resistance = out.reduction * section.plasticModulus * fy / 1000.0;
    out.shownCriticalMoment = CutToHundredths(out.criticalMoment / 1e6);
    out.shownResistance = CutToHundredths(out.resistance);
    return out;
}

bool HasBucklingCalculator(SectionFamily family) {
    return TraitsOf(family).bucklingCalculator;
}

bool BucklingCalculatorApplies(DesignCode code, SectionFamily family) {
    return code != DesignCode::PermissibleStress && HasBucklingCalculator(family);
}

BucklingCalculatorInput PrefilledBucklingCalculator(const BeamModel& model) {
    BucklingCalculatorInput input;
    input.lcr = ShortestDecimal(model.memberLengths[1]);
    input.kz = "1";
    input.kw = "1";
    const bool continuous = model.spanCount >= 2;
    input.c1 = continuous ? "1.3" : "1";
    input.c2 = continuous ? "1.5" : "0.5";
    return input;
}

}  // namespace rakso8
