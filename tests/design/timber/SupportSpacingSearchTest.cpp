#include "design/timber/LateralBuckling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace rakso8 {
namespace {

// ---------------------------------------------------------------------------
// REFERENCE ONLY: the spacing search as it stepped before the closed form,
// kept here to show that the closed form finds the same spacing. lef grows
// from 10·b by b/10 per step until σ > kcrit·f or lef > L + 2·h; its cost
// grows with (L + 2·h)/b, without bound for absurd sizes and for ever on NaN.
// `exactSteps` forms each step as b·(100 + k)/10 instead of adding b/10.
struct SteppedSpacing {
    double spacing = 0;
    double lef = 0;  // where the search stopped
};

SteppedSpacing SteppedSupportSpacing(double L, double c, double sigma, double f, const LateralBucklingSection& s,
                                     bool exactSteps) {
    double lef = 10 * s.b;
    for (int k = 1;; ++k) {
        const double kcrit = Kcrit(RelativeSlenderness(c, s.b, s.h, s.E005, s.fmk, lef));
        if (sigma > kcrit * f) break;
        if (lef > L + 2 * s.h) break;
        lef = exactSteps ? s.b * (100 + k) / 10 : lef + s.b / 10;
    }
    return {std::clamp(std::floor(lef - 2 * s.h), 0.0, std::max(L, 0.0)), lef};
}
// ---------------------------------------------------------------------------

struct Material {
    const char* name;
    double c, fmk, E005, fmd;  // fmd: a design strength of the class, N/mm²
    double widths[5];
};

// C24, GL30c and Kerto-S with catalogue widths; the heights, spans and
// stress levels below span ordinary floor and roof beams, from far below
// the strength to just above it, around the kinks of kcrit at λ = 0.75 and 1.4.
constexpr Material kMaterials[] = {
    {"C24", 0.78, 24, 7400, 14.77, {42, 45, 48, 50, 66}},
    {"GL30c", 0.71, 30, 10800, 18.46, {90, 115, 140, 165, 215}},
    {"KERTO-S", 0.58, 44, 11600, 27.08, {27, 39, 51, 63, 75}},
};
constexpr double kHeights[] = {150, 225, 300, 450, 600, 900, 1200};
constexpr double kSpans[] = {1200, 2400, 4800, 7200, 12000, 20000};
constexpr double kStressRatios[] = {0.05, 0.2, 0.4, 0.5, 0.505, 0.51, 0.5101, 0.5102, 0.55, 0.7, 0.9, 0.99, 0.9975, 1.0, 1.2};

TEST(SupportSpacingSearch, SameSpacingAsTheSteppingOnOrdinaryBeams) {
    int cases = 0, driftCases = 0, tieCases = 0;
    for (const Material& m : kMaterials)
        for (const double b : m.widths)
            for (const double h : kHeights)
                for (const double L : kSpans)
                    for (const double ratio : kStressRatios) {
                        const LateralBucklingSection section{b, h, m.E005, m.fmk};
                        const double sigma = ratio * m.fmd;
                        const double spacing = MaxSupportSpacing(L, m.c, sigma, m.fmd, section);
                        const SteppedSpacing exact = SteppedSupportSpacing(L, m.c, sigma, m.fmd, section, true);
                        const SteppedSpacing added = SteppedSupportSpacing(L, m.c, sigma, m.fmd, section, false);
                        SCOPED_TRACE(std::string(m.name) + " b=" + std::to_string(b) + " h=" + std::to_string(h) +
                                     " L=" + std::to_string(L) + " σ/f=" + std::to_string(ratio));
                        ++cases;
                        // The closed form stops at the same step as the search.
                        EXPECT_EQ(spacing, exact.spacing);
                        if (spacing == added.spacing) continue;
                        if (std::fabs(exact.lef - added.lef) < 1e-9) {
                            // Adding b/10 step by step drifts just below a whole
                            // millimetre (42 mm: 440.99999999999994 for 441); only then
                            // may the added search give one millimetre less.
                            ++driftCases;
                            EXPECT_EQ(spacing, added.spacing + 1);
                            EXPECT_EQ(exact.lef - 2 * h, spacing);
                        } else {
                            // A tie: σ = kcrit·f exactly at a step (σ/f = 0.4 makes
                            // λ² = 2.5 and lef = 2308.8 mm for 48 × 600), which the
                            // last bit of lef decides in either search; they stop a step apart.
                            ++tieCases;
                            const double tieLength = std::min(exact.lef, added.lef);
                            EXPECT_NEAR(Kcrit(RelativeSlenderness(m.c, b, h, m.E005, m.fmk, tieLength)) * m.fmd,
                                        sigma, 1e-12 * sigma);
                            EXPECT_NEAR(std::fabs(exact.lef - added.lef), b / 10, 1e-6);
                        }
                    }
    EXPECT_EQ(cases, 3 * 5 * 7 * 6 * 15);
    // On this table: 169 drifts (widths whose tenth is inexact: 27, 39, 42,
    // 48, 51, 63, 66, ...) and 8 ties in 9450 beams.
    RecordProperty("driftCases", driftCases);
    RecordProperty("tieCases", tieCases);
}

TEST(SupportSpacingSearch, AbsurdSizesCostNoMoreThanOrdinaryOnes) {
    // h = 1e12 and 1e9 took the search 10¹¹ and 10⁸ steps; now the answer
    // comes at once and is the one the stepping would reach: no moment, so
    // the spacing is the length.
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 0, 14.77, {50, 1e12, 7400, 24}), 6000);
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 0, 14.77, {50, 1e9, 7400, 24}), 6000);
    EXPECT_EQ(MaxSupportSpacing(1e15, 0.78, 0, 14.77, {50, 200, 7400, 24}), 1e15);
    // A deep section at a real stress: σcrit = c·b²·E005/(h·lef) is tiny, so
    // it fails at once, at lef = 10·b, which is less than 2·h: spacing 0.
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 5, 14.77, {50, 1e9, 7400, 24}), 0);
}

TEST(SupportSpacingSearch, InputThatIsNotFiniteGivesNoSpacing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const LateralBucklingSection c24{50, 200, 7400, 24};
    // These ran for ever; now they give NaN, which the design refuses to print.
    EXPECT_TRUE(std::isnan(MaxSupportSpacing(6000, 0.78, 1, 14.77, {nan, 200, 7400, 24})));
    EXPECT_TRUE(std::isnan(MaxSupportSpacing(6000, 0.78, 1, 14.77, {50, nan, 7400, 24})));
    EXPECT_TRUE(std::isnan(MaxSupportSpacing(6000, 0.78, 1, 14.77, {50, inf, 7400, 24})));
    EXPECT_TRUE(std::isnan(MaxSupportSpacing(inf, 0.78, 0, 14.77, c24)));
    EXPECT_TRUE(std::isnan(MaxSupportSpacing(nan, 0.78, 0, 14.77, c24)));
    EXPECT_TRUE(std::isnan(MaxSupportSpacing(6000, 0.78, nan, 14.77, c24)));
    // A section without width or height keeps its spacing 0.
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 1, 14.77, {0, 200, 7400, 24}), 0);
}

}  // namespace
}  // namespace rakso8
