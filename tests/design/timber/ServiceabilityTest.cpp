/*
 * Exercises the timber serviceability and support checks: minimum bearing length and bearing
 * factors, floor vibration, lateral buckling (kcrit and lateral support spacing), and deflections
 * with their report text. Most tests build a one-span Eurocode session with test::EurocodeOneSpan
 * and set the selection and material fields by hand. They then run one check, which writes into
 * s.design, and compare its fields or the appended report with hand-worked numbers. Report tests
 * can fill the stored results directly and skip the check, because the report functions only read
 * s.model and s.design.
 */
#include "design/Deflection.h"
#include "design/HandFilledBeam.h"
#include "design/timber/Bearing.h"
#include "design/timber/LateralBuckling.h"
#include "design/timber/MaterialValues.h"
#include "design/timber/Vibration.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rakso8 {
namespace {

// ---- Bearing ----------------------------------------------------------------

struct BearingCaseRow {
    // name becomes the generated test name through the lambda given to INSTANTIATE_TEST_SUITE_P;
    // where through b are passed to MinimumBearingLength in this order.
    const char* name;
    BearingCase where;
    bool eurocode;
    double kc90, a, R, f, b;
    // The expected result: the smallest passing length in mm and the factor used at that length.
    double length, factor;
};

class MinimumBearingTest : public testing::TestWithParam<BearingCaseRow> {};

// The length is compared exactly and the factor only to 1e-12, so each expected factor is written
// already rounded down to hundredths, as the row comments show.
TEST_P(MinimumBearingTest, ByHand) {
    const BearingCaseRow& c = GetParam();
    const MinimumBearing m = MinimumBearingLength(c.where, c.eurocode, c.kc90, c.a, c.R, c.f, c.b);
    EXPECT_EQ(m.length, c.length);
    EXPECT_NEAR(m.factor, c.factor, 1e-12);
}

// too_large expects length 0 and factor 0 when no length carries R; no_load expects length 1,
// since with R = 0 the first length tried already passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumBearingTest,
    testing::Values(
        // 1.25·(75 + 30)/75 = 1.75: 1.75·1.54·50·75 = 10106 ≥ 10000 (l = 74: 9971)
        BearingCaseRow{"flush_75", BearingCase::Flush, true, 1.25, 0, 10000, 1.54, 50, 75, 1.75},
        // 1.25·(45 + 60)/45 = 2.916 → 2.91: 2.91·1.54·50·45 = 10083 (l = 44: 9995)
        BearingCaseRow{"beyond_45", BearingCase::BeyondEdge, true, 1.25, 0, 10000, 1.54, 50, 45, 2.91},
        // old method flush factor 1: 1·1.5·50·l ≥ 15000 → l = 200
        BearingCaseRow{"old_flush", BearingCase::Flush, false, 1, 0, 15000, 1.5, 50, 200, 1},
        BearingCaseRow{"too_large", BearingCase::Flush, true, 1.25, 0, 1e12, 1.54, 50, 0, 0},
        BearingCaseRow{"no_load", BearingCase::Flush, true, 1.25, 0, 0, 1.54, 50, 1, 2.5}),
    [](const testing::TestParamInfo<BearingCaseRow>& info) { return info.param.name; });

// Under the old method the BeyondEdge factor falls as the bearing length grows (1.5 at 75, 1.0 at
// 200) and stays below 2 at l = 1.
TEST(BearingFactor, OldMethodBounds) {
    EXPECT_NEAR(BearingFactor(BearingCase::BeyondEdge, false, 1, 75, 0), 1.5, 1e-12);
    EXPECT_NEAR(BearingFactor(BearingCase::BeyondEdge, false, 1, 200, 0), 1.0, 1e-12);
    EXPECT_NEAR(BearingFactor(BearingCase::BeyondEdge, false, 1, 1, 0), 1.99, 1e-12);
    // overhang: a > 100 + l/2 gives the full increase, a between l/2 and 100 + l/2 part of it
    EXPECT_NEAR(BearingFactor(BearingCase::Overhang, false, 1, 60, 200), 1.6, 1e-12);
    EXPECT_NEAR(BearingFactor(BearingCase::Overhang, false, 1, 60, 80), 1.3, 1e-12);  // 1 + 90·0.5/150
    // a = 20 is below l/2 = 30, so the overhang adds nothing and the factor stays at kc90 = 1.
    EXPECT_NEAR(BearingFactor(BearingCase::Overhang, false, 1, 60, 20), 1.0, 1e-12);
}

