#include "analysis/Envelope.h"

#include "analysis/HandCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace rakso8 {
namespace {

using testing::TwoSpanBeam;

/// Folds the pass of `r` with `factors` (by default the pass's own) and
/// stores its envelope where the run keeps it and where the assertions
/// below read it.
void Fold(const BeamModel& model, CalculationResults& r, std::optional<PassFactors> factors = std::nullopt) {
    PassEnvelope e;
    FoldPassEnvelope(model, factors ? *factors : FactorsOfPass(model, r.designPass), r, e);
    r.envelope = e.stations;
    r.reactionMax = e.reactionMax;
    r.reactionMin = e.reactionMin;
    r.supportMomentMax = e.supportMomentMax;
    r.supportMomentMin = e.supportMomentMin;
    r.spanMomentMax = e.spanMomentMax;
    r.loadRatioFactor = e.loadRatioFactor;
    r.passDeflection = e.deflection;
    r.deflectionByPass[static_cast<std::size_t>(r.designPass)] = e.deflection;
    r.passEnvelope[static_cast<std::size_t>(r.designPass)] = std::move(e);
}

constexpr double kTol = 1e-6;
constexpr double g = 2.0;  // N/mm
constexpr double q = 3.0;  // N/mm
constexpr double L = TwoSpanBeam::L;

/// The two-span beam with the permanent case and the moving load on each
/// span, as the solver leaves them for one pass.
class TwoSpanPass : public ::testing::Test {
protected:
    void SetUp() override { Load(1); }

    void Load(int pass) {
        beam.results.designPass = pass;
        beam.results.hasG = 1;
        beam.results.passHasQ1 = 1;
        beam.results.passHasQ2 = 0;
        beam.results.cases.G = beam.BothSpans(g);
        beam.results.cases.Q1Span[1] = beam.OneSpan(1, q);
        beam.results.cases.Q1Span[2] = beam.OneSpan(2, q);
    }

    const LoadCaseResult& G() const { return beam.results.cases.G; }
    const LoadCaseResult& Span(int k) const { return beam.results.cases.Q1Span[static_cast<std::size_t>(k)]; }

