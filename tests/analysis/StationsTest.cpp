#include "analysis/Stations.h"

#include "analysis/BeamBuilder.h"
#include "analysis/InputLoad.h"
#include "analysis/StationAt.h"
#include "model/Numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace rakso8 {
namespace {

using test::BeamBuilder;
using test::InputLoad;
using test::LoadTotals;
using test::StationAt;

struct Prepared {
    BeamModel model;
    CalculationResults results;
};

Prepared Prepare(const BeamBuilder& builder) {
    Prepared p{builder.Build(), {}};
    BuildStations(p.model, p.results);
    LumpElementLoads(p.model, p.results);
    return p;
}

double Sum(const StationArray& a) { return std::accumulate(a.begin(), a.end(), 0.0); }

double FirstMoment(const StationArray& force, const StationArray& x) {
    double m = 0;
    for (std::size_t j = 0; j < force.size(); ++j) m += force[j] * x[j];
    return m;
}

TEST(StationLayout, SingleSpanHasFourteenStations) {
    const Prepared p = Prepare(BeamBuilder().Spans({6000}));
    const CalculationResults& r = p.results;
    ASSERT_EQ(r.stationCount, 14);
    ASSERT_EQ(r.stationX.size(), 15u);
    EXPECT_DOUBLE_EQ(r.stationX[0], 0.0);
    EXPECT_DOUBLE_EQ(r.stationX[1], 0.6);
    for (int i = 1; i <= 11; ++i)
        EXPECT_NEAR(r.stationX[i + 1], (2 * i - 1) * 6000.0 / 22, 1e-7) << "midpoint " << i;
    EXPECT_DOUBLE_EQ(r.stationX[13], 5999.4);
    EXPECT_DOUBLE_EQ(r.stationX[14], 6000.0);
    for (int j = 0; j <= r.stationCount; ++j)
        EXPECT_DOUBLE_EQ(r.stationX[j], RoundTo(r.stationX[j], 8)) << "held to 8 decimals, j=" << j;
}

TEST(StationLayout, EveryMemberGetsThirteenStationsAndNoneOnAnInteriorSupport) {
    const Prepared p =
        Prepare(BeamBuilder().LeftCantilever(1000).Spans({4000, 5000}).RightCantilever(1500));
    const CalculationResults& r = p.results;
    ASSERT_EQ(r.stationCount, 4 * 13 + 1);
    EXPECT_TRUE(std::is_sorted(r.stationX.begin(), r.stationX.end()));
    EXPECT_TRUE(std::adjacent_find(r.stationX.begin(), r.stationX.end()) == r.stationX.end());
    EXPECT_DOUBLE_EQ(r.stationX[r.stationCount], 11500.0);
    // Beside every support, one ten-thousandth of the member on each side.
    for (const auto& [support, leftMember, rightMember] :
         {std::tuple{1000.0, 1000.0, 4000.0}, {5000.0, 4000.0, 5000.0}, {10000.0, 5000.0, 1500.0}}) {
        EXPECT_EQ(StationAt(r, support), -1) << support;
        EXPECT_GE(StationAt(r, support - leftMember / 10000), 0) << support;
        EXPECT_GE(StationAt(r, support + rightMember / 10000), 0) << support;
    }
}

TEST(StationLayout, TwoCantileversOnOneSupport) {
    const Prepared p = Prepare(BeamBuilder().LeftCantilever(2000).RightCantilever(3000));
    EXPECT_EQ(p.results.stationCount, 27);
    EXPECT_EQ(StationAt(p.results, 2000), -1);
    EXPECT_DOUBLE_EQ(p.results.stationX[27], 5000.0);
}

TEST(PointLoadStations, MidspanLoadInsertsOneStationBeforeTheExistingOne) {
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Point(3000, 10, 4, 2));
    const CalculationResults& r = p.results;
    ASSERT_EQ(r.stationCount, 15);
    const int at = StationAt(r, 3000);
    ASSERT_GT(at, 0);
    const double previous = 9 * 6000.0 / 22;
    EXPECT_NEAR(r.stationX[at - 1], 3000 - (3000 - previous) / 1000, 1e-7);
    EXPECT_NEAR(r.stationX[at - 2], previous, 1e-7);
    // The element ending at the load's station carries it, in N.
    EXPECT_DOUBLE_EQ(r.elementG[at], 10000.0);
    EXPECT_DOUBLE_EQ(r.elementQ1[at], 4000.0);
    EXPECT_DOUBLE_EQ(r.elementQ2[at], 2000.0);
    EXPECT_NEAR(r.elementGX[at], 3000.0, 1e-7);
    EXPECT_NEAR(r.elementQ1X[at], 3000.0, 1e-7);
    EXPECT_NEAR(r.elementQ2X[at], 3000.0, 1e-7);
}

