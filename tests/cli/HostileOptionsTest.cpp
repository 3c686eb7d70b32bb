#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

// An option value that is absurd, not finite or not a number: the command
// refuses it with one line on stderr and exit code 2, prints nothing on
// stdout, and returns (a value that made the search run away would hang
// here until the test times out).
struct HostileCase {
    const char* command;
    std::vector<std::string> options;
    const char* message;  // a part of the one line
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.command;
    for (const std::string& o : c.options) *os << ' ' << o;
}

class HostileOptionsTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileOptionsTest, RefusedWithOneLine) {
    const HostileCase& c = GetParam();
    // floor-joist.RKS calculates without warnings, so the refusal is the only line.
    const test::CliRun run = test::RunOnExample(c.command, "floor-joist.RKS", c.options);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

constexpr const char* kTimberHeight = "ei kelpaa: anna korkeus väliltä 10 … 3000 mm";
constexpr const char* kTimberWidth = "ei kelpaa: anna leveys väliltä 10 … 1000 mm";
constexpr const char* kSteelHeight = "ei kelpaa: anna korkeus väliltä 10 … 5000 mm";
constexpr const char* kLcr = "ei kelpaa: anna kiepahduspituus Lcr väliltä 100 … 100000 mm";

INSTANTIATE_TEST_SUITE_P(
    Design, HostileOptionsTest,
    testing::Values(
        // These hung (the lateral-support search stepped b/10 up to L + 2·h).
        HostileCase{"design", {"--family", "C24", "--height", "1e9"}, kTimberHeight},
        HostileCase{"design", {"--family", "C24", "--height", "1e12"}, kTimberHeight},
        HostileCase{"design", {"--family", "C24", "--height", "nan"}, kTimberHeight},
        HostileCase{"design", {"--family", "C24", "--height", "inf"}, kTimberHeight},
        HostileCase{"design", {"--family", "GL30c", "--height", "-inf"}, kTimberHeight},
        HostileCase{"design", {"--family", "C24", "--width", "nan"}, kTimberWidth},
        // Cast to a float, 1e39 became infinite and the run printed nulls.
        HostileCase{"design", {"--family", "C24", "--width", "1e39"}, "--width '1e39' "},
        HostileCase{"design", {"--family", "KERTO-S", "--width", "inf"}, kTimberWidth},
        HostileCase{"design", {"--family", "C24", "--width", "-5"}, kTimberWidth},
        HostileCase{"design", {"--family", "C24", "--width", "50x"}, "--width '50x' "},
        HostileCase{"design", {"--family", "C24", "--deflection-divisor", "nan"}, "väliltä 50 … 2000"},
        HostileCase{"design", {"--family", "IPE", "--deflection-divisor", "1e300"}, "väliltä 50 … 2000"},
        HostileCase{"design", {"--family", "C24", "--kcr", "nan"}, "--kcr ei kelpaa: anna 0.67 tai 1.00"},
        HostileCase{"design", {"--family", "C24", "--service-class", "inf"}, "--service-class ei kelpaa: anna"},
        HostileCase{"design", {"--family", "C24", "--floor-gluing", "nan"}, "--floor-gluing ei kelpaa: anna"},
        // IPE checked IPE 180 for nan, and refused inf as "IPE 0 on suurempi …".
        HostileCase{"design", {"--family", "IPE", "--height", "nan"}, kSteelHeight},
        HostileCase{"design", {"--family", "IPE", "--height", "inf"}, "--height 'inf' "},
        HostileCase{"design", {"--family", "HEA", "--height", "1e9"}, "--height '1e9' "},
        HostileCase{"design", {"--family", "IPE", "--grade", "nan"}, "--grade ei kelpaa: anna"},
        HostileCase{"design", {"--family", "SPU", "--width", "1e39", "--height", "100", "--wall", "5"},
                    "--width '1e39' "},
        HostileCase{"design", {"--family", "SPU", "--width", "100", "--height", "100", "--wall", "inf"},
                    "anna seinämävahvuus väliltä 1 … 100 mm"},
        HostileCase{"design", {"--family", "PPU", "--diameter", "nan", "--wall", "5"},
                    "anna halkaisija väliltä 10 … 5000 mm"},
        HostileCase{"design", {"--family", "RPPU", "--diameter", "-1"}, "--diameter '-1' "},
        HostileCase{"design", {"--family", "RNPU", "--width", "inf"}, "--width 'inf' "}));

INSTANTIATE_TEST_SUITE_P(
    Ltb, HostileOptionsTest,
    testing::Values(
        // Lcr nan, 0 and -5 were computed as 1 mm.
        HostileCase{"ltb", {"--family", "IPE", "--height", "300", "--lcr", "nan"}, kLcr},
        HostileCase{"ltb", {"--family", "IPE", "--height", "300", "--lcr", "0"}, kLcr},
        HostileCase{"ltb", {"--family", "IPE", "--height", "300", "--lcr", "-5"}, "--lcr '-5' "},
        HostileCase{"ltb", {"--family", "IPE", "--height", "300", "--lcr", "inf"}, kLcr},
        HostileCase{"ltb", {"--family", "IPE", "--height", "300", "--lcr", "1e300"}, kLcr},
        HostileCase{"ltb", {"--family", "HEA", "--height", "200", "--c1", "nan"}, "anna kerroin C1 väliltä 1 … 3.5"},
        HostileCase{"ltb", {"--family", "HEA", "--height", "200", "--c1", "100"}, "anna kerroin C1 väliltä 1 … 3.5"},
        HostileCase{"ltb", {"--family", "HEA", "--height", "200", "--c2", "-1"}, "anna kerroin C2 väliltä 0 … 2"},
        HostileCase{"ltb", {"--family", "HEA", "--height", "200", "--c2", "inf"}, "anna kerroin C2 väliltä 0 … 2"},
        HostileCase{"ltb", {"--family", "HEB", "--height", "200", "--kz", "0"}, "anna kerroin kz väliltä 0.5 … 1"},
        HostileCase{"ltb", {"--family", "HEB", "--height", "200", "--kw", "nan"}, "anna kerroin kw väliltä 0.5 … 1"},
        HostileCase{"ltb", {"--family", "HEM", "--height", "200", "--kw", "x"}, "--kw 'x' "},
        HostileCase{"ltb", {"--family", "IPE", "--height", "nan"}, "anna nimelliskoko väliltä 10 … 5000 mm"},
        HostileCase{"ltb", {"--family", "IPE", "--height", "inf"}, "--height 'inf' "},
        HostileCase{"ltb", {"--family", "IPE", "--height", "1e12"}, "--height '1e12' "},
        HostileCase{"ltb", {"--family", "IPE", "--height", "0"}, "anna nimelliskoko väliltä 10 … 5000 mm"},
        // Within the range but beyond the table: the design's own refusal, as `design` gives it.
        HostileCase{"ltb", {"--family", "IPE", "--height", "700.0"},
                    "Pyydetty profiilikoko IPE 700 on suurempi kuin taulukon suurin koko IPE 600."}));

TEST(HostileOptions, AFloodingValueIsQuotedShortAndEscaped) {
    const std::string flood = "\x1b[2J" + std::string(100000, '9');
    const test::CliRun run = test::RunOnExample("design", "floor-joist.RKS", {"--family", "C24", "--width", flood});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_NE(run.err.find("--width '\\x1B[2J" + std::string(36, '9') + "…' "), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), 200u);
}

}  // namespace
}  // namespace rakso8
