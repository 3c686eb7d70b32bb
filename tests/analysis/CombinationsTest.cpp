#include "analysis/Combinations.h"

#include "model/LoadCategories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

constexpr double kTol = 1e-9;

/// Pass envelopes filled by hand on one span of 3000 mm with stations at
/// 0, 1000, 2000 and 3000. Each pass holds equal values in its moment and
/// shear arrays, so moments and shears combine alike.
class HandPasses : public ::testing::Test {
protected:
    HandPasses() {
        model.memberLengths[1] = 3000;
        model.spanCount = 1;
        model.supportCount = 2;
        model.supportPositions[1] = 0;
        model.supportPositions[2] = 3000;
        model.totalLength = 3000;
        model.designCode = DesignCode::Eurocode;
        model.kfi = 1.0f;
        results.stationX = {0, 1000, 2000, 3000};
        results.stationCount = 3;
    }

    /// Sets pass p: the same maxima and minima at the stations, at support 2
    /// (reactions and support moments) and in span 1; companions `companion`
    /// times the extreme.
    void SetPass(int p, std::vector<double> max, std::vector<double> min, double companion = 0) {
        PassEnvelope& e = results.passEnvelope[static_cast<std::size_t>(p)];
        e.stations.momentMax = e.stations.shearMax = max;
        e.stations.momentMin = e.stations.shearMin = min;
        auto scaled = [&](const std::vector<double>& v) {
            std::vector<double> out(v);
            for (double& x : out) x *= companion;
            return out;
        };
        e.stations.shearAtMomentMax = e.stations.momentAtShearMax = scaled(max);
        e.stations.shearAtMomentMin = e.stations.momentAtShearMin = scaled(min);
        e.reactionMax[2] = max[1];
        e.reactionMin[2] = min[1];
        e.supportMomentMax[2] = max[2];
        e.supportMomentMin[2] = min[2];
        e.spanMomentMax[1] = max[1];
    }

    /// Permanent load G (moments and shears equal) in passes 3, 4 and 5:
    /// 0.9·G, 1.35·KFI·G and 1.15·KFI·G.
    void SetPermanent(const std::vector<double>& gk, double companion = 0) {
        auto times = [&](double f) {
            std::vector<double> out(gk);
            for (double& x : out) x *= f;
            return out;
        };
        SetPass(3, times(0.9), times(0.9), companion);
        SetPass(4, times(1.35), times(1.35), companion);
        SetPass(5, times(1.15), times(1.15), companion);
    }

    void SetImposed(std::vector<double> q1Max, std::vector<double> q1Min, std::vector<double> q2Max,
                    std::vector<double> q2Min) {
        SetPass(6, std::move(q1Max), std::move(q1Min));
        SetPass(7, std::move(q2Max), std::move(q2Min));
    }

    void Categories(int qk1Row, int qk2Row) {
        SelectQk1Category(model, qk1Row);
        SelectQk2Category(model, qk2Row);
    }

    double ClassMax(int c, int station) const {
        return results.momentMaxByClass[static_cast<std::size_t>(c)][static_cast<std::size_t>(station)];
    }
    double ClassMin(int c, int station) const {
        return results.momentMinByClass[static_cast<std::size_t>(c)][static_cast<std::size_t>(station)];
    }

    BeamModel model;
    CalculationResults results;
};

constexpr int kRowA = 0, kRowE = 4, kRowH = 7, kRowSnow = 8, kRowWind = 11, kRowShort = 12;

