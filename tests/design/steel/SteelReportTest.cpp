/*
 * Checks the text of the steel block that test::SteelReportOn produces, and the extra-information
 * and load-factor warning texts. Each test builds a span through SimplySupportedSpan, sets the
 * selection, design code or report language on the session, and renders the block. It then
 * compares lines split by Lines. SteelReportOn also fills s.design: indicators, section and
 * refusal are read after it returns. So BuildSteelExtraInformation, which reads s.design, is
 * called only after a report has been rendered.
 */
#include "design/blocks/SteelReport.h"
#include "design/RunDesignOn.h"

#include "design/steel/SteelBeam.h"

#include "session/Session.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

using test::SimplySupportedSpan;
using test::UniformSpan;

using test::Lines;

// 8·200e6/36e6 = 44.44 N/mm gives 200 kNm at midspan and 44.44·3000 = 133.3 kN of shear. The
// selection stays empty, so the report's design run does the search.
Session Hea220Beam() {
    // 200 kNm and 133.3 kN on a 6 m span in S355: the search takes HEA 220.
    UniformSpan span;
    span.designLoad = 8 * 200e6 / (6000.0 * 6000.0);
    return SimplySupportedSpan(span);
}

TEST(SteelReport, EurocodeBlockOfARolledSectionLineByLine) {
    Session s = Hea220Beam();
    // The string is kept whole so that Lines can split it. The block uses \r\n line ends.
    const std::string block = test::SteelReportOn(s);
    // Checked by hand: HEA 220 (b 220, r 18, flange class 2: 8.05 ≤ 10ε; web
    // 21.7 ≤ 72ε), MR = 355·568.4/1000 = 201.782 kNm, Av = 2067.64 mm²,
    // VR = 2067.64·355/√3/1000 = 423.782 kN, no deflection (no permanent load).
    const std::vector<std::string> expected = {
        "HEA 220 G= 50.5  h= 210 b= 220 tf= 11 tw= 7 r= 18 (PL=2/1) fy=355 Mitoitusnormi: Eurokoodi 3",
        "Iy(cm4)=5410  Wel(cm3)=515.2 Iz(cm4)= 1955 It(cm4)= 28.46 Iw(cm6)= 193266",
        " Mmit/taiv  kestävyys [kNm] 200.000  201.782   99 %",
        " Vmit/leikk kestävyys  [kN] 133.333  423.782   31 %",
        " Varmista aina valitsemasi profiillin saatavuus! ",
        "",
        "",
        "",
        "",
        "Taipumat Winst/Wfin (mm) / prosenttia annetuista raja-arvoista  (Sall taip L/300)",
        "  0.0  (0%)",
        "  Kuormayhdistelmän \"tavallinen\" max taipumat ",
        "  0.0  (0%)",
        "--------------------------------------------------------------",
        ""};
    // Comparing the whole vector pins the blank lines and the closing rule as well as the figures.
    EXPECT_EQ(Lines(block), expected);
    // Both indicators are set by the report run: 99 % of strength, and a zero deflection with no
    // permanent load.
    EXPECT_TRUE(s.design.indicators.strengthOk);
    EXPECT_TRUE(s.design.indicators.deflectionOk);
}

TEST(SteelReport, EnglishRolledHeader) {
    Session s = Hea220Beam();
    s.model.reportLanguage = ReportLanguage::English;
    const std::vector<std::string> lines = Lines(test::SteelReportOn(s));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "HEA 220 G= 50.5  h= 210 b= 220 tf= 11 tw= 7 r= 18(Cross section class=2/1) fy=355 "
              "Design Method: Eurocode 3(FI)");
    EXPECT_EQ(lines[1].substr(0, 7), "I(cm4)=");
    EXPECT_EQ(lines[2], " Design Moment/Moment capacity [kNm] 200.000  201.782   99 %");
    EXPECT_EQ(lines[3], " Design shear force/shear capacity  [kN] 133.333  423.782   31 %");
    // The empty line sits where the Finnish block has its availability note.
    EXPECT_EQ(lines[4], "");  // no Finnish availability note in English
}

