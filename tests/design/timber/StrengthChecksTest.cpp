/*
 * Exercises the timber strength helpers: size factor per family and method, duration-class
 * strengths floored to hundredths, rectangular and round-log capacities and stresses, strength
 * acceptance, and the parsing of log size texts. Capacity tests call the helpers in the order
 * ApplySizeFactor, FormDurationStrengths (or LogDurationStrengths), then RectangularCapacities or
 * RoundLogCapacities, each filling one TimberCapacities. Duration strengths come from the
 * reference strength scaled by kmod_i/kmodRef and floored, so the expected values carry two
 * decimals.
 */
#include "design/timber/MaterialValues.h"
#include "design/timber/StrengthChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rakso8 {
namespace {

// key is turned into a family by FamilyOfKey; eurocode picks the method, h is the height in mm and
// kh the expected factor.
struct SizeFactorCase {
    const char* name;
    const char* key;
    bool eurocode;
    double h;
    double kh;
};

class SizeFactorTest : public testing::TestWithParam<SizeFactorCase> {};

TEST_P(SizeFactorTest, ByHand) {
    const SizeFactorCase& c = GetParam();
    // The tolerance 5e-7 suits expected values written to about seven decimals.
    EXPECT_NEAR(SizeFactor(FamilyOfKey(c.key).value(), c.eurocode, c.h), c.kh, 5e-7);
}

// The row comments fit (150/h)^0.2 capped at 1.3 for sawn, (600/h)^0.1 capped at 1.1 for glulam
// and (300/h)^0.12 capped at 1.2 for Kerto. Under the old method they fit (300/h)^(1/9), at most
// 1, while Kerto is held at 0.885 even where the formula gives 0.810.
INSTANTIATE_TEST_SUITE_P(
    Families, SizeFactorTest,
    testing::Values(
        SizeFactorCase{"C24_100", "C24", true, 100, 1.0844717712},  // 1.5^0.2
        SizeFactorCase{"C24_40_capped", "C24", true, 40, 1.3},      // 3.75^0.2 = 1.3026
        SizeFactorCase{"C24_150", "C24", true, 150, 1},
        SizeFactorCase{"GL30c_300", "GL30c", true, 300, 1.0717734625},  // 2^0.1
        SizeFactorCase{"GL30c_100_capped", "GL30c", true, 100, 1.1},    // 6^0.1 = 1.196
        SizeFactorCase{"GL24c_600", "GL24c", true, 600, 1},
        SizeFactorCase{"Kerto_200", "KERTO-S", true, 200, 1.0498589},  // 1.5^0.12
        SizeFactorCase{"Kerto_40_capped", "KERTO-S", true, 40, 1.2},   // 7.5^0.12 = 1.273
        SizeFactorCase{"T24_200_capped", "T24", false, 200, 1},
        SizeFactorCase{"T24_600", "T24", false, 600, 0.9258747},  // 0.5^0.11111111
        SizeFactorCase{"L40_900", "L40", false, 900, 0.8850882},  // (1/3)^0.11111111
        SizeFactorCase{"Kerto_old_2000", "KERTO-S", false, 2000, 0.885},  // 0.810 raised
        SizeFactorCase{"Kerto_old_100", "KERTO-S", false, 100, 1},
        SizeFactorCase{"PH_unchanged", "PH", false, 100, 1},
        SizeFactorCase{"C24_in_old_method", "C24", false, 100, 1}),
    [](const testing::TestParamInfo<SizeFactorCase>& info) { return info.param.name; });

// C24 in service class 1 with the medium-term reference: fmd = 0.8·24/1.3 = 14.769, per the
// expectations below.
TimberDesignValues C24Sc1Medium() {
    MaterialInputs in;
    in.family = SectionFamily::C24;
    in.designCode = DesignCode::Eurocode;
    in.serviceClass = 1;
    in.referenceDurationIndex = 1;
    return ComputeMaterialValues(in);
}

TEST(StrengthChecks, DurationStrengthsRoundedDown) {
    const TimberDesignValues v = C24Sc1Medium();
    TimberCapacities caps;
    // h = 200 is above 150, so kh = 1 and fmd stays 14.769.
    ApplySizeFactor(caps, v, SectionFamily::C24, true, 200);
    FormDurationStrengths(caps, v);
    RectangularCapacities(caps, v, 50, 200, 1.0, {}, {});
    // ⌊100·0.6·14.769/0.8⌋/100 = ⌊1107.69⌋/100
    EXPECT_NEAR(caps.fmd[kPermanentClass], 11.07, 1e-12);
    EXPECT_NEAR(caps.fmd[kLongTermClass], 12.92, 1e-12);   // 0.875·14.769 = 12.923
    EXPECT_NEAR(caps.fmd[kMediumTermClass], 14.76, 1e-12);
    EXPECT_NEAR(caps.fmd[kShortTermClass], 16.61, 1e-12);  // 1.125·14.769 = 16.615
    // kmod,inst is 1.1 in single precision: 1.1000000238·14.769/0.8 = 20.3077
    EXPECT_NEAR(caps.fmd[kInstantaneousClass], 20.30, 1e-12);
    EXPECT_NEAR(caps.fvd[kPermanentClass], 1.84, 1e-12);  // 0.75·2.4615 = 1.846
    EXPECT_NEAR(caps.fc90d[kMediumTermClass], 1.53, 1e-12);  // 1.538
}

// 0.7·4/0.7 need not be exactly 4 in double; the expected 4.0 shows such noise is not floored down
// to 3.99.
TEST(StrengthChecks, FloorToHundredthIgnoresRepresentationNoise) {
    EXPECT_DOUBLE_EQ(FloorToHundredth(0.7 * 4 / 0.7), 4.0);
    EXPECT_DOUBLE_EQ(FloorToHundredth(3.999), 3.99);
    EXPECT_DOUBLE_EQ(FloorToHundredth(11.0769), 11.07);
}

TEST(StrengthChecks, RectangularCapacitiesAndStresses) {
    const TimberDesignValues v = C24Sc1Medium();
    TimberCapacities caps;
    ApplySizeFactor(caps, v, SectionFamily::C24, true, 200);
    FormDurationStrengths(caps, v);
    ClassArray M{}, V{};
    M[kMediumTermClass] = 8e6;
    V[kMediumTermClass] = 8000;
    // kcr = 0.67 reduces the shear capacity per duration class, but not VRref, as the expected
    // values show.
    RectangularCapacities(caps, v, 50, 200, 0.67, M, V);
    // W = 50·200²/6 = 333 333 mm³
    EXPECT_NEAR(caps.MRref, 4.92308, 1e-5);  // fmd = 0.8·24/1.3 = 14.769 N/mm², ·W/10⁶
    EXPECT_NEAR(caps.MR[kMediumTermClass], 4.92, 1e-9);  // the floored 14.76·W/10⁶
    EXPECT_NEAR(caps.VRref, 16.41026, 1e-5);  // fvd = 0.8·4.0/1.3 = 2.4615, ·(2/3)·50·200/1000; no kcr
    EXPECT_NEAR(caps.VR[kMediumTermClass], 10.988, 1e-9);  // 0.67·2.46·(2/3)·50·200/1000
    EXPECT_NEAR(caps.sigma[kMediumTermClass], 24.0, 1e-12);   // 6·8e6/(200²·50)
    EXPECT_NEAR(caps.tau[kMediumTermClass], 1.79, 1e-12);     // 1.5·8000/(0.67·200·50) = 1.791
    // Under the Eurocode each class's moment and shear are checked against MR and VR, and the
    // old-method totals passed as 0, 0 play no part.
    EXPECT_FALSE(StrengthAccepted(caps, true, 0, 0, M, V));   // 8 kNm > 4.92 kNm
    M[kMediumTermClass] = 4.9e6;
    EXPECT_TRUE(StrengthAccepted(caps, true, 0, 0, M, V));
}

// Under the old method Md in N·mm is compared with MRref in kNm and Vd in N with VRref in kN;
// equality still passes.
TEST(StrengthChecks, OldMethodAcceptanceUsesTheReferenceCapacities) {
    TimberCapacities caps;
    caps.MRref = 5;
    caps.VRref = 10;
    EXPECT_TRUE(StrengthAccepted(caps, false, 5e6, 10000, {}, {}));
    EXPECT_FALSE(StrengthAccepted(caps, false, 5.001e6, 10000, {}, {}));
    EXPECT_FALSE(StrengthAccepted(caps, false, 5e6, 10001, {}, {}));
}

TEST(StrengthChecks, TwoLogsOf170) {
    TimberDesignValues v;
    v.fmd = 14.76;
    v.fvd = 2.46;
    v.kmodRef = 0.8;
    v.kmodPerm = 0.6;
    v.kmodMedium = 0.8;
    TimberCapacities caps;
    // The permanent class gets fmd_0 = 14.76·0.6/0.8 = 11.07 from the kmod ratio.
    LogDurationStrengths(caps, v);
    ClassArray M{}, V{};
    M[kMediumTermClass] = 7.5e6;
    V[kMediumTermClass] = 4280;
    RoundLogCapacities(caps, v, 170, 2, M, V);
    // W = 2·375 = 750 cm³, A = 2·214 = 428 cm²
    EXPECT_NEAR(caps.MRref, 11.07, 1e-9);
    EXPECT_NEAR(caps.VRref, 2.46 * 2 / 3 * 428 / 10, 1e-9);
    EXPECT_NEAR(caps.MR[kPermanentClass], 11.07 * 750 / 1000, 1e-9);  // fmd_0 = 11.07
    EXPECT_NEAR(caps.sigma[kMediumTermClass], 10.0, 1e-12);  // 7.5e6 / 750e3
    EXPECT_NEAR(caps.tau[kMediumTermClass], 0.15, 1e-12);    // 1.5·4280 / 42800
}

struct LogTextCase {
    const char* text;
    bool accepted;
    int count;
    double diameter;
};

class ParseLogSizeTest : public testing::TestWithParam<LogTextCase> {};

TEST_P(ParseLogSizeTest, Texts) {
    const LogTextCase& c = GetParam();
    const auto size = ParseLogSize(c.text);
    ASSERT_EQ(size.has_value(), c.accepted) << c.text;
    // A rejected text has no count or diameter to compare.
    if (!size) return;
    EXPECT_EQ(size->count, c.count);
    EXPECT_EQ(size->diameter, c.diameter);
}

// "?" is accepted as count 1 with no diameter; counts 0 and 11, diameter 180, a missing part, a
// decimal count and an empty text are refused, while spaces and an uppercase X are accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseLogSizeTest,
    testing::Values(LogTextCase{"?", true, 1, 0}, LogTextCase{"170", true, 1, 170},
                    LogTextCase{" 230 ", true, 1, 230}, LogTextCase{"2x170", true, 2, 170},
                    LogTextCase{"6x170", true, 6, 170}, LogTextCase{"10X230", true, 10, 230},
                    LogTextCase{"11x170", false, 0, 0}, LogTextCase{"3x180", false, 0, 0},
                    LogTextCase{"0x150", false, 0, 0}, LogTextCase{"180", false, 0, 0},
                    LogTextCase{"x170", false, 0, 0}, LogTextCase{"2x", false, 0, 0},
                    LogTextCase{"2.5x170", false, 0, 0}, LogTextCase{"", false, 0, 0},
                    LogTextCase{"abc", false, 0, 0}));

}  // namespace
}  // namespace rakso8
