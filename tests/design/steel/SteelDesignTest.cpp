/*
 * Checks RunSteelDesignCalculation on spans filled by SimplySupportedSpan, whose design load is
 * picked through LoadForMoment so the midspan moment is a round kNm figure. Designed writes a
 * requested width, height and wall into the selection, runs the design, and returns the session.
 * The tests then read the chosen size, capacities, section classes, interaction and refusal text
 * from s.design. A zero dimension means no request, so the search takes the first passing row; a
 * nonzero one names a size that is checked whatever its result.
 */
#include "design/steel/SteelDesign.h"

#include "design/steel/SteelBeam.h"
#include "design/steel/TubeChecks.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace rakso8 {
namespace {

using test::SimplySupportedSpan;
using test::UniformSpan;

/// The uniform design load (N/mm) of a 6 m span that gives `moment` kNm at midspan.
double LoadForMoment(double moment, double L = 6000) { return 8 * moment * 1e6 / (L * L); }

// The span is taken by value, so callers can reuse and alter theirs. Width goes through float,
// while the expected widths in the tests are whole millimetres that survive that conversion.
Session Designed(UniformSpan span, double width = 0, double height = 0, double wall = 0) {
    Session s = SimplySupportedSpan(span);
    s.design.selection.width = static_cast<float>(width);
    s.design.selection.height = height;
    s.design.selection.wallThickness = wall;
    RunSteelDesignCalculation(s.model, s.results, s.design);
    return s;
}

// ---------------------------------------------------------------------------
// Rolled sections.

TEST(RolledSearch, TakesTheFirstRowThatCarriesTheLoad) {
    // 200 kNm in S355: HEA 200 gives fy·α·Wel = 355·1.105·389 = 152.7 kNm (class 2
    // flange 7.88 ≤ 10ε), HEA 220 355·1.103·515.2 = 201.8 kNm; V = 133 kN is far
    // below Vpl,Rd/2, so the combined check passes.
    UniformSpan span;
    // 8·200e6/36e6 = 44.44 N/mm, which gives 200 kNm at midspan and 133.3 kN at the supports.
    span.designLoad = LoadForMoment(200);
    const Session s = Designed(span);
    EXPECT_TRUE(s.design.steelRefusal.empty());
    // Height 220 shows the search stepped past HEA 200, whose 152.7 kNm falls short.
    EXPECT_EQ(s.design.selection.height, 220);
    EXPECT_EQ(s.design.selection.width, 220);
    EXPECT_NEAR(s.design.result.momentCapacity, 201.782, 1e-9);  // fy·α·Wel = 355·568.4/1000, α = 2·284.2/515.2
    EXPECT_EQ(s.design.result.combinedOk, 1);
    EXPECT_EQ(s.design.result.verdict, Verdict::Ok);
    EXPECT_EQ(s.design.steelSection.flangeClass, 2);
}

// The strength check alone would stop at HEA 200. The permanent load's deflection pushes the
// choice to HEA 260, the first row under 20 mm.
TEST(RolledSearch, DeflectionLimitCanGovern) {
    // w_d = 1.35·22.4 N/mm gives 136.1 kNm (HEA 200 carries it). The permanent
    // load 22.4 N/mm deflects 5·g·L⁴/(384·E·I): HEA 200 48.8 mm, HEA 220 33.3,
    // HEA 240 23.2, HEA 260 17.2 mm against L/300 = 20 mm.
    UniformSpan span;
    span.designLoad = 1.35 * 22.4;
    span.permanentLoad = 22.4;
    const Session strict = Designed(span);
    EXPECT_EQ(strict.design.selection.height, 260);
    // wInst is checked against the closed form using E = 210000 N/mm² and I = 10450 cm⁴ = 10450e4
    // mm⁴ for HEA 260. That gives about 17.2 mm.
    EXPECT_NEAR(strict.design.deflections.wInst[1],
                5 * 22.4 * std::pow(6000.0, 4) / (384 * 210000.0 * 10450e4), 1e-9);
    EXPECT_EQ(strict.design.result.verdict, Verdict::Ok);

    // With a 200 mm limit, even HEA 200's 48.8 mm passes, so strength governs again and the search
    // stops at 200.
    span.deflectionDivisor = 30;  // L/30 = 200 mm
    EXPECT_EQ(Designed(span).design.selection.height, 200);
}

TEST(RolledSearch, ARequestedSizeIsCheckedWhateverItsResult) {
    UniformSpan span;
    // 1000 kNm exceeds what HEA 260 carries, yet no refusal follows: a requested size is only
    // checked, not replaced.
    span.designLoad = LoadForMoment(1000);
    // 250 is not a size: the next larger one, HEA 260, is checked and kept.
    const Session s = Designed(span, 0, 250);
    EXPECT_TRUE(s.design.steelRefusal.empty());
    EXPECT_EQ(s.design.selection.height, 260);
    EXPECT_LT(s.design.result.momentCapacity, 1000);
}

// 100 kNm with a request of 300 pins the section, whatever the load needs.
TEST(RolledSearch, Hea300InS355BendsElastically) {
    UniformSpan span;
    span.designLoad = LoadForMoment(100);
    const Session s = Designed(span, 0, 300);
    EXPECT_EQ(s.design.steelSection.flangeClass, 3);
    EXPECT_EQ(s.design.steelSection.webClass, 1);
    // Flange class 3 drops the capacity to the elastic value, 355·1260/1000 = 447.3 kNm, with no α
    // factor.
    EXPECT_NEAR(s.design.result.momentCapacity, 355 * 1260 / 1000.0, 1e-9);  // fy·Wel
}

// 1200 is above the last HEA row. The refusal names that row, and the section and capacity stay at
// zero.
TEST(RolledSearch, ASizeLargerThanEveryRowIsRefused) {
    UniformSpan span;
    span.designLoad = LoadForMoment(100);
    const Session s = Designed(span, 0, 1200);
    EXPECT_NE(s.design.steelRefusal.find("HEA 1000"), std::string::npos);
    EXPECT_EQ(s.design.steelSection.secondMoment, 0);
    EXPECT_EQ(s.design.result.momentCapacity, 0);
}

TEST(RolledSearch, OldCodeSearchOfAnIpe) {
    // RAJA, S235, 50 kNm: IPE 180 carries 235·1.1375·146.3 = 39.1 kNm, IPE 200
    // 235·1.134·194 = 51.7 kNm. Old-code plastic check at midspan (η = 1):
    // A′ = 22.4/0.78 = 28.718 cm², Aw = 5.6·191.5/100 = 10.724 cm², β = 0.37342,
    // M_r = 235·28.718/10·19.15·(2 − β)/400 = 52.554 kNm: ratio 0.9514.
    UniformSpan span;
    // Under LimitState the plastic old-code check runs. Its interaction at midspan (x = 3000) is
    // 50/52.554 = 0.9514.
    span.designCode = DesignCode::LimitState;
    span.sectionFamily = SectionFamily::IPE;
    span.fy = 235;
    span.designLoad = LoadForMoment(50);
    const Session s = Designed(span);
    EXPECT_EQ(s.design.selection.height, 200);
    EXPECT_EQ(s.design.result.combinedOk, 1);
    EXPECT_NEAR(s.design.result.maxInteraction, 50 / 52.554, 1e-4);
    EXPECT_NEAR(s.design.result.maxInteractionX, 3000, 1e-9);
    // This shear capacity uses 0.577 in place of 1/√3 and the table web area.
    EXPECT_NEAR(s.design.result.shearCapacity, 145.35784, 1e-9);  // 10.72·235·0.577/10
    EXPECT_EQ(s.design.steelSection.flangeClass, 1);
}

/// A support region worked by hand: one station right of an interior
/// support carries M and V in all four force pairs.
Session SupportStation(double M, double V) {
    // Three stations (0, L/2, L) come from stationCount 2. Only the middle one is rewritten below,
    // as a hogging −M with shear V, as if beside an interior support.
    UniformSpan span;
    span.sectionFamily = SectionFamily::IPE;
    span.fy = 235;
    span.stationCount = 2;
    Session s = SimplySupportedSpan(span);
    StationEnvelopes& e = s.results.envelope;
    for (StationArray* a : {&e.momentMax, &e.momentMin, &e.momentAtShearMax, &e.momentAtShearMin}) (*a)[1] = -M;
    for (StationArray* a : {&e.shearMax, &e.shearMin, &e.shearAtMomentMax, &e.shearAtMomentMin}) (*a)[1] = V;
    // Moving the station to 2999.6 shows how positions are stored and reported.
    s.results.stationX[1] = 2999.6;
    // The span maxima are set to the station's values, so they match the rewritten envelope rather
    // than the uniform-load closed forms.
    s.results.maxAbsMoment = M;
    s.results.maxAbsShear = V;
    // Requesting height 300 fixes IPE 300, so the hand figures apply.
    s.design.selection.height = 300;
    RunSteelDesignCalculation(s.model, s.results, s.design);
    return s;
}

TEST(RolledCheck, Ipe300InS235ByHand) {
    // EN 1993-1-1, γM0 = 1.0. IPE 300: c/tf = (75 − 3.55 − 15)/10.7 = 5.28 ≤ 9,
    // c/tw = (300 − 2·(10.7 + 15))/7.1 = 35.0 ≤ 72: class 1.
    // Mc,Rd = Wpl·fy = 628.4·235/1000 = 147.674 kNm (6.2.5).
    // Av = A − 2·b·tf + (tw + 2r)·tf = 5381.56 − 3210 + 37.1·10.7 = 2568.53 mm²,
    // Vpl,Rd = Av·fy/√3 = 348.491 kN (6.2.6).
    // V = 250 kN > Vpl,Rd/2: ρ = (2·250/348.491 − 1)² = 0.18901, Aw = hw·tw =
    // 278.6·7.1 = 1978.06 mm², M_V,Rd = (628 400 − ρ·Aw²/(4·tw))·235/10⁶
    // = 141.554 kNm (6.2.8(5)); 140 kNm passes, 142 kNm does not.
    const Session passes = SupportStation(140e6, 250e3);
    const DesignResult& r = passes.design.result;
    EXPECT_EQ(passes.design.steelSection.flangeClass, 1);
    EXPECT_EQ(passes.design.steelSection.webClass, 1);
    EXPECT_NEAR(r.momentCapacity, 147.674, 1e-9);
    EXPECT_NEAR(r.shearCapacity, 348.491, 0.001);
    EXPECT_NEAR(r.reducedMomentCapacity, 141.554, 0.001);
    // The reduced-moment position is reported as the whole 2999, while maxInteractionX keeps
    // 2999.6.
    EXPECT_EQ(r.reducedMomentX, 2999);
    EXPECT_EQ(r.combinedOk, 1);

    // 142 kNm exceeds M_V,Rd = 141.554, so the combined check fails at the same station with the
    // signed moment.
    const Session fails = SupportStation(142e6, 250e3);
    EXPECT_EQ(fails.design.result.combinedOk, 0);
    EXPECT_NEAR(fails.design.result.maxInteractionX, 2999.6, 1e-9);
    EXPECT_NEAR(fails.design.result.maxInteractionM, -142e6, 1e-3);
}

// No steel design runs under this code: the section and capacity stay zero.
TEST(SteelDesign, PermissibleStressMethodDesignsNoSteel) {
    UniformSpan span;
    span.designCode = DesignCode::PermissibleStress;
    span.designLoad = LoadForMoment(50);
    const Session s = Designed(span);
    EXPECT_EQ(s.design.steelSection.secondMoment, 0);
    EXPECT_EQ(s.design.result.momentCapacity, 0);
}

// ---------------------------------------------------------------------------
// Searches of the catalogue tables: tubes and angles.

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();  // not asserted

// NaN marks a figure a case does not assert. It must be tested with isnan, because NaN never
// compares equal or near.
void ExpectIfGiven(double actual, double expected, const char* what) {
    if (std::isnan(expected)) return;
    EXPECT_NEAR(actual, expected, 1e-9) << what;
}

// Each case gives a family, a midspan moment and an optional width request, plus the expected end
// row and an optional extra check.
TEST(CatalogueSearch, RowTheSearchEndsOn) {
    struct Case {
        const char* why;
        const char* family;
        double moment;   // kNm at midspan of the 6 m span
        double request;  // the width (round tubes: the diameter) asked for; 0 none
        double width, height, wall, diameter, webThickness, secondMoment, elasticModulus;
        std::function<void(const Session&)> more;
    };
    // Each case's `why` states the scan rule being pinned: a request restricts the scan to rows of
    // that width, and the search ends on the last row of that width or the first passing one.
    const Case cases[] = {
        {"no 100 x 100 tube carries 300 kNm: back to 100 x 100 x 8, the last row of width 100 "
         "before the first wider row",
         "RNPU", 300, 100, 100, 100, 8, kAny, kAny, RectangularTubeProperties(100, 100, 8, 50).secondMoment, kAny,
         [](const Session& s) {
             EXPECT_EQ(s.design.result.verdict, Verdict::Over);
             EXPECT_LT(s.design.result.momentCapacity, 300);
         }},
        {"the 90 x 50 rows come after the first 80 x 60 row and are never reached: ends on 150 x 50 x 6",
         "RSPU", 200, 50, 50, 150, 6, kAny, kAny, kAny, kAny, nullptr},
        {"without a request the first passing row is taken", "RNPU", 20, 0, kAny, kAny, kAny, kAny, kAny, kAny,
         kAny,
         [](const Session& s) {
             ASSERT_EQ(s.design.result.verdict, Verdict::Ok);
             EXPECT_EQ(s.design.result.combinedOk, 1);
             EXPECT_GT(s.design.result.momentCapacity, 20);
             // The plastic capacity of a class-1 square tube is close to fy·Wpl ≥ 20 kNm.
             EXPECT_GE(s.design.steelSection.plasticModulus * 355 / 1000, 20);
             EXPECT_LE(s.design.selection.width, 100);
             EXPECT_GT(s.design.tubeBuckling.ltbSlendernessLimit, 0);  // the chosen tube was screened
         }},
        {"a round tube request between diameters takes the next larger", "RPPU", 300, 100, kAny, kAny, 3, 101.6,
         kAny, kAny, kAny, nullptr},
        {"5 kNm in S355 needs Wel >= 14.1 cm3: L 80x10 (15.4 cm3) is the first such row", "L-T", 5, 0, 80, kAny,
         kAny, kAny, 10, kAny, kAny,
         [](const Session& s) {
             // Interaction at midspan 5/(355·15.4/1000) = 0.9146.
             EXPECT_NEAR(s.design.result.maxInteraction, 5 / (355 * 15.4 / 1000), 1e-9);
             EXPECT_NEAR(s.design.result.maxInteractionX, 3000, 1e-9);
             EXPECT_EQ(s.design.result.combinedOk, 1);
         }},
        {"a requested angle width ends on its last row", "L-T", 50, 50, 50, kAny, kAny, kAny, 9, 17.9, kAny, nullptr},
        {"unequal angles: the first 50-mm row that carries 1 kNm is 65 x 50 x 5 (Wel 5.14 cm3, 1.82 kNm)", "L-E",
         1, 50, 50, 65, kAny, kAny, kAny, kAny, 5.14,
         [](const Session& s) {
             // Old-code style web area (H − t)·t/100 = 3.0 cm².
             EXPECT_NEAR(s.design.steelSection.shearAreaOld, 3.0, 1e-12);
         }},
    };
    // SCOPED_TRACE prefixes every failure with the family and the case's reason, since all cases
    // share one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.why);
        UniformSpan span;
        span.sectionFamily = FamilyOfKey(c.family).value();
        span.designLoad = LoadForMoment(c.moment);
        // The request goes in as the width. For round tubes that is the diameter, as the 100 →
        // 101.6 case shows.
        const Session s = Designed(span, c.request);
        EXPECT_TRUE(s.design.steelRefusal.empty());
        ExpectIfGiven(s.design.selection.width, c.width, "width");
        ExpectIfGiven(s.design.selection.height, c.height, "height");
        ExpectIfGiven(s.design.selection.wallThickness, c.wall, "wall");
        ExpectIfGiven(s.design.steelSection.diameter, c.diameter, "diameter");
        ExpectIfGiven(s.design.steelSection.webThickness, c.webThickness, "web");
        ExpectIfGiven(s.design.steelSection.secondMoment, c.secondMoment, "I");
        ExpectIfGiven(s.design.steelSection.elasticModulus, c.elasticModulus, "Wel");
        if (c.more) c.more(s);
    }
}

