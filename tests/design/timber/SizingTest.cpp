#include "design/HandFilledBeam.h"
#include "design/steel/Dispatcher.h"
#include "design/timber/MaterialValues.h"
#include "session/Session.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

// The automatic sizing on hand-filled Eurocode results (service class 2,
// medium-term reference: kmod 0.8, kdef 0.8; category A ψ2 = 0.3). The
// expected heights were worked out by hand from
//   M_medium = (1.15·g + 1.5·q)·L²/8, M_perm = 1.35·g·L²/8,
//   MR_i = ⌊100·kmod_i/kmodRef·fmdh⌋/100·b·h²/6,
//   w_inst = 5(g + q)L⁴/(384EI), w_fin = 5L⁴/(384EI)·(1.8·g + 1.24·q) ≤ L/divisor.
struct SizingCase {
    const char* name;
    const char* key;
    double b;
    test::OneSpan beam;
    double divisor;
    double height;  // the chosen height
};

class SizingTest : public testing::TestWithParam<SizingCase> {};

Session Prepared(const SizingCase& c) {
    Session s = test::EurocodeOneSpan(c.beam);
    DesignSelection& sel = s.design.selection;
    sel.sectionFamily = FamilyOfKey(c.key).value();
    sel.width = static_cast<float>(c.b);
    sel.height = 0;
    sel.serviceClass = 2;
    sel.referenceDurationIndex = 1;
    sel.deflectionDivisor = c.divisor;
    PrepareMaterialValues(s.model, s.results, s.design);
    return s;
}

TEST_P(SizingTest, FirstHeightThatPassesStrengthAndDeflection) {
    const SizingCase& c = GetParam();
    Session s = Prepared(c);
    RunDesignCalculation(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.selection.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Families, SizingTest,
    testing::Values(
        // strength alone: 275 (MR = 9.30 ≥ 8.30 kNm); w_fin = 14.97 > 13.33 mm at 275,
        // 11.53 mm at 300
        SizingCase{"C24_deflection_governs", "C24", 50, {4000, 1, 2, 600}, 300, 300},
        // L/100: 40 mm allowed, strength governs: 250 gives MR = 7.69 < 8.30 kNm
        SizingCase{"C24_strength_governs", "C24", 50, {4000, 1, 2, 600}, 100, 275},
        // strength: 495 (MR = 71.9 ≥ 67.1 kNm); w_fin 30.7, 23.62 > 23.33, 18.6 mm at 585
        SizingCase{"GL30c_deflection_governs", "GL30c", 90, {7000, 3, 5, 600}, 300, 585},
        // strength: 450 (MR = 44.5 ≥ 37.4 kNm, VR = 27.7 ≥ 24.9 kN); w_fin 30.6, 22.3 > 20;
        // 12.9 mm at 600
        SizingCase{"Kerto_deflection_governs", "KERTO-S", 45, {6000, 2, 4, 600}, 300, 600}),
    [](const testing::TestParamInfo<SizingCase>& info) { return info.param.name; });

TEST(Sizing, GivenHeightIsCheckedAsItStands) {
    SizingCase c{"given", "C24", 50, {4000, 1, 2, 600}, 300, 0};
    Session s = Prepared(c);
    s.design.selection.height = 250;
    RunDesignCalculation(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.selection.height, 250);
    // 14.76·50·250²/6/10⁶
    EXPECT_NEAR(s.design.timberCapacities.MR[kMediumTermClass], 7.6875, 1e-9);
    EXPECT_NEAR(s.design.result.momentCapacity, s.design.timberCapacities.MRref, 1e-12);
}

TEST(Sizing, GlulamSearchWithoutResultEndsAt3015) {
    SizingCase c{"none", "GL24c", 42, {20000, 30, 60, 600}, 300, 0};
    Session s = Prepared(c);
    RunDesignCalculation(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.selection.height, 3015);
}

TEST(Sizing, SawnSearchWithoutResultEndsAt2000) {
    SizingCase c{"none", "C18", 32, {20000, 30, 60, 600}, 300, 0};
    Session s = Prepared(c);
    RunDesignCalculation(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.selection.height, 2000);
    // the capacities are those of the last height
    EXPECT_NEAR(s.design.timberCapacities.MRref,
                s.design.timberCapacities.fmdh * 32 * 2000.0 * 2000 / 6 / 1e6, 1e-6);
}

TEST(Sizing, RoundLogDiameterIsTheFirstThatPasses) {
    // M_medium = 5.65·3000²/8 = 6.36 kNm: D = 170 carries 14.76·375/1000 = 5.54,
    // D = 200 carries 14.76·560/1000 = 8.27 kNm; w_fin = 8.85 mm ≤ 10 mm.
    SizingCase c{"log", "P_H", 0, {3000, 1, 3, 600}, 300, 0};
    Session s = Prepared(c);
    RunDesignCalculation(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.selection.width, 200);
    EXPECT_DOUBLE_EQ(s.design.selection.logDiameter, 200);
    EXPECT_DOUBLE_EQ(s.design.selection.logCount, 1);
    EXPECT_NEAR(s.design.timberCapacities.MR[kMediumTermClass], 14.76 * 560 / 1000, 1e-9);
    // the permanent class keeps its own kmod: 11.07·560/1000
    EXPECT_NEAR(s.design.timberCapacities.MR[kPermanentClass], 11.07 * 560 / 1000, 1e-9);
}

TEST(Sizing, OldMethodUsesTheGoverningDesignValues) {
    // "RAJA", T24, service class 2, letter B: fmd = 20/1.3, Cf = (300/h)^0.111 capped
    // to 1 below 300 mm. Md = 10 kNm, Vd = 10 kN, b = 50: MRref = 15.385·50·h²/6/10⁶
    // gives 8.01 kNm at 250, 9.70 at 275 and 11.54 kNm at 300 mm.
    Session s = test::EurocodeOneSpan({4000, 1, 2, 600});
    s.model.designCode = DesignCode::LimitState;
    s.results.maxAbsMoment = 10e6;
    s.results.maxAbsShear = 10e3;
    s.results.deflectionByPass[1][1] = 0;  // no deflection limit in play
    DesignSelection& sel = s.design.selection;
    sel.sectionFamily = SectionFamily::T24;
    sel.width = 50;
    sel.height = 0;
    sel.serviceClass = 2;
    sel.oldDuration = OldDurationClass::B;
    PrepareMaterialValues(s.model, s.results, s.design);
    RunDesignCalculation(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(sel.height, 300);
}

}  // namespace
}  // namespace rakso8
