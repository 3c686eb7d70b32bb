#include "design/timber/LateralBuckling.h"

#include "design/SectionFamilies.h"
#include "design/timber/StrengthChecks.h"

#include <algorithm>
#include <array>
#include <cmath>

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

}  // namespace

double LateralBucklingFactorC(std::string_view key) {
    if (IsEurocodeSawnKey(key)) return 0.78;
    if (IsEurocodeGlulamKey(key)) return 0.71;
    if (IsKertoKey(key)) return 0.58;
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
    double lef = 10 * s.b;
    for (;;) {
        const double kcrit = Kcrit(RelativeSlenderness(c, s.b, s.h, s.E005, s.fmk, lef));
        if (sigma > kcrit * f) break;
        if (lef > L + 2 * s.h) break;
        lef += s.b / 10;
    }
    return std::clamp(std::floor(lef - 2 * s.h), 0.0, std::max(L, 0.0));
}

void LateralBucklingCheck(const BeamModel& m, const CalculationResults& r, DesignState& design) {
    const DesignSelection& sel = design.selection;
    const TimberCapacities& caps = design.timberCapacities;
    LateralSupportSpacings& out = design.lateralSupports;
    out = LateralSupportSpacings{};
    const LateralBucklingSection section{sel.width, sel.height, design.timberValues.E005,
                                         design.timberValues.fmk};
    const double c = LateralBucklingFactorC(sel.familyKey);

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
