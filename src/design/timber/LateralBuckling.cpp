#include "design/timber/LateralBuckling.h"

#include "design/SectionFamilies.h"
#include "design/timber/StrengthChecks.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rakso8 {

namespace {

constexpr const char* kCrLf = "\r\n";

std::array<bool, kDurationClassCount> LoadedClasses(const CalculationResults& r) {
    return {r.hasG != 0, r.hasLongTerm != 0, r.hasMediumTerm != 0, r.hasShortTerm != 0,
            r.hasInstantaneous != 0};
}

bool LoadedStation(const CalculationResults& r, int j) {
    auto at = [j](const StationArray& a) {
        return j < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(j)] : 0.0;
    };
    return at(r.baseElementG) > 0 || at(r.baseElementQ1) > 0 || at(r.baseElementQ2) > 0;
}

// The smallest spacing over the loaded classes for the moments M1, M2 of each class.
double SmallestSpacing(const CalculationResults& results, const TimberCapacities& caps, double L, const LateralBucklingSection& section,
                       double c, const std::array<double, kDurationClassCount>& M1,
                       const std::array<double, kDurationClassCount>& M2) {
    const auto loaded = LoadedClasses(results);
    const double W = section.b * section.h * section.h / 6;
    bool any = false;
    double spacing = 0;
    for (int i = 0; i < kDurationClassCount; ++i) {
        const auto ci = static_cast<std::size_t>(i);
        if (!loaded[ci]) continue;
        const double sigma = W > 0 ? std::max(std::fabs(M1[ci]), std::fabs(M2[ci])) / W : 0;
        const double s = MaxSupportSpacing(L, c, sigma, caps.fmd[ci], section);
        spacing = any ? std::min(spacing, s) : s;
        any = true;
    }
    return spacing;
}

constexpr double kNever = std::numeric_limits<double>::infinity();

// lef of step k of the spacing search, 10·b + k·b/10, formed as
// b·(100 + k)/10 so that a whole-millimetre width gives exact tenths
// (adding b/10 step by step drifts just below whole millimetres).
double StepLength(double b, double k) { return b * (100 + k) / 10; }

// The first step k ≥ 0 at which `stops` holds, looked for from a closed-form
// estimate that rounding may leave a step off: the exact test settles the
// few steps around it, so the cost does not grow with the input. Infinity
// when none of them stops.
template <typename Stops>
double SettleStep(double estimate, Stops stops) {
    constexpr int kSettleSteps = 5;
    if (!(estimate < kNever)) return kNever;
    double k = std::max(0.0, std::ceil(estimate) - 2);
    for (int i = 0; i < kSettleSteps; ++i, k += 1)
        if (stops(k)) return k;
    return kNever;
}

// The first step at which σ > kcrit·f (EN 1995-1-1 (6.33), (6.34)). λ² grows
// in proportion to lef, so the step of a slenderness λ is found from
// lef = λ²·c·b²·E005/(fmk·h). With ratio = σ/f: kcrit falls from 1 to 0.51
// on 0.75 < λ ≤ 1.4, failing beyond λ = (1.56 − ratio)/0.75 when ratio > 0.51,
// and is 1/λ² above 1.4, failing beyond 1/√ratio. kcrit steps up slightly at
// 1.4 (0.51 to 0.5102), so both pieces are settled and the earlier step taken.
template <typename Fails>
double FirstFailingStep(double c, double sigma, double f, const LateralBucklingSection& s, Fails fails) {
    if (!(f > 0)) return fails(0.0) ? 0 : kNever;
    const double ratio = sigma / f;
    if (ratio > 1) return 0;  // fails without any buckling
    if (!(s.fmk > 0) || !(ratio > 0)) return kNever;  // kcrit stays above the ratio
    auto stepOf = [&](double lambda) {
        const double lef = lambda * lambda * c * s.b * s.b * s.E005 / (s.fmk * s.h);
        return 10 * lef / s.b - 100;
    };
    double step = SettleStep(stepOf(std::max(1.4, 1 / std::sqrt(ratio))), fails);
    if (ratio > 0.51) step = std::min(step, SettleStep(stepOf(std::max(0.75, (1.56 - ratio) / 0.75)), fails));
    return step;
}

}  // namespace

double LateralBucklingFactorC(SectionFamily family) {
    if (IsEurocodeSawn(family)) return 0.78;
    if (IsEurocodeGlulam(family)) return 0.71;
    if (IsKerto(family)) return 0.58;
    return 0;
}

double Kcrit(double lambda) {
    if (lambda <= 0.75) return 1;
    if (lambda <= 1.4) return 1.56 - 0.75 * lambda;
    return 1 / (lambda * lambda);
}

double RelativeSlenderness(double c, double b, double h, double E005, double fmk, double lef) {
    const double sigmaCrit = c * b * b * E005 / (h * lef);
    return std::sqrt(fmk / sigmaCrit);
}

