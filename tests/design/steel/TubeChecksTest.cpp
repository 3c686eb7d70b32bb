#include "design/steel/TubeChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace rakso8 {
namespace {

// ---------------------------------------------------------------------------
// Corner radius by wall thickness.

struct RadiusCase {
    double t;
    double r;
};

class CornerRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(CornerRadiusTest, ByWallThickness) {
    const auto r = TubeCornerRadius(GetParam().t);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(*r, GetParam().r);
}

INSTANTIATE_TEST_SUITE_P(Walls, CornerRadiusTest,
                         ::testing::Values(RadiusCase{4, 8}, RadiusCase{6, 12}, RadiusCase{6.3, 14.175},
                                           RadiusCase{7, 15.75}, RadiusCase{8, 20},
                                           RadiusCase{9, 24.75}, RadiusCase{10, 30},
                                           RadiusCase{12.5, 43.75}, RadiusCase{13, 45.5}));

TEST(TubeCornerRadius, WallsOver13MillimetresHaveNoRule) {
    EXPECT_FALSE(TubeCornerRadius(13.01).has_value());
    EXPECT_FALSE(TubeCornerRadius(16).has_value());
}

// ---------------------------------------------------------------------------
// Gross properties.

TEST(RectangularTubeProperties, Rnpu100x100x5MatchesTheCatalogue) {
    // Catalogue: r = 10, A = 18.36 cm², I = 271.1 cm⁴, W = 54.2 cm³, Wpl = 64.6 cm³.
    const RectangularTubeSection s = RectangularTubeProperties(100, 100, 5, 50);
    EXPECT_DOUBLE_EQ(s.cornerRadius, 10);
    EXPECT_NEAR(s.area, 18.36, 0.005);
    EXPECT_NEAR(s.secondMoment, 271.1, 0.05);
    EXPECT_NEAR(s.elasticModulus, 54.2, 0.05);
    EXPECT_NEAR(s.plasticModulus, 64.6, 0.05);
    EXPECT_NEAR(s.plasticModulus / s.elasticModulus, 1.19, 0.005);
}

TEST(RectangularTubeProperties, SecondMomentIsSmallestAboutTheCentroid) {
    // Parallel axes: I(y) = I(h/2) + A·(y − h/2)².
    const RectangularTubeSection centre = RectangularTubeProperties(120, 200, 6, 100);
    const RectangularTubeSection shifted = RectangularTubeProperties(120, 200, 6, 130);
    EXPECT_NEAR(shifted.secondMoment, centre.secondMoment + centre.area * 100 * 30 * 30 / 1e4,
                centre.secondMoment * 1e-3);
}

TEST(RectangularTubeProperties, ATubeNarrowerThanItsCornersHasNoProperties) {
    // t = 8 gives r = 20, so a 35 mm wide tube cannot be formed.
    const RectangularTubeSection s = RectangularTubeProperties(35, 100, 8, 50);
    EXPECT_EQ(s.area, 0);
    EXPECT_EQ(s.secondMoment, 0);
    EXPECT_EQ(s.elasticModulus, 0);
}

// ---------------------------------------------------------------------------
// Eurocode capacities.

TEST(RectangularTubeEurocode, ShearOfSlenderWebsIsNotComputed) {
    // S355: the shear capacity is formed while h/t ≤ 69·0.8136 + 3 = 59.1.
    // 400 × 200 × 8 (h/t = 50): A = 91.2425 cm², Av = A·400/600 = 60.828 cm²,
    // VR = 60.828·355/√3/10 = 1246.74 kN.
    const TubeCapacity kept = RectangularTubeEurocode(200, 400, 8, 355, 1.0);
    EXPECT_NEAR(kept.shearCapacity, 1246.74, 0.01);
    const TubeCapacity slender = RectangularTubeEurocode(100, 300, 4, 355, 1.0);  // h/t = 75
    EXPECT_EQ(slender.shearCapacity, 0);
    EXPECT_GT(slender.momentCapacity, 0);
}

TEST(RectangularTubeEurocode, PlasticBendingOfAStockyTube) {
    // 100 × 100 × 5, S355: b/t = h/t = 20 ≤ 36ε: class 1; MR = fy·α·W = fy·Wpl.
    const TubeCapacity tube = RectangularTubeEurocode(100, 100, 5, 355, 1.0);
    EXPECT_EQ(tube.flangeClass, 1);
    EXPECT_EQ(tube.webClass, 1);
    EXPECT_NEAR(tube.momentCapacity, 355 * 64.6 / 1000, 0.02);
    EXPECT_NEAR(tube.massPerMetre, 0.785 * 18.36, 0.01);
}

TEST(EffectiveModulus, EqualsTheGrossModulusWhenNothingBuckles) {
    const RectangularTubeSection gross = RectangularTubeProperties(100, 100, 5, 50);
    EXPECT_NEAR(EffectiveModulus(100, 100, 5, 355), gross.elasticModulus, 1e-9);
}

TEST(EffectiveModulus, ASlenderFlangeLosesPartOfItsModulus) {
    // 300 × 300 × 4 in S355: b/t = 75 > 45ε, a class-4 flange.
    const TubeCapacity tube = RectangularTubeEurocode(300, 300, 4, 355, 1.0);
    EXPECT_EQ(tube.flangeClass, 4);
    const double effective = EffectiveModulus(300, 300, 4, 355);
    EXPECT_LT(effective, tube.elasticModulus);
    EXPECT_GT(effective, 0.5 * tube.elasticModulus);
    EXPECT_NEAR(tube.momentCapacity, 355 * effective / 1000, 1e-9);
}

// ---------------------------------------------------------------------------
// Old-code capacities.

TEST(RectangularTubeOldCode, StockyTubeByHand) {
    // 100 × 100 × 5, S235, k = √(210000/235) = 29.89: web (100 − 25)/5 = 15 ≤ 1.1k;
    // VR = 0.6·235·2·5·95/1000 = 133.95 kN; MR = fy·Wpl (α = 1.19 ≤ 1.2).
    const TubeCapacity tube = RectangularTubeOldCode(100, 100, 5, 235, false);
    EXPECT_EQ(tube.webClass, 1);
    EXPECT_EQ(tube.flangeClass, 1);
    EXPECT_NEAR(tube.shearCapacity, 133.95, 1e-9);
    EXPECT_NEAR(tube.momentCapacity, 235 * 64.6 / 1000, 0.02);
}

TEST(RectangularTubeOldCode, TypedSlenderWebTakesTheCornerOverlapOffS) {
    // Typed 300 × 100 × 4 in S355 (sharp corners, r′ = 0), B7 shear buckling of the webs.
    // Gross section, r = 2t = 8, flats 284 (web) and 84 (flange), π = 3.1416:
    //   webs    2·4·284³/12                                  = 15 270 869 mm⁴
    //   flanges 2·4³·84/12 + 2·4·84·148²                     = 14 720 384
    //   corners 2·0.1098·(8⁴ − 4⁴) + 2·[100.531·145.395² − 25.133·143.698²] = 3 213 321
    //   I = 3320.46 cm⁴
    // Web: c/t = (300 − 2·4)/4 = 73 > 1.37·√(210000/355) = 33.3: class 4.
    //   hw = 300 − 16 = 284, τcr = 5.34·π²·210000/(10.92·71²) = 201.06 N/mm²,
    //   λ = √(355/201.06) = 1.3288, τR = 355·(0.84 − 0.26·1.3288) = 175.55 N/mm².
    // S with r′ = 0: the corner term keeps −(π(r′ − t)²/2)·(0.4244(r′ − t) + h/2 − r′):
    //   4·100·148 + 4·150² − (3.1416·16/2)·(150 − 0.4244·4) = 59 200 + 90 000 − 3 727.3
    //   S = 145.473 cm³
    // VR = 2·4·3320.46·175.55/(100·145.473) = 320.56 kN
    // (without the corner term S = 149.2 cm³ and VR = 312.56 kN).
    const TubeCapacity tube = RectangularTubeOldCode(100, 300, 4, 355, true);
    EXPECT_EQ(tube.webClass, 4);
    EXPECT_NEAR(tube.secondMoment, 3320.46, 0.01);
    EXPECT_NEAR(tube.shearCapacity, 320.565, 0.005);
}

TEST(WallSlenderness, OldCodeFlatWidths) {
    EXPECT_DOUBLE_EQ(WallSlenderness(4, 100, false).ratio, (100 - 16) / 4.0);
    EXPECT_DOUBLE_EQ(WallSlenderness(4, 100, false).radius, 8);
    EXPECT_DOUBLE_EQ(WallSlenderness(5, 100, false).ratio, 15);
    EXPECT_DOUBLE_EQ(WallSlenderness(5, 100, false).radius, 12.5);
    EXPECT_DOUBLE_EQ(WallSlenderness(5, 100, true).ratio, 18);
    EXPECT_DOUBLE_EQ(WallSlenderness(5, 100, true).radius, 0);
}

// ---------------------------------------------------------------------------
// Round tubes.

TEST(RoundTubeCapacity, SectionValuesAgreeWithTheRingFormulas) {
    const TubeCapacity tube = RoundTubeCapacity(219.1, 8, 355, true, 1.0);
    const double d = 219.1 - 16;
    EXPECT_NEAR(tube.secondMoment, std::numbers::pi / 64 * (std::pow(219.1, 4) - std::pow(d, 4)) / 1e4,
                0.001 * tube.secondMoment);
    EXPECT_NEAR(tube.plasticModulus, (std::pow(219.1, 3) - std::pow(d, 3)) / 6000,
                1e-4 * tube.plasticModulus);
    // D/t = 27.4 ≤ 50ε²: class 1; α is capped at 1.2 (Wpl/W = 1.32).
    EXPECT_EQ(tube.flangeClass, 1);
    EXPECT_NEAR(tube.momentCapacity, 355 * 1.2 * tube.elasticModulus / 1000, 1e-9);
    // Av = 2·8·211.1/100 = 33.776 → 33.78 cm²; VR = 33.78·355/√3/10 = 692.35 kN.
    EXPECT_DOUBLE_EQ(tube.shearArea, 33.78);
    EXPECT_NEAR(tube.shearCapacity, 692.35, 0.01);
}

TEST(RoundTubeCapacity, Class4TubesGetNoCapacity) {
    // 406.4 × 6.3 in S355: D/t = 64.5 > 90ε² = 59.6.
    const TubeCapacity tube = RoundTubeCapacity(406.4, 6.3, 355, true, 1.0);
    EXPECT_EQ(tube.flangeClass, 4);
    EXPECT_EQ(tube.momentCapacity, 0);
    EXPECT_EQ(tube.shearCapacity, 0);
}

TEST(RoundTubeCapacity, OldCodeClassLimits) {
    // 0.056·E/fy = 50.0 at S235: 406.4 × 8 (D/t = 50.8) is class 2.
    EXPECT_EQ(RoundTubeCapacity(406.4, 8, 235, false, 1.0).flangeClass, 2);
    EXPECT_EQ(RoundTubeCapacity(406.4, 10, 235, false, 1.0).flangeClass, 1);
}

// ---------------------------------------------------------------------------
// Station checks.

TEST(TubeStationCheck, PlasticRectangularTubeReachesFyWpl) {
    // Without much shear (η = 1) the reduced capacity of 100 × 100 × 5 is close
    // to fy·Wpl: N_r·(h − t)·(2 − β)/4 with β = Aw/A.
    DesignResult result;
    result.momentCapacity = 20;
    result.shearCapacity = 100;
    TubeStationCheck(false, 100, 5, 1835.62, 1, 1, 355, true, 1.0, 10e6, 5e3, result);
    const double mr = 10 / result.stationInteraction;
    EXPECT_NEAR(mr, 355 * 64.6 / 1000, 0.01 * mr);
    EXPECT_EQ(result.stationOk, 1);
}

TEST(TubeStationCheck, PlasticRoundTubeByHand) {
    // η = 1 while V/VR ≤ 0.25: M_r = fy·t·(D − t)²/10⁶ = 355·8·211.1²/10⁶ = 126.56 kNm.
    DesignResult result;
    result.momentCapacity = 150;
    result.shearCapacity = 600;
    TubeStationCheck(true, 219.1, 8, 5306, 1, 0, 355, true, 1.0, 100e6, 150e3, result);
    EXPECT_NEAR(100 / result.stationInteraction, 126.56, 0.01);
    // The ring check fails at a ratio of exactly 1.
    TubeStationCheck(true, 219.1, 8, 5306, 1, 0, 355, true, 1.0, 355 * 8 * 211.1 * 211.1, 0, result);
    EXPECT_NEAR(result.stationInteraction, 1.0, 1e-12);
}

TEST(TubeStationCheck, Class3UsesTheLinearRuleWithLimit138) {
    DesignResult result;
    result.momentCapacity = 100;
    result.shearCapacity = 200;
    // 0.63·40/200 + 100/100 = 1.126: above 1 but within 1.38.
    TubeStationCheck(false, 300, 4, 4000, 3, 1, 355, true, 1.0, 100e6, 40e3, result);
    EXPECT_NEAR(result.stationInteraction, 1.126, 1e-12);
    EXPECT_EQ(result.stationOk, 1);
    // 0.126 + 1.3 = 1.426 > 1.38; a class-3 web counts as well.
    TubeStationCheck(false, 300, 4, 4000, 1, 3, 355, true, 1.0, 130e6, 40e3, result);
    EXPECT_NEAR(result.stationInteraction, 1.426, 1e-12);
    EXPECT_EQ(result.stationOk, 0);
}

}  // namespace
}  // namespace rakso8
