#include "design/steel/LateralTorsionalBuckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rakso8 {
namespace {

// ---------------------------------------------------------------------------
// Tube screening.

BeamModel OneSpan(double length) {
    BeamModel m;
    m.spanCount = 1;
    // Spans are indexed from 1, so the only span sits at index 1. The other members keep their
    // defaults, so a test gets cantilevers only by setting them.
    m.memberLengths[1] = length;
    return m;
}

TEST(TubeScreening, Rspu200x100x6InS355) {
    // r = (100 − 6)/(200 − 6) = 0.4845; limit = 27.7 + 21.1·(0.4845 − 0.33)/0.17 = 46.88;
    // allowed span 46.88·194 = 9095 mm.
    EXPECT_NEAR(TubeSlendernessLimit(94.0 / 194.0, 355), 46.88, 0.005);
    // 9000 mm stays under the allowed 9095 mm, so no span text is produced. The second call uses
    // 9100 mm, just over the limit.
    const TubeBucklingScreening short_ = ScreenTubeLateralBuckling(OneSpan(9000), 100, 200, 6, 355);
    EXPECT_NEAR(short_.ltbSlendernessLimit, 46.88, 0.005);
    EXPECT_TRUE(short_.ltbSpanText.empty());
    EXPECT_NE(short_.ltbVerdictText.find("ei vaadi erityistarkastelua"), std::string::npos);

    const TubeBucklingScreening long_ = ScreenTubeLateralBuckling(OneSpan(9100), 100, 200, 6, 355);
    // Compared exactly: the span number follows two spaces and the text ends in CRLF, so any
    // change of format breaks this line.
    EXPECT_EQ(long_.ltbSpanText, "Kiepahdus vaatii tarkistusta kentässä  1\r\n");
    EXPECT_NE(long_.ltbVerdictText.find("mukaan putkipalkki vaatii erityistarkastelua"), std::string::npos);
}

// sideRatio is the first argument of TubeSlendernessLimit, and limit is the expected result within
// 1e-9.
struct LimitCase {
    double sideRatio;
    double fy;
    double limit;
};

class SlendernessLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SlendernessLimitTest, InterpolatesTheHandbookTable) {
    EXPECT_NEAR(TubeSlendernessLimit(GetParam().sideRatio, GetParam().fy), GetParam().limit, 1e-9);
}

// 1.0 and 1.2 give different limits in S235, so ratios above 1 are not clamped to the square-tube
// value. A ratio of 0.2 returns 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SlendernessLimitTest,
    ::testing::Values(LimitCase{1.0, 235, 170.6},   // square tube
                      LimitCase{1.2, 235, 171},     // wider than high
                      LimitCase{0.25, 235, 27.8},   // lower end of the table
                      LimitCase{0.5, 275, 63.0},    // a table point
                      LimitCase{0.9, 355, 100.2},   // last interval includes 0.9
                      LimitCase{0.95, 355, 106.55},
                      LimitCase{0.65, 275, 87.85},
                      LimitCase{0.2, 355, 0}));     // below the table: not covered

TEST(TubeScreening, CantileversAreReportedWithoutChangingTheVerdict) {
    BeamModel m = OneSpan(3000);
    m.leftCantilever = 5000;
    m.rightCantilever = 5000;
    // Both 5000 mm cantilevers exceed the allowed 4436 mm and the 3000 mm span does not. Each
    // cantilever gets its own text, while the verdict still says no special check is needed.
    const TubeBucklingScreening s = ScreenTubeLateralBuckling(m, 50, 100, 4, 355);
    // r = 46/96 = 0.479: limit 46.21, allowed 4436 mm.
    EXPECT_EQ(s.ltbLeftCantileverText, "Kiepahdus vaatii tarkistusta vas ulokkeella \r\n");
    EXPECT_EQ(s.ltbRightCantileverText, "Kiepahdus vaatii tarkistusta oik ulokkeella ");
    EXPECT_TRUE(s.ltbSpanText.empty());
    EXPECT_NE(s.ltbVerdictText.find("ei vaadi"), std::string::npos);
    EXPECT_EQ(s.ltbHeadingText.substr(0, 17), "\r\nKIEPAHDUKSESTA:");
}

// ---------------------------------------------------------------------------
// Mcr and Mb,Rd of rolled sections.

SteelSection Rolled(double depth, double iz, double it, double iw, double wpl) {
    SteelSection s;
    s.depth = depth;
    s.minorSecondMoment = iz;
    s.torsionConstant = it;
    s.warpingConstant = iw;
    s.plasticModulus = wpl;
    return s;
}

// Units follow the hand trace: Iz and It in cm⁴, Iw in cm⁶, Wpl in cm³. The depth is in mm.
SteelSection Ipe300() { return Rolled(300, 604, 20.12, 125934, 628.4); }

