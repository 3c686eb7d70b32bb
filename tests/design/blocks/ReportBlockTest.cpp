// The design report block compared line by line with blocks worked out by
// hand (see the comments for every figure).

#include "design/CalculatedBeam.h"
#include "design/RunDesignOn.h"
#include "design/SectionFamilies.h"
#include "design/DesignRun.h"

#include "session/Session.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace rakso8 {
namespace {

using test::Lines;
using test::Select;

void ExpectSameLines(const std::string& actual, const std::vector<std::string>& expected) {
    const std::vector<std::string> lines = Lines(actual);
    for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
        const std::string a = i < lines.size() ? lines[i] : "<missing>";
        const std::string e = i < expected.size() ? expected[i] : "<missing>";
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

// One span L = 4000, joists at 600 mm, gk = 0.5 and qk1 = 2.0 kN/m² (category A),
// γG 1.15, γQ 1.5: Eurocode, CC2. C24 50 × 250 in service class 2.
//   g = 0.3, q = 1.2 kN/m; M_perm = 1.35·0.3·4²/8 = 0.810 kNm, M_medium = 2.145·2 = 4.290 kNm;
//   shears at the first station (L/10000 from the support): 0.405·1.9996 = 0.810 kN,
//   2.145·1.9996 = 4.289 kN.
//   W = 50·250²/6 = 520 833 mm³: MR = 11.07·W = 5.766 (14 %), 14.76·W = 7.688 kNm (56 %);
//   σ = 6M/(h²b) = 1.5552 → 1.55, 8.2368 → 8.23.
//   VR = kcr·fvd·(2/3)·b·h = 1.84·8333 = 15.333 (5 %), 2.46·8333 = 20.500 kN (21 %);
//   τ = 1.5V/(kcr·h·b) = 0.097 → 0.09, 0.515 → 0.51.
//   Deflections with EI = 11000·65.1e6 N·mm² and the loads lumped per element:
//   w_G = 1.401, w_Q = 5.604 mm; w_inst = 7.00 mm (7.0/13.33 = 53 %),
//   w_fin = 1.8·1.401 + 1.24·5.604 = 9.47 mm (71 %).
//   Bearing, R = 4289 N, fc90,d = 1.53: flush 2.5·1.53·50·l → 23, beyond 3.75·… → 15.
//   Vibration: μ = 10⁵·(0.3 + 0.3·1.2)·3999.6/(600·4000) = 110.0 kg/m², EI = 716 146 N·m²:
//   f1 = ⌊3.14/32·√(716146/110/0.6)⌋ = ⌊10.22⌋ = 10 Hz; w_1kN = 1000·4000³/(48·EI) = 1.86 mm;
//   decks 0.25·1.862 = 0.47, (0.1 + 4/30)·1.862 = 0.43, 0.3·1.862 = 0.56 mm.
//   Lateral supports: σ = 4.29e6/W = 8.237, f = 14.76: λ² = lef/2405 fails first at
//   lef = 4295 (kcrit·f = 8.232 < 8.237): 4295 − 2·250 = 3795 mm.
TEST(ReportBlock, EurocodeBlockByHand) {
    Session s = test::Calculated({});
    Select(s, "C24", 50, 250);
    const DesignRunOutcome outcome = test::RunDesignOn(s);
    ASSERT_TRUE(outcome.ran);
    ExpectSameLines(
        outcome.block,
        {"C24 50 x 250 jako 600  CC2  RC2  Käyttöluokka 2    kh=1.00  kcr=1    Mitoitusnormi: Eurokoodi 5",
         "",
         "Pysyvä :           Mmit/taiv kestävyys [kNm] 0.810  5.766   14 %   Jännitys/lujuus N/mm2    1.55 / 11.07",
         "Keskipitkä :      Mmit/taiv kestävyys [kNm] 4.290  7.688   56 %   Jännitys/lujuus N/mm2    8.23 / 14.76",
         "Pysyvä :           Vmit/leikk kestävyys   [kN] 0.810  15.333   5 %   Jännitys/lujuus N/mm2    0.09 / 1.84",
         "Keskipitkä :      Vmit/leikk kestävyys   [kN] 4.289  20.500   21 %   Jännitys/lujuus N/mm2    0.51 / 2.46",
         "",
         "",
         "Taipumat Winst/Wfin (mm) / prosenttia annetuista raja-arvoista  (Sall taip L/300)",
         "  7.0  (53%)",
         "  9.5  (71%)",
         "Minimitukipinnat [mm]       23(15) / 23 (15)",
         "",
         "Ominaistaajuudet Hz  10 / ",
         "1kN pistevoiman taipumat (mm)   1.9 / ",
         "1kN / puukansi, kapuloitu (mm)   0.47 / ",
         "1 kN / betonikansi             (mm)   0.43 / ",
         "1 kN /villa-/betonikansi     (mm)   0.56 / ",
         "Palkin puristetun reunan sivuttaistuentavälit enintään ",
         "3795 / ",
         "",
         "--------------------------------------------------------------",
         "",
         ""});
    EXPECT_TRUE(s.design.indicators.strengthOk);
    EXPECT_TRUE(s.design.indicators.deflectionOk);
    EXPECT_EQ(s.design.selection.reportText, outcome.block);
}

// The same beam with γG = γQ = 1 ("SALL") and qk1 = 1.5 kN/m²; T24 50 × 200, class 2, letter B.
//   s = g/(g + q) = 0.25 everywhere: loadRatioFactor = 1 − 0.25/4 = 0.9375 → "0.94".
//   fmd = 0.9375·1·9.6 = 9.0, fvd = 0.9375·0.96 = 0.9, fc90d = 0.9375·1.5 = 1.406 N/mm²;
//   Cf = (300/200)^0.111 capped to 1; E = 1·6500.
//   w = 1.2 kN/m: Md = 1.2·4²/8 = 2.400 kNm, MRref = 9·50·200²/6 = 3.000 kNm (80 %);
//   Vd = 1.2·1.9996 = 2.400 kN, VRref = 0.9·(2/3)·50·200 = 6.000 kN (40 %).
//   w_inst = lumped deflection of 1.2 N/mm / (6500·33.33e6) = 18.5 mm: 139 % of 13.33.
//   Bearing, R = 2399.5 N, f·b = 70.31 N/mm: flush factor 1 → l = 35;
//   beyond the edge 1 + (150 − l)/150: l = 19 gives 1.87·70.31·19 = 2498 (l = 18: 2379).
TEST(ReportBlock, PermissibleStressBlockByHand) {
    test::UniformBeam beam;
    beam.qk1 = 1.5;
    beam.gammaG = 1;
    beam.gammaQ = 1;
    Session s = test::Calculated(beam);
    ASSERT_EQ(s.model.designCode, DesignCode::PermissibleStress);
    Select(s, "T24", 50, 200);
    const DesignRunOutcome outcome = test::RunDesignOn(s);
    ASSERT_TRUE(outcome.ran);
    ExpectSameLines(outcome.block,
                    {"T24 50 x 200 jako 600  Aikaluokka B  Käyttöluokka 2    Cf=1.00    Mitoitusnormi: B10/ SALL",
                     "Sall jänn kor kerroin 0.94",
                     "Mmit/taiv kestävyys [kNm] 2.400  3.000   80 %",
                     "Vmit/leikk kestävyys [kN] 2.400  6.000   40 %",
                     "Varmista aina valitsemasi profiillin saatavuus! ",
                     "",
                     "",
                     "",
                     "Taipumat Winst/Wfin (mm) / prosenttia annetuista raja-arvoista  (Sall taip L/300)",
                     "  18.5  (139%)",
                     "Minimitukipinnat [mm] 35 / (19) /  35 / (19)",
                     "1 / (1.87) /  1 / (1.87)",
                     "--------------------------------------------------------------",
                     "",
                     ""});
    EXPECT_TRUE(s.design.indicators.strengthOk);
    EXPECT_FALSE(s.design.indicators.deflectionOk);
}

TEST(ReportBlock, EnglishHeaders) {
    Session s = test::Calculated({});
    s.model.reportLanguage = ReportLanguage::English;
    Select(s, "C24", 50, 250);
    const std::vector<std::string> lines = Lines(test::RunDesignOn(s).block);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "C24 50 x 250 CC2  RC2  Service class 2    Cf=1.00  kcr=1 Design method: Eurocode 5(FI)");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].substr(0, 37), "Permanent           My,d/My,rd [kNm] ");
}