    TwoSpanBeam beam;
};

TEST_F(TwoSpanPass, MidspanMaximumLoadsOnlyItsOwnSpan) {
    Fold(beam.model, beam.results);
    const auto& e = beam.results.envelope;
    const std::size_t i = TwoSpanBeam::kMidspan1;
    // Span 2 alone gives −qL²/32 at midspan of span 1: it is left out of the maximum.
    EXPECT_NEAR(Span(2).moment[i], -q * L * L / 32, kTol);
    EXPECT_NEAR(e.momentMax[i], G().moment[i] + Span(1).moment[i], kTol);
    EXPECT_NEAR(e.momentMax[i], g * L * L / 16 + 3 * q * L * L / 32, kTol);
    EXPECT_NEAR(e.shearAtMomentMax[i], G().shear[i] + Span(1).shear[i], kTol);
    EXPECT_NEAR(e.momentMin[i], G().moment[i] + Span(2).moment[i], kTol);
    EXPECT_NEAR(e.shearAtMomentMin[i], G().shear[i] + Span(2).shear[i], kTol);
}

TEST_F(TwoSpanPass, MiddleSupportMinimumLoadsBothSpans) {
    Fold(beam.model, beam.results);
    const auto& e = beam.results.envelope;
    const std::size_t i = TwoSpanBeam::kLeftOfSupport2;
    const double x = L - 0.5;
    // Both spans loaded: (g + q)(3Lx/8 − x²/2), about −(g + q)L²/8 at the support.
    EXPECT_NEAR(e.momentMin[i], (g + q) * (3 * L * x / 8 - x * x / 2), kTol);
    EXPECT_NEAR(e.momentMax[i], G().moment[i], kTol);
    EXPECT_NEAR(beam.results.supportMomentMin[2], e.momentMin[i], kTol);
    EXPECT_NEAR(beam.results.supportMomentMax[2], e.momentMax[i], kTol);
    // Pinned end supports carry no moment.
    EXPECT_EQ(beam.results.supportMomentMax[1], 0.0);
    EXPECT_EQ(beam.results.supportMomentMin[3], 0.0);
}

TEST_F(TwoSpanPass, ShearEnvelopeCarriesTheMomentOfItsArrangement) {
    Fold(beam.model, beam.results);
    const auto& e = beam.results.envelope;
    const std::size_t i = TwoSpanBeam::kLeftOfSupport2;
    // Just left of the middle support both spans push the shear down
    // (span 2 alone: M_B/L = −qL/16); no imposed case raises it.
    EXPECT_NEAR(Span(2).shear[i], -q * L / 16, kTol);
    EXPECT_NEAR(e.shearMin[i], G().shear[i] + Span(1).shear[i] + Span(2).shear[i], kTol);
    EXPECT_NEAR(e.shearMin[i], -5 * (g + q) * L / 8 + (g + q) * 0.5, kTol);
    EXPECT_NEAR(e.momentAtShearMin[i], G().moment[i] + Span(1).moment[i] + Span(2).moment[i], kTol);
    EXPECT_NEAR(e.shearMax[i], G().shear[i], kTol);
    EXPECT_NEAR(e.momentAtShearMax[i], G().moment[i], kTol);
}

TEST_F(TwoSpanPass, ReactionsTakeEveryUnfavourableSpan) {
    Fold(beam.model, beam.results);
    const auto& r = beam.results;
    EXPECT_NEAR(r.reactionMax[1], 3 * g * L / 8 + 7 * q * L / 16, kTol);
    EXPECT_NEAR(r.reactionMin[1], 3 * g * L / 8 - q * L / 16, kTol);
    EXPECT_NEAR(r.reactionMax[2], 10 * g * L / 8 + 2 * 10 * q * L / 16, kTol);
    EXPECT_NEAR(r.reactionMin[2], 10 * g * L / 8, kTol);
    EXPECT_NEAR(r.reactionMax[3], r.reactionMax[1], kTol);
}

TEST_F(TwoSpanPass, SpanMaximumIsTheLargestInsideTheSpan) {
    Fold(beam.model, beam.results);
    const auto& r = beam.results;
    EXPECT_NEAR(r.spanMomentMax[1], r.envelope.momentMax[TwoSpanBeam::kMidspan1], kTol);
    EXPECT_NEAR(r.spanMomentMax[2], r.envelope.momentMax[TwoSpanBeam::kMidspan2], kTol);
    EXPECT_EQ(r.spanMomentMax[3], 0.0);
}

TEST_F(TwoSpanPass, ClampedStartReadsTheStationBesideIt) {
    beam.model.startFixed = 1;
    Fold(beam.model, beam.results);
    EXPECT_NEAR(beam.results.supportMomentMax[1], beam.results.envelope.momentMax[1], kTol);
    EXPECT_NEAR(beam.results.supportMomentMin[1], beam.results.envelope.momentMin[1], kTol);
    EXPECT_EQ(beam.results.supportMomentMax[3], 0.0);
}

TEST_F(TwoSpanPass, PassCopiesAreKeptPerPass) {
    beam.results.passEnvelope[5].stations.momentMax = {42.0};
    Load(4);
    Fold(beam.model, beam.results);
    const auto& r = beam.results;
    EXPECT_EQ(r.passEnvelope[4].stations.momentMin, r.envelope.momentMin);
    EXPECT_EQ(r.passEnvelope[4].reactionMax, r.reactionMax);
    EXPECT_EQ(r.passEnvelope[4].supportMomentMin, r.supportMomentMin);
    EXPECT_EQ(r.passEnvelope[4].spanMomentMax, r.spanMomentMax);
    EXPECT_EQ(r.deflectionByPass[4], r.passDeflection);
    // Another pass's copy is left alone.
    EXPECT_EQ(r.passEnvelope[5].stations.momentMax, std::vector<double>{42.0});
}

/// Passes 3–5 carry no imposed load: whatever the imposed cases hold, the
/// envelopes are the permanent case.
class PermanentOnlyPass : public TwoSpanPass, public ::testing::WithParamInterface<int> {};

TEST_P(PermanentOnlyPass, EnvelopesEqualThePermanentCase) {
    Load(GetParam());
    beam.model.designCode = DesignCode::Eurocode;
    beam.results.passHasQ1 = 0;
    beam.results.passHasQ2 = 0;
    beam.results.cases.Q2Fixed = beam.OneSpan(1, q);
    Fold(beam.model, beam.results);
    const auto& e = beam.results.envelope;
    for (std::size_t i = 1; i < beam.results.stationX.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(e.momentMax[i], G().moment[i]);
        EXPECT_DOUBLE_EQ(e.momentMin[i], G().moment[i]);
        EXPECT_DOUBLE_EQ(e.shearMax[i], G().shear[i]);
        EXPECT_DOUBLE_EQ(e.shearMin[i], G().shear[i]);
        EXPECT_DOUBLE_EQ(e.shearAtMomentMax[i], G().shear[i]);
        EXPECT_DOUBLE_EQ(e.momentAtShearMin[i], G().moment[i]);
    }
    for (std::size_t s = 1; s <= 3; ++s) {
        EXPECT_DOUBLE_EQ(beam.results.reactionMax[s], G().reaction[s]);
        EXPECT_DOUBLE_EQ(beam.results.reactionMin[s], G().reaction[s]);
    }
    EXPECT_EQ(beam.results.loadRatioFactor, 1.0);
    EXPECT_EQ(beam.model.designCode, DesignCode::Eurocode);
}

INSTANTIATE_TEST_SUITE_P(Passes3To5, PermanentOnlyPass, ::testing::Values(3, 4, 5));

TEST_F(TwoSpanPass, ImposedOnlyPassStartsFromZero) {
    Load(6);
    beam.model.designCode = DesignCode::Eurocode;
    beam.results.hasG = 0;  // the solver forces it off in passes 6 and 7
    Fold(beam.model, beam.results);
    const auto& e = beam.results.envelope;
    const std::size_t i = TwoSpanBeam::kMidspan1;
    EXPECT_NEAR(e.momentMax[i], Span(1).moment[i], kTol);
    EXPECT_NEAR(e.momentMin[i], Span(2).moment[i], kTol);
    EXPECT_NEAR(beam.results.reactionMin[2], 0.0, kTol);
    EXPECT_NEAR(beam.results.reactionMax[2], 2 * 10 * q * L / 16, kTol);
}

/// The permissible-stress factor 1 − s/4 from the permanent share s.
struct RatioCase {
    const char* name;
    double g;             // permanent load on both spans, N/mm
    double q;             // moving load on each span, N/mm
    double lumpedQRatio;  // elementQ1 / elementG of the lumped loads (imposed-only: elementQ1 in N)
    double expected;
};

class LoadRatioFactor : public ::testing::TestWithParam<RatioCase> {};

TEST_P(LoadRatioFactor, SmallestOfMomentShearAndLoadShares) {
    const RatioCase& c = GetParam();
    TwoSpanBeam beam;
    beam.model.designCode = DesignCode::PermissibleStress;
    auto& r = beam.results;
    r.designPass = 1;
    r.hasG = c.g > 0 ? 1 : 0;
    r.passHasQ1 = c.q > 0 ? 1 : 0;
    if (c.g > 0) r.cases.G = beam.BothSpans(c.g);
    if (c.q > 0) {
        r.cases.Q1Span[1] = beam.OneSpan(1, c.q);
        r.cases.Q1Span[2] = beam.OneSpan(2, c.q);
    }
    for (std::size_t j = 1; j < r.stationX.size(); ++j) {
        const double length = r.stationX[j] - r.stationX[j - 1];
        r.elementG[j] = c.g * length;
        r.elementQ1[j] = c.g > 0 ? c.lumpedQRatio * c.g * length : c.lumpedQRatio * length;
    }
    Fold(beam.model, r);
    EXPECT_NEAR(r.loadRatioFactor, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sall, LoadRatioFactor,
    ::testing::Values(
        // Only permanent load: s = 1 everywhere.
        RatioCase{"PermanentOnly", 2.0, 0.0, 0.0, 0.75},
        // Only imposed load: s = 0.
        RatioCase{"ImposedOnly", 0.0, 3.0, 1.0, 1.0},
        // q = 3g with both spans governing over the support: A = B = 1 − 0.25/4;
        // equal lumped loads give C = 1 − 0.5/4, the smallest.
        RatioCase{"LumpedLoadsGovern", 1.0, 3.0, 1.0, 0.875},
        // The same moments with lumped imposed load 9 × permanent: C = 0.975, A governs.
        RatioCase{"MomentsGovern", 1.0, 3.0, 9.0, 0.9375}),
    [](const auto& info) { return std::string(info.param.name); });

/// Point loads standing on a support go straight into the reactions,
/// factored as the pass factors the loads of the beam.
struct SupportLoadCase {
    const char* name;
    DesignCode code;
    int pass;
    double gammaG, gammaQ;
    double expectedMax, expectedMin;  // added to reactions of 0
};

class PointLoadOnSupport : public ::testing::TestWithParam<SupportLoadCase> {};

TEST_P(PointLoadOnSupport, AddsToTheReactionEnvelope) {
    const SupportLoadCase& c = GetParam();
    TwoSpanBeam beam;
    beam.model.designCode = c.code;
    beam.model.gammaG = c.gammaG;
    beam.model.gammaQ = c.gammaQ;
    auto& r = beam.results;
    r.designPass = c.pass;
    r.mergedPointLoadCount = 1;
    r.pointLoadAt = {0, L};
    r.pointLoadG = {0, 1000};
    r.pointLoadQ1 = {0, 2000};
    r.pointLoadQ2 = {0, 500};
    Fold(beam.model, r, PassFactors{c.gammaG, c.gammaQ});
    EXPECT_NEAR(r.reactionMax[2], c.expectedMax, 1e-9);
    EXPECT_NEAR(r.reactionMin[2], c.expectedMin, 1e-9);
    EXPECT_EQ(r.reactionMax[1], 0.0);
    EXPECT_EQ(r.reactionMax[3], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    AllPasses, PointLoadOnSupport,
    ::testing::Values(SupportLoadCase{"Sall", DesignCode::PermissibleStress, 1, 1.0, 1.0, 3500, 1000},
                      SupportLoadCase{"RajaPass1", DesignCode::LimitState, 1, 1.2, 1.6, 1200 + 4000, 1200},
                      SupportLoadCase{"RajaPass2", DesignCode::LimitState, 2, 0.9, 1.6, 900 + 4000, 900},
                      SupportLoadCase{"Eurocode3", DesignCode::Eurocode, 3, 0.9, 1.5, 900, 900},
                      SupportLoadCase{"Eurocode4", DesignCode::Eurocode, 4, 1.35, 1.5, 1350, 1350},
                      SupportLoadCase{"Eurocode5", DesignCode::Eurocode, 5, 1.15, 1.5, 1150, 1150},
                      SupportLoadCase{"Eurocode6", DesignCode::Eurocode, 6, 1.15, 1.5, 3000, 0},
                      SupportLoadCase{"Eurocode7", DesignCode::Eurocode, 7, 1.15, 1.5, 750, 0},
                      SupportLoadCase{"Eurocode8", DesignCode::Eurocode, 8, 1.15, 1.0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PassDeflection, PermanentPlusEveryUnfavourableImposedValue) {
    TwoSpanBeam beam;
    auto& r = beam.results;
    r.designPass = 1;
    beam.model.designCode = DesignCode::LimitState;
    r.hasG = 1;
    r.passHasQ1 = 1;
    r.cases.G = beam.BothSpans(g);
    r.cases.Q1Span[1] = beam.OneSpan(1, q);
    r.cases.Q1Span[2] = beam.OneSpan(2, q);
    r.cases.G.deflection = {0, 10, 12, 0, 0, 0, 0, 0, 0, 1, 2};
    r.cases.Q1Span[1].deflection = {0, 5, -2, 0, 0, 0, 0, 0, 0, 3, -1};
    r.cases.Q1Span[2].deflection = {0, -2, 6, 0, 0, 0, 0, 0, 0, -4, 7};
    Fold(beam.model, r);
    EXPECT_NEAR(r.passDeflection[1], 0.015, 1e-12);
    EXPECT_NEAR(r.passDeflection[2], 0.018, 1e-12);
    EXPECT_NEAR(r.passDeflection[9], 0.004, 1e-12);
    EXPECT_NEAR(r.passDeflection[10], 0.009, 1e-12);
    EXPECT_EQ(r.passDeflection[3], 0.0);
    EXPECT_EQ(r.deflectionByPass[1], r.passDeflection);
}

TEST(PassDeflection, ImposedPassesCarryNoPermanentDeflection) {
    TwoSpanBeam beam;
    auto& r = beam.results;
    r.designPass = 6;
    beam.model.designCode = DesignCode::Eurocode;
    r.passHasQ1 = 1;
    r.cases.G = beam.BothSpans(g);
    r.cases.G.deflection = {0, 10, 12, 0, 0, 0, 0, 0, 0, 1, 2};
    r.cases.Q1Span[1] = beam.OneSpan(1, q);
    r.cases.Q1Span[1].deflection = {0, 5, -2, 0, 0, 0, 0, 0, 0, 0, 0};
    Fold(beam.model, r);
    EXPECT_NEAR(r.deflectionByPass[6][1], 0.005, 1e-12);
    EXPECT_NEAR(r.deflectionByPass[6][2], 0.0, 1e-12);
    EXPECT_NEAR(r.deflectionByPass[6][9], 0.0, 1e-12);
}

TEST(PassDeflection, UnitLoadPassKeepsEachMembersOwnDeflection) {
    TwoSpanBeam beam;
    auto& r = beam.results;
    r.designPass = 8;
    beam.model.designCode = DesignCode::Eurocode;
    beam.model.gammaG = 1;  // a chosen γG of 1 with the unit loads' γQ of 1
    beam.model.gammaQ = 1;
    r.passHasQ1 = 1;
    r.cases.Q1Span[1] = beam.OneSpan(1, 1);
    r.cases.Q1Span[2] = beam.OneSpan(2, 1);
    r.cases.Q1Span[1].deflection = {0, 7, -3, 0, 0, 0, 0, 0, 0, 0, 0};
    r.cases.Q1Span[2].deflection = {0, -3, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    const PassEnvelope before = r.passEnvelope[7];
    Fold(beam.model, r);
    EXPECT_NEAR(r.deflectionByPass[8][1], 0.007, 1e-12);
    EXPECT_NEAR(r.deflectionByPass[8][2], 0.008, 1e-12);
    EXPECT_EQ(r.passEnvelope[7].stations.momentMax, before.stations.momentMax);
    // The unit-load factors never turn a Eurocode run into the permissible-stress method.
    EXPECT_EQ(beam.model.designCode, DesignCode::Eurocode);
    EXPECT_EQ(r.loadRatioFactor, 1.0);
}

TEST(LargestAbsolute, LaterStationWinsATie) {
    const StationArray max{0, 5, 1, 0};
    const StationArray min{0, -1, -5, -2};
    const AbsoluteExtreme e = LargestAbsolute(max, min, 3);
    EXPECT_EQ(e.value, 5.0);
    EXPECT_EQ(e.station, 2);
}

}  // namespace
}  // namespace rakso8
