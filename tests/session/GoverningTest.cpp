// The combination behind every envelope value: each record must rebuild its
// value from the stored load cases, and on beams worked by hand it must name
// the pattern and the rule a textbook gives.

#include "analysis/GoverningText.h"
#include "analysis/Solver.h"
#include "model/Numeric.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "project/ProjectFile.h"
#include "session/Session.h"
#include "session/SessionBeams.h"
#include "session/SessionCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace rakso8 {
namespace {

using test::Beam;
using test::Example;
using test::kRowWind;

Session Calculated(Session s) {
    // The calculation is started as the load window starts it. A failed calculation is only an
    // EXPECT, so the caller still gets the session back.
    EXPECT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    return s;
}

/// The station nearest to x.
int NearestStation(const CalculationResults& r, double x) {
    // Station 0 is the first candidate. Strict < keeps the lower-numbered station on a tie, so an
    // x exactly halfway between two stations picks the first of them.
    int best = 0;
    for (int j = 1; j <= r.stationCount; ++j)
        if (std::fabs(r.stationX[Index(j)] - x) < std::fabs(r.stationX[Index(best)] - x)) best = j;
    return best;
}

// --- Every record rebuilds its value ---------------------------------------

/// The pass whose permanent case a record's permanent part is.
int PermanentPassOf(const BeamModel& m, PermanentPart part) {
    // Maps a permanent part to the pass it is read from. Favourable and Chosen use different
    // passes under the Eurocode (3 and 5) and the limit state method (2 and 1), while Alone is
    // pass 4 under both. None gives 0, which the callers here never look up because they handle
    // None first.
    switch (part) {
        case PermanentPart::Favourable: return m.isEurocode() ? 3 : 2;
        case PermanentPart::Alone: return 4;
        case PermanentPart::Chosen: return m.isEurocode() ? 5 : 1;
        case PermanentPart::None: break;
    }
    return 0;
}

/// One case's value at the place being rebuilt; the pass says which
/// pass's station to read when the passes read a place at stations of their own.
using CaseValue = std::function<double(int pass, const LoadCaseResult&)>;

/// Σ of the cases named in `pattern` of pass `pass`, times `factor`.
double CasesSum(const Session& s, int pass, LoadPattern pattern, double factor, const CaseValue& value) {
    // Each bit of the pattern adds one stored case of the pass: the fixed share, span k through
    // SpanCase(k), and each cantilever. Other bits, such as kOnSupportCase, add nothing here. For
    // example, SpanCase(1)|SpanCase(2) with factor 0.7 gives 0.7·(span 1 + span 2).
    const PassCases& c = s.results.casesByPass[Index(pass)];
    double sum = 0;
    if (pattern & kFixedShareCase) sum += value(pass, c.Q2Fixed);
    for (int k = 1; k <= kMaxSpans; ++k)
        if (pattern & SpanCase(k)) sum += value(pass, c.Q1Span[Index(k)]);
    if (pattern & kLeftCantileverCase) sum += value(pass, c.Q1LeftCantilever);
    if (pattern & kRightCantileverCase) sum += value(pass, c.Q1RightCantilever);
    return factor * sum;
}

/// The imposed passes of a record with the factor each is taken with.
struct ImposedPass {
    // The factor is 1 or a ψ0 and is applied on top of the stored cases.
    int pass;
    LoadPattern pattern;
    double factor;
};
std::vector<ImposedPass> ImposedPassesOf(const BeamModel& m, const Governing& g) {
    // The limit state method has a single imposed pass, the one its permanent part is read from
    // (Chosen when the record has none), taking qk1's pattern at factor 1.
    if (!m.isEurocode()) return {{PermanentPassOf(m, g.permanent == PermanentPart::None ? PermanentPart::Chosen : g.permanent), g.qk1, 1.0}};
    // Under the Eurocode, qk1 comes from pass 6 and qk2 from pass 7, and the load that does not
    // lead is scaled by its own ψ0. With ImposedPart::Qk1 both factors are 1, but the qk2 pattern
    // is then empty.
    return {{6, g.qk1, g.imposed == ImposedPart::Qk2Leading ? m.qk1Psi0 : 1.0},
            {7, g.qk2, g.imposed == ImposedPart::Qk1Leading ? m.qk2Psi0 : 1.0}};
}

/// The value a record stands for, from the stored cases.
double Rebuilt(const Session& s, const Governing& g, const CaseValue& value) {
    // Only ψ0 factors are applied here, so the check holds only if each pass's stored cases
    // already carry that pass's γ factors.
    double sum = 0;
    if (g.permanent != PermanentPart::None) {
        const int pass = PermanentPassOf(s.model, g.permanent);
        sum += value(pass, s.results.casesByPass[Index(pass)].G);
    }
    for (const ImposedPass& p : ImposedPassesOf(s.model, g)) sum += CasesSum(s, p.pass, p.pattern, p.factor, value);
    return sum;
}

void ExpectRebuilt(double actual, double rebuilt, const std::string& where, const Governing& g, const Session& s) {
    // The tolerance is 1e-9 of the value, never less than 1e-9 absolute; a value of 250 allows
    // 2.5e-7. A failure prints the record's English line.
    EXPECT_NEAR(actual, rebuilt, 1e-9 * std::max(1.0, std::fabs(actual)))
        << where << " record " << GoverningLine(s.model, g, ReportLanguage::English);
}

void ExpectStationsRebuilt(const Session& s, const StationArray& momentMax, const StationArray& momentMin,
                           const StationArray& shearMax, const StationArray& shearMin, const StationGoverning& records,
                           const std::string& set) {
    const int n = s.results.stationCount;
    // Records hold one entry past the last station subscript. This is asserted first, so the loop
    // below never reads beyond them.
    ASSERT_EQ(records.momentMax.size(), Index(n) + 1) << set;
    for (int j = 1; j <= n; ++j) {
        // The pass argument is ignored because station envelopes read every pass at the same
        // station j.
        const CaseValue moment = [j](int, const LoadCaseResult& c) { return StationValue(c.moment, j); };
        const CaseValue shear = [j](int, const LoadCaseResult& c) { return StationValue(c.shear, j); };
        const std::string at = set + " station " + std::to_string(j);
        ExpectRebuilt(momentMax[Index(j)], Rebuilt(s, records.momentMax[Index(j)], moment), at + " Mmax",
                      records.momentMax[Index(j)], s);
        ExpectRebuilt(momentMin[Index(j)], Rebuilt(s, records.momentMin[Index(j)], moment), at + " Mmin",
                      records.momentMin[Index(j)], s);
        ExpectRebuilt(shearMax[Index(j)], Rebuilt(s, records.shearMax[Index(j)], shear), at + " Vmax",
                      records.shearMax[Index(j)], s);
        ExpectRebuilt(shearMin[Index(j)], Rebuilt(s, records.shearMin[Index(j)], shear), at + " Vmin",
                      records.shearMin[Index(j)], s);
    }
}

/// The factored point loads standing on support `support` in `pass`: the
/// permanent part, and the imposed part on the side asked for.
double OnSupport(const Session& s, int support, int pass, bool permanent, bool maxSide) {
    const CalculationResults& r = s.results;
    const PassFactors f = FactorsOfPass(s.model, pass);
    double sum = 0;
    for (int p = 1; p <= r.mergedPointLoadCount; ++p) {
        // A point load counts only if its position equals the support's position exactly.
        if (r.pointLoadAt[Index(p)] != s.model.supportPositions[Index(support)]) continue;
        if (permanent) {
            // The permanent part takes the pass's γG and is added whatever side is asked for.
            sum += f.gammaG * r.pointLoadG[Index(p)];
            continue;
        }
        // Pass 6 reads the qk1 part, pass 7 the qk2 part, and any other pass the sum of both.
        const double q = pass == 6   ? r.pointLoadQ1[Index(p)]
                         : pass == 7 ? r.pointLoadQ2[Index(p)]
                                     : r.pointLoadQ1[Index(p)] + r.pointLoadQ2[Index(p)];
        const double v = f.gammaQ * q;
        // Imposed values keep only the asked sign, positive for the maximum side and negative for
        // the minimum, so an unfavourable part never weakens the extreme.
        if (maxSide ? v > 0 : v < 0) sum += v;
    }
    return sum;
}

double RebuiltReaction(const Session& s, const Governing& g, int support, bool maxSide) {
    const CaseValue reaction = [support](int, const LoadCaseResult& c) { return c.reaction[Index(support)]; };
    // The support loads come on top of the cases. The permanent one is added whenever the record
    // has a permanent part; the imposed one only when the pattern has kOnSupportCase, scaled by
    // the same ψ0 as the pass.
    double sum = Rebuilt(s, g, reaction);
    if (g.permanent != PermanentPart::None)
        sum += OnSupport(s, support, PermanentPassOf(s.model, g.permanent), true, maxSide);
    for (const ImposedPass& p : ImposedPassesOf(s.model, g))
        if (p.pattern & kOnSupportCase) sum += p.factor * OnSupport(s, support, p.pass, false, maxSide);
    return sum;
}

void ExpectReactionsRebuilt(const Session& s, const SupportArray& max, const SupportArray& min,
                            const SupportGoverning& maxRecords, const SupportGoverning& minRecords,
                            const std::string& set) {
    // Supports are checked from 1 to supportCount, each on both sides against its own record.
    for (int i = 1; i <= s.model.supportCount; ++i) {
        const std::string at = set + " support " + std::to_string(i);
        ExpectRebuilt(max[Index(i)], RebuiltReaction(s, maxRecords[Index(i)], i, true), at + " Rmax",
                      maxRecords[Index(i)], s);
        ExpectRebuilt(min[Index(i)], RebuiltReaction(s, minRecords[Index(i)], i, false), at + " Rmin",
                      minRecords[Index(i)], s);
    }
}

/// Support moments and span maxima of the final envelopes: each pass reads
/// them at a station of its own.
void ExpectPlacesRebuilt(const Session& s) {
    const CalculationResults& r = s.results;
    for (int i = 1; i <= s.model.supportCount; ++i) {
        for (const bool maxSide : {true, false}) {
            const Governing& g = maxSide ? r.governing.supportMomentMax[Index(i)] : r.governing.supportMomentMin[Index(i)];
            // Here each pass picks its own station for a support extreme, so the value looks that
            // station up in the pass's envelope. This is why CaseValue is given the pass.
            const CaseValue moment = [&](int pass, const LoadCaseResult& c) {
                const PassEnvelope& e = r.passEnvelope[Index(pass)];
                const int j = (maxSide ? e.supportMomentMaxStation : e.supportMomentMinStation)[Index(i)];
                return StationValue(c.moment, j);
            };
            const double value = maxSide ? r.supportMomentMax[Index(i)] : r.supportMomentMin[Index(i)];
            ExpectRebuilt(value, Rebuilt(s, g, moment), "support moment " + std::to_string(i), g, s);
        }
    }
    for (int k = 1; k <= s.model.spanCount; ++k) {
        const Governing& g = r.governing.spanMomentMax[Index(k)];
        const CaseValue moment = [&](int pass, const LoadCaseResult& c) {
            // Span maxima likewise read each pass at the station that pass found for span k.
            return StationValue(c.moment, r.passEnvelope[Index(pass)].spanMomentMaxStation[Index(k)]);
        };
        ExpectRebuilt(r.spanMomentMax[Index(k)], Rebuilt(s, g, moment), "span maximum " + std::to_string(k), g, s);
    }
}

struct RebuildCase {
    const char* name;
    // A factory, so each test instance builds and calculates a fresh session.
    std::function<Session()> make;
};

// gtest uses PrintTo to print a parameter, so a failure shows the case's name and not the raw
// bytes of a struct holding a std::function.
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class EveryRecordRebuildsItsValue : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(EveryRecordRebuildsItsValue, FromTheStoredCases) {
    const Session s = Calculated(GetParam().make());
    const CalculationResults& r = s.results;
    const StationEnvelopes& e = r.envelope;
    // The final envelopes, reactions and support and span places are checked first.
    ExpectStationsRebuilt(s, e.momentMax, e.momentMin, e.shearMax, e.shearMin, r.governing.stations, "final");
    ExpectReactionsRebuilt(s, r.reactionMax, r.reactionMin, r.governing.reactionMax, r.governing.reactionMin,
                           "final");
    ExpectPlacesRebuilt(s);
    // Duration-class sets are checked only for the Eurocode. The limit state method ends here.
    if (!s.model.isEurocode()) return;
    for (int c = 0; c < kDurationClassCount; ++c) {
        const std::size_t k = Index(c);
        const GoverningSet& set = r.governingByClass[k];
        const std::string name = "class " + std::to_string(c);
        ExpectStationsRebuilt(s, r.momentMaxByClass[k], r.momentMinByClass[k], r.shearMaxByClass[k],
                              r.shearMinByClass[k], set.stations, name);
        ExpectReactionsRebuilt(s, r.reactionMaxByClass[k], r.reactionMinByClass[k], set.reactionMax,
                               set.reactionMin, name);
    }
}

/// Three spans and two cantilevers with point loads on the supports and in
/// the spans, a fixed share of qk2, and qk2 of wind, so that the classes
/// differ from the final envelopes.
Session MixedBeam() {
    Session s = Beam({4200, 5100, 3600}, 1.2, 2.0, 0.8);
    BeamModel& m = s.model;
    // Cantilever lengths go both into memberLengths and into the cantilever fields before
    // ApplySpanGeometry runs, so totalLength and supportPositions read next include them.
    m.memberLengths[kLeftCantilever] = 900;
    m.memberLengths[kRightCantilever] = 1400;
    m.leftCantilever = 900;
    m.rightCantilever = 1400;
    ApplySpanGeometry(m);
    // Row 2 at the total length makes the first row's loads a uniform load over the whole beam.
    m.distributedLoads[2] = {m.totalLength, 1.2, 2.0, 0.8};
    m.pointLoadCount = 3;
    // One point load stands exactly on support 2, which exercises kOnSupportCase in the reactions.
    // Another is 2000 into the beam from support 1, and the last is at the right end.
    m.pointLoads[1] = {m.supportPositions[2], 3.0, 4.0, 1.0};
    m.pointLoads[2] = {m.supportPositions[1] + 2000, 1.0, 6.0, 2.0};
    m.pointLoads[3] = {m.totalLength, 0.5, 1.5, 0.0};
    // A 40 percent fixed share of qk2 gives CasesSum a fixed-share case to add.
    m.qk2FixedPercent = 40;
    m.qk2MovingPercent = 60;
    SelectQk2Category(m, kRowWind);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Beams, EveryRecordRebuildsItsValue,
    ::testing::Values(RebuildCase{"FloorJoist", [] { return Example("floor-joist.RKS"); }},
                      RebuildCase{"ThreeSpanSnow", [] { return Example("three-span-snow.RKS"); }},
                      RebuildCase{"TwoSpanPointLoads", [] { return Example("two-span-point-loads.RKS"); }},
                      RebuildCase{"TwoCantilevers", [] { return Example("two-cantilevers.RKS"); }},
                      RebuildCase{"SallBeam", [] { return Example("sall-beam.RKS"); }},
                      RebuildCase{"RajaBeam", [] { return Example("raja-beam.RKS"); }},
                      RebuildCase{"MixedEurocode", MixedBeam},
                      RebuildCase{"MixedLimitState",
                                  [] {
                                      Session s = MixedBeam();
                                      // The same beam with factors 1.2 and 1.6 under the limit
                                      // state method, so the single-pass branch of ImposedPassesOf
                                      // is checked on identical loads.
                                      s.model.gammaG = 1.2;
                                      s.model.gammaQ = 1.6;
                                      s.model.designCode = DesignCode::LimitState;
                                      return s;
                                  }},
                      RebuildCase{"OnlyImposed", [] { return Beam({5000, 5000}, 0, 2.0, 1.0); }}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.name); });

