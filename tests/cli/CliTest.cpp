#include "cli/CliRun.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace rakso8 {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunCommand;

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a '/': one folder, not two, so
        // that TearDown leaves nothing behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() /
               ("rakso8-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// A one-span Eurocode beam: span L mm, uniform gk and qk1 (kN/m with a load width of 1000 mm).
    std::string SaveSimpleBeam(double span, double gk, double qk1, double gammaG = 1.15,
                               double gammaQ = 1.5) {
        Session s;
        BeamModel& m = s.model;
        m.beamId = "P1";
        m.designerName = "Testaaja";
        m.memberLengths[1] = span;
        m.memberStiffness.fill(1.0f);
        m.loadWidth = 1000;
        ApplySpanGeometry(m);
        m.pointCount = 2;
        m.distributedLoads[1] = {0, gk, qk1, 0};
        m.distributedLoads[2] = {span, gk, qk1, 0};
        m.gammaG = gammaG;
        m.gammaQ = gammaQ;
        SelectQk1Category(m, 0);
        SelectQk2Category(m, 8);
        m.qk2MovingPercent = 100;
        const std::string path = (dir_ / "beam.RKS").string();
        EXPECT_FALSE(SaveProject(s, path).has_value());
        return path;
    }

    fs::path dir_;
};

TEST_F(CliTest, WithoutArgumentsPrintsUsageAndFails) {
    const CliRun run = RunCommand({});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("käyttö: rakso8-cli calc FILE"), std::string::npos);
}

struct BadCommandCase {
    std::vector<std::string> args;
    const char* expectedInMessage;
};

class BadCommandTest : public CliTest, public ::testing::WithParamInterface<BadCommandCase> {};

TEST_P(BadCommandTest, RefusesWithOneMessageAndExitCodeTwo) {
    std::vector<std::string> args = GetParam().args;
    for (std::string& a : args)
        if (a == "@dir") a = dir_.string();
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(GetParam().expectedInMessage), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandTest,
    ::testing::Values(BadCommandCase{{"frobnicate"}, "tuntematon komento 'frobnicate'"},
                      BadCommandCase{{"--frobnicate"}, "tuntematon valitsin '--frobnicate'"},
                      BadCommandCase{{"calc"}, "projektitiedosto puuttuu"},
                      BadCommandCase{{"calc", "a.RKS", "b.RKS"}, "anna täsmälleen yksi projektitiedosto"},
                      BadCommandCase{{"calc", "x.RKS", "--fast"}, "tuntematon valitsin '--fast'"},
                      BadCommandCase{{"calc", "x.RKS", "--cases"}, "--cases käy vain yhdessä valitsimen --json kanssa"},
                      BadCommandCase{{"calc", "/nonexistent/beam.RKS"}, "/nonexistent/beam.RKS"},
                      BadCommandCase{{"basis", "@dir"}, "rakso8-cli: "}));

// A refused word ends with the usage, so the user sees what is accepted.
TEST_F(CliTest, UnknownCommandsAndOptionsEndWithTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"frobnicate"}, {"--frobnicate"}, {"calc", "x.RKS", "--fast"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const CliRun run = RunCommand(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("käyttö: rakso8-cli calc FILE"), std::string::npos) << run.err;
    }
}

