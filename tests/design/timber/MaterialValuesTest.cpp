/*
 * Checks the timber design values that ComputeMaterialValues derives from MaterialInputs against
 * hand-worked figures for sawn timber, glulam, Kerto-S and the older limit-state and
 * permissible-stress code tables. Each parameterised case fills the inputs from one row and
 * compares six outputs. Separate tests cover kmod for every duration class, the E005 fallback, the
 * MaterialRow mapping, and PrepareMaterialValues writing only the steel constants when a steel
 * family is selected.
 */
#include "design/timber/MaterialValues.h"
#include "session/Session.h"

#include <gtest/gtest.h>

namespace rakso8 {
namespace {

// Expected strengths are written as kmod·fk/γM products rather than as finished numbers, so the
// factor each table row should produce stays visible. For example, C24 at medium term gives
// 0.8·24/1.3.
struct MaterialCase {
    const char* name;
    const char* key;
    DesignCode code;
    double serviceClass;
    OldDurationClass duration;
    int reference;
    double loadRatio;
    double fmd, fvd, fc90d, E0mean, kdef, gammaM;
};

class MaterialValuesTest : public testing::TestWithParam<MaterialCase> {};

// The key is looked up through FamilyOfKey, so the same key strings as in the section lists must
// resolve to a family.
TEST_P(MaterialValuesTest, DesignValuesByHand) {
    const MaterialCase& c = GetParam();
    MaterialInputs in;
    in.family = FamilyOfKey(c.key).value();
    in.designCode = c.code;
    in.serviceClass = c.serviceClass;
    in.oldDuration = c.duration;
    in.referenceDurationIndex = c.reference;
    in.loadRatioFactor = c.loadRatio;
    const TimberDesignValues v = ComputeMaterialValues(in);
    // Strengths and stiffness are compared to 1e-9 and the dimensionless factors kdef and γM to
    // 1e-12. Because the rows use the same products as the code, any difference means a wrong
    // table entry rather than rounding.
    EXPECT_NEAR(v.fmd, c.fmd, 1e-9);
    EXPECT_NEAR(v.fvd, c.fvd, 1e-9);
    EXPECT_NEAR(v.fc90d, c.fc90d, 1e-9);
    EXPECT_NEAR(v.E0mean, c.E0mean, 1e-9);
    EXPECT_NEAR(v.kdef, c.kdef, 1e-12);
    EXPECT_NEAR(v.gammaM, c.gammaM, 1e-12);
}

// The lambda makes each case's name field its test name, so names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, MaterialValuesTest,
    testing::Values(
        // kmod,medium 0.8, γM 1.3: 0.8·24/1.3 = 14.769…, 0.8·4/1.3 = 2.4615…
        MaterialCase{"C24_sc1_medium", "C24", DesignCode::Eurocode, 1, OldDurationClass::B, 1, 1, 0.8 * 24 / 1.3,
                     0.8 * 4 / 1.3, 0.8 * 2.5 / 1.3, 11000, 0.6, 1.3},
        // short-term reference in service class 3: kmod 0.7, kdef 2
        MaterialCase{"C30_sc3_short", "C30", DesignCode::Eurocode, 3, OldDurationClass::B, 2, 1, 0.7 * 30 / 1.3,
                     0.7 * 4 / 1.3, 0.7 * 2.7 / 1.3, 12000, 2.0, 1.3},
        MaterialCase{"GL30c_sc2_long", "GL30c", DesignCode::Eurocode, 2, OldDurationClass::B, 0, 1, 0.7 * 30 / 1.25,
                     0.7 * 3.5 / 1.25, 0.7 * 2.5 / 1.25, 13000, 0.8, 1.25},
        MaterialCase{"Kerto_sc2_medium", "KERTO-S", DesignCode::Eurocode, 2, OldDurationClass::B, 1, 1, 0.8 * 44 / 1.2,
                     0.8 * 4.1 / 1.2, 0.8 * 6 / 1.2, 13800, 0.8, 1.2},
        MaterialCase{"PH_C24_row", "P_H", DesignCode::Eurocode, 2, OldDurationClass::B, 1, 1, 0.8 * 24 / 1.3,
                     0.8 * 4 / 1.3, 0.8 * 2.5 / 1.3, 11000, 0.8, 1.3},
        // limit state: k = 1 (strength, class 2, B), stiffness 1
        MaterialCase{"T24_raja_sc2_B", "T24", DesignCode::LimitState, 2, OldDurationClass::B, 1, 1, 20 / 1.3, 2 / 1.3,
                     3.1 / 1.3, 6500, 0.8, 1.3},
        // permissible stress: 1.3·9.6 = 12.48, E 1.3·6500
        MaterialCase{"T24_sall_sc1_C", "T24", DesignCode::PermissibleStress, 1, OldDurationClass::C, 1, 1.0, 12.48,
                     1.3 * 0.96, 1.3 * 1.5, 1.3 * 6500, 0.6, 1},
        MaterialCase{"L40_sall_factor", "L40", DesignCode::PermissibleStress, 2, OldDurationClass::B, 1, 1.1, 1.1 * 14.9,
                     1.1 * 1.15, 1.1 * 2.1, 8500, 0.8, 1},
        // service class 4, class A: strength 0.6, stiffness 0.35, kdef 2
        MaterialCase{"T24_raja_sc4_A", "T24", DesignCode::LimitState, 4, OldDurationClass::A, 1, 1, 0.6 * 20 / 1.3,
                     0.6 * 2 / 1.3, 0.6 * 3.1 / 1.3, 0.35 * 6500, 2.0, 1.3},
        // no old class (a Eurocode duration was chosen last) reads as column A
        MaterialCase{"T18_raja_sc3_no_class", "T18", DesignCode::LimitState, 3, OldDurationClass::None, 1, 1, 0.65 * 16 / 1.3,
                     0.65 * 2 / 1.3, 0.65 * 2.6 / 1.3, 0.6 * 5500, 2.0, 1.3}),
    [](const testing::TestParamInfo<MaterialCase>& info) { return info.param.name; });

// The rows above show reference index 0 giving long-term, 1 medium-term and 2 short-term. Here
// index 3 makes kmodRef equal to the instantaneous factor. That factor is compared exactly with
// 0.9f widened to double, so it must keep its single-precision value.
TEST(MaterialValues, KmodOfEveryClassAndSinglePrecisionInstantaneous) {
    MaterialInputs in;
    in.family = SectionFamily::C24;
    in.designCode = DesignCode::Eurocode;
    in.serviceClass = 3;
    in.referenceDurationIndex = 3;
    const TimberDesignValues v = ComputeMaterialValues(in);
    EXPECT_DOUBLE_EQ(v.kmodPerm, 0.5);
    EXPECT_DOUBLE_EQ(v.kmodLong, 0.55);
    EXPECT_DOUBLE_EQ(v.kmodMedium, 0.65);
    EXPECT_DOUBLE_EQ(v.kmodShort, 0.7);
    EXPECT_EQ(v.kmodInst, static_cast<double>(0.9f));
    EXPECT_EQ(v.kmodRef, v.kmodInst);
}

// GL30h gets its E005 from the calculator (11100). A RoundLog family instead keeps whatever
// previousE005 held before the call.
TEST(MaterialValues, E005OfTheCalculatorAndKeptForOtherKeys) {
    MaterialInputs in;
    in.designCode = DesignCode::Eurocode;
    in.family = SectionFamily::GL30h;
    EXPECT_DOUBLE_EQ(ComputeMaterialValues(in).E005, 11100);
    in.family = SectionFamily::RoundLog;
    in.previousE005 = 7400;
    EXPECT_DOUBLE_EQ(ComputeMaterialValues(in).E005, 7400);
}

// Both the steel family IPE and None map to row 4, so a selection without a timber family reads
// the same row as steel.
TEST(MaterialValues, MaterialRows) {
    EXPECT_EQ(MaterialRow(SectionFamily::C35), 1);
    EXPECT_EQ(MaterialRow(SectionFamily::T24), 3);
    EXPECT_EQ(MaterialRow(SectionFamily::RoundLogOld), 3);
    EXPECT_EQ(MaterialRow(SectionFamily::GL30h), 5);
    EXPECT_EQ(MaterialRow(SectionFamily::L30), 6);
    EXPECT_EQ(MaterialRow(SectionFamily::KertoS), 7);
    EXPECT_EQ(MaterialRow(SectionFamily::GL30c), 8);
    EXPECT_EQ(MaterialRow(SectionFamily::IPE), 4);
    EXPECT_EQ(MaterialRow(SectionFamily::None), 4);
}

// fmd is preset to 5 and must survive the call, which shows that a steel selection leaves the
// timber strengths untouched. The expected shearFactor 0.57735… equals 1/√3.
TEST(MaterialValues, SteelFamilySetsOnlyTheSteelConstants) {
    Session s;
    s.model.designCode = DesignCode::Eurocode;
    s.design.selection.sectionFamily = SectionFamily::IPE;
    s.design.timberValues.fmd = 5;
    PrepareMaterialValues(s.model, s.results, s.design);
    EXPECT_DOUBLE_EQ(s.design.timberValues.steelE, 210000);
    EXPECT_DOUBLE_EQ(s.design.timberValues.steelG, 81000);
    EXPECT_DOUBLE_EQ(s.design.timberValues.fmd, 5);
    EXPECT_NEAR(s.design.shearFactor, 0.5773502691896258, 1e-15);
}

}  // namespace
}  // namespace rakso8