// --- Two equal spans, worked by hand ---------------------------------------
//
// Two spans L with gk on both and qk1 moving. Load on span 1 alone gives
// M(L/2) = 3qL²/32 in span 1 and −qL²/32 at the middle of span 2 (half the
// support moment −qL²/16); gk on both spans gives 9gL²/128 at each midspan.

constexpr int kL = 5000;

TEST(GoverningTwoSpans, SaggingInASpanLoadsThatSpanOnly) {
    const Session s = Calculated(Beam({kL, kL}, 1.0, 2.0));
    // Hand result: span 1 loaded alone gives 3qL²/32 at its midspan, while loading span 2 would
    // subtract qL²/32. That is why the record names span 1 only.
    const Governing& g = s.results.governing.stations.momentMax[Index(NearestStation(s.results, kL / 2.0))];
    EXPECT_EQ(g.permanent, PermanentPart::Chosen);
    EXPECT_EQ(g.qk1, SpanCase(1));
    EXPECT_EQ(g.qk2, 0);
    EXPECT_EQ(CombinationRuleText(s.model, g), "6.10b");
    // No factors are passed to Beam here, and the formula must show γG 1.15 and γQ 1.5.
    EXPECT_EQ(CombinationFormulaText(s.model, g), "1.15·Gk + 1.5·Qk1");
    EXPECT_EQ(LoadedPartsText(s.model, g, ReportLanguage::Finnish), "Qk1: kenttä 1");
    EXPECT_EQ(g.durationClass, kMediumTermClass);  // category A is medium-term
}