// A request that no catalogue row satisfies is refused, and the section is left with zero I.
TEST(CatalogueSearch, RequestsThatNoRowMeetsAreRefused) {
    struct Case {
        const char* family;
        double request;
        const char* named;  // part of the refusal
    };
    // An empty `named` always matches, because find("") returns 0, so the round-tube case only
    // checks that some refusal exists.
    const Case cases[] = {
        {"RNPU", 35, "35 mm"},  // a width that no row has
        {"RPPU", 1500, ""},     // a diameter larger than every row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        UniformSpan span;
        span.sectionFamily = FamilyOfKey(c.family).value();
        span.designLoad = LoadForMoment(10);
        const Session s = Designed(span, c.request);
        EXPECT_FALSE(s.design.steelRefusal.empty());
        EXPECT_NE(s.design.steelRefusal.find(c.named), std::string::npos);
        EXPECT_EQ(s.design.steelSection.secondMoment, 0);
    }
}

// ---------------------------------------------------------------------------
// Typed tubes.

TEST(TypedTube, AWallOver13MillimetresIsRefused) {
    // The wall of 14 exceeds the 13 mm limit quoted in the refusal.
    UniformSpan span;
    span.sectionFamily = SectionFamily::SPU;
    span.designLoad = LoadForMoment(10);
    const Session s = Designed(span, 200, 300, 14);
    EXPECT_NE(s.design.steelRefusal.find("13 mm"), std::string::npos);
    EXPECT_EQ(s.design.steelSection.secondMoment, 0);
}

