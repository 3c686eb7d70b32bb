/*
 * Tests StationIntervalAt, which finds the gap between two stations that holds a position x and
 * the fraction t across it, and ValueAt, which reads a per-station array linearly at that gap. The
 * count passed in is the index of the last station to search, not the array size. Positions
 * outside the station range clamp to the first or last gap. Shared positions resolve to the later
 * station.
 */
#include "analysis/StationLookup.h"

#include <gtest/gtest.h>

#include <vector>

namespace rakso8 {
namespace {

// Two spans of 4000 and 6000 mm, laid out as the calculation does near the
// supports: a station 1/10000 of the member length inside each end, none on
// the interior support at 4000.
const StationArray kTwoSpans = {0, 0.4, 2000, 3999.6, 4000.6, 7000, 9999.4, 10000};
// Index of the last station, 7 for the eight positions above.
const int kTwoSpansCount = 7;

// One expected lookup: the left station of the gap and t. The right station is always checked as
// left + 1.
struct LookupCase {
    const char* what;
    double x;
    int left;
    double t;
};

// SCOPED_TRACE tags every failure with the case's description, so a failing row can be identified.
void ExpectIntervals(const StationArray& stationX, int stationCount, const std::vector<LookupCase>& cases) {
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        const StationInterval at = StationIntervalAt(stationX, stationCount, c.x);
        EXPECT_EQ(at.left, c.left);
        EXPECT_EQ(at.right, c.left + 1);
        EXPECT_NEAR(at.t, c.t, 1e-9);
    }
}

// The support at 4000 has no station of its own, so it falls inside gap 3 (3999.6 to 4000.6) at t
// = 0.4. Positions before 0 or past 10000 clamp to t = 0 or t = 1 instead of running off the
// table.
TEST(StationLookup, IntervalsOfATwoSpanBeam) {
    const std::vector<LookupCase> cases = {
        {"before the start", -5, 0, 0},
        {"on the first station", 0, 0, 0},
        {"midway in a gap", 1000.2, 1, 0.5},          // (1000.2 - 0.4) / (2000 - 0.4)
        {"on an inner station", 2000, 2, 0},
        {"just left of the support", 3999.8, 3, 0.2}, // 0.2 / 1.0
        {"on the interior support", 4000, 3, 0.4},    // 0.4 / 1.0
        {"on the station right of it", 4000.6, 4, 0},
        {"in the last gap", 9999.7, 6, 0.5},
        {"on the last station", 10000, 6, 1},
        {"beyond the end", 12000, 6, 1},
    };
    ExpectIntervals(kTwoSpans, kTwoSpansCount, cases);
}

// With count 3, station 3 at 2000 is the last one searched. On x = 1000 the later of the two
// stations at that position, index 2, is the left end with t = 0.
TEST(StationLookup, StationsThatShareAPositionGiveTheLaterOne) {
    const StationArray x = {0, 1000, 1000, 2000};
    const std::vector<LookupCase> cases = {
        {"before the pair", 500, 0, 0.5},
        {"on the pair", 1000, 2, 0},
        {"after the pair", 1500, 2, 0.5},
    };
    ExpectIntervals(x, 3, cases);
}

// Stations 0 to 2 are searched and the trailing zeros are ignored. Otherwise 2500 would not clamp
// to gap 1 at t = 1.
TEST(StationLookup, OnlyStationsUpToTheCountAreSearched) {
    const StationArray x = {0, 1000, 2000, 0, 0};  // a table longer than the run's stations
    const StationInterval beyond = StationIntervalAt(x, 2, 2500);
    EXPECT_EQ(beyond.left, 1);
    EXPECT_NEAR(beyond.t, 1, 1e-12);
    const StationInterval inside = StationIntervalAt(x, 2, 1500);
    EXPECT_EQ(inside.left, 1);
    EXPECT_NEAR(inside.t, 0.5, 1e-12);
}

// With count 0 both ends are station 0, so ValueAt returns the single value unchanged.
TEST(StationLookup, ASingleStationIsItsOwnInterval) {
    const StationInterval at = StationIntervalAt({0}, 0, 300);
    EXPECT_EQ(at.left, 0);
    EXPECT_EQ(at.right, 0);
    EXPECT_NEAR(ValueAt({42}, at), 42, 1e-12);
}

// A shear envelope (N) that changes sign over the interior support.
TEST(StationLookup, ValuesAreReadLinearlyAndNeverExtrapolated) {
    // One value per station of kTwoSpans. In the last gap, 9999.7 lies halfway between 0 and 50,
    // giving 25. Past the end the last value, 50, is held rather than extended.
    const StationArray shear = {0, 100, 300, 500, -500, -200, 0, 50};
    const struct {
        const char* what;
        double x;
        double value;
    } cases[] = {
        {"before the start", -5, 0},
        {"midway in a gap", 1000.2, 200},                // (100 + 300) / 2
        {"on a station", 3999.6, 500},
        {"on the interior support", 4000, 100},          // 0.6·500 + 0.4·(-500)
        {"on the station right of the support", 4000.6, -500},
        {"in the last gap", 9999.7, 25},
        {"beyond the end", 12000, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ValueAt(shear, StationIntervalAt(kTwoSpans, kTwoSpansCount, c.x)), c.value, 1e-9);
    }
}

}  // namespace
}  // namespace rakso8
