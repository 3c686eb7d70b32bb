#include "cli/CliRun.h"
#include "model/Numeric.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace rakso8 {
namespace {

using nlohmann::json;

json CompareJson(const std::string& example, std::vector<std::string> options = {}) {
    options.push_back("--json");
    const test::CliRun run = test::RunOnExample("compare", example, options);
    EXPECT_EQ(run.code, 0) << run.err;
    return json::parse(run.out);
}

// What `design` prints for the size `compare` found: the family designed on
// its own with the program choosing the size.
json DesignJson(const std::string& example, const std::string& key) {
    const test::CliRun run = test::RunOnExample("design", example, {"--family", key, "--json"});
    EXPECT_EQ(run.code, 0) << key << ": " << run.err;
    return json::parse(run.out);
}

// floor-joist.RKS (Eurocode, one span of 4800 mm): every family that
// `design` sizes gives the same section, the same verdict and the same
// mass per metre in the comparison.
TEST(CompareCommand, AgreesWithDesignFamilyByFamily) {
    const json table = CompareJson("floor-joist.RKS");
    ASSERT_EQ(table["rows"].size(), 22u);  // the Eurocode list holds 22 families
    int compared = 0;
    for (const json& row : table["rows"]) {
        const std::string key = row["familyKey"];
        if (key == "SPU" || key == "PPU") {  // free tubes need their sizes
            EXPECT_FALSE(row["passes"].get<bool>()) << key;
            EXPECT_FALSE(row["reason"].get<std::string>().empty()) << key;
            continue;
        }
        const json design = DesignJson("floor-joist.RKS", key);
        EXPECT_EQ(row["passes"].get<bool>(),
                  design["strengthOk"].get<bool>() && design["deflectionOk"].get<bool>())
            << key;
        if (design.contains("steelSection")) {
            EXPECT_NEAR(row["massPerMetre"].get<double>(), design["steelSection"]["massPerMetre"].get<double>(),
                        1e-9)
                << key;
            const double height = design["section"]["height"];
            if (height > 0 && (key == "IPE" || key == "HEA" || key == "HEB" || key == "HEM" || key == "INP")) {
                EXPECT_EQ(row["size"], key + " " + ShortestDecimal(height)) << key;
            }
        } else if (design["section"].contains("h")) {
            const double b = design["section"]["b"], h = design["section"]["h"];
            EXPECT_EQ(row["size"], ShortestDecimal(b) + " x " + ShortestDecimal(h)) << key;
        }
        ++compared;
    }
    EXPECT_EQ(compared, 20);
}

// C24 50 x 300 (the size `design` finds, see DesignCommandTest): 0.05 ·
// 0.30 m² · 420 kg/m³ (EN 338 mean density of C24) = 6.3 kg/m, governed by
// the final deflection.
TEST(CompareCommand, TimberMassFromTheMeanDensity) {
    const json table = CompareJson("floor-joist.RKS");
    bool found = false;
    for (const json& row : table["rows"]) {
        if (row["familyKey"] != "C24") continue;
        found = true;
        EXPECT_EQ(row["size"], "50 x 300");
        EXPECT_TRUE(row["passes"].get<bool>());
        EXPECT_NEAR(row["massPerMetre"].get<double>(), 6.3, 1e-9);
        EXPECT_EQ(row["governing"], "deflection");
        EXPECT_LE(row["deflection"].get<double>(), row["deflectionLimit"].get<double>());
        EXPECT_NEAR(row["deflectionLimit"].get<double>(), 4800.0 / 300, 1e-9);
    }
    EXPECT_TRUE(found);
}

TEST(CompareCommand, RowsSortedByMassWithTheFailuresLast) {
    for (const char* example : {"floor-joist.RKS", "three-span-snow.RKS", "raja-beam.RKS", "sall-beam.RKS"}) {
        const json table = CompareJson(example);
        bool failures = false;
        double last = 0;
        for (const json& row : table["rows"]) {
            if (!row["passes"].get<bool>()) {
                failures = true;
                continue;
            }
            EXPECT_FALSE(failures) << example << ": a passing row after a failing one";
            EXPECT_GE(row["massPerMetre"].get<double>(), last) << example;
            EXPECT_GT(row["massPerMetre"].get<double>(), 0) << example;
            last = row["massPerMetre"];
        }
    }
}

// The old methods list 21 families: the repeated "Liimapuu L40" gives one row.
TEST(CompareCommand, OldMethodsListEachFamilyOnce) {
    const json table = CompareJson("raja-beam.RKS");
    EXPECT_EQ(table["designCode"], "RAJA");
    int l40 = 0;
    for (const json& row : table["rows"]) l40 += row["familyKey"] == "L40";
    EXPECT_EQ(l40, 1);
    EXPECT_EQ(table["rows"].size(), 21u);
}

TEST(CompareCommand, TypedTubesAreDesignedWithTheirSizes) {
    const json table = CompareJson("floor-joist.RKS", {"--diameter", "100", "--wall", "4"});
    for (const json& row : table["rows"])
        if (row["familyKey"] == "PPU") {
            EXPECT_EQ(row["size"], "100x4");
        }
}

TEST(CompareCommand, TextTableHasOneLinePerFamily) {
    const test::CliRun run = test::RunOnExample("compare", "floor-joist.RKS", {"--english"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Family", 0), 0u);
    std::size_t lines = 0;
    for (const char c : run.out) lines += c == '\n';
    EXPECT_EQ(lines, 23u);
}

struct BadCompare {
    std::vector<std::string> options;
    const char* message;
};

TEST(CompareCommand, BadOptionsAreRefusedWithExitCode2) {
    const BadCompare cases[] = {
        {{"--grade", "300"}, "--grade ei kelpaa: anna 235, 275 tai 355"},
        {{"--service-class", "5"}, "--service-class ei kelpaa: anna 1, 2, 3 tai 4"},
        {{"--kcr", "0.5"}, "--kcr ei kelpaa: anna 0.67 tai 1.00"},
        {{"--deflection-divisor", "abc"}, "--deflection-divisor 'abc' ei kelpaa"},
        {{"--wall", "1e9"}, "--wall '1e9' ei kelpaa"},
        {{"--family", "C24"}, "--family"},
    };
    for (const BadCompare& c : cases) {
        const test::CliRun run = test::RunOnExample("compare", "floor-joist.RKS", c.options);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(test::RunCommand({"compare"}).code, 2);
}

}  // namespace
}  // namespace rakso8