TEST(PointLoadStations, LoadBetweenStationsInsertsTwo) {
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Point(1000, 5));
    const CalculationResults& r = p.results;
    ASSERT_EQ(r.stationCount, 16);
    const int at = StationAt(r, 1000);
    ASSERT_GT(at, 1);
    const double previous = 3 * 6000.0 / 22;
    EXPECT_NEAR(r.stationX[at - 1], 1000 - (1000 - previous) / 1000, 1e-7);
    EXPECT_NEAR(r.stationX[at - 2], previous, 1e-7);
    EXPECT_DOUBLE_EQ(r.elementG[at], 5000.0);
}

TEST(PointLoadStations, LoadWithinAThousandthOfAStationSnapsToIt) {
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Point(3000.0005, 10));
    const CalculationResults& r = p.results;
    EXPECT_EQ(r.stationCount, 15);
    ASSERT_EQ(r.mergedPointLoadCount, 1);
    EXPECT_NEAR(r.pointLoadAt[1], 3000.0, 1e-7);
    EXPECT_EQ(StationAt(r, 3000.0005, 1e-9), -1);
}

TEST(PointLoadStations, LoadOnASupportGetsNoStationAndStaysOffTheElements) {
    const Prepared p = Prepare(BeamBuilder().Spans({4000, 4000}).Point(4000, 10).Point(0, 3).Point(8000, 2));
    const CalculationResults& r = p.results;
    EXPECT_EQ(r.stationCount, 27);
    EXPECT_EQ(r.mergedPointLoadCount, 3);
    EXPECT_DOUBLE_EQ(Sum(r.elementG), 0.0);
}

TEST(PointLoadStations, LoadJustBesideAnEndSupportStaysOnTheBeam) {
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Point(5999.9995, 4));
    EXPECT_EQ(p.results.stationCount, 16);
    EXPECT_DOUBLE_EQ(Sum(p.results.elementG), 4000.0);
}

TEST(PointLoadStations, LoadsAtTheSameXAreMerged) {
    // The merged qk2 share is that of the summed qk2 parts in the summed imposed load.
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Point(2000, 1, 2, 0).Point(2000, 3, 0, 5));
    const CalculationResults& r = p.results;
    ASSERT_EQ(r.mergedPointLoadCount, 1);
    EXPECT_EQ(r.stationCount, 16);
    EXPECT_DOUBLE_EQ(r.pointLoadG[1], 4000.0);
    EXPECT_DOUBLE_EQ(r.pointLoadQ1[1], 2000.0);
    EXPECT_DOUBLE_EQ(r.pointLoadQ2[1], 5000.0);
    const int at = StationAt(r, 2000);
    EXPECT_DOUBLE_EQ(r.elementG[at], 4000.0);
    EXPECT_DOUBLE_EQ(r.elementQ2[at], 5000.0);
}

TEST(PointLoadStations, LoadsSnappingOntoOneStationAreAdded) {
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Point(2000, 1).Point(2000.0004, 2));
    const CalculationResults& r = p.results;
    EXPECT_EQ(r.stationCount, 16);
    ASSERT_EQ(r.mergedPointLoadCount, 1);
    EXPECT_DOUBLE_EQ(r.elementG[StationAt(r, 2000)], 3000.0);
    EXPECT_DOUBLE_EQ(Sum(r.elementG), 3000.0);
}

TEST(PointLoadStations, LoadAtTheFreeEndOfTheLeftCantileverMovesStationOne) {
    const Prepared p = Prepare(BeamBuilder().LeftCantilever(1500).Spans({5000}).Point(0, 7, 3));
    const CalculationResults& r = p.results;
    EXPECT_EQ(r.stationCount, 27);
    EXPECT_DOUBLE_EQ(r.stationX[1], 0.0);
    EXPECT_DOUBLE_EQ(r.elementG[1], 7000.0);
    EXPECT_DOUBLE_EQ(r.elementQ1[1], 3000.0);
    EXPECT_DOUBLE_EQ(r.elementGX[1], 0.0);
}