TEST_F(HandPasses, EurocodeWithOnlyPermanentLoad) {
    Categories(kRowA, kRowSnow);
    SetPermanent({0, 10, -20, 0}, 0.5);
    SetImposed({0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    results.hasG = 1;
    CombineEurocode(model, results);
    const auto& e = results.envelope;
    // Sagging: 1.35·Gk governs the maximum and 0.9·Gk the minimum; hogging the reverse.
    EXPECT_NEAR(e.momentMax[1], 13.5, kTol);
    EXPECT_NEAR(e.shearAtMomentMax[1], 6.75, kTol);
    EXPECT_NEAR(e.momentMin[1], 9.0, kTol);
    EXPECT_NEAR(e.shearAtMomentMin[1], 4.5, kTol);
    EXPECT_NEAR(e.momentMax[2], -18.0, kTol);
    EXPECT_NEAR(e.momentMin[2], -27.0, kTol);
    EXPECT_NEAR(e.shearMin[2], -27.0, kTol);
    EXPECT_NEAR(e.momentAtShearMin[2], -13.5, kTol);
    // The permanent class spans 0.9·Gk … 1.35·Gk; no other class is formed.
    EXPECT_NEAR(ClassMax(kPermanentClass, 2), -18.0, kTol);
    EXPECT_NEAR(ClassMin(kPermanentClass, 2), -27.0, kTol);
    EXPECT_NEAR(results.governingMomentByClass[kPermanentClass], 27.0, kTol);
    EXPECT_NEAR(results.governingMomentXByClass[kPermanentClass], 2000.0, kTol);
    for (int c = kLongTermClass; c < kDurationClassCount; ++c) {
        EXPECT_EQ(results.governingMomentByClass[static_cast<std::size_t>(c)], 0.0);
        EXPECT_EQ(ClassMax(c, 1), 0.0);
    }
    EXPECT_NEAR(results.reactionMaxByClass[kPermanentClass][2], 13.5, kTol);
    EXPECT_NEAR(results.reactionMinByClass[kPermanentClass][2], 9.0, kTol);
    EXPECT_NEAR(results.maxAbsMoment, 27.0, kTol);
    EXPECT_EQ(results.maxAbsMomentStation, 2);
    EXPECT_EQ(results.designShearAtMomentMax, e.shearAtMomentMax);
}

/// Medium-term class of two medium-term loads: at each station the worse of
/// qk1 leading and qk2 leading.
struct LeadingCase {
    const char* name;
    double psi1, psi2;          // ψ0 of qk1 and of qk2
    double max1, max2;          // expected imposed part of the maximum at stations 1 and 2
    double min1, min2;          // and of the minimum
};

class MediumTermBothLoads : public HandPasses, public ::testing::WithParamInterface<LeadingCase> {};

TEST_P(MediumTermBothLoads, WorseAlternativeGoverns) {
    const LeadingCase& c = GetParam();
    Categories(kRowA, kRowSnow);
    model.qk1Psi0 = c.psi1;
    model.qk2Psi0 = c.psi2;
    SetPermanent({0, 10, 10, 0});
    SetImposed({0, 10, 2, 0}, {0, -4, -1, 0}, {0, 2, 10, 0}, {0, -1, -4, 0});
    results.hasG = 1;
    results.hasMediumTerm = 1;
    CombineEurocode(model, results);
    // Permanent part: 1.15·Gk on the maximum, 0.9·Gk on the minimum.
    EXPECT_NEAR(ClassMax(kMediumTermClass, 1), 11.5 + c.max1, kTol);
    EXPECT_NEAR(ClassMax(kMediumTermClass, 2), 11.5 + c.max2, kTol);
    EXPECT_NEAR(ClassMin(kMediumTermClass, 1), 9.0 + c.min1, kTol);
    EXPECT_NEAR(ClassMin(kMediumTermClass, 2), 9.0 + c.min2, kTol);
    // The overall envelope combines the same way (1.35·Gk alone is smaller).
    EXPECT_NEAR(results.envelope.momentMax[2], 11.5 + c.max2, kTol);
    EXPECT_NEAR(results.reactionMaxByClass[kMediumTermClass][2], 11.5 + c.max1, kTol);
    EXPECT_NEAR(results.governingMomentByClass[kMediumTermClass],
                std::max(11.5 + c.max1, 11.5 + c.max2), kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Alternatives, MediumTermBothLoads,
    ::testing::Values(
        // A and snow, ψ0 0.7: qk1 leads at station 1 (10 + 0.7·2), qk2 at station 2.
        LeadingCase{"CategoryAWithSnow", 0.7, 0.7, 11.4, 11.4, -4.7, -4.7},
        // Roof as qk2 (ψ0 0): qk1 alone, or qk2 with 0.7·qk1.
        LeadingCase{"RoofAsQk2", 0.7, 0.0, 10.0, 11.4, -4.0, -4.7},
        // Both ψ0 0: each load alone.
        LeadingCase{"BothPsiZero", 0.0, 0.0, 10.0, 10.0, -4.0, -4.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandPasses, CompanionsFollowTheGoverningAlternative) {
    Categories(kRowA, kRowSnow);
    SetPass(3, {0, 9, 9, 0}, {0, 9, 9, 0}, 2);
    SetPass(4, {0, 13.5, 13.5, 0}, {0, 13.5, 13.5, 0}, 2);
    SetPass(5, {0, 11.5, 11.5, 0}, {0, 11.5, 11.5, 0}, 0.1);
    SetPass(6, {0, 10, 2, 0}, {0, 0, 0, 0}, 10);
    SetPass(7, {0, 2, 10, 0}, {0, 0, 0, 0}, 100);
    results.hasG = 1;
    results.hasMediumTerm = 1;
    CombineEurocode(model, results);
    const auto& e = results.envelope;
    // Station 1, qk1 leading: 1.15·G's companion + qk1's + 0.7·qk2's.
    EXPECT_NEAR(e.shearAtMomentMax[1], 1.15 + 100 + 0.7 * 200, 1e-9);
    // Station 2, qk2 leading: 0.7·qk1's + qk2's.
    EXPECT_NEAR(e.shearAtMomentMax[2], 1.15 + 0.7 * 20 + 1000, 1e-9);
    // Minimum: 0.9·Gk with its own companion, nothing imposed.
    EXPECT_NEAR(e.momentMin[1], 9.0, kTol);
    EXPECT_NEAR(e.shearAtMomentMin[1], 18.0, kTol);
}

/// Which imposed loads each duration class takes, by the two categories.
/// P6 (qk1) = 10 and P7 (qk2) = 1000 at station 1 with ψ0 set to 0.5 for
/// both, so that the imposed part tells the loads apart: qk1 alone 10, qk2
/// alone 1000, both max(10 + 500, 1000 + 5) = 1005; −1 means not formed.
struct ClassCase {
    const char* name;
    int qk1Row, qk2Row;
    std::array<double, kDurationClassCount> imposed;  // permanent class: −2 = 1.35·Gk
};

class DurationClasses : public HandPasses, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(DurationClasses, IncludeTheLoadsOfThatClassAndLonger) {
    const ClassCase& c = GetParam();
    Categories(c.qk1Row, c.qk2Row);
    model.qk1Psi0 = model.qk2Psi0 = 0.5;
    SetPermanent({0, 10, 10, 0});
    SetImposed({0, 10, 10, 0}, {0, 0, 0, 0}, {0, 1000, 1000, 0}, {0, 0, 0, 0});
    results.hasG = 1;
    // Both loads are present, so a class is there when either load has it.
    auto has = [&](LoadDuration d) { return model.qk1Duration == d || model.qk2Duration == d ? 1 : 0; };
    results.hasLongTerm = model.qk1Duration == LoadDuration::LongTerm ? 1 : 0;
    results.hasMediumTerm = has(LoadDuration::MediumTerm);
    results.hasShortTerm = has(LoadDuration::ShortTerm);
    results.hasInstantaneous = has(LoadDuration::Instantaneous);
    CombineEurocode(model, results);
    EXPECT_NEAR(ClassMax(kPermanentClass, 1), 13.5, kTol);
    for (int k = kLongTermClass; k < kDurationClassCount; ++k) {
        SCOPED_TRACE(k);
        const double expected = c.imposed[static_cast<std::size_t>(k)];
        if (expected < 0)
            EXPECT_EQ(ClassMax(k, 1), 0.0);
        else
            EXPECT_NEAR(ClassMax(k, 1), 11.5 + expected, kTol);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Categories, DurationClasses,
    ::testing::Values(
        ClassCase{"AWithSnow", kRowA, kRowSnow, {-2, -1, 1005, -1, -1}},
        ClassCase{"StorageWithSnow", kRowE, kRowSnow, {-2, 10, 1005, -1, -1}},
        ClassCase{"AWithWind", kRowA, kRowWind, {-2, -1, 10, -1, 1005}},
        ClassCase{"AWithShortTerm", kRowA, kRowShort, {-2, -1, 10, 1005, -1}},
        ClassCase{"ShortTermWithWind", kRowShort, kRowWind, {-2, -1, -1, 10, 1005}},
        ClassCase{"WindWithSnow", kRowWind, kRowSnow, {-2, -1, 1000, -1, 1005}},
        ClassCase{"StorageWithShortTerm", kRowE, kRowShort, {-2, 10, -1, 1005, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandPasses, RoofCategoryKeepsThePreviousDurationAndHasNoAccompanyingShare) {
    Categories(kRowA, kRowSnow);
    SelectQk2Category(model, kRowH);  // ψ0 = 0, duration stays medium-term
    ASSERT_EQ(model.qk2Duration, LoadDuration::MediumTerm);
    SetPermanent({0, 10, 10, 0});
    SetImposed({0, 10, 2, 0}, {0, 0, 0, 0}, {0, 2, 10, 0}, {0, 0, 0, 0});
    results.hasG = 1;
    results.hasMediumTerm = 1;
    CombineEurocode(model, results);
    EXPECT_NEAR(ClassMax(kMediumTermClass, 1), 11.5 + 10.0, kTol);         // qk1 alone
    EXPECT_NEAR(ClassMax(kMediumTermClass, 2), 11.5 + 10.0 + 0.7 * 2, kTol);  // roof leading + 0.7·qk1
}

TEST_F(HandPasses, GoverningValueKeepsTheFirstStationOfATie) {
    Categories(kRowA, kRowSnow);
    SetPermanent({0, 10, -10, 10});
    SetImposed({0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    results.hasG = 1;
    CombineEurocode(model, results);
    EXPECT_NEAR(results.governingMomentByClass[kPermanentClass], 13.5, kTol);
    EXPECT_NEAR(results.governingMomentXByClass[kPermanentClass], 1000.0, kTol);
    EXPECT_NEAR(results.governingShearXByClass[kPermanentClass], 1000.0, kTol);
    // The overall largest absolute value takes the later station.
    EXPECT_EQ(results.maxAbsMomentStation, 3);
}

TEST_F(HandPasses, OverallSupportAndSpanValuesFromThePasses) {
    Categories(kRowA, kRowSnow);
    SetPermanent({0, 10, -10, 0});
    SetImposed({0, 10, 0, 0}, {0, 0, -10, 0}, {0, 2, 0, 0}, {0, 0, -2, 0});
    results.hasG = 1;
    results.hasMediumTerm = 1;
    CombineEurocode(model, results);
    // Support 2 reads station 2 of each pass: hogging 1.15·Gk + worse ψ alternative.
    EXPECT_NEAR(results.supportMomentMin[2], -11.5 - 10 - 0.7 * 2, kTol);
    // The favourable side keeps 0.9·Gk.
    EXPECT_NEAR(results.supportMomentMax[2], -9.0, kTol);
    EXPECT_NEAR(results.spanMomentMax[1], 11.5 + 10 + 0.7 * 2, kTol);
    EXPECT_NEAR(results.reactionMax[2], 11.5 + 10 + 0.7 * 2, kTol);
    EXPECT_NEAR(results.reactionMin[2], 9.0, kTol);
}

TEST_F(HandPasses, OverallTakesPermanentAloneWhereItIsWorse) {
    Categories(kRowA, kRowSnow);
    SetPermanent({0, 100, 100, 0});
    SetImposed({0, 1, 30, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    results.hasG = 1;
    results.hasMediumTerm = 1;
    CombineEurocode(model, results);
    EXPECT_NEAR(results.envelope.momentMax[1], 135.0, kTol);        // 1.35·Gk > 1.15·Gk + 1
    EXPECT_NEAR(results.envelope.momentMax[2], 115.0 + 30.0, kTol);  // 1.15·Gk + 30 > 1.35·Gk
    EXPECT_NEAR(ClassMax(kMediumTermClass, 1), 116.0, kTol);        // a class has no 1.35·Gk check
}

TEST_F(HandPasses, ClassExtremesFromClassEnvelopes) {
    model.endFixed = 1;
    results.hasG = 1;
    results.hasShortTerm = 0;
    results.momentMaxByClass[kPermanentClass] = {0, 5, -1, -8};
    results.momentMinByClass[kPermanentClass] = {0, 2, -3, -9};
    results.momentMaxByClass[kShortTermClass] = {0, 7, 7, 7};
    results.spanMomentMaxByClass[kShortTermClass][1] = 99;
    DeriveClassExtremes(model, results);
    EXPECT_EQ(results.spanMomentMaxByClass[kPermanentClass][1], 5.0);
    EXPECT_EQ(results.spanMomentMinByClass[kPermanentClass][1], -3.0);
    // Pinned start: 0; clamped end: the station just left of it.
    EXPECT_EQ(results.supportMomentMaxByClass[kPermanentClass][1], 0.0);
    EXPECT_EQ(results.supportMomentMaxByClass[kPermanentClass][2], -1.0);
    EXPECT_EQ(results.supportMomentMinByClass[kPermanentClass][2], -3.0);
    // A class that is not present is left alone.
    EXPECT_EQ(results.spanMomentMaxByClass[kShortTermClass][1], 99.0);
}

/// The national methods: pass 1, or the worse of passes 1 and 2, with the
/// companions replaced by absolute values of the governing pass.
TEST_F(HandPasses, LimitStateTakesTheWorseOfBothPasses) {
    model.designCode = DesignCode::LimitState;
    SetPass(1, {0, 10, -5, 0}, {0, 8, -9, 0});
    SetPass(2, {0, 7, -2, 0}, {0, 6, -12, 0});
    results.passEnvelope[1].stations.shearMax = {0, 3, 4, 0};
    results.passEnvelope[1].stations.shearMin = {0, -6, 1, 0};
    results.passEnvelope[2].stations.shearMax = {0, 2, 1, 0};
    results.passEnvelope[2].stations.shearMin = {0, -1, -7, 0};
    results.deflectionByPass[1][1] = 0.25;
    results.deflectionByPass[2][1] = 0.5;
    CombineNationalCode(model, results);
    const auto& e = results.envelope;
    EXPECT_EQ(e.momentMax[1], 10.0);
    EXPECT_EQ(e.momentMax[2], -2.0);
    EXPECT_EQ(e.momentMin[2], -12.0);
    EXPECT_EQ(e.shearAtMomentMax[1], 6.0);  // pass 1: max(|3|, |−6|)
    EXPECT_EQ(e.shearAtMomentMax[2], 7.0);  // pass 2: max(|1|, |−7|)
    EXPECT_EQ(e.shearAtMomentMin[2], 7.0);
    EXPECT_EQ(e.shearMax[2], 4.0);
    EXPECT_EQ(e.momentAtShearMax[2], 9.0);  // pass 1: max(|−5|, |−9|)
    EXPECT_EQ(e.shearMin[2], -7.0);
    EXPECT_EQ(e.momentAtShearMin[2], 12.0);  // pass 2
    EXPECT_EQ(results.reactionMax[2], 10.0);
    EXPECT_EQ(results.reactionMin[2], 6.0);
    EXPECT_EQ(results.supportMomentMin[2], -12.0);
    EXPECT_EQ(results.spanMomentMax[1], 10.0);
    EXPECT_EQ(results.passDeflection[1], 0.25);
    EXPECT_EQ(results.maxAbsMoment, 12.0);
    EXPECT_EQ(results.maxAbsMomentStation, 2);
    EXPECT_EQ(results.designShearAtMomentMin, e.shearAtMomentMin);
}

TEST_F(HandPasses, PermissibleStressCompanionsAreAbsoluteAtEveryStation) {
    model.designCode = DesignCode::PermissibleStress;
    SetPass(1, {0, 10, 4, 0}, {0, 8, -9, 0}, 0.5);
    results.passEnvelope[1].stations.shearMax = {0, 3, 2, 1};
    results.passEnvelope[1].stations.shearMin = {0, -6, -1, -4};
    results.passEnvelope[2].stations.momentMax = {0, 99, 99, 99};  // an earlier run, not read
    CombineNationalCode(model, results);
    const auto& e = results.envelope;
    EXPECT_EQ(e.momentMax[1], 10.0);
    EXPECT_EQ(e.momentMax[2], 4.0);
    for (std::size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = results.passEnvelope[1].stations;
        const double absShear = std::max(std::fabs(p.shearMax[i]), std::fabs(p.shearMin[i]));
        const double absMoment = std::max(std::fabs(p.momentMax[i]), std::fabs(p.momentMin[i]));
        EXPECT_EQ(e.shearAtMomentMax[i], absShear);
        EXPECT_EQ(e.shearAtMomentMin[i], absShear);
        EXPECT_EQ(e.momentAtShearMax[i], absMoment);
        EXPECT_EQ(e.momentAtShearMin[i], absMoment);
    }
}

}  // namespace
}  // namespace rakso8