// This code gives only the refusal sentence and the rule, and designs nothing.
TEST(SteelReport, PermissibleStressGivesTheRefusalBlock) {
    Session s = Hea220Beam();
    s.model.designCode = DesignCode::PermissibleStress;
    EXPECT_EQ(test::SteelReportOn(s),
              " Ei mitoitusta sallittujen jännitysten mukaan!\r\n"
              "--------------------------------------------------------------\r\n");
    EXPECT_EQ(s.design.steelSection.secondMoment, 0);  // nothing was designed
    // The extra information is empty when nothing was designed.
    EXPECT_TRUE(BuildSteelExtraInformation(s.model, s.design, test::ReportOptionsOf(s)).empty());
    s.model.reportLanguage = ReportLanguage::English;
    EXPECT_EQ(Lines(test::SteelReportOn(s))[0], " No dimensioning with these Load Factors!");
}

TEST(SteelReport, ARefusedRequestGivesNoBlock) {
    Session s = Hea220Beam();
    // Height 1200 is beyond HEA 1000, so the design refuses. The block is then empty, and the
    // refusal text holds the reason.
    s.design.selection.height = 1200;
    EXPECT_TRUE(test::SteelReportOn(s).empty());
    EXPECT_FALSE(s.design.steelRefusal.empty());
}

TEST(SteelReport, AnOverloadedSectionTurnsTheStrengthIndicatorRed) {
    Session s = Hea220Beam();
    // 200/152.7 = 1.31, shown as 131 % at the end of the moment line, and the strength indicator
    // turns false.
    s.design.selection.height = 200;  // HEA 200 carries 152.7 kNm of the 200
    const std::vector<std::string> lines = Lines(test::SteelReportOn(s));
    EXPECT_FALSE(s.design.indicators.strengthOk);
    EXPECT_EQ(lines[2].substr(lines[2].size() - 5), "131 %");
}

TEST(SteelReport, TubeBlockAndItsScreeningText) {
    UniformSpan span;
    span.sectionFamily = SectionFamily::RSPU;
    // 8·20e6/36e6 gives 20 kNm. The width request of 100 limits the scan to 100-wide rectangular
    // tubes.
    span.designLoad = 8 * 20e6 / (6000.0 * 6000.0);
    Session s = SimplySupportedSpan(span);
    s.design.selection.width = 100;
    const std::string block = test::SteelReportOn(s);
    const std::vector<std::string> lines = Lines(block);
    // The first 100-mm row, 150 × 100 × 3: b/t = 33.3 lies between 36ε and 41ε
    // (flange class 2); A = 14.408 cm², G = 0.785·A = 11.31 kg/m.
    EXPECT_EQ(lines[0],
              "RSPU  HxBxs 150x100x3  (PL=2/1) G= 11.31  I(cm4)=461  W(cm3)=61 fy=355 "
              "Mitoitusnormi: Eurokoodi 3");
    EXPECT_TRUE(lines[1].starts_with("Mmit/taiv kestävyys [kNm] ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("Vmit/leikk kestävyys [kN] ")) << lines[2];
    EXPECT_EQ(lines[3], "Varmista aina valitsemasi profiillin saatavuus! ");
    // The tube block ends with a star line rather than the rolled section's dashed rule.
    EXPECT_EQ(block.substr(block.size() - 16), "\r\n************\r\n");

    // The tube's extra information carries the steel grade and the lateral-torsional screening
    // verdict.
    const std::string extra = BuildSteelExtraInformation(s.model, s.design, test::ReportOptionsOf(s));
    EXPECT_NE(extra.find("Vakioteräslaji S355J2H "), std::string::npos);
    EXPECT_NE(extra.find("KIEPAHDUKSESTA:"), std::string::npos);
    EXPECT_NE(extra.find("ei vaadi erityistarkastelua"), std::string::npos);
}

TEST(SteelReport, RoundTubeUnderTheLimitStateMethodEndsWithTheNotice) {
    UniformSpan span;
    span.sectionFamily = SectionFamily::PPU;
    span.designCode = DesignCode::LimitState;
    span.designLoad = 8 * 5e6 / (6000.0 * 6000.0);
    Session s = SimplySupportedSpan(span);
    // These factors are not asserted in this test; the notice before the closing stars is what the
    // last lines check.
    s.model.gammaG = 1.2;
    s.model.gammaQ = 1.6;
    s.design.selection.width = 114.3;
    s.design.selection.wallThickness = 5;
    const std::vector<std::string> lines = Lines(test::SteelReportOn(s));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("PPU  Dxs 114.3x5  (PL=1) G= ")) << lines[0];
    EXPECT_TRUE(lines[2].starts_with("Vmit/leikk kestävyys [kN]  ")) << lines[2];
    // The notice is the third-last line, followed by the star line and the empty string left after
    // the final \r\n.
    EXPECT_EQ(lines[lines.size() - 3], "Huom! Rajatilamitoitus!  Muista kuormien varmuuskertoimet!!");
    EXPECT_EQ(lines[lines.size() - 2], "************");
}

TEST(SteelReport, ExtraInformationOfARolledSection) {
    Session s = Hea220Beam();
    // Called only to run the design into s.design before the extra information is built from it.
    test::SteelReportOn(s);
    const std::vector<std::string> lines = Lines(BuildSteelExtraInformation(s.model, s.design, test::ReportOptionsOf(s)));
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "HEA 220");
    // The ratio in brackets is 568.4/515.2 = 1.10, the plastic-to-elastic ratio.
    EXPECT_EQ(lines[1], "Plastinen/kimmoinen taivutusvastus..........  =568.4 / 515.2 (1.10 )");
    EXPECT_EQ(lines[2], "Uuman paksuus tw..............................               = 7");
    EXPECT_EQ(lines[4], "Leikkauspinta-alat Av/Au [mm2]............         = 2067 / 1393");
    EXPECT_EQ(lines[5], "Poikkileikkauksen ala [mm2]............               = 6434");
    EXPECT_EQ(lines[9], "TÄRKEÄÄ TIETOA KIEPAHTAMISESTA");
}