TEST(GoverningTwoSpans, HoggingAtTheMiddleSupportLoadsBothSpans) {
    const Session s = Calculated(Beam({kL, kL}, 1.0, 2.0));
    // Hogging at the inner support grows with both spans loaded, so both span bits must be set.
    const Governing& g = s.results.governing.supportMomentMin[2];
    EXPECT_EQ(g.permanent, PermanentPart::Chosen);
    EXPECT_EQ(g.qk1, SpanCase(1) | SpanCase(2));
    EXPECT_EQ(LoadedPartsText(s.model, g, ReportLanguage::English), "Qk1: spans 1, 2");
}

TEST(GoverningTwoSpans, UpliftInTheUnloadedSpanTakesTheFavourablePermanentLoad) {
    // 0.9·9/128·g − 1.5·q/32 with g = 1, q = 2: 0.063 − 0.094 < 0 in L².
    const Session s = Calculated(Beam({kL, kL}, 1.0, 2.0));
    const Governing& g = s.results.governing.stations.momentMin[Index(NearestStation(s.results, 1.5 * kL))];
    // The envelope value must itself be negative; otherwise the favourable pattern could not be
    // the minimum there.
    EXPECT_LT(s.results.envelope.momentMin[Index(NearestStation(s.results, 1.5 * kL))], 0);
    EXPECT_EQ(g.permanent, PermanentPart::Favourable);
    EXPECT_EQ(g.qk1, SpanCase(1));
    EXPECT_EQ(CombinationFormulaText(s.model, g), "0.9·Gk + 1.5·Qk1");
}