TEST_F(CliTest, HelpAndVersionPrintOnStandardOutputAndSucceed) {
    const struct {
        const char* option;
        const char* expectedOut;
    } cases[] = {
        {"--help", "käyttö: rakso8-cli calc FILE"},
        {"-h", "rakso8-cli --help | --version"},
        {"--version", "rakso8-cli 1.40\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const CliRun run = RunCommand({c.option});
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find(c.expectedOut), std::string::npos) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

// Each command's help names every option the command takes, and it is shown
// even when the file or a required option is missing.
TEST_F(CliTest, EachCommandHasItsOwnHelp) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> options;
    } cases[] = {
        {{"calc", "--help"}, {"--json", "--cases", "--english"}},
        {{"basis", "-h"}, {}},
        {{"design", "x.RKS", "--help"},
         {"--family", "--width", "--height", "--wall", "--diameter", "--grade", "--service-class", "--duration",
          "--kcr", "--deflection-divisor", "--floor-gluing", "--english", "--json", "--extra"}},
        {{"ltb", "--help"}, {"--family", "--height", "--grade", "--lcr", "--c1", "--c2", "--kz", "--kw", "--json"}},
        {{"compare", "--help"},
         {"--json", "--english", "--service-class", "--duration", "--kcr", "--deflection-divisor", "--floor-gluing",
          "--grade", "--tube-width", "--tube-height", "--wall", "--diameter"}},
        {{"report", "--family", "C24", "--help"}, {"--kind", "--pdf", "--english", "--family"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out.rfind("käyttö: rakso8-cli " + c.args.front(), 0), 0u) << run.out;
        for (const std::string& option : c.options)
            EXPECT_NE(run.out.find("  " + option + " "), std::string::npos) << option << "\n" << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

TEST_F(CliTest, MalformedFileIsRefusedNamingTheFile) {
    const fs::path path = dir_ / "broken.RKS";
    std::ofstream(path) << "this is not a project file\r\n";
    const CliRun run = RunCommand({"calc", path.string()});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(path.string()), std::string::npos) << run.err;
}

TEST_F(CliTest, ResultsThatOverflowAreRefusedNotPrinted) {
    // A load width of 1e300 mm overflows the forces to infinity and the
    // envelopes to NaN, which the report would print as 0.00.
    Session s;
    const std::string path = SaveSimpleBeam(5000, 1, 2);
    ASSERT_FALSE(OpenProject(s, path).has_value());
    s.model.loadWidth = 1e300;
    ASSERT_FALSE(SaveProject(s, path).has_value());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"calc", path}, std::vector<std::string>{"calc", path, "--json"}}) {
        const CliRun run = RunCommand(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("eivät ole äärellisiä"), std::string::npos) << run.err;
    }
}