TEST(PointLoadStations, LoadAtTheTipOfTheRightCantileverGoesIntoTheLastElement) {
    const Prepared p = Prepare(BeamBuilder().Spans({5000}).RightCantilever(1200).Point(6200, 4));
    const CalculationResults& r = p.results;
    EXPECT_EQ(r.stationCount, 27);
    EXPECT_DOUBLE_EQ(r.elementG[r.stationCount], 4000.0);
    EXPECT_DOUBLE_EQ(r.elementGX[r.stationCount], 6200.0);
}

TEST(ElementLoads, UniformLoadActsAtEveryElementMiddle) {
    const double gk = 2.5, width = 600;
    const Prepared p = Prepare(BeamBuilder().LeftCantilever(900).Spans({4000, 3500}).LoadWidth(width).Uniform(gk, 1.5, 0.5));
    const CalculationResults& r = p.results;
    ASSERT_EQ(r.elementG.size(), static_cast<std::size_t>(r.stationCount) + 2);
    for (int m = 1; m <= r.stationCount; ++m) {
        const double xa = r.stationX[m - 1], xb = r.stationX[m];
        EXPECT_NEAR(r.elementG[m], gk * (xb - xa) * width / 1000, 1e-9) << m;
        EXPECT_NEAR(r.elementQ1[m], 1.5 * (xb - xa) * width / 1000, 1e-9) << m;
        EXPECT_NEAR(r.elementQ2[m], 0.5 * (xb - xa) * width / 1000, 1e-9) << m;
        EXPECT_NEAR(r.elementGX[m], (xa + xb) / 2, 1e-6) << m;
        EXPECT_NEAR(r.elementQ1X[m], (xa + xb) / 2, 1e-6) << m;
    }
    EXPECT_NEAR(Sum(r.elementG), gk * 8400 * width / 1000, 1e-6);
}

TEST(ElementLoads, PartialLoadIsClippedToItsStretch) {
    // 3 kN/m from 1000 to 2500 mm: 4500 N with its centroid at 1750 mm.
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Row(0, 0).Row(1000, 0).Row(1000, 3).Row(2500, 3).Row(2500, 0).Row(6000, 0));
    const CalculationResults& r = p.results;
    EXPECT_NEAR(Sum(r.elementG), 4500.0, 1e-9);
    EXPECT_NEAR(FirstMoment(r.elementG, r.elementGX) / Sum(r.elementG), 1750.0, 1e-9);
    for (int m = 1; m <= r.stationCount; ++m) {
        EXPECT_GE(r.elementGX[m], r.stationX[m - 1]);
        EXPECT_LE(r.elementGX[m], r.stationX[m]);
    }
}

TEST(ElementLoads, LoadChangingSignInsideAnElementIsSplitAtZero) {
    // gk from +2 to −1 along a 2200 mm span: zero at 1466.7 mm, inside the
    // element from 1300 to 1500 mm. Force and moment are the integrals of the
    // linear load: F = (qa + qb)·ℓ/2, moment about the element end ℓ²·(2qa + qb)/6.
    const Prepared p = Prepare(BeamBuilder().Spans({2200}).Row(0, 2).Row(2200, -1));
    const CalculationResults& r = p.results;
    auto q = [](double x) { return 2 - 3 * x / 2200; };
    for (int m = 1; m <= r.stationCount; ++m) {
        const double xa = r.stationX[m - 1], xb = r.stationX[m], l = xb - xa;
        const double force = (q(xa) + q(xb)) * l / 2;
        const double moment = l * l * (2 * q(xa) + q(xb)) / 6;
        EXPECT_NEAR(r.elementG[m], force, 1e-9) << m;
        if (r.elementGX[m] > xa && r.elementGX[m] < xb) {
            EXPECT_NEAR(r.elementG[m] * (xb - r.elementGX[m]), moment, 1e-6) << m;
        }
    }
    const int m = StationAt(r, 1500);
    ASSERT_GT(m, 0);
    EXPECT_NEAR(r.stationX[m - 1], 1300, 1e-7);
    EXPECT_NEAR(r.elementGX[m], 1350.0, 1e-6);
    EXPECT_NEAR(Sum(r.elementG), 0.5 * 2200, 1e-9);
}

// ---------------------------------------------------------------- the lumped load is the input load

using LumpingCase = test::NamedCase<BeamBuilder>;

class LumpedLoad : public ::testing::TestWithParam<LumpingCase> {};