TEST(GoverningTwoSpans, PermanentLoadAloneGovernsWhenTheImposedLoadIsSmall) {
    // Midspan: 1.35·9/128·g = 0.949 against 1.15·9/128·g + 1.5·3/32·q, in
    // L² with g = 10: q = 0.5 gives 0.879 (6.10a governs), q = 2 gives 1.371.
    const Session small = Calculated(Beam({kL, kL}, 10.0, 0.5));
    const Governing& a = small.results.governing.stations.momentMax[Index(NearestStation(small.results, kL / 2.0))];
    // With g = 10 and q = 0.5, the 6.10a value 0.949 beats 0.879, so no imposed case is in the
    // record and its class is the permanent one.
    EXPECT_EQ(a.permanent, PermanentPart::Alone);
    EXPECT_EQ(a.qk1, 0);
    EXPECT_EQ(CombinationRuleText(small.model, a), "6.10a");
    EXPECT_EQ(CombinationFormulaText(small.model, a), "1.35·Gk");
    EXPECT_EQ(a.durationClass, kPermanentClass);

    const Session large = Calculated(Beam({kL, kL}, 10.0, 2.0));
    const Governing& b = large.results.governing.stations.momentMax[Index(NearestStation(large.results, kL / 2.0))];
    // With q = 2, 6.10b gives 1.371 against 0.949, and span 1 is loaded.
    EXPECT_EQ(CombinationRuleText(large.model, b), "6.10b");
    EXPECT_EQ(b.qk1, SpanCase(1));
}