TEST_F(CliTest, SameCategoryTwiceIsRefused) {
    Session s;
    const std::string path = SaveSimpleBeam(5000, 1, 2);
    ASSERT_FALSE(OpenProject(s, path).has_value());
    SelectQk2Category(s.model, 0);  // the same as qk1
    ASSERT_FALSE(SaveProject(s, path).has_value());
    const CliRun run = RunCommand({"calc", path, "--json"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("Anna samaan kuormaluokkaan kuuluvat kuormat vain kuormana qk1 tai qk2!"),
              std::string::npos);
}

TEST_F(CliTest, JsonOfASimpleBeamAgreesWithHandCalculation) {
    // 5 m span, gk = 1 kN/m, qk1 = 2 kN/m (category A), Eurocode CC2:
    // governing M = (1.15·1 + 1.5·2)·5²/8 = 12.97 kNm, reactions (1.15 + 3)·5/2 = 10.375 kN.
    const CliRun run = RunCommand({"calc", SaveSimpleBeam(5000, 1, 2), "--json", "--cases"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["designCode"], "Eurokoodi");
    EXPECT_EQ(j["consequenceClass"], "CC2");
    EXPECT_EQ(j["supportPositions"].size(), 2u);
    const int stations = j["stationCount"];
    EXPECT_EQ(j["stationX"].size(), static_cast<std::size_t>(stations + 1));
    EXPECT_EQ(j["momentMax"].size(), static_cast<std::size_t>(stations + 1));
    EXPECT_NEAR(j["maxAbsMoment"].get<double>() / 1e6, 12.97, 0.13);
    EXPECT_NEAR(j["reactionMax"][0].get<double>() / 1e3, 10.375, 0.05);
    EXPECT_NEAR(j["reactionMax"][1].get<double>() / 1e3, 10.375, 0.05);
    EXPECT_EQ(j["deflectionByPass"].size(), 8u);
    EXPECT_EQ(j["deflectionByPass"][0].size(), 10u);
    for (const char* c : {"permanent", "longTerm", "mediumTerm", "shortTerm", "instantaneous"})
        EXPECT_TRUE(j["byClass"].contains(c)) << c;
    EXPECT_NEAR(j["byClass"]["permanent"]["governingMoment"].get<double>() / 1e6, 1.35 * 25 / 8, 0.05);
    // Eurocode runs passes 3..8 only.
    EXPECT_FALSE(j["cases"].contains("1"));
    ASSERT_TRUE(j["cases"].contains("3"));
    const auto& g = j["cases"]["3"]["permanent"];
    ASSERT_FALSE(g.is_null());
    // Pass 3 is 0.9·Gk: its reactions carry 0.9·1·5 = 4.5 kN.
    EXPECT_NEAR((g["reaction"][0].get<double>() + g["reaction"][1].get<double>()) / 1e3, 4.5, 1e-6);
    EXPECT_TRUE(j["cases"]["3"]["leftCantilever"].is_null());
    EXPECT_NE(j["calculationBasis"].get<std::string>().find("Eurokoodi"), std::string::npos);
}

TEST_F(CliTest, JsonNamesTheCombinationBehindEveryValue) {
    // One span: the sagging moment and the reactions are 6.10b with qk1
    // (category A, medium-term) on the span; the permanent class is 1.35·Gk.
    const CliRun run = RunCommand({"calc", SaveSimpleBeam(5000, 1, 2), "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    const auto& g = j["governing"];
    const auto& table = g["combinations"];
    const int stations = j["stationCount"];
    for (const char* side : {"momentMax", "momentMin", "shearMax", "shearMin"}) {
        ASSERT_EQ(g[side].size(), static_cast<std::size_t>(stations + 1)) << side;
        for (const auto& index : g[side]) ASSERT_LT(index.get<std::size_t>(), table.size()) << side;
    }
    const auto& span = table[g["spanMomentMax"][0].get<std::size_t>()];
    EXPECT_EQ(span["rule"], "6.10b");
    EXPECT_EQ(span["combination"], "1.15·Gk + 1.5·Qk1");
    EXPECT_EQ(span["loaded"]["qk1"]["spans"], nlohmann::json::array({1}));
    EXPECT_FALSE(span["loaded"].contains("qk2"));
    EXPECT_EQ(span["durationClass"], "mediumTerm");
    EXPECT_EQ(table[g["reactionMax"][1].get<std::size_t>()], span);
    // A pinned end's moment is no combination's.
    EXPECT_TRUE(table[g["supportMomentMax"][0].get<std::size_t>()]["rule"].is_null());
    const auto& permanent = j["byClass"]["permanent"]["governing"];
    const auto& alone = table[permanent["spanMomentMax"][0].get<std::size_t>()];
    EXPECT_EQ(alone["rule"], "6.10a");
    EXPECT_EQ(alone["combination"], "1.35·Gk");
    EXPECT_EQ(alone["durationClass"], "permanent");
}

TEST_F(CliTest, JsonStatesItsUnitsAndPrintsFactorsAsGiven) {
    const CliRun calc = RunCommand({"calc", SaveSimpleBeam(5000, 1, 2), "--json"});
    ASSERT_EQ(calc.code, 0) << calc.err;
    const auto j = nlohmann::json::parse(calc.out);
    EXPECT_EQ(j["schemaVersion"], 2);
    EXPECT_EQ(j["units"]["moment"], "N·mm");
    EXPECT_TRUE(j["hasG"].is_boolean());
    // ψ2 of category A is 0.3 in single precision: printed as given.
    EXPECT_NE(calc.out.find("\"qk1Psi2\": 0.3,"), std::string::npos);

    const CliRun design = RunCommand({"design", SaveSimpleBeam(5000, 1, 2), "--family", "C24", "--json"});
    ASSERT_EQ(design.code, 0) << design.err;
    const auto d = nlohmann::json::parse(design.out);
    EXPECT_EQ(d["schemaVersion"], 2);
    EXPECT_EQ(d["units"]["moment"], "kNm");
    EXPECT_TRUE(d["serviceClass"].is_number_integer());
    EXPECT_NE(design.out.find("\"kmodInst\": 1.1,"), std::string::npos);
    EXPECT_TRUE(d.contains("timberCapacities"));
    EXPECT_FALSE(d.contains("TimberCapacities"));

    const CliRun steel = RunCommand({"design", SaveSimpleBeam(5000, 1, 2), "--family", "IPE", "--json"});
    ASSERT_EQ(steel.code, 0) << steel.err;
    const auto st = nlohmann::json::parse(steel.out);
    EXPECT_TRUE(st["designResult"]["combinedOk"].is_boolean());
    EXPECT_EQ(st["units"]["secondMoment"], "cm⁴");
}

TEST_F(CliTest, NationalCodesRunTheirOwnPasses) {
    const CliRun sall = RunCommand({"calc", SaveSimpleBeam(4000, 1, 1, 1.0, 1.0), "--json", "--cases"});
    ASSERT_EQ(sall.code, 0) << sall.err;
    const auto js = nlohmann::json::parse(sall.out);
    EXPECT_EQ(js["designCode"], "SALL");
    EXPECT_TRUE(js["cases"].contains("1"));
    EXPECT_FALSE(js["cases"].contains("2"));
    // Unfactored: M = (1 + 1)·4²/8 = 4 kNm.
    EXPECT_NEAR(js["maxAbsMoment"].get<double>() / 1e6, 4.0, 0.04);

    const CliRun raja = RunCommand({"calc", SaveSimpleBeam(4000, 1, 1, 1.2, 1.6), "--json"});
    ASSERT_EQ(raja.code, 0) << raja.err;
    const auto jr = nlohmann::json::parse(raja.out);
    EXPECT_EQ(jr["designCode"], "RAJA");
    EXPECT_NEAR(jr["maxAbsMoment"].get<double>() / 1e6, (1.2 + 1.6) * 2, 0.03);
}

TEST_F(CliTest, BasisPrintsTheCalculationBasis) {
    const CliRun run = RunCommand({"basis", SaveSimpleBeam(5000, 1, 2)});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("M/V-voimasuurekuvaajat laskettu alla luetelluista kuormitustapauksista", 0), 0u);
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST_F(CliTest, TextReportIsFinnishOrEnglish) {
    const std::string path = SaveSimpleBeam(5000, 1, 2);
    const CliRun fi = RunCommand({"calc", path});
    ASSERT_EQ(fi.code, 0) << fi.err;
    EXPECT_NE(fi.out.find("Palkin tunnus:"), std::string::npos);
    const CliRun en = RunCommand({"calc", path, "--english"});
    ASSERT_EQ(en.code, 0) << en.err;
    EXPECT_NE(en.out.find("Beam Id:"), std::string::npos);
}

TEST(CliExamplesTest, EveryExampleCalculatesInTextAndJson) {
    const fs::path examples = fs::path(RAKSO8_SOURCE_DIR) / "examples";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".RKS") continue;
        ++count;
        const CliRun text = RunCommand({"calc", entry.path().string()});
        EXPECT_EQ(text.code, 0) << entry.path() << text.err;
        const CliRun json = RunCommand({"calc", entry.path().string(), "--json", "--cases"});
        ASSERT_EQ(json.code, 0) << entry.path() << json.err;
        const auto j = nlohmann::json::parse(json.out);
        EXPECT_GT(j["maxAbsMoment"].get<double>(), 0) << entry.path();
    }
    EXPECT_GE(count, 6);
}

}  // namespace
}  // namespace rakso8

namespace rakso8 {
namespace {

TEST_F(CliTest, RoofCategoryKeepsTheClassOfTheDefaultCategory) {
    // Category H has no duration class of its own: it keeps the class of the
    // category chosen before it, which is the window's default (category A,
    // medium-term). Without that the roof load would fall into no class.
    Session s;
    const std::string path = SaveSimpleBeam(5000, 1, 2);
    ASSERT_FALSE(OpenProject(s, path).has_value());
    s.model.qk1Category = Qk1CategoryText(7);
    ASSERT_FALSE(SaveProject(s, path).has_value());
    const CliRun run = RunCommand({"calc", path, "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["qk1Duration"], "Keskipitkä");
    EXPECT_EQ(j["hasMediumTerm"], true);
    // The medium-term class carries the roof load: (1.15·1 + 1.5·2)·5²/8 kNm.
    EXPECT_NEAR(j["byClass"]["mediumTerm"]["governingMoment"].get<double>() / 1e6, 12.97, 0.13);
}

}  // namespace
}  // namespace rakso8