TEST(BearingFactor, EurocodeOverhang) {
    // e = min(l/2 + 30, a): l = 100, a = 500: 1.25·(50 + 30 + 80)/100 = 2.0
    EXPECT_NEAR(BearingFactor(BearingCase::Overhang, true, 1.25, 100, 500), 2.0, 1e-12);
    // a = 10: 1.25·(50 + 30 + 10)/100 = 1.125 → 1.12
    EXPECT_NEAR(BearingFactor(BearingCase::Overhang, true, 1.25, 100, 10), 1.12, 1e-12);
    // The base factor depends on the section family and on the method: KertoS gets 1.0 under the
    // old method and 1.25 under the Eurocode.
    EXPECT_DOUBLE_EQ(BaseBearingFactor(SectionFamily::GL30h, false), 1.5);
    EXPECT_DOUBLE_EQ(BaseBearingFactor(SectionFamily::KertoS, false), 1.0);
    EXPECT_DOUBLE_EQ(BaseBearingFactor(SectionFamily::KertoS, true), 1.25);
    EXPECT_DOUBLE_EQ(BaseBearingFactor(SectionFamily::RoundLog, false), 1.25);
}

// Two bearings needing 250 and 200 mm at supports 200 mm apart must produce the overlap warning
// that names both supports.
TEST(BearingCheck, OverlappingBearingsAreNamed) {
    Session s = test::EurocodeOneSpan({200, 1.0, 0.0, 600});
    s.design.selection.sectionFamily = SectionFamily::C24;
    s.design.selection.width = 50;
    // 250 mm and 200 mm at two supports 200 mm apart: 125 + 100 > 200
    s.design.timberCapacities.fc90d[kPermanentClass] = 1.0;
    // flush factors 1.25·(l + 30)/l rounded down: 1.40 at l = 250 (1.40 at 249 too)
    // and 1.43 at l = 200 (1.43 at 199 too)
    s.results.reactionMaxByClass[kPermanentClass][1] = 1.40 * 50 * 250;
    // 14300 N at fc90d = 1 and b = 50 needs l = 200: at 199 the factor is still 1.43 and
    // 1.43·50·199 falls short.
    s.results.reactionMaxByClass[kPermanentClass][2] = 1.43 * 50 * 200;
    BearingCheck(s.model, s.results, s.design);
    // lmax1 holds the required bearing length per support index, so each reaction's length can be
    // read back and checked.
    EXPECT_EQ(s.design.bearing.supports[1].lmax1, 250);
    EXPECT_EQ(s.design.bearing.supports[2].lmax1, 200);
    EXPECT_EQ(s.design.bearing.overlapWarning,
              " HUOM! TUKIPINTOJA PÄÄLLEKKÄIN! JÄRJESTELE TUENNAT UUDELLEEN! 1 /  2 / ");
}

// ---- Floor vibration ----------------------------------------------------------

TEST(FloorVibration, FrequencyOfTheWorkedFloor) {
    // 3.14/(2·4²)·√(10⁶/50/0.6) = 0.098125·182.57 = 17.9
    EXPECT_EQ(FloorFrequency(4000, 1e6, 50, 600), 17);
}