TEST(GoverningTwoSpans, SpanMaximumOfTheFinalEnvelopeNamesItsPattern) {
    const Session s = Calculated(Beam({kL, kL}, 1.0, 2.0));
    // By symmetry, each span's maximum loads only that span.
    for (int k = 1; k <= 2; ++k) {
        const Governing& g = s.results.governing.spanMomentMax[Index(k)];
        EXPECT_EQ(g.permanent, PermanentPart::Chosen) << k;
        EXPECT_EQ(g.qk1, SpanCase(k)) << k;
    }
}

TEST(GoverningTwoSpans, LimitStateMethodNamesItsPass) {
    // Passing γG 1.2 and γQ 1.6 gives a beam under the limit state method, which is asserted
    // before the texts are checked.
    Session s = Beam({kL, kL}, 1.0, 2.0, 0, 1.2, 1.6);
    s = Calculated(s);
    ASSERT_EQ(s.model.designCode, DesignCode::LimitState);
    const Governing& low = s.results.governing.stations.momentMin[Index(NearestStation(s.results, 1.5 * kL))];
    EXPECT_EQ(CombinationRuleText(s.model, low), "RAJA");
    EXPECT_EQ(CombinationFormulaText(s.model, low), "0.9·Gk + 1.6·Qk");
    EXPECT_EQ(low.qk1, SpanCase(1));
    // Under the limit state method records carry no duration class, stored as -1.
    EXPECT_EQ(low.durationClass, -1);
    const Governing& high = s.results.governing.stations.momentMax[Index(NearestStation(s.results, kL / 2.0))];
    EXPECT_EQ(CombinationFormulaText(s.model, high), "1.2·Gk + 1.6·Qk");
}