TEST(SteelReport, OldCodeInteractionLineWhereMomentAndShearAreBothHigh) {
    // IPE 300, S235, RAJA, at one station M = 120 kNm and V = 150 kN:
    // MR = 147.674 kNm, VR = 0.577·235·20.54/10 = 278.51 kN, so V > VR/2 and
    // M > 0.75·MR. Old-code plastic check: Vpl = 289.618 kN, η = √(1 − 0.5179²)
    // = 0.85543, A_r = 54.103 − 20.540·0.14457 = 51.133 cm², β = 0.34363,
    // M_r = 235·51.133/10·28.93·(2 − β)/400 = 143.951 kNm: ratio 0.834 → 0.83.
    UniformSpan span;
    span.sectionFamily = SectionFamily::IPE;
    span.fy = 235;
    span.designCode = DesignCode::LimitState;
    span.stationCount = 2;
    // Station 1 is rewritten below to a hogging 120 kNm with 150 kN of shear, at x = 2999.6.
    Session s = SimplySupportedSpan(span);
    StationEnvelopes& e = s.results.envelope;
    for (StationArray* a : {&e.momentMax, &e.momentMin, &e.momentAtShearMax, &e.momentAtShearMin}) (*a)[1] = -120e6;
    for (StationArray* a : {&e.shearMax, &e.shearMin, &e.shearAtMomentMax, &e.shearAtMomentMin}) (*a)[1] = 150e3;
    s.results.stationX[1] = 2999.6;
    // The maxima match the station, so the report's figures come from it.
    s.results.maxAbsMoment = 120e6;
    s.results.maxAbsShear = 150e3;
    s.design.selection.height = 300;
    const std::vector<std::string> lines = Lines(test::SteelReportOn(s));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(0, 8), "IPE 300 ");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 18), " Mitoitusnormi: B7");
    // The ratio 0.83362 is printed to two decimals, x is printed as 2999, and M and V are in kNm
    // and kN.
    EXPECT_EQ(lines[5], "Yht vaik M+V 0.83 (Oltava<=1) x= 2999 M=120 V=150");
    EXPECT_TRUE(s.design.indicators.strengthOk);
    EXPECT_NEAR(s.design.result.maxInteraction, 0.83362, 1e-5);
}

// The warning text appears while either partial factor is below 1.5. With 1.5/1.5 it is empty, and
// with gammaQ at 1.4 it returns, here in English.
TEST(SteelReport, TerasvaroitusNeedsAFactorBelow15) {
    Session s;
    s.model.gammaG = 1.35;
    s.model.gammaQ = 1.5;
    EXPECT_FALSE(Terasvaroitus(s.model, test::ReportOptionsOf(s)).empty());
    s.model.gammaG = 1.5;
    EXPECT_TRUE(Terasvaroitus(s.model, test::ReportOptionsOf(s)).empty());
    s.model.gammaQ = 1.4;
    s.model.reportLanguage = ReportLanguage::English;
    EXPECT_EQ(Terasvaroitus(s.model, test::ReportOptionsOf(s)), "Attention! Ultimate limit design!  Remember the load factors!!");
}

}  // namespace
}  // namespace rakso8