// The factors go in the order Lcr, C1, C2, kz, kw. kz and kw default to "1" when a test leaves
// them out.
BucklingCalculatorInput Input(std::string lcr, std::string c1, std::string c2,
                              std::string kz = "1", std::string kw = "1") {
    return {std::move(lcr), std::move(c1), std::move(c2), std::move(kz), std::move(kw)};
}

TEST(BucklingResistance, Ipe300WithTheLoadAtTheShearCentre) {
    // C2 = 0: Mcr = A·√B with π = 3.14, L = 6000 mm, IPE 300:
    // A = π²·210000·6.04·10⁶/6000² = 347 386.6 N,
    // B = 125934·10⁶/6.04·10⁶ + 6000²·81000·20.12·10⁴/(π²·210000·6.04·10⁶) = 67 763.7 mm²,
    // Mcr = 90.430 kNm. S235: λLT = √(628.4·10³·235/Mcr) = 1.2779, αLT = 0.34,
    // ΦLT = 1.26163, χLT = 0.53551, Mb,Rd = χ·Wpl·fy = 79.081 kNm.
    const BucklingResistance r = CalculateBucklingResistance(Ipe300(), 150, 235, Input("6000", "1", "0"));
    EXPECT_NEAR(r.criticalMoment / 1e6, 90.4298, 1e-4);
    EXPECT_NEAR(r.slenderness, 1.27790, 1e-5);
    EXPECT_DOUBLE_EQ(r.imperfection, 0.34);
    EXPECT_NEAR(r.reduction, 0.535511, 1e-6);
    EXPECT_NEAR(r.resistance, 79.0810, 1e-4);
    // The shown values cut off after two decimals: 90.4298 is shown as 90.42, not rounded up to
    // 90.43.
    EXPECT_DOUBLE_EQ(r.shownCriticalMoment, 90.42);
    EXPECT_DOUBLE_EQ(r.shownResistance, 79.08);
}

TEST(BucklingResistance, LoadOnTheTopFlangeLowersMcr) {
    // C1 = 1.13, C2 = 0.454, zg = 150 mm: Mcr = 78.892 kNm, Mb,Rd = 72.129 kNm.
    const BucklingResistance r =
        CalculateBucklingResistance(Ipe300(), 150, 235, Input("6000", "1,13", "0.454"));
    EXPECT_NEAR(r.criticalMoment / 1e6, 78.8921, 1e-4);
    EXPECT_NEAR(r.resistance, 72.1293, 1e-4);
}

TEST(BucklingResistance, LimitsOfTheTypedFactors) {
    // Each typed value here falls outside its allowed range. The call shows the replacements: C1 =
    // 4 becomes 2.5, C2 = −1 becomes 0, an empty kz becomes 0.5, and kw = 2 becomes 1.
    const BucklingResistance r = CalculateBucklingResistance(Ipe300(), 150, 235, Input("", "4", "-1", "", "2"));
    EXPECT_EQ(r.lcr, 1);   // an empty or zero length is taken as 1 mm
    EXPECT_EQ(r.c1, 2.5);  // above 3.5
    EXPECT_EQ(r.c2, 0);
    EXPECT_EQ(r.kz, 0.5);
    EXPECT_EQ(r.kw, 1);
    // A C1 below 1 is raised to 1.
    EXPECT_EQ(CalculateBucklingResistance(Ipe300(), 150, 235, Input("0", "0.5", "0")).c1, 1);
    // A very short beam does not buckle: χ = 1.
    EXPECT_DOUBLE_EQ(r.reduction, 1);
    // With χ = 1 the resistance is Wpl·fy alone: 628.4·235/1000 = 147.674 kNm.
    EXPECT_NEAR(r.resistance, 628.4 * 235 / 1000, 1e-9);
}

struct ImperfectionCase {
    const char* name;
    double depth;
    double width;
    double alpha;
};

class ImperfectionTest : public ::testing::TestWithParam<ImperfectionCase> {};

TEST_P(ImperfectionTest, ByDepthToWidth) {
    const ImperfectionCase& c = GetParam();
    const BucklingResistance r = CalculateBucklingResistance(
        Rolled(c.depth, 1000, 50, 500000, 1000), c.width, 355, Input("5000", "1", "0"));
    EXPECT_DOUBLE_EQ(r.imperfection, c.alpha) << c.name;
}

// Depth over width decides the factor. 300/150 = 2 gives 0.34, while 330/160 = 2.06 and 990/300 =
// 3.3 both give 0.49.
INSTANTIATE_TEST_SUITE_P(Sections, ImperfectionTest,
                         ::testing::Values(ImperfectionCase{"IPE 300", 300, 150, 0.34},
                                           ImperfectionCase{"IPE 330", 330, 160, 0.49},
                                           ImperfectionCase{"HEA 1000", 990, 300, 0.49}));

}  // namespace
}  // namespace rakso8