/// The elements together carry every load on the beam: the integral of the
/// distributed load (the sum of its trapezoids) plus the point loads that do
/// not stand on a support, to rounding. The short element beside a point
/// load carries its own stretch of distributed load too.
TEST_P(LumpedLoad, ElementForcesSumToTheIntegralOfTheLoad) {
    const Prepared p = Prepare(GetParam().beam());
    const CalculationResults& r = p.results;
    const LoadTotals input = InputLoad(p.model);
    const double tolerance = 1e-12 * (std::fabs(input.G) + std::fabs(input.Q1) + std::fabs(input.Q2));
    EXPECT_NEAR(Sum(r.elementG), input.G, tolerance);
    EXPECT_NEAR(Sum(r.elementQ1), input.Q1, tolerance);
    EXPECT_NEAR(Sum(r.elementQ2), input.Q2, tolerance);
}

/// Every element carries the load of its own stretch: the integral of the
/// distributed load between its stations, plus the point load standing on
/// its end station.
TEST_P(LumpedLoad, EveryElementCarriesItsOwnStretch) {
    const Prepared p = Prepare(GetParam().beam());
    const CalculationResults& r = p.results;
    const LoadTotals input = InputLoad(p.model);
    const double scale = std::fabs(input.G) + std::fabs(input.Q1) + std::fabs(input.Q2);
    for (int m = 1; m <= r.stationCount; ++m) {
        const double xa = r.stationX[m - 1], xb = r.stationX[m];
        const LoadTotals own = test::ElementLoad(p.model, xa, xb);
        EXPECT_NEAR(r.elementG[m], own.G, 1e-12 * scale) << "x=" << xb;
        EXPECT_NEAR(r.elementQ1[m], own.Q1, 1e-12 * scale) << "x=" << xb;
        EXPECT_NEAR(r.elementQ2[m], own.Q2, 1e-12 * scale) << "x=" << xb;
    }
}

/// The permanent forces also keep the line of action of the load: their
/// first moment about x = 0 is ∫ g·x dx + Σ P·x. For a linear g over a
/// segment from a to b that integral is (b − a)·(ga·(2a + b) + gb·(a + 2b))/6.
/// A point load may move by less than the snapping distance of 0.001 mm onto
/// a station (midspan stations are sums of eighth-decimal steps).
TEST_P(LumpedLoad, PermanentForcesKeepTheFirstMomentOfTheLoad) {
    const Prepared p = Prepare(GetParam().beam());
    const BeamModel& m = p.model;
    double expected = 0;
    for (int k = 1; k < m.pointCount; ++k) {
        const DistributedLoadRow& a = m.distributedLoads[k];
        const DistributedLoadRow& b = m.distributedLoads[k + 1];
        expected += (b.x - a.x) * (a.gk * (2 * a.x + b.x) + b.gk * (a.x + 2 * b.x)) / 6 * m.loadWidth / 1000;
    }
    double snapping = 0;
    for (int i = 1; i <= m.pointLoadCount; ++i) {
        if (test::OnASupport(m, m.pointLoads[i].x)) continue;
        expected += 1000 * m.pointLoads[i].Gk * m.pointLoads[i].x;
        snapping += 1000 * std::fabs(m.pointLoads[i].Gk) * 0.001;
    }
    const double scale = std::fabs(InputLoad(m).G) * m.totalLength;
    EXPECT_NEAR(FirstMoment(p.results.elementG, p.results.elementGX), expected, 1e-12 * scale + snapping);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, LumpedLoad,
    ::testing::Values(
        // 2 kN/m over 5 m and 10 kN at midspan: 20 000 N.
        LumpingCase{"UniformAndMidspanPoint", [] { return BeamBuilder().Spans({5000}).Uniform(2).Point(2500, 10); }},
        LumpingCase{"SeveralPointLoads",
                    [] { return BeamBuilder().Spans({4000, 5000}).Uniform(2, 1.5, 0.5).Point(1000, 3, 2, 1).Point(4500, 2, 1).Point(6000, 1, 0, 2).Point(7777.7, 4, 3, 1); }},
        LumpingCase{"PointLoadsNearSupports",
                    [] { return BeamBuilder().Spans({4000, 4000}).Uniform(2, 1, 1).Point(0.3, 2, 1).Point(3999.8, 3, 1, 1).Point(4000.2, 1, 2).Point(7999.9, 2).Point(4000, 5, 5); }},
        LumpingCase{"PointLoadsOnCantilevers",
                    [] { return BeamBuilder().LeftCantilever(1200).Spans({5000}).RightCantilever(1500).LoadWidth(600).Uniform(2, 1.5, 0.5).Point(0, 3, 1, 1).Point(600, 1, 1).Point(6300, 2, 1, 1).Point(7700, 4, 2, 1); }},
        LumpingCase{"TwoCantileversOnOneSupport",
                    [] { return BeamBuilder().LeftCantilever(2000).RightCantilever(2500).Uniform(2, 1, 1).Point(1000, 1, 1, 1).Point(4500, 2, 1); }},
        LumpingCase{"LinearlyVaryingLoad",
                    [] { return BeamBuilder().Spans({6000}).LoadWidth(1200).Row(0, 1, 0, 0).Row(6000, 4, 3, 2).Point(2000, 5, 2, 1).Point(4500, 3).Point(5999.5, 1, 1); }},
        LumpingCase{"LoadStartingAndEndingMidSpan",
                    [] { return BeamBuilder().Spans({3000, 5000}).Row(0, 0).Row(1500, 0).Row(1500, 3, 2, 1).Row(6000, 1, 2, 1).Row(6000, 0).Row(8000, 0).Point(1500, 2).Point(2000, 1, 1).Point(4000.5, 2, 2, 2).Point(6000, 3).Point(7000, 1); }},
        LumpingCase{"LoadChangingSign",
                    [] { return BeamBuilder().Spans({2200}).Row(0, 2, 1).Row(2200, -1, -0.5).Point(1466.6667, 1, 1).Point(500, -2); }}),
    [](const auto& info) { return info.param.name; });

