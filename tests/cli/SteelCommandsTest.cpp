#include "cli/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

using CommandRun = test::CliRun;

CommandRun Command(const std::string& command, const std::string& example,
                   const std::vector<std::string>& options) {
    return test::RunOnExample(command, example, options);
}

// floor-joist.RKS: one span of 4800 mm, joists at 600, gk 0.8 and qk1 2.0 kN/m²
// (category A, Eurocode): Md = 2.352·4.8²/8 = 6.774 kNm. The characteristic
// load 1.68 kN/m deflects 5·q·L⁴/(384·E·I) = 5.53·10⁷/I mm (I in mm⁴):
// IPE 120 (317.8 cm⁴) 17.4 mm > L/300 = 16 mm, IPE 140 (541.2 cm⁴) 10.2 mm.
TEST(SteelDesignCommand, DeflectionSizesTheFloorBeam) {
    const CommandRun run = Command("design", "floor-joist.RKS", {"--family", "IPE"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("IPE 140 G= 12.9  h= 140 b= 73 tf= 6.9 tw= 4.7 r= 7 (PL=1/1) fy=355 "
                            "Mitoitusnormi: Eurokoodi 3\n",
                            0),
              0u);
    EXPECT_NE(run.out.find(" Mmit/taiv  kestävyys [kNm] 6.774  31.361   22 %\n"), std::string::npos);
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(SteelDesignCommand, AGivenSizeIsCheckedAsGiven) {
    const CommandRun run = Command("design", "floor-joist.RKS", {"--family", "IPE", "--height", "120", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["section"]["height"].get<double>(), 120);
    EXPECT_DOUBLE_EQ(j["steelSection"]["secondMoment"].get<double>(), 317.8);
    EXPECT_TRUE(j["strengthOk"].get<bool>());
    EXPECT_FALSE(j["deflectionOk"].get<bool>());
    EXPECT_NEAR(j["sectionDeflections"]["span1"]["wInst"].get<double>(), 17.4, 0.2);
    EXPECT_EQ(j["designResult"]["verdict"], "Yli");
    EXPECT_EQ(j["block"].get<std::string>().rfind("IPE 120 ", 0), 0u);
}

TEST(SteelDesignCommand, EnglishAndGrade) {
    const CommandRun run = Command("design", "floor-joist.RKS", {"--family", "HEA", "--grade", "235", "--english"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("(Cross section class="), std::string::npos);
    EXPECT_NE(run.out.find(" fy=235 Design Method: Eurocode 3(FI)\n"), std::string::npos);
    EXPECT_NE(run.out.find("Deflection due to unfactored load"), std::string::npos);
}

TEST(SteelDesignCommand, TubeScreeningInJson) {
    const CommandRun run = Command("design", "floor-joist.RKS", {"--family", "RNPU", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["familyKey"], "RNPU");
    // A square tube in S355 screens against 112.9·(h − t).
    EXPECT_NEAR(j["lateralTorsionalBuckling"]["ltbSlendernessLimit"].get<double>(), 112.9, 1e-9);
    EXPECT_EQ(j["designResult"]["verdict"], "ok");
    EXPECT_NE(j["extraInformation"].get<std::string>().find("Vakioteräslaji S355J2H"), std::string::npos);
}

TEST(SteelDesignCommand, PermissibleStressGivesTheRefusalBlock) {
    const CommandRun run = Command("design", "sall-beam.RKS", {"--family", "HEB"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, " Ei mitoitusta sallittujen jännitysten mukaan!\n"
                       "--------------------------------------------------------------\n");
}

struct RefusedCase {
    std::vector<std::string> options;
    std::string message;
};

class SteelRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SteelRefusalTest, ExitsWith2AndAFinnishOrUsageMessage) {
    const CommandRun run = Command("design", "floor-joist.RKS", GetParam().options);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SteelRefusalTest,
    ::testing::Values(
        RefusedCase{{"--family", "HEA", "--height", "1200"}, "suurempi kuin taulukon suurin koko HEA 1000"},
        RefusedCase{{"--family", "RNPU", "--width", "35"}, "leveys on 35 mm"},
        RefusedCase{{"--family", "SPU", "--width", "300", "--height", "300", "--wall", "14"}, "enintään 13 mm"},
        RefusedCase{{"--family", "SPU", "--width", "30", "--height", "100", "--wall", "8"}, "vähintään 40 mm"},
        RefusedCase{{"--family", "SPU", "--width", "100"}, "Anna putkipalkin ulkomitat"},
        RefusedCase{{"--family", "RPPU", "--diameter", "2000"}, "suurin halkaisija"},
        RefusedCase{{"--family", "INP", "--width", "50"}, "profiiliperhe INP ei käytä valitsinta --width"},
        RefusedCase{{"--family", "HEB", "--kcr", "1.00"}, "--kcr koskee vain puuta"},
        RefusedCase{{"--family", "C24", "--grade", "355"}, "--grade koskee vain terästä"},
        RefusedCase{{"--family", "HEA", "--grade", "420"}, "--grade ei kelpaa: anna 235, 275 tai 355"}));

// ---------------------------------------------------------------------------
// The Mcr / Mb,Rd calculator.

TEST(LtbCommand, Ipe300ByHand) {
    // IPE 300, S235, Lcr 6 m, C1 = 1, C2 = 0: Mcr = 90.43 kNm, Mb,Rd = 79.08 kNm
    // (shown cut to two decimals).
    const CommandRun run = Command("ltb", "floor-joist.RKS",
                            {"--family", "IPE", "--height", "300", "--grade", "235", "--lcr", "6000", "--c1",
                             "1", "--c2", "0", "--kz", "1", "--kw", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Mcr [kNm]   = 90.42\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Mb,Rd [kNm] = 79.08\n"), std::string::npos) << run.out;
}

TEST(LtbCommand, DefaultsComeFromTheBeam) {
    // One span of 4800 mm: Lcr = 4800, Kz = Kw = 1, C1 = 1, C2 = 0.5.
    const CommandRun run = Command("ltb", "floor-joist.RKS", {"--family", "HEA", "--height", "200", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["input"]["lcr"].get<double>(), 4800);
    EXPECT_EQ(j["input"]["c1"].get<double>(), 1);
    EXPECT_EQ(j["input"]["c2"].get<double>(), 0.5);
    EXPECT_EQ(j["section"]["width"].get<double>(), 200);
    EXPECT_EQ(j["imperfection"].get<double>(), 0.34);
    EXPECT_LE(j["MbRd"].get<double>(), j["Mcr"].get<double>() + 0.01);
}

TEST(LtbCommand, RefusesSectionsWithoutTheCalculator) {
    const CommandRun run = Command("ltb", "floor-joist.RKS", {"--family", "UNP", "--height", "200"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("Mcr / Mb,Rd -laskin on vain HEA-, HEB-, HEM- ja IPE-profiileille"), std::string::npos);
    EXPECT_EQ(Command("ltb", "floor-joist.RKS", {"--family", "IPE"}).code, 2);
}

// Under the permissible-stress method the design window offers no
// calculator, and steel is not designed at all: the section the command
// would take does not exist. It used to print a resistance all the same.
TEST(LtbCommand, RefusesThePermissibleStressMethodAsTheWindowDoes) {
    const CommandRun run = Command("ltb", "sall-beam.RKS", {"--family", "IPE", "--height", "200", "--json"});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("sallittujen jännitysten menetelmällä (SALL)"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace rakso8