TEST(TypedTube, ATubeNarrowerThanTwiceItsCornerRadiusIsRefused) {
    UniformSpan span;
    span.sectionFamily = SectionFamily::SPU;
    span.designLoad = LoadForMoment(10);
    // Twice the corner radius is 40 mm, more than the 30 mm width, and that 40 mm figure appears
    // in the refusal.
    const Session s = Designed(span, 30, 100, 8);  // r = 20
    EXPECT_NE(s.design.steelRefusal.find("40 mm"), std::string::npos);
    EXPECT_EQ(s.design.steelSection.secondMoment, 0);
}

// A zero height for SPU, or a zero diameter for PPU, gives a refusal. The texts are compared
// exactly, including the leading space on the first.
TEST(TypedTube, MissingDimensionsAreRefused) {
    UniformSpan span;
    span.sectionFamily = SectionFamily::SPU;
    EXPECT_EQ(Designed(span, 100, 0, 5).design.steelRefusal,
              " Anna putkipalkin ulkomitat ja seinämävahvuus(t)");
    span.sectionFamily = SectionFamily::PPU;
    EXPECT_EQ(Designed(span, 0, 0, 5).design.steelRefusal,
              "Anna putken ulkohalkaisija ja seinämävahvuus(t)");
}

// Typed tubes take their properties from RectangularTubeProperties rather than a catalogue, and
// the requested height is kept.
TEST(TypedTube, RectangularTubeIsCheckedAsTyped) {
    UniformSpan span;
    span.sectionFamily = SectionFamily::SPU;
    span.designLoad = LoadForMoment(30);
    const Session s = Designed(span, 100, 200, 6);
    EXPECT_TRUE(s.design.steelRefusal.empty());
    EXPECT_NEAR(s.design.steelSection.secondMoment,
                RectangularTubeProperties(100, 200, 6, 100).secondMoment, 1e-9);
    EXPECT_EQ(s.design.selection.height, 200);
    EXPECT_EQ(s.design.result.verdict, Verdict::Ok);
}

// The requested 60 mm wall is cut to half the 100 mm diameter, and the design still runs on the
// cut wall.
TEST(TypedTube, RoundTubeWallIsLimitedToHalfTheDiameter) {
    UniformSpan span;
    span.sectionFamily = SectionFamily::PPU;
    span.designLoad = LoadForMoment(5);
    const Session s = Designed(span, 100, 0, 60);
    EXPECT_EQ(s.design.selection.wallThickness, 50);
    EXPECT_EQ(s.design.steelSection.diameter, 100);
    EXPECT_GT(s.design.result.momentCapacity, 0);
}

}  // namespace
}  // namespace rakso8