// floorGluing = 2 selects the glued-deck case whose factor 1.8 both raises the frequency and
// divides the three deck deflections.
TEST(FloorVibration, FactoryGluedDeckStiffensTheJoist) {
    test::OneSpan beam{4000, 0.3, 0.0, 600};
    Session s = test::EurocodeOneSpan(beam);
    s.design.selection.sectionFamily = SectionFamily::C24;
    s.design.selection.width = 50;
    s.design.selection.height = 200;
    s.design.timberValues.E0mean = 11000;
    // w1kN is set by hand as the 1 kN point-load deflection; FloorVibrationCheck only scales it,
    // so wA..wC follow directly from 2.0.
    s.design.deflections.w1kN[1] = 2.0;
    s.design.selection.floorGluing = 2;
    FloorVibrationCheck(s.model, s.results, s.design);
    // EI_N = 11000·50·200³/12/10⁶ = 366 667 N·m²; EI_T = EI_N·1.0·1.8·1.0
    const double EIN = 11000.0 * 50 * 200 * 200 * 200 / 12 / 1e6;
    // stations 1..9 inside the span carry 0.3·400 N each: μ = 10⁵·1080/(600·4000) = 45
    EXPECT_NEAR(s.design.vibration.mass[1], 45.0, 1e-9);
    // f1 is truncated to an int: 1.8·EIN = 660 000, /45/0.6 = 24 444, √ = 156.35, ·3.14/32 =
    // 15.34, so f1 = 15.
    const int f1 = static_cast<int>(3.14 / 32 * std::sqrt(1.8 * EIN / 45 / 0.6));
    EXPECT_EQ(s.design.vibration.f1[1], f1);
    // rA = 0.5·min(1, 0.5) = 0.25, rB = 0.1 + 4/30, rC = min(1, 0.3) = 0.3, all ÷ 1.8
    EXPECT_NEAR(s.design.vibration.wA[1], 0.25 * 2.0 / 1.8, 1e-12);
    EXPECT_NEAR(s.design.vibration.wB[1], (0.1 + 4.0 / 30) * 2.0 / 1.8, 1e-12);
    EXPECT_NEAR(s.design.vibration.wC[1], 0.3 * 2.0 / 1.8, 1e-12);
}

// With zero load there is no mass per metre, so the check sets noMass and the report gives only
// its single line.
TEST(FloorVibration, SpanWithoutMassGivesTheSingleLine) {
    Session s = test::EurocodeOneSpan({4000, 0.0, 0.0, 600});
    s.design.selection.sectionFamily = SectionFamily::C24;
    s.design.selection.width = 50;
    s.design.selection.height = 200;
    s.design.timberValues.E0mean = 11000;
    FloorVibrationCheck(s.model, s.results, s.design);
    EXPECT_TRUE(s.design.vibration.noMass);
    std::string text;
    AppendVibrationReport(s.model, s.design, {}, text);
    EXPECT_EQ(text, "\r\nVärähtelytarkastelua ei voitu suorittaa.");
}

TEST(FloorVibration, LowFrequencySpanPrintsNoDeckValues) {
    Session s = test::EurocodeOneSpan({4000, 1.0, 0.0, 600});
    // The stored f1 = 8 is used without running the check; at this frequency the three deck lines
    // are printed with no values after them.
    s.design.vibration.f1[1] = 8;
    // The report prints one decimal, so 1.234 appears as 1.2.
    s.design.deflections.w1kN[1] = 1.234;
    std::string text;
    AppendVibrationReport(s.model, s.design, {}, text);
    EXPECT_EQ(text,
              "\r\nOminaistaajuudet Hz  8 / \r\n"
              "1kN pistevoiman taipumat (mm)   1.2 / \r\n"
              "1kN / puukansi, kapuloitu (mm)   \r\n"
              "1 kN / betonikansi             (mm)   \r\n"
              "1 kN /villa-/betonikansi     (mm)   ");
}

// ---- Lateral buckling ----------------------------------------------------------

TEST(LateralBuckling, KcritOfTheSlenderness) {
    // The values fit kcrit = 1 up to λ = 0.75, 1.56 − 0.75·λ up to 1.4 (0.81 at 1.0, 0.51 at 1.4)
    // and 1/λ² above (0.25 at 2.0).
    EXPECT_DOUBLE_EQ(Kcrit(0.75), 1.0);
    EXPECT_NEAR(Kcrit(1.0), 0.81, 1e-12);
    EXPECT_NEAR(Kcrit(1.4), 0.51, 1e-12);
    EXPECT_NEAR(Kcrit(2.0), 0.25, 1e-12);
    // C24 50 × 200, lef = 500: σcrit = 0.78·50²·7400/(500·200) = 144.3
    EXPECT_NEAR(RelativeSlenderness(0.78, 50, 200, 7400, 24, 500), std::sqrt(24 / 144.3), 1e-12);
    // λ = √(24/144.3) = 0.41 is below 0.75, so kcrit stays 1.
    EXPECT_DOUBLE_EQ(Kcrit(RelativeSlenderness(0.78, 50, 200, 7400, 24, 500)), 1.0);
}

