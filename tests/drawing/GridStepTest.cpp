#include "drawing/GridStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rakso8 {
namespace {

struct GridCase {
    const char* name;
    double value;
    double step;
    bool halved;
};

// Expected steps worked by hand: the decade step d with 1 <= v/d < 10, kept
// when v/d > 5 and halved when v/d <= 5.
const GridCase kGridCases[] = {
    {"moment 12.3 kNm", 12'300'000, 5'000'000, true},
    {"moment 7 kNm", 7'000'000, 1'000'000, false},
    {"ratio exactly 5 is halved", 5'000'000, 500'000, true},
    {"ratio exactly 10 moves a decade", 10'000, 5'000, true},
    {"ratio just under 10 stays", 9'990, 1'000, false},
    {"shear 36.58 kN", 36'580, 5'000, true},
    {"small 3", 3, 0.5, true},
    {"the first step never rounds to nothing", 0.00002, 0.00001, true},
    {"zero", 0, 0.00001, false},
    {"positive below the first step", 0.000004, 0.00001, false},
    {"negative", -12, 0.00001, false},
};

TEST(NiceGridStep, TableOfValues) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.name);
        const GridStep grid = NiceGridStep(c.value);
        EXPECT_NEAR(grid.step, c.step, c.step * 1e-9);
        EXPECT_EQ(grid.halved, c.halved);
    }
}

TEST(NiceGridStep, NotFiniteIsLikeZero) {
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const GridStep grid = NiceGridStep(v);
        EXPECT_NEAR(grid.step, 0.00001, 1e-12);
        EXPECT_FALSE(grid.halved);
    }
}

}  // namespace
}  // namespace rakso8
