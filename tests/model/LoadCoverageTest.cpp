#include "model/LoadCoverage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rakso8 {
namespace {

struct Row {
    double x;
    double load;  // gk for a distributed row, Gk for a point load
};

struct CoverageCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<Row> points;
    bool lone;
    std::vector<int> leftOutRows;
    std::vector<int> leftOutPoints;
};

void PrintTo(const CoverageCase& c, std::ostream* out) { *out << c.name; }

/// A beam 6000 mm long with the given tables.
BeamModel BeamWith(const CoverageCase& c) {
    BeamModel m;
    m.totalLength = 6000;
    for (const Row& r : c.rows) m.distributedLoads[Index(++m.pointCount)] = {r.x, r.load, 0, 0};
    for (const Row& p : c.points) m.pointLoads[Index(++m.pointLoadCount)] = {p.x, 0, p.load, 0};
    return m;
}

class LeftOutLoadsTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(LeftOutLoadsTest, FindsTheRowsTheCalculationLeavesOut) {
    const CoverageCase& c = GetParam();
    const LeftOutLoads found = FindLeftOutLoads(BeamWith(c));
    EXPECT_EQ(found.loneDistributedRow, c.lone);
    EXPECT_EQ(found.distributedRows, c.leftOutRows);
    EXPECT_EQ(found.pointLoads, c.leftOutPoints);
    EXPECT_EQ(found.any(), c.lone || !c.leftOutRows.empty() || !c.leftOutPoints.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LeftOutLoadsTest,
    ::testing::Values(
        CoverageCase{"AllOnTheBeam", {{0, 1}, {6000, 1}}, {{3000, 5}}, false, {}, {}},
        CoverageCase{"PointLoadsAtBothEnds", {}, {{0, 5}, {6000, 5}}, false, {}, {}},
        CoverageCase{"PointLoadBeforeTheStart", {}, {{3000, 5}, {-500, 5}}, false, {}, {2}},
        CoverageCase{"PointLoadPastTheEnd", {}, {{6001, 5}, {9000, 5}}, false, {}, {1, 2}},
        CoverageCase{"EmptyPointLoadOffTheBeam", {}, {{9000, 0}}, false, {}, {}},
        CoverageCase{"LoneRowWithALoad", {{0, 1}}, {}, true, {1}, {}},
        CoverageCase{"LoneRowWithoutLoad", {{0, 0}}, {}, false, {}, {}},
        CoverageCase{"LoadRunningPastTheEnd", {{0, 1}, {12000, 1}}, {}, false, {2}, {}},
        CoverageCase{"LoadTaperingToZeroPastTheEnd", {{0, 1}, {8000, 0}}, {}, false, {2}, {}},
        CoverageCase{"LoadStartingBeforeTheStart", {{-1000, 1}, {6000, 1}}, {}, false, {1}, {}},
        CoverageCase{"EmptyRowsPastTheEnd", {{0, 1}, {6000, 0}, {9000, 0}}, {}, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeftOutLoadWarnings, OneWarningPerKindNamingTheRows) {
    const CoverageCase c{"", {{0, 1}, {12000, 1}}, {{-500, 5}, {3000, 5}, {9000, 5}}, false, {}, {}};
    const BeamModel m = BeamWith(c);
    const std::vector<std::string> warnings = LeftOutLoadWarnings(m, FindLeftOutLoads(m));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0],
              "VAROITUS! Jatkuvan kuorman palkin ulkopuolelle jäävä osa (palkki x = 0…6000 mm) ei ole "
              "mukana laskennassa: rivi 2 (x = 12000 mm).");
    EXPECT_EQ(warnings[1],
              "VAROITUS! Palkin ulkopuolella olevat pistekuormat (palkki x = 0…6000 mm) eivät ole mukana "
              "laskennassa: rivit 1 (x = -500 mm), 3 (x = 9000 mm).");
}

TEST(LeftOutLoadWarnings, LoneRowAsksForBothEnds) {
    const BeamModel m = BeamWith({"", {{2000, 1}}, {}, true, {1}, {}});
    const std::vector<std::string> warnings = LeftOutLoadWarnings(m, FindLeftOutLoads(m));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("vain yksi rivi"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("alku- ja loppupiste"), std::string::npos) << warnings[0];
}

TEST(LeftOutLoadWarnings, NothingLeftOutNothingSaid) {
    const BeamModel m = BeamWith({"", {{0, 1}, {6000, 1}}, {{6000, 5}}, false, {}, {}});
    EXPECT_TRUE(LeftOutLoadWarnings(m, FindLeftOutLoads(m)).empty());
}

}  // namespace
}  // namespace rakso8