TEST(LateralBuckling, SupportSpacing) {
    // Section fields in order: b, h, E005, fmk.
    const LateralBucklingSection c24{50, 200, 7400, 24};
    // A light load never fails: the span length.
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 0.1, 14.77, c24), 6000);
    // σ = 10, f = 14.77: fails once kcrit < 0.677, i.e. λ² = lef/3006.25 > 1.3871:
    // first at lef = 4170 (λ = 1.1778, kcrit·f = 9.995); spacing 4170 − 400
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 10, 14.77, c24), 3770);
    // Failing at lef = 10·b: 500 − 2·200 = 100, or 0 when 10·b ≤ 2·h.
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 100, 10, c24), 100);
    EXPECT_EQ(MaxSupportSpacing(6000, 0.78, 100, 10, {50, 300, 7400, 24}), 0);
}

// A left overhang of 1000 mm with no load uses L' = h = 200 for its spacing instead of the
// overhang length.
TEST(LateralBuckling, OverhangWithoutLoadUsesTheHeight) {
    Session s = test::EurocodeOneSpan({4000, 0.0, 0.0, 600});
    s.model.leftCantilever = 1000;
    s.design.selection.sectionFamily = SectionFamily::C24;
    s.design.selection.width = 50;
    s.design.selection.height = 200;
    s.design.timberValues.E005 = 7400;
    s.design.timberValues.fmk = 24;
    s.design.timberCapacities.fmd[kPermanentClass] = 11.07;
    LateralBucklingCheck(s.model, s.results, s.design);
    // L' = h = 200 and no moment: the spacing is L'
    EXPECT_EQ(s.design.lateralSupports.spacing[kLeftCantilever], 200);
    // The span itself carries no moment either, so its spacing is its full length.
    EXPECT_EQ(s.design.lateralSupports.spacing[1], 4000);
}

TEST(LateralBuckling, Calculator) {
    // "Tasainen kuorma lef/L=0.9", L = 4000, h = 200: lef = 3600 + 400
    const KcritCalculatorResult r = KcritCalculator(0, 1, 4000, 50, 200, 7400, 24);
    // lef = 0.9·4000 + 2·200 = 4000, the effective length plus twice the height.
    EXPECT_DOUBLE_EQ(r.lef, 4000);
    EXPECT_DOUBLE_EQ(r.c, 0.78);
    // λ = √(4000/3006.25) = 1.1535, kcrit = 1.56 − 0.8651 = 0.6949 → 0.69
    EXPECT_NEAR(r.kcrit, 0.69, 1e-12);
}

// ---- Deflections ----------------------------------------------------------------

Session SpanWithDeflection(double wInst) {
    // Sets wInst and wFin to the same value on a 4000 mm span with divisor 300, so both report
    // lines show one number against the 13.33 mm limit.
    Session s = test::EurocodeOneSpan({4000, 1.0, 0.0, 600});
    s.design.selection.sectionFamily = SectionFamily::C24;
    s.design.selection.deflectionDivisor = 300;
    s.design.deflections.wInst[1] = wInst;
    s.design.deflections.wFin[1] = wInst;
    return s;
}

// The return value reports whether every printed deflection is within its limit: true at 10 mm,
// false at 14 mm.
bool AppendDeflections(const Session& s, char decimalSeparator, std::string& text) {
    return AppendDeflectionReport(s.model, s.design, {ReportLanguage::Finnish, "", decimalSeparator}, text);
}

bool WithinLimits(const Session& s) { return DeflectionsWithinLimits(s.model, s.design); }

// 10/13.33 = 75 %, 14/13.33 = 105 %; 13.3 mm still passes and 14.0 does not, so the limit is L/300
// itself.
TEST(Deflection, PercentageOfTheLimit) {
    std::string text;
    EXPECT_TRUE(AppendDeflections(SpanWithDeflection(10.0), '.', text));
    EXPECT_EQ(text,
              "Taipumat Winst/Wfin (mm) / prosenttia annetuista raja-arvoista  (Sall taip L/300)\r\n"
              "  10.0  (75%)\r\n  10.0  (75%)");
    text.clear();
    EXPECT_FALSE(AppendDeflections(SpanWithDeflection(14.0), ',', text));
    EXPECT_NE(text.find("  14,0  (105%)"), std::string::npos);
    EXPECT_FALSE(WithinLimits(SpanWithDeflection(14.0)));
    EXPECT_TRUE(WithinLimits(SpanWithDeflection(13.3)));
}