// --- Duration classes -------------------------------------------------------

TEST(GoverningClasses, TheShortestLoadOfTheCombinationSetsTheClass) {
    // qk1 of category A (medium-term), qk2 wind (instantaneous): the final
    // envelope takes both, the medium-term class qk1 only.
    Session s = Beam({kL}, 1.0, 2.0, 1.0);
    SelectQk2Category(s.model, kRowWind);
    s = Calculated(s);
    const std::size_t mid = Index(NearestStation(s.results, kL / 2.0));
    const Governing& all = s.results.governing.stations.momentMax[mid];
    // Wind is the shortest load in the combination, so the final record takes its instantaneous
    // class.
    EXPECT_EQ(all.durationClass, kInstantaneousClass);
    EXPECT_NE(all.qk1, 0);
    EXPECT_NE(all.qk2, 0);
    EXPECT_TRUE(all.imposed == ImposedPart::Qk1Leading || all.imposed == ImposedPart::Qk2Leading);

    const Governing& medium = s.results.governingByClass[kMediumTermClass].stations.momentMax[mid];
    EXPECT_EQ(medium.durationClass, kMediumTermClass);
    // Inside the medium-term set wind is excluded, so qk1 alone governs and the formula has no ψ0
    // term.
    EXPECT_EQ(medium.imposed, ImposedPart::Qk1);
    EXPECT_EQ(medium.qk2, 0);
    EXPECT_EQ(CombinationFormulaText(s.model, medium), "1.15·Gk + 1.5·Qk1");

    const Governing& permanent = s.results.governingByClass[kPermanentClass].stations.momentMax[mid];
    // In the permanent class only the permanent load may act, so the Alone pattern governs.
    EXPECT_EQ(permanent.permanent, PermanentPart::Alone);
    EXPECT_EQ(permanent.durationClass, kPermanentClass);
}

TEST(GoverningClasses, ClassSpanAndSupportExtremesCarryTheirStationsRecord) {
    const Session s = Calculated(Beam({kL, kL}, 1.0, 2.0));
    const GoverningSet& medium = s.results.governingByClass[kMediumTermClass];
    EXPECT_EQ(medium.spanMomentMax[1].qk1, SpanCase(1));
    // Class sets carry span and support records laid out like the final set.
    EXPECT_EQ(medium.supportMomentMin[2].qk1, SpanCase(1) | SpanCase(2));
    // A pinned end carries no moment, so no combination.
    EXPECT_EQ(medium.supportMomentMin[1], Governing{});
    // Supports 1 and 3 are the pinned ends of the two spans, so their records equal a default
    // Governing.
    EXPECT_EQ(s.results.governing.supportMomentMax[3], Governing{});
}

