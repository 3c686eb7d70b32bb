/*
 * Tests reading rows of rolled steel sections and the checks built on them. It covers
 * supplementary widths and root radii, derived areas, and cross-section classes under the Eurocode
 * and the old code. It also covers combined bending and shear under both codes. Read finds a table
 * row by its nominal size and fills a SteelSection and a DesignSelection through ReadRolledRow, so
 * the table tests depend on the loaded section tables. The combined checks write into a
 * DesignResult passed by reference; the Eurocode check also writes into an EurocodeCombinedCheck
 * state. Tests therefore preset the flags and ratios to see whether a check changed them.
 */
#include "design/steel/RolledChecks.h"
#include "design/steel/RolledSections.h"
#include "design/steel/SectionTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rakso8 {
namespace {

// Rows are numbered from 1, and column 1 holds the nominal size, compared exactly. The function
// returns 0 when no row matches, and Read passes that 0 on without checking.
int RowOf(const SectionTable& table, double size) {
    for (int row = 1; row <= table.rowCount; ++row)
        if (table.value(row, 1) == size) return row;
    return 0;
}

struct ReadSection {
    SteelSection section;
    DesignSelection selection;
};

ReadSection Read(const std::string& key, double size) {
    ReadSection read;
    const SectionFamily family = FamilyOfKey(key).value();
    // The table is taken by reference through the returned pointer, so the family must have a
    // loaded table.
    const SectionTable& table = *LoadSectionTable(family);
    ReadRolledRow(family, table, RowOf(table, size), read.section, read.selection);
    return read;
}

// ---------------------------------------------------------------------------
// Supplementary values: widths and root radii by size.

struct RadiusCase {
    std::string key;
    double size;
    double width;
    double rootRadius;
};

class SupplementTest : public ::testing::TestWithParam<RadiusCase> {};

// The nominal size becomes the selection height, and the width comes from the supplementary values
// for that size.
TEST_P(SupplementTest, WidthAndRootRadiusBySize) {
    const RadiusCase& c = GetParam();
    const ReadSection read = Read(c.key, c.size);
    EXPECT_DOUBLE_EQ(read.selection.width, c.width);
    EXPECT_DOUBLE_EQ(read.section.rootRadius, c.rootRadius);
    EXPECT_DOUBLE_EQ(read.selection.height, c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SupplementTest,
    ::testing::Values(RadiusCase{"HEB", 200, 200, 18}, RadiusCase{"HEB", 220, 220, 18},
                      RadiusCase{"HEB", 240, 240, 21}, RadiusCase{"HEA", 300, 300, 27},
                      RadiusCase{"HEA", 1000, 300, 30}, RadiusCase{"HEA", 140, 140, 12},
                      RadiusCase{"HEA", 180, 180, 15}, RadiusCase{"HEB", 700, 300, 27},
                      RadiusCase{"HEM", 180, 186, 15}, RadiusCase{"HEM", 300, 310, 27},
                      RadiusCase{"HEM", 800, 303, 30}, RadiusCase{"IPE", 80, 46, 5},
                      RadiusCase{"IPE", 330, 160, 18}, RadiusCase{"IPE", 600, 220, 24},
                      RadiusCase{"INP", 80, 42, 3.9}, RadiusCase{"INP", 360, 143, 13},
                      RadiusCase{"INP", 380, 149, 13.7}, RadiusCase{"INP", 425, 163, 15.3},
                      RadiusCase{"INP", 475, 178, 17.1}, RadiusCase{"INP", 550, 200, 19},
                      RadiusCase{"INP", 600, 215, 21.6}, RadiusCase{"UNP", 100, 50, 8.5},
                      RadiusCase{"UNP", 400, 110, 18}));

TEST(RolledSections, ClassificationRootRadiusFollowsTheFamilyRule) {
    // HEB 200 and 220 take 18 mm in both classifications, HEB 240 21 mm.
    for (bool eurocode : {true, false}) {
        // The third argument is the web thickness, which the old-code UNP case returns as its
        // radius.
        EXPECT_EQ(ClassificationRootRadius(SectionFamily::HEB, 200, 9, eurocode), 18);
        EXPECT_EQ(ClassificationRootRadius(SectionFamily::HEB, 220, 9.5, eurocode), 18);
        EXPECT_EQ(ClassificationRootRadius(SectionFamily::HEB, 240, 10, eurocode), 21);
    }
    // UNP: the tabulated radius under the Eurocode, r = tw under the old code.
    EXPECT_EQ(ClassificationRootRadius(SectionFamily::UNP, 200, 8.5, true), 11.5);
    EXPECT_EQ(ClassificationRootRadius(SectionFamily::UNP, 200, 8.5, false), 8.5);
    // INP returns the web thickness even under the Eurocode, so both codes give r = tw for INP.
    EXPECT_EQ(ClassificationRootRadius(SectionFamily::INP, 200, 7.5, true), 7.5);
}

TEST(RolledSections, TorsionConstantsOnlyForIAndHSections) {
    const ReadSection ipe = Read("IPE", 300);
    EXPECT_DOUBLE_EQ(ipe.section.minorSecondMoment, 604);
    EXPECT_DOUBLE_EQ(ipe.section.torsionConstant, 20.12);
    EXPECT_DOUBLE_EQ(ipe.section.warpingConstant, 125934);
    // INP rows carry no minor-axis or torsion data, so those fields read as 0.
    const ReadSection inp = Read("INP", 300);
    EXPECT_EQ(inp.section.minorSecondMoment, 0);
    EXPECT_EQ(inp.section.torsionConstant, 0);
    EXPECT_EQ(inp.section.warpingConstant, 0);
}

TEST(RolledSections, DerivedAreasOfIpe200MatchTheCatalogue) {
    // The 0.86·r² term in the area trace covers the four fillets, (4 − π)·r² rounded. Au is in cm²
    // and is kept to two decimals.
    const ReadSection read = Read("IPE", 200);
    // A = 2·100·8.5 + 5.6·(200 − 17) + 0.86·12² = 2848.64 mm² (catalogue 28.48 cm²).
    EXPECT_NEAR(read.section.area, 2848.64, 1e-9);
    // Av = A − 2·b·tf + (tw + 2r)·tf = 1400.24 mm² (catalogue Av,z 14.00 cm²).
    EXPECT_NEAR(read.section.shearArea, 1400.24, 1e-9);
    // Au = (200 − 8.5)·5.6/100 = 10.724 → 10.72 cm².
    EXPECT_DOUBLE_EQ(read.section.shearAreaOld, 10.72);
}

TEST(RolledSections, Inp600ShearAreaUsesItsOwnFlangeWidth) {
    // DIN 1025-1 I 600: b = 215, tf = 32.4, tw = r = 21.6, G = 199 kg/m.
    // A = 100·199/0.7865 = 25302 mm²; Av = A − 2·215·32.4 + (21.6 + 2·21.6)·32.4
    // = 25302.0 − 13932 + 2099.5 = 13469.5 mm² (with a 185 mm flange it would be
    // 15413 mm², 14 % too much shear resistance).
    const ReadSection inp = Read("INP", 600);
    // The area is derived from the mass per metre, 199 kg/m, not read from the table.
    const double area = 100 * 199 / 0.7865;
    EXPECT_NEAR(inp.section.area, area, 1e-9);
    EXPECT_NEAR(inp.section.shearArea, area - 2 * 215 * 32.4 + (21.6 + 2 * 21.6) * 32.4, 1e-9);
    EXPECT_NEAR(inp.section.shearArea, 13469.5, 0.1);
}

TEST(RolledSections, ChannelAreaComesFromTheMass) {
    const ReadSection unp = Read("UNP", 100);
    EXPECT_NEAR(unp.section.area, 100 * 10.6 / 0.7865, 1e-9);
    // Channel shear area: A − 2·b·tf + (tw + r)·tf.
    EXPECT_NEAR(unp.section.shearArea, unp.section.area - 2 * 50 * 8.5 + (6 + 8.5) * 8.5, 1e-9);
}

// ---------------------------------------------------------------------------
// Cross-section classes.

TEST(RolledClassification, Hea300InS355HasAClass3Flange) {
    // ε = √(235/355) = 0.8136: flange (150 − 4.25 − 27)/14 = 8.48 lies above
    // 10ε = 8.14 and below 14ε = 11.39; web (290 − 2·(14 + 27))/8.5 = 24.5.
    const RolledClassification c = ClassifyEurocode(SectionFamily::HEA, 300, 300, 14, 8.5, 290, 355);
    EXPECT_EQ(c.flangeClass, 3);
    EXPECT_EQ(c.webClass, 1);
    // The radius comes from the family and size, 27 mm for HEA 300, the same as the supplement
    // table.
    EXPECT_EQ(c.rootRadius, 27);
    // The same section in S235 (ε = 1): 8.48 ≤ 9, class 1.
    EXPECT_EQ(ClassifyEurocode(SectionFamily::HEA, 300, 300, 14, 8.5, 290, 235).flangeClass, 1);
}

struct ClassLimitCase {
    double ratio;
    int expected;
};

class EurocodeFlangeLimitTest : public ::testing::TestWithParam<ClassLimitCase> {};

TEST_P(EurocodeFlangeLimitTest, FlangeRatioAgainst9_10_14Epsilon) {
    // S235, r = 0 is not a rolled radius, so build the ratio from b directly:
    // HEA 100 (r = 12, tw = 5, tf = 8): c = b/2 − 2.5 − 12.
    const double tf = 8;
    // b is solved so that c/tf equals the ratio, with tw/2 = 2.5 and r = 12. For 8.99: b =
    // 2·(71.92 + 14.5) = 172.84 mm. The size 100 fixes r whatever b is.
    const double b = 2 * (GetParam().ratio * tf + 2.5 + 12);
    EXPECT_EQ(ClassifyEurocode(SectionFamily::HEA, 100, b, tf, 5, 96, 235).flangeClass, GetParam().expected);
}

// Each limit of 9, 10 and 14 is straddled by 0.01 on both sides, so no case falls exactly on a
// limit.
INSTANTIATE_TEST_SUITE_P(Limits, EurocodeFlangeLimitTest,
                         ::testing::Values(ClassLimitCase{8.99, 1}, ClassLimitCase{9.01, 2},
                                           ClassLimitCase{9.99, 2}, ClassLimitCase{10.01, 3},
                                           ClassLimitCase{13.99, 3}, ClassLimitCase{14.01, 4}));

TEST(RolledClassification, OldCodeLimitsUseRootOfEOverFy) {
    // k = √(210000/235) = 29.89: flange limits 8.97, 10.76, 13.15; web 71.7, 89.7.
    const double k = std::sqrt(210000.0 / 235);
    const double tf = 10, tw = 5;  // INP: r = tw
    auto flangeClass = [&](double ratio) {
        // With r = tw the outstand is b/2 − tw/2 − tw, so b = 2·(ratio·tf + 1.5·tw).
        const double b = 2 * (ratio * tf + tw / 2 + tw);  // INP takes r = tw
        return ClassifyOldCode(SectionFamily::INP, 200, b, tf, tw, 200, 235).flangeClass;
    };
    EXPECT_EQ(flangeClass(0.3 * k - 0.01), 1);
    EXPECT_EQ(flangeClass(0.3 * k + 0.01), 2);
    // Just above 0.36k = 10.76 gives class 3, and just above 0.44k = 13.15 gives class 4.
    EXPECT_EQ(flangeClass(0.36 * k + 0.01), 3);
    EXPECT_EQ(flangeClass(0.44 * k + 0.01), 4);
    auto webClass = [&](double ratio) {
        // The web depth between the fillets is h − 2·(tf + r) with r = tw, so h is built to give
        // ratio·tw.
        const double h = ratio * tw + 2 * (tf + tw);
        return ClassifyOldCode(SectionFamily::INP, 200, 60, tf, tw, h, 235).webClass;
    };
    EXPECT_EQ(webClass(2.4 * k - 0.01), 1);
    // Just under 3.0k = 89.7 the web is class 2, and just over it class 3.
    EXPECT_EQ(webClass(3.0 * k - 0.01), 2);
    EXPECT_EQ(webClass(3.0 * k + 0.01), 3);
    EXPECT_EQ(webClass(10 * k), 3);  // a web is at worst class 3
}

// ---------------------------------------------------------------------------
// Combined bending and shear, Eurocode (EN 1993-1-1 6.2.8).

SteelSection Ipe300() {
    // Only the fields the combined check reads are set. elasticModulus is Wel in cm³, and α =
    // Wpl/Wel is passed separately to the check.
    SteelSection s;
    s.depth = 300;
    s.webThickness = 7.1;
    s.flangeThickness = 10.7;
    s.rootRadius = 15;
    s.elasticModulus = 557.1;
    return s;
}

TEST(EurocodeCombinedCheck, HalfTheShearCapacityIsNotReduced) {
    DesignResult result;
    result.shearCapacity = 400;
    result.momentCapacity = 150;
    result.combinedOk = 1;
    result.stationOk = 1;
    EurocodeCombinedCheck state;
    // The arguments run section, α, fy, γM0, M in N·mm, V in N, position, state, result. Here V =
    // 200 kN is exactly half of the 400 kN capacity, and the test expects no reduction at that
    // boundary, so state, flag and reduced capacity stay untouched.
    CombinedCheckEurocode(Ipe300(), 1.128, 235, 1.0, 149e6, 200e3, 0, state, result);
    EXPECT_EQ(state.largestRatio, 0);
    EXPECT_EQ(result.combinedOk, 1);
    EXPECT_EQ(result.reducedMomentCapacity, 0);
}

TEST(EurocodeCombinedCheck, Ipe300AtASupportByHand) {
    // IPE 300, S235, γM0 = 1.0, with Wpl = 2·Sx = 628.4 cm³ (α = 1.128).
    // Vpl,Rd = Av·fy/√3 = 2568.53·235/√3 = 348.49 kN; V = 250 kN > Vpl,Rd/2.
    // ρ = (2·250/348.49 − 1)² = 0.18901; Aw = (300 − 2·10.7)·7.1 = 1978.06 mm²;
    // M_V,Rd = (628400 − 0.18901·1978.06²/(4·7.1))·235/10⁶ = 141.554 kNm.
    DesignResult result;
    // The capacities are given in kN and kNm. Av = 2568.53 mm², and the moment capacity is Wpl·fy
    // = 147.674 kNm.
    result.shearCapacity = 2568.53 * 235 / std::sqrt(3.0) / 1000;
    result.momentCapacity = 628.4 * 235 / 1000;
    result.combinedOk = 1;
    result.stationOk = 1;
    EurocodeCombinedCheck state;
    const double alpha = 628.4 / 557.1;
    CombinedCheckEurocode(Ipe300(), alpha, 235, 1.0, 140e6, 250e3, 1234.7, state, result);
    EXPECT_NEAR(result.reducedMomentCapacity, 141.554, 0.001);
    // The position 1234.7 is stored as 1234, with the fraction dropped.
    EXPECT_EQ(result.reducedMomentX, 1234);
    EXPECT_NEAR(state.largestRatio, 140 / 141.554, 1e-5);
    EXPECT_EQ(result.combinedOk, 1);
    // 142 kNm at the same shear does not pass.
    CombinedCheckEurocode(Ipe300(), alpha, 235, 1.0, 142e6, 250e3, 1300, state, result);
    // A failing check clears both the combined flag and the station flag, and it records its own
    // position, 1300.
    EXPECT_EQ(result.combinedOk, 0);
    EXPECT_EQ(result.stationOk, 0);
    EXPECT_EQ(result.reducedMomentX, 1300);
}

TEST(EurocodeCombinedCheck, ReducedCapacityNeverExceedsTheElasticCapacityOfClass3) {
    DesignResult result;
    result.shearCapacity = 300;
    result.momentCapacity = 130;  // elastic capacity of a class-3 section
    result.combinedOk = 1;
    EurocodeCombinedCheck state;
    // V = 151 kN is over half of 300 kN, so a reduced value is computed. It is then limited to the
    // given 130 kNm capacity.
    CombinedCheckEurocode(Ipe300(), 1.128, 235, 1.0, 120e6, 151e3, 0, state, result);
    EXPECT_DOUBLE_EQ(result.reducedMomentCapacity, 130);
}

// ---------------------------------------------------------------------------
// Combined bending and shear, old code B7.

TEST(OldCodeCombinedCheck, PlasticInteractionByHand) {
    // IPE 300, S235: Aw = 7.1·289.3/100 = 20.5403 cm², Vpl = 0.6·235·7.1·289.3/1000
    // = 289.620 kN; A′ = 42.2/0.78 = 54.1026 cm².
    // V = Vpl/3 uses η = 1: N_r = 235·54.1026/10 = 1271.41 kN, β = 20.5403/54.1026
    // = 0.379656, M_r = 1271.41·28.93·(2 − 0.379656)·0.25/100 = 148.998 kNm.
    DesignResult result;
    const double vpl = 0.6 * 235 * 7.1 * 289.3 / 1000;
    // The arguments run h, tf, tw, A′ in cm², Wel, fy, M in N·mm, V in N, then two section
    // classes. stationInteraction is M over M_r, so 100 divided by it recovers M_r.
    CombinedCheckOldCode(300, 10.7, 7.1, 42.2 / 0.78, 557.1, 235, 100e6, vpl / 3 * 1000, 1, 1, result);
    EXPECT_NEAR(100 / result.stationInteraction, 148.998, 0.001);  // M_r, kNm
    EXPECT_EQ(result.stationOk, 1);

    // V = 0.8·Vpl: η = 0.6, A_r = 54.1026 − 20.5403·0.4 = 45.8865, β = 0.268580,
    // M_r = 235·45.8865/10·28.93·1.731420/400 = 135.034 kNm.
    CombinedCheckOldCode(300, 10.7, 7.1, 42.2 / 0.78, 557.1, 235, 140e6, 0.8 * vpl * 1000, 1, 1, result);
    // 140 kNm is more than M_r = 135.034, so the station fails.
    EXPECT_NEAR(140 / result.stationInteraction, 135.034, 0.001);
    EXPECT_EQ(result.stationOk, 0);
}

TEST(OldCodeCombinedCheck, ShearAboveTheWebCapacityIsNotJudgedHere) {
    DesignResult result;
    result.stationInteraction = 0.25;
    result.stationOk = 1;
    // 300 kN is above the web capacity of 289.62 kN, so the preset ratio and flag stay as they
    // were.
    CombinedCheckOldCode(300, 10.7, 7.1, 54.1, 557.1, 235, 100e6, 300e3, 1, 1, result);
    EXPECT_EQ(result.stationInteraction, 0.25);
    EXPECT_EQ(result.stationOk, 1);
}

TEST(OldCodeCombinedCheck, Class3SectionsReportTheVonMisesRatio) {
    // σ = 1000·(100/557.1)·(150 − 10.7)/150 = 166.70 N/mm², τ = 1000·150/(7.1·289.3)
    // = 73.03 N/mm²: √(σ² + 3τ²)/(1.1·235) = 209.25/258.5 = 0.8095.
    DesignResult result;
    CombinedCheckOldCode(300, 10.7, 7.1, 54.1, 557.1, 235, 100e6, 150e3, 3, 1, result);
    EXPECT_NEAR(result.stationInteraction, 0.809488, 1e-6);
    EXPECT_EQ(result.stationOk, 1);
    // With a class of 3 in the other class argument, the von Mises ratio is used as well. 160 kNm
    // pushes it above 1.
    CombinedCheckOldCode(300, 10.7, 7.1, 54.1, 557.1, 235, 160e6, 150e3, 1, 3, result);
    EXPECT_GT(result.stationInteraction, 1);
    EXPECT_EQ(result.stationOk, 0);
}

TEST(OldCodeCombinedCheck, AClass4SectionIsNotJudgedHere) {
    DesignResult result;
    result.stationInteraction = 0.5;
    result.stationOk = 1;
    // With a class of 4 the preset values stay, even at 500 kNm.
    CombinedCheckOldCode(300, 10.7, 7.1, 54.1, 557.1, 235, 500e6, 10e3, 4, 1, result);
    EXPECT_EQ(result.stationInteraction, 0.5);
    EXPECT_EQ(result.stationOk, 1);
}

}  // namespace
}  // namespace rakso8