TEST(ReportBlock, NewestBlockFirst) {
    Session s = test::Calculated({});
    Select(s, "C24", 50, 250);
    const std::string first = test::RunDesignOn(s).block;
    s.design.selection.height = 300;
    const std::string second = test::RunDesignOn(s).block;
    EXPECT_NE(first, second);
    EXPECT_EQ(s.design.selection.reportText, second + first);
}

TEST(ReportBlock, ShearFactorRules) {
    Session s = test::Calculated({});
    DesignSelection& sel = Select(s, "GL30h", 90, 300);
    sel.serviceClass = 1;
    sel.kcrIndex = 0;
    test::RunDesignOn(s);
    EXPECT_FLOAT_EQ(s.model.kcr, 1.0f);  // glulam always 1.00
    Select(s, "C24", 50, 250);
    sel.serviceClass = 1;
    sel.kcrIndex = 1;
    test::RunDesignOn(s);
    EXPECT_FLOAT_EQ(s.model.kcr, 0.67f);  // sawn timber in service class 1
    Select(s, "C24", 50, 250);
    sel.kcrIndex = 0;
    test::RunDesignOn(s);
    EXPECT_FLOAT_EQ(s.model.kcr, 0.67f);  // the chosen value in class 2
}

TEST(ReportBlock, DurationLabels) {
    Session s;
    s.model.designCode = DesignCode::Eurocode;
    s.design.selection.referenceDurationIndex = 0;
    EXPECT_EQ(MakeDurationLabels(s.model, s.results, s.design.selection).fi, "Pitkäaikainen");
    s.results.hasQ2 = 1;
    EXPECT_EQ(MakeDurationLabels(s.model, s.results, s.design.selection).fi, "Pitkäaikainen + Keskipitkä ");
    EXPECT_EQ(MakeDurationLabels(s.model, s.results, s.design.selection).en, "Long-term + Medium term ");
    s.design.selection.referenceDurationIndex = 3;
    EXPECT_EQ(MakeDurationLabels(s.model, s.results, s.design.selection).en, "Temporary");
    s.model.designCode = DesignCode::LimitState;
    s.design.selection.oldDuration = OldDurationClass::C;
    EXPECT_EQ(MakeDurationLabels(s.model, s.results, s.design.selection).fi, "C");
}

