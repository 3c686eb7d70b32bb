// The checks a design run keeps for the calculation document, on the beams
// whose report blocks are worked out by hand in ReportBlockTest: the same
// figures must come out, each with its clause and utilisation.

#include "design/CalculatedBeam.h"
#include "design/DesignRun.h"
#include "design/RunDesignOn.h"
#include "design/SectionFamilies.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

using test::Select;

const CheckRecord* Find(const CheckedSection& section, const std::string& nameFi) {
    for (const CheckRecord& check : section.checks)
        if (check.nameFi == nameFi) return &check;
    return nullptr;
}

std::string Value(const CheckRecord& check, const std::string& symbol) {
    for (const CheckValue& v : check.values)
        if (v.symbol == symbol) return v.value + (v.unit.empty() ? "" : " " + v.unit);
    return "<none>";
}

// One span of 4000 mm, gk = 0.5, qk1 = 2.0 kN/m² at 600 mm, CC2; C24 50 × 250:
// MR = 14.76·W = 7.688 kNm against 4.290 kNm (56 %), σ = 8.23 ≤ 14.76;
// VR = 2.46·8333 = 20.500 kN against 4.289 kN (21 %); w_fin = 9.47 mm of
// 13.33 (71 %); bearing 23 (15) mm; f1 = 10 Hz; lateral supports 3795 mm.
TEST(CheckRecords, EurocodeTimberChecksByHand) {
    Session s = test::Calculated({});
    Select(s, "C24", 50, 250);
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    ASSERT_EQ(s.design.selection.checkHistory.size(), 1u);
    const CheckedSection& section = s.design.selection.checkHistory.front();
    EXPECT_EQ(section.title, "C24 50 x 250");
    EXPECT_EQ(section.method, "EN 1995-1-1");

    const CheckRecord* bending = Find(section, "Taivutus, keskipitkä");
    ASSERT_NE(bending, nullptr);
    EXPECT_EQ(bending->clause, "EN 1995-1-1 6.1.6");
    EXPECT_EQ(bending->result, "σm,d = 8.23 N/mm² ≤ fm,d = 14.76 N/mm²; Md = 4.290 ≤ MRd = 7.688 kNm");
    EXPECT_NEAR(bending->utilisation, 4.290 / 7.688, 0.001);
    EXPECT_EQ(bending->verdict, CheckVerdict::Ok);
    EXPECT_EQ(Value(*bending, "kmod"), "0.8");
    EXPECT_EQ(Value(*bending, "kh"), "1.00");
    EXPECT_EQ(Value(*bending, "fm,k"), "24 N/mm²");
    EXPECT_EQ(Value(*bending, "γM"), "1.3");

    const CheckRecord* shear = Find(section, "Leikkaus, keskipitkä");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->clause, "EN 1995-1-1 6.1.7");
    EXPECT_EQ(shear->result, "τd = 0.51 N/mm² ≤ fv,d = 2.46 N/mm²; Vd = 4.289 ≤ VRd = 20.500 kN");
    EXPECT_NEAR(shear->utilisation, 0.21, 0.005);

    const CheckRecord* permanent = Find(section, "Taivutus, pysyvä");
    ASSERT_NE(permanent, nullptr);
    EXPECT_NEAR(permanent->utilisation, 0.810 / 5.766, 0.001);

    const CheckRecord* final = Find(section, "Taipuma wfin, kenttä 1");
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->result, "w = 9.5 mm ≤ 13.3 mm");
    EXPECT_NEAR(final->utilisation, 9.47 / 13.333, 0.002);
    EXPECT_EQ(Value(*final, "kdef"), "0.8");

    const CheckRecord* bearing = Find(section, "Tukipinnan vähimmäispituus, tuki 1");
    ASSERT_NE(bearing, nullptr);
    EXPECT_EQ(bearing->result, "l ≥ 23 mm (15 mm); keskipitkä");
    EXPECT_EQ(bearing->verdict, CheckVerdict::Information);

    const CheckRecord* vibration = Find(section, "Lattian värähtely, kenttä 1");
    ASSERT_NE(vibration, nullptr);
    EXPECT_EQ(vibration->result, "f1 = 10 Hz; w(1 kN) = 1.9 mm");

    const CheckRecord* lateral = Find(section, "Kiepahdus, sivutukiväli, kenttä 1");
    ASSERT_NE(lateral, nullptr);
    EXPECT_EQ(lateral->result, "sivutukiväli ≤ 3795 mm");
    EXPECT_EQ(lateral->resultEn, "lateral support spacing ≤ 3795 mm");
}

// The same beam under "SALL" with qk1 = 1.5 kN/m²; T24 50 × 200:
// MRref = 3.000 kNm against 2.400 (80 %), VRref = 6.000 kN against 2.400 (40 %);
// w_inst = 18.5 mm of 13.33: 139 %, beyond its limit.
TEST(CheckRecords, PermissibleStressTimberChecksByHand) {
    test::UniformBeam beam;
    beam.qk1 = 1.5;
    beam.gammaG = 1;
    beam.gammaQ = 1;
    Session s = test::Calculated(beam);
    Select(s, "T24", 50, 200);
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    const CheckedSection& section = s.design.selection.checkHistory.front();
    EXPECT_EQ(section.method, "RakMK B10 SALL");
    const CheckRecord* bending = Find(section, "Taivutus");
    ASSERT_NE(bending, nullptr);
    EXPECT_EQ(bending->result, "Md = 2.400 ≤ MR = 3.000 kNm");
    EXPECT_NEAR(bending->utilisation, 0.8, 1e-6);
    const CheckRecord* shear = Find(section, "Leikkaus");
    ASSERT_NE(shear, nullptr);
    EXPECT_NEAR(shear->utilisation, 0.4, 1e-3);
    const CheckRecord* deflection = Find(section, "Taipuma, kenttä 1");
    ASSERT_NE(deflection, nullptr);
    EXPECT_EQ(deflection->verdict, CheckVerdict::Fails);
    EXPECT_NEAR(deflection->utilisation, 1.39, 0.005);
}

// A rolled section's buckling is not part of the design run: the document
// says so in a line of its own instead of leaving it out.
TEST(CheckRecords, RolledSectionSaysItsBucklingWasNotChecked) {
    Session s = test::Calculated({});
    Select(s, "IPE", 0, 0);
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    const CheckedSection& section = s.design.selection.checkHistory.front();
    EXPECT_EQ(section.method, "EN 1993-1-1");
    const CheckRecord* buckling = Find(section, "Kiepahdus");
    ASSERT_NE(buckling, nullptr);
    EXPECT_EQ(buckling->clause, "EN 1993-1-1 6.3.2");
    EXPECT_EQ(buckling->verdict, CheckVerdict::Information);
    EXPECT_NE(buckling->result.find("ei mitoitusajossa"), std::string::npos);
    ASSERT_NE(Find(section, "Taivutus"), nullptr);
    EXPECT_EQ(Find(section, "Taivutus")->clause, "EN 1993-1-1 6.2.5");
}

TEST(CheckRecords, NewestRunFirstAsTheReport) {
    Session s = test::Calculated({});
    Select(s, "C24", 50, 250);
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    s.design.selection.height = 300;
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    ASSERT_EQ(s.design.selection.checkHistory.size(), 2u);
    EXPECT_EQ(s.design.selection.checkHistory[0].title, "C24 50 x 300");
    EXPECT_EQ(s.design.selection.checkHistory[1].title, "C24 50 x 250");
}

}  // namespace
}  // namespace rakso8