TEST(ElementLoads, ImposedPointLoadStaysOnItsStationBesideDistributedQk2) {
    // 10 kN of qk1 at midspan over 3 kN/m of qk2. The short element ending at
    // the load (length ℓ = (3000 − 9·6000/22)/1000) carries 10 000 N of qk1 at
    // x = 3000 and 3·ℓ N of qk2 at 3000 − ℓ/2; both act at their common
    // resultant, which lies within a few hundred-thousandths of a millimetre
    // of the load.
    const Prepared p = Prepare(BeamBuilder().Spans({6000}).Uniform(0, 0, 3).Point(3000, 0, 10));
    const CalculationResults& r = p.results;
    const int at = StationAt(r, 3000);
    ASSERT_GT(at, 0);
    const double xb = r.stationX[at], l = xb - r.stationX[at - 1];
    ASSERT_NEAR(l, (3000 - 9 * 6000.0 / 22) / 1000, 1e-7);
    EXPECT_NEAR(r.elementQ1[at], 10000.0, 1e-9);
    EXPECT_NEAR(r.elementQ2[at], 3 * l, 1e-9);
    const double resultant = (10000.0 * xb + 3 * l * (xb - l / 2)) / (10000 + 3 * l);
    EXPECT_NEAR(r.elementQ1X[at], resultant, 1e-6);
    EXPECT_DOUBLE_EQ(r.elementQ2X[at], r.elementQ1X[at]);
    EXPECT_NEAR(r.elementQ1X[at], 3000.0, 1e-4);
}

TEST(ElementLoads, Qk2CancelledByANegativeQk1KeepsBothParts) {
    // qk1 = −2 against qk2 = +2 (and −3 against +3 kN in a point load): the
    // imposed sum is 0, yet the qk2 part is still there and must not vanish
    // into an undefined share.
    const Prepared p = Prepare(BeamBuilder().Spans({4000}).Uniform(0, -2, 2).Point(2000, 0, -3, 3));
    const CalculationResults& r = p.results;
    const int point = StationAt(r, 2000);
    ASSERT_GT(point, 0);
    for (int m = 1; m <= r.stationCount; ++m) {
        const double l = r.stationX[m - 1] < r.stationX[m] ? r.stationX[m] - r.stationX[m - 1] : 0.0;
        const double q2 = 2.0 * l + (m == point ? 3000.0 : 0.0);
        EXPECT_NEAR(r.elementQ2[m], q2, 1e-9) << m;
        EXPECT_NEAR(r.elementQ1[m], -q2, 1e-9) << m;
        EXPECT_TRUE(std::isfinite(r.elementQ2X[m])) << m;
    }
}

TEST(ElementLoads, ImposedPartsShareTheQk2Position) {
    // qk1 uniform, qk2 rising: both forces of an element act at the qk2 centroid.
    const Prepared p = Prepare(BeamBuilder().Spans({5000}).Row(0, 0, 2, 0).Row(5000, 0, 2, 4));
    const CalculationResults& r = p.results;
    for (int m = 2; m <= r.stationCount; ++m) {
        EXPECT_DOUBLE_EQ(r.elementQ1X[m], r.elementQ2X[m]) << m;
        EXPECT_GT(r.elementQ2X[m], (r.stationX[m - 1] + r.stationX[m]) / 2) << m;
    }
}

}  // namespace
}  // namespace rakso8