TEST(ReportBlock, RefusedLogSizeLeavesTheReport) {
    Session s = test::Calculated({});
    Select(s, "P_H", 0, 0);
    s.design.selection.reportText = "earlier";
    const DesignRunOutcome outcome = test::RunDesignOn(s, "11x170");
    EXPECT_FALSE(outcome.ran);
    EXPECT_EQ(outcome.message, "Koot D=150, 170, 200 ja 230. Myös esim. 6x170 (1-10 hirttä sallittu)");
    EXPECT_EQ(s.design.selection.reportText, "earlier");
}

// A width past the float range (1e39 typed) made every figure infinite or
// NaN, and the run printed them as success; such a run is now refused and
// leaves the report as it was.
TEST(ReportBlock, ResultsThatAreNotFiniteAreRefused) {
    for (const char* key : {"C24", "KERTO-S"}) {
        SCOPED_TRACE(key);
        Session s = test::Calculated({});
        DesignSelection& sel = Select(s, key, std::numeric_limits<float>::infinity(), 250);
        sel.reportText = "earlier";
        const DesignRunOutcome outcome = test::RunDesignOn(s);
        EXPECT_FALSE(outcome.ran);
        EXPECT_EQ(outcome.message, kDesignResultsNotFinite);
        EXPECT_EQ(s.design.selection.reportText, "earlier");
    }
}

TEST(ReportBlock, EveryFigureOfTheDesignMustBeFinite) {
    Session s = test::Calculated({});
    Select(s, "C24", 50, 250);
    ASSERT_TRUE(test::RunDesignOn(s).ran);
    ASSERT_TRUE(DesignResultsAreFinite(s.design));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One figure of each record that a report or the JSON prints.
    auto refusedWith = [&](auto change) {
        DesignState d = s.design;
        change(d);
        return !DesignResultsAreFinite(d);
    };
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.resistanceFactor = inf; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.tubeBuckling.ltbSlendernessLimit = inf; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.selection.width = std::numeric_limits<float>::infinity(); }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.selection.height = nan; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.steelSection.secondMoment = nan; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.result.momentCapacity = -inf; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.timberValues.E005 = nan; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.timberCapacities.MR[kShortTermClass] = nan; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.deflections.wFin[1] = inf; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.bearing.supports[2].kc2ByClass[0] = nan; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.vibration.f1[1] = nan; }));
    EXPECT_TRUE(refusedWith([&](DesignState& d) { d.lateralSupports.spacing[1] = nan; }));
}

TEST(ReportBlock, TwoLogsHeaderAndCapacities) {
    Session s = test::Calculated({});
    Select(s, "P_H", 0, 0);
    const DesignRunOutcome outcome = test::RunDesignOn(s, "2x170");
    ASSERT_TRUE(outcome.ran);
    // I = 2·3352, W = 2·375, A = 2·214; no lateral-buckling line for logs
    EXPECT_EQ(Lines(outcome.block)[0],
              "P_H (C24) 2 x 170  CC2  RC2  Käyttöluokka 2    I=6704  W=750  A=428 Mitoitusnormi: Eurokoodi");
    EXPECT_EQ(outcome.block.find("sivuttaistuentavälit"), std::string::npos);
    // MRref = 14.769·750/1000 = 11.08 kNm; the medium-term line 14.76·750/1000 = 11.07
    EXPECT_NEAR(s.design.timberCapacities.MRref, 0.8 * 24 / 1.3 * 750 / 1000, 1e-9);
    EXPECT_NEAR(s.design.timberCapacities.MR[kMediumTermClass], 11.07, 1e-9);
}

TEST(ReportBlock, DecimalSeparatorOfTheSystem) {
    Session s = test::Calculated({});
    Select(s, "C24", 50, 250);
    const std::vector<std::string> lines = Lines(test::RunDesignOn(s, "?", ',').block);
    EXPECT_EQ(lines[3],
              "Keskipitkä :      Mmit/taiv kestävyys [kNm] 4,290  7,688   56 %   Jännitys/lujuus N/mm2    8,23 / 14,76");
}

}  // namespace
}  // namespace rakso8