double MaxSupportSpacing(double L, double c, double sigma, double f,
                         const LateralBucklingSection& s) {
    if (s.b <= 0 || s.h <= 0 || c <= 0 || s.E005 <= 0) return 0;
    if (!AllFinite(std::array{L, c, sigma, f, s.b, s.h, s.E005, s.fmk}))
        return std::numeric_limits<double>::quiet_NaN();
    auto fails = [&](double k) {
        return sigma > Kcrit(RelativeSlenderness(c, s.b, s.h, s.E005, s.fmk, StepLength(s.b, k))) * f;
    };
    auto beyondLength = [&](double k) { return StepLength(s.b, k) > L + 2 * s.h; };
    const double k = std::min(FirstFailingStep(c, sigma, f, s, fails),
                              SettleStep(10 * (L + 2 * s.h) / s.b - 100, beyondLength));
    return std::clamp(std::floor(StepLength(s.b, k) - 2 * s.h), 0.0, std::max(L, 0.0));
}

void LateralBucklingCheck(const BeamModel& m, const CalculationResults& r, DesignState& design) {
    const DesignSelection& sel = design.selection;
    const TimberCapacities& caps = design.timberCapacities;
    LateralSupportSpacings& out = design.lateralSupports;
    out = LateralSupportSpacings{};
    const LateralBucklingSection section{sel.width, sel.height, design.timberValues.E005,
                                         design.timberValues.fmk};
    const double c = LateralBucklingFactorC(sel.sectionFamily);

    std::array<double, kDurationClassCount> M1{}, M2{};
    for (int s = 1; s <= std::min(m.spanCount, kMaxSpans); ++s) {
        const auto si = static_cast<std::size_t>(s);
        for (std::size_t i = 0; i < M1.size(); ++i) {
            M1[i] = r.spanMomentMaxByClass[i][si];
            M2[i] = r.spanMomentMinByClass[i][si];
        }
        out.spacing[si] = SmallestSpacing(r, caps, m.memberLengths[si], section, c, M1, M2);
    }

    const int n = std::min(m.supportCount, kMaxSupports);
    if (n < 1) return;
    const int last = std::min(r.stationCount, static_cast<int>(r.stationX.size()) - 1);
    auto overhangLength = [&](double distance) {
        const double length = distance - section.h / 2;
        return length < 0 ? section.h : length;
    };
    if (m.leftCantilever > 0) {
        const double support = m.supportPositions[1];
        double length = section.h;
        for (int j = 0; j <= last; ++j) {
            const double x = r.stationX[static_cast<std::size_t>(j)];
            if (x < support && LoadedStation(r, j)) {
                length = overhangLength(support - x);
                break;
            }
        }
        for (std::size_t i = 0; i < M1.size(); ++i) {
            M1[i] = r.supportMomentMaxByClass[i][1];
            M2[i] = r.supportMomentMinByClass[i][1];
        }
        out.spacing[kLeftCantilever] = SmallestSpacing(r, caps, length, section, c, M1, M2);
    }
    if (m.rightCantilever > 0) {
        const auto ni = static_cast<std::size_t>(n);
        const double support = m.supportPositions[ni];
        double length = section.h;
        for (int j = last; j >= 0; --j) {
            const double x = r.stationX[static_cast<std::size_t>(j)];
            if (x > support && LoadedStation(r, j)) {
                length = overhangLength(x - support);
                break;
            }
        }
        for (std::size_t i = 0; i < M1.size(); ++i) {
            M1[i] = r.supportMomentMaxByClass[i][ni];
            M2[i] = r.supportMomentMinByClass[i][ni];
        }
        out.spacing[kRightCantilever] = SmallestSpacing(r, caps, length, section, c, M1, M2);
    }
}

void AppendLateralBucklingReport(const BeamModel& m, const DesignState& design, const ReportOptions& options,
                                 std::string& text) {
    const MemberArray& sp = design.lateralSupports.spacing;
    auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
    std::string values;
    if (m.leftCantilever > 0) values += whole(sp[kLeftCantilever]) + " / ";
    for (int s = 1; s <= std::min(m.spanCount, kMaxSpans); ++s)
        values += whole(sp[static_cast<std::size_t>(s)]) + " / ";
    if (m.rightCantilever > 0) values += whole(sp[kRightCantilever]);
    text += kCrLf;
    if (options.english())
        text += "Lateral support frequency " + values + kCrLf;
    else
        text += std::string("Palkin puristetun reunan sivuttaistuentavälit enintään ") + kCrLf +
                values + kCrLf;
}

KcritCalculatorResult KcritCalculator(int cIndex, int lengthFactorIndex, double L, double b,
                                      double h, double E005, double fmk) {
    static constexpr std::array<double, 3> kC{0.78, 0.71, 0.58};
    static constexpr std::array<double, 5> kLengthFactor{1, 0.9, 0.8, 2, 1};
    KcritCalculatorResult out;
    out.c = kC[static_cast<std::size_t>(std::clamp(cIndex, 0, 2))];
    out.lef = kLengthFactor[static_cast<std::size_t>(std::clamp(lengthFactorIndex, 0, 4))] * L + 2 * h;
    if (b <= 0 || h <= 0 || E005 <= 0 || out.lef <= 0) return out;
    out.kcrit = FloorToHundredth(Kcrit(RelativeSlenderness(out.c, b, h, E005, fmk, out.lef)));
    return out;
}

}  // namespace rakso8