// --- Reactions ---------------------------------------------------------------

TEST(GoverningReactions, PointLoadOnTheSupportIsNamed) {
    Session s = Beam({kL, kL}, 1.0, 2.0);
    s.model.pointLoadCount = 1;
    // At x = 0 the point load stands exactly on support 1, so the maximum reaction's record must
    // carry kOnSupportCase besides span 1.
    s.model.pointLoads[1] = {0.0, 1.0, 5.0, 0.0};
    s = Calculated(s);
    const Governing& g = s.results.governing.reactionMax[1];
    EXPECT_EQ(g.qk1 & kOnSupportCase, kOnSupportCase);
    // The end reaction grows with span 1 loaded and span 2 unloaded.
    EXPECT_EQ(g.qk1 & ~kOnSupportCase, SpanCase(1));
    EXPECT_EQ(LoadedPartsText(s.model, g, ReportLanguage::Finnish), "Qk1: kenttä 1, tuella");
}

// --- Texts -------------------------------------------------------------------

TEST(GoverningText, OneLineNamesRuleFactorsPartsAndClass) {
    const Session s = Calculated(Beam({kL, kL}, 1.0, 2.0, 1.0));
    Governing g;
    g.permanent = PermanentPart::Chosen;
    g.imposed = ImposedPart::Qk1Leading;
    g.durationClass = kMediumTermClass;
    // The record is built by hand and names parts the two-span beam lacks. The expected text
    // writes each bit as given and folds spans 1, 2 and 3 into the range 1–3.
    g.qk1 = SpanCase(1) | SpanCase(2) | SpanCase(3) | SpanCase(5) | kRightCantileverCase;
    g.qk2 = kFixedShareCase | SpanCase(4);
    const std::string psi2 = "0.7";  // ψ0 of snow (the qk2 category of Beam)
    ASSERT_NEAR(s.model.qk2Psi0, 0.7, 1e-12);
    EXPECT_EQ(GoverningLine(s.model, g, ReportLanguage::Finnish),
              "6.10b: 1.15·Gk + 1.5·Qk1 + " + psi2 +
                  "·1.5·Qk2; Qk1: kentät 1–3, 5, oikea uloke; Qk2: kiinteä osa, kenttä 4; keskipitkä");
    EXPECT_EQ(GoverningLine(s.model, g, ReportLanguage::English),
              "6.10b: 1.15·Gk + 1.5·Qk1 + " + psi2 +
                  "·1.5·Qk2; Qk1: spans 1–3, 5, right cantilever; Qk2: fixed share, span 4; medium-term");
    EXPECT_EQ(GoverningLine(s.model, Governing{}, ReportLanguage::English), "no load");
    // A comma locale writes the factors with commas; the rule keeps its point.
    g.qk2 = 0;
    g.imposed = ImposedPart::Qk1;
    // The fourth argument switches the decimal mark of the factors to a comma. The rule name 6.10b
    // keeps its point, as the expected text shows.
    EXPECT_EQ(GoverningLine(s.model, g, ReportLanguage::Finnish, ','),
              "6.10b: 1,15·Gk + 1,5·Qk1; Qk1: kentät 1–3, 5, oikea uloke; keskipitkä");
}

TEST(GoverningText, ConsequenceClassFactorsAreThoseOfThePasses) {
    // CC3: γG = 1.27 stands for 1.15·1.1; 6.10a is 1.35·KFI = 1.485.
    Session s = Calculated(Beam({kL}, 10.0, 0.5, 0, 1.27, 1.65));
    const Governing& g = s.results.governing.stations.momentMax[Index(NearestStation(s.results, kL / 2.0))];
    ASSERT_EQ(g.permanent, PermanentPart::Alone);
    // The text shows 1.485, the pass's own factor 1.35·1.1, and not the plain 1.35.
    EXPECT_EQ(CombinationFormulaText(s.model, g), "1.485·Gk");
}

}  // namespace
}  // namespace rakso8
