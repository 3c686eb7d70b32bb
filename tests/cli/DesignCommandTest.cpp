#include "cli/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

using DesignRun = test::CliRun;

DesignRun Design(const std::string& example, const std::vector<std::string>& options) {
    return test::RunOnExample("design", example, options);
}

// floor-joist.RKS: one span of 4800 mm, joists at 600, gk 0.8 and qk1 2.0 kN/m²
// (category A), Eurocode. C24 50 wide: strength alone passes at 250 mm, the final
// deflection needs 300 mm (22.8 and 17.1 mm > 16 mm at 250 and 275).
TEST(DesignCommand, SizesTheFloorJoist) {
    const DesignRun run = Design("floor-joist.RKS", {"--family", "C24"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("C24 50 x 300 jako 600  CC2  RC2  Käyttöluokka 2    kh=1.00  kcr=1", 0), 0u);
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    EXPECT_NE(run.out.find("--------------------------------------------------------------"),
              std::string::npos);
}

TEST(DesignCommand, JsonCarriesTheRecordsAndTheBlock) {
    const DesignRun text = Design("floor-joist.RKS", {"--family", "C24", "--service-class", "1"});
    const DesignRun run = Design("floor-joist.RKS", {"--family", "C24", "--service-class", "1", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["familyKey"], "C24");
    EXPECT_DOUBLE_EQ(j["section"]["b"].get<double>(), 50);
    EXPECT_FLOAT_EQ(j["kcr"].get<float>(), 0.67f);  // service class 1
    EXPECT_NEAR(j["timberDesignValues"]["kdef"].get<double>(), 0.6, 1e-12);
    EXPECT_TRUE(j["timberCapacities"]["MR"].contains("permanent"));
    EXPECT_TRUE(j["sectionDeflections"].contains("span1"));
    EXPECT_TRUE(j["lateralSupportSpacings"].contains("span1"));
    EXPECT_EQ(j["bearing"].size(), 2u);
    EXPECT_TRUE(j["strengthOk"].get<bool>());
    EXPECT_TRUE(j["deflectionOk"].get<bool>());
    EXPECT_EQ(j["block"], text.out);
}

TEST(DesignCommand, GivenSizeAndEnglish) {
    const DesignRun run =
        Design("floor-joist.RKS", {"--family", "GL30c", "--width", "66", "--height", "270", "--english"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("GL30c 66 x 270 CC2  RC2  Service class 2    Cf=1.08  kcr=1 Design method: Eurocode 5(FI)", 0),
              0u);  // kh = (600/270)^0.1 = 1.083
}

TEST(DesignCommand, RoundLogsAndOldMethods) {
    const DesignRun logs = Design("floor-joist.RKS", {"--family", "P_H", "--width", "2x170", "--extra"});
    ASSERT_EQ(logs.code, 0) << logs.err;
    EXPECT_EQ(logs.out.rfind("P_H (C24) 2 x 170", 0), 0u);
    EXPECT_NE(logs.out.find("TÄRKEÄÄ TIETOA KIEPAHTAMISESTA"), std::string::npos);

    const DesignRun sall = Design("sall-beam.RKS", {"--family", "C24", "--duration", "C"});
    ASSERT_EQ(sall.code, 0) << sall.err;
    EXPECT_EQ(sall.out.rfind("T24 50 x ", 0), 0u);  // the old list's family 1
    EXPECT_NE(sall.out.find("Aikaluokka C"), std::string::npos);
}

struct Refusal {
    const char* example;
    std::vector<std::string> options;
    const char* message;
};

class DesignRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(DesignRefusalTest, ClearMessageAndCode2) {
    const Refusal& r = GetParam();
    const DesignRun run = Design(r.example, r.options);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, DesignRefusalTest,
    testing::Values(
        Refusal{"floor-joist.RKS", {"--family", "C25"}, "tuntematon profiiliperhe 'C25'"},
        Refusal{"floor-joist.RKS", {}, "--family KEY puuttuu"},
        Refusal{"floor-joist.RKS", {"--family", "P_H", "--width", "11x170"}, "Koot D=150, 170, 200 ja 230"},
        Refusal{"floor-joist.RKS", {"--family", "P_H", "--width", "3x180"}, "6x170 (1-10 hirttä sallittu)"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--duration", "B"}, "anna Eurokoodilla long, medium, short tai instantaneous"},
        Refusal{"sall-beam.RKS", {"--family", "T24", "--duration", "long"}, "anna mitoitusnormilla SALL A, B tai C"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--service-class", "4"}, "Eurokoodissa käyttöluokkia on vain 1…3"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--width", "0"}, "--width '0' ei kelpaa"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--height", "2,5"}, "--height '2,5' ei kelpaa"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--kcr", "0.8"}, "--kcr ei kelpaa: anna 0.67 tai 1.00"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--deflection-divisor", "0"}, "väliltä 50 … 2000"},
        Refusal{"floor-joist.RKS", {"--family", "C24", "--floor-gluing", "3"}, "--floor-gluing ei kelpaa: anna 0, 1 tai 2"}));

}  // namespace
}  // namespace rakso8