// The overhang limit is twice the span ratio, L/150, so its 8 mm on 1200 mm prints as 100 % in
// front of the span's 75 %.
TEST(Deflection, OverhangLimitIsTwiceTheSpanRatio) {
    Session s = SpanWithDeflection(10.0);
    s.model.leftCantilever = 1200;
    s.model.supportPositions[1] = 1200;
    s.model.supportPositions[2] = 5200;
    s.model.totalLength = 5200;
    s.design.deflections.wInst[kLeftCantilever] = 8.0;  // 1200/150 = 8 mm allowed
    // Under LimitState the header also states the overhang ratio, and the values are written on
    // one line.
    s.model.designCode = DesignCode::LimitState;
    std::string text;
    EXPECT_TRUE(AppendDeflectionReport(s.model, s.design, {}, text));
    EXPECT_EQ(text,
              "Taipumat Winst/Wfin (mm) / prosenttia annetuista raja-arvoista  (Sall taip L/300)/L/150)!\r\n"
              "8.0  (100%)  10.0  (75%)");
}

TEST(Deflection, CombinationsOfTheEurocode) {
    Session s = test::EurocodeOneSpan({4000, 1.0, 2.0, 600});
    s.design.selection.sectionFamily = SectionFamily::C24;
    s.design.selection.width = 50;
    s.design.selection.height = 200;
    s.design.timberValues.E0mean = 11000;
    s.design.timberValues.kdef = 0.6;
    ComputeSectionDeflections(s.model, s.results, s.design);
    // 5·w·L⁴/(384·E·I) with E·I = 11000·50·200³/12
    const double EI = 11000.0 * 50 * 200 * 200 * 200 / 12;
    // With E·I = 3.667·10¹² N·mm² the uniform load gives wG ≈ 0.909 mm; q = 2·g, so wQ = 2·wG.
    const double wG = 5 * 1.0 * std::pow(4000.0, 4) / 384 / EI;
    const double wQ = 2 * wG;
    EXPECT_NEAR(s.design.deflections.wG[1], wG, 1e-9);
    EXPECT_NEAR(s.design.deflections.wInst[1], wG + wQ, 1e-9);
    // only gk and qk1: w_fin = wG·1.6 + wQ·(1 + 0.3·0.6) = wG·1.6 + wQ·1.18
    // (ψ2,1 is held in single precision)
    EXPECT_NEAR(s.design.deflections.wFin[1], wG * 1.6 + wQ * 1.18, 1e-6);
    // The frequent combination takes half of the variable part.
    EXPECT_NEAR(s.design.deflections.wFreq[1], wG + 0.5 * wQ, 1e-6);
    // The 1 kN point load at midspan gives P·L³/(48·E·I) ≈ 0.364 mm.
    EXPECT_NEAR(s.design.deflections.w1kN[1], 1000 * std::pow(4000.0, 3) / 48 / EI, 1e-9);
}

// Width 0 gives zero stiffness; the deflections are then left unchanged instead of being computed.
TEST(Deflection, ZeroStiffnessLeavesTheDeflections) {
    Session s = SpanWithDeflection(7.0);
    s.design.selection.width = 0;
    ComputeSectionDeflections(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.deflections.wInst[1], 7.0);
}

// A steel family under PermissibleStress appends nothing and still reports the deflections as
// acceptable.
TEST(Deflection, SteelUnderPermissibleStressPrintsNothing) {
    Session s = SpanWithDeflection(7.0);
    s.model.designCode = DesignCode::PermissibleStress;
    s.design.selection.sectionFamily = SectionFamily::IPE;
    std::string text;
    EXPECT_TRUE(AppendDeflectionReport(s.model, s.design, {}, text));
    EXPECT_TRUE(text.empty());
    s.design.selection.sectionFamily = SectionFamily::T24;
    AppendDeflectionReport(s.model, s.design, {}, text);
    // Only the text from the first line break on is compared, which skips the header; 7.0/13.33 =
    // 52.5 % prints as 53 %.
    EXPECT_EQ(text.substr(text.find("\r\n")), "\r\n  7.0  (53%)");
}

}  // namespace
}  // namespace rakso8
