#include "analysis/Calculation.h"

#include "analysis/StationAt.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

using test::Lines;
using test::StationAt;

constexpr int kRowA = 0, kRowE = 4, kRowSnow = 8, kRowWind = 11;

/// A beam of the given spans and cantilevers (mm) with a load width of
/// 1000 mm, uniform loads gk, qk1, qk2 (kN/m) over its whole length,
/// category A for qk1 and snow for qk2, and the factor pair (γG, γQ).
Session Beam(std::initializer_list<int> spans, double gk, double qk1, double qk2 = 0,
             double gammaG = 1.15, double gammaQ = 1.5, int left = 0, int right = 0) {
    Session s;
    BeamModel& m = s.model;
    int k = 1;
    for (int length : spans) m.memberLengths[static_cast<std::size_t>(k++)] = length;
    m.leftCantilever = left;
    m.rightCantilever = right;
    ApplySpanGeometry(m);
    m.loadWidth = 1000;
    m.pointCount = 2;
    m.distributedLoads[1] = {0, gk, qk1, qk2};
    m.distributedLoads[2] = {m.totalLength, gk, qk1, qk2};
    SelectQk1Category(m, kRowA);
    SelectQk2Category(m, kRowSnow);
    m.gammaG = gammaG;
    m.gammaQ = gammaQ;
    m.designCode = DesignCodeFromFactors(gammaG, gammaQ);
    return s;
}

double Near(double expected, double relative) { return std::fabs(expected) * relative; }

// --- Consequence class -----------------------------------------------------

struct ClassCase {
    double gammaG, gammaQ;
    float kfi;
    const char* consequence;
    const char* reliability;
};

class ConsequenceClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ConsequenceClass, FollowsThePermanentLoadFactor) {
    const ClassCase& c = GetParam();
    Session s = Beam({4000}, 1, 2, 0, c.gammaG, c.gammaQ);
    s.model.kfi = 0.5f;  // a value from an earlier run
    s.model.consequenceClass = "earlier";
    s.model.reliabilityClass = "earlier";
    RunCalculation(s);
    EXPECT_FLOAT_EQ(s.model.kfi, c.kfi);
    EXPECT_EQ(s.model.consequenceClass, c.consequence);
    EXPECT_EQ(s.model.reliabilityClass, c.reliability);
    // The passes change the factors; the run gives the chosen ones back.
    EXPECT_EQ(s.model.gammaG, c.gammaG);
    EXPECT_EQ(s.model.gammaQ, c.gammaQ);
}

INSTANTIATE_TEST_SUITE_P(Eurocode, ConsequenceClass,
                         ::testing::Values(ClassCase{1.15, 1.5, 1.0f, "CC2", "RC2"},
                                           ClassCase{1.04, 1.35, 0.9f, "CC1", "RC1"},
                                           ClassCase{1.035, 1.35, 0.9f, "CC1", "RC1"},
                                           ClassCase{1.27, 1.65, 1.1f, "CC3", "RC3"},
                                           ClassCase{1.265, 1.65, 1.1f, "CC3", "RC3"},
                                           // No rule applies: the earlier values stay.
                                           ClassCase{1.2, 1.5, 0.5f, "earlier", "earlier"},
                                           ClassCase{1.1, 1.5, 0.5f, "earlier", "earlier"}));

// --- Calculation-basis text ------------------------------------------------

const std::vector<std::string> kHeader = {
    "M/V-voimasuurekuvaajat laskettu alla luetelluista kuormitustapauksista ",
    "Gk-kuormiin tulee sisällyttää rakenteiden oma paino ja muut pysyväisluonteiset kuormat. ",
    "",
};
const std::string kQk1Line =
    "- Qk1-kuorma käsitellään aina kokonaisuudessaa liikkuvana kuormana.(kentittäin On/Off) ";
const std::string kNoImposedLine =
    "Et ole antanut muuttuvia hyötykuormia (Qk1/Qk2)! Onko kuormitus annettu oikein?";
const std::string kDiagramsLine =
    "- M/V-kuvaajissa on esitetty max-/min-käyrät (kaikki kuormat mukana) sekä vertailun vuoksi "
    "aina myös oman painon (pysyvän kuorman) M/V-voimasuurekäyrät. Eri aikaluokkiin liittyvät "
    "kuvaajat (pitkäaikainen, keskipitkä, lyhytaikainen) on myös piirretty, mikäli poikkeavat "
    "max-/min-kuvaajista.";

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

BeamModel BasisModel(DesignCode code, double gammaG, float kfi, double psi1, double psi2, int fixed) {
    BeamModel m;
    m.designCode = code;
    m.gammaG = gammaG;
    m.kfi = kfi;
    m.qk1Psi0 = psi1;
    m.qk2Psi0 = psi2;
    m.qk2FixedPercent = fixed;
    return m;
}

CalculationResults Flags(int g, int q1, int q2) {
    CalculationResults r;
    r.hasG = g;
    r.hasQ1 = q1;
    r.hasQ2 = q2;
    return r;
}

TEST(CalculationBasis, EurocodeConsequenceClass2) {
    const std::string text = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.15, 1.0f, 0.7, 0.7, 0), Flags(1, 1, 0));
    const std::vector<std::string> expected = Join({kHeader, {
        "Kuormakertoimet Eurokoodi-menettelyn mukaan.",
        "Seuraamus-/luotettavuusluokka CC2/RC2 (Kfi=1.0) Keskisuuret seuraamukset ",
        "",
        "  1.15x1xGk + 1.5x1xQk1 + 1.5x1x0.7xQk2  maksi- ja minimiarvot",
        "  0.9xGk ",
        "",
        "  1.15x1xGk + 1.5x1xQk2 + 1.5x1x0.7xQk1  maksi- ja minimiarvot",
        "  0.9xGk ",
        "",
        "  1.35x1xGk",
        "  0.90xGk",
        "",
        kQk1Line,
        "- Qk2-kuormasta haluttu osa (tässä olet määrittänyt 0% ) voidaan käsitellä kiinteänä kuormana.",
        "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, 1.15xKfi tai 0.9 läpi koko palkin) ",
        "",
        kDiagramsLine,
        "",  // the text after the last CR LF
    }});
    EXPECT_EQ(Lines(text), expected);
}

TEST(CalculationBasis, EurocodeConsequenceClass1WithWindAndNoPermanentLoad) {
    const std::string text = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.04, 0.9f, 0.7, 0.6, 20), Flags(0, 1, 1));
    const std::vector<std::string> expected = Join({kHeader, {
        "Kuormakertoimet Eurokoodi-menettelyn mukaan.",
        "Seuraamus-/luotettavuusluokka CC1/RC1 (Kfi=0.9) Vähäiset seuraamukset",
        "",
        "  1.15x0.9xGk + 1.5x0.9xQk1 + 1.5x0.9x0.6xQk2  maksi- ja minimiarvot",
        "  0.9xGk ",
        "",
        "  1.15x0.9xGk + 1.5x0.9xQk2 + 1.5x0.9x0.7xQk1  maksi- ja minimiarvot",
        "  0.9xGk ",
        "",
        "  1.35x0.9xGk",
        "  0.90xGk",
        "",
        kQk1Line,
        "- Qk2-kuormasta haluttu osa (tässä olet määrittänyt 20% ) voidaan käsitellä kiinteänä kuormana.",
        "Et ole antanut pysyviä G-kuormia! Käytännön rakenteissa on aina rakenteiden omaa painoa! ",
        "",
        kDiagramsLine,
        "",  // the text after the last CR LF
    }});
    EXPECT_EQ(Lines(text), expected);
}

TEST(CalculationBasis, EurocodeConsequenceClass3WithoutImposedLoad) {
    const std::string text = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.27, 1.1f, 0.7, 0.0, 0), Flags(1, 0, 0));
    const std::vector<std::string> expected = Join({kHeader, {
        "Kuormakertoimet Eurokoodi-menettelyn mukaan.",
        "Seuraamus-/luotettavuusluokka CC3/RC3 (Kfi=1.1) Suuret seuraamukset",
        "",
        "  1.15x1.1xGk + 1.5x1.1xQk1 + 1.5x1.1x0xQk2  maksi- ja minimiarvot",
        "  0.9xGk ",
        "",
        "  1.15x1.1xGk + 1.5x1.1xQk2 + 1.5x1.1x0.7xQk1  maksi- ja minimiarvot",
        "  0.9xGk ",
        "",
        "  1.35x1.1xGk",
        "  0.90xGk",
        "",
        kQk1Line,
        "- Qk2-kuormasta haluttu osa (tässä olet määrittänyt 0% ) voidaan käsitellä kiinteänä kuormana.",
        kNoImposedLine,
        "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, 1.15xKfi tai 0.9 läpi koko palkin) ",
        "",
        kDiagramsLine,
        "",  // the text after the last CR LF
    }});
    EXPECT_EQ(Lines(text), expected);
}

TEST(CalculationBasis, PermissibleStress) {
    const std::string text = BuildCalculationBasis(BasisModel(DesignCode::PermissibleStress, 1, 1.0f, 0.7, 0.7, 30), Flags(1, 0, 0));
    const std::vector<std::string> expected = Join({kHeader, {
        "Kuormakertoimet SALL-jänn menettelyn mukaan.",
        "  1.0Gk + 1.0Qk1 + 1.0Qk2  ",
        "",
        " M/V-arvot laskettu suoraan annetuilla Gk/Qk-kuormilla ilman kuorman osavarmuuskertoimia.",
        "",
        "Näillä arvoilla ei voida suorittaa rakenteiden mitoitusta Eurokoodin mukaan!",
        kQk1Line,
        "- Qk2-kuormasta haluttu osa (tässä olet määrittänyt 30% ) voidaan käsitellä kiinteänä kuormana.",
        kNoImposedLine,
        "",  // the text after the last CR LF
    }});
    EXPECT_EQ(Lines(text), expected);
}

TEST(CalculationBasis, LimitState) {
    const std::string text = BuildCalculationBasis(BasisModel(DesignCode::LimitState, 1.2, 1.0f, 0.7, 0.7, 100), Flags(1, 0, 1));
    const std::vector<std::string> expected = Join({kHeader, {
        "Kuormakertoimet RAJA-tilamenettelyn mukaan.",
        "Min/Max-rasituskuviot kertoimilla 1.2 tai 0.9 ja 1.6 (B1 murtorajatila).",
        "Mitoitus suoritetaan RakMk B1 (1998), B7 (1996) ja B10 (2001) mukaan.",
        "Näillä arvoilla ei suoriteta rakenteiden mitoitusta Eurokoodin mukaan.",
        "",
        "  1.20Gk + 1.60Qk1 + 1.6Qk2 maksi- ja minimiarvot",
        "  0.90Gk",
        "",
        kQk1Line,
        "- Qk2-kuormasta haluttu osa (tässä olet määrittänyt 100% ) voidaan käsitellä kiinteänä kuormana.",
        "",  // the text after the last CR LF
    }});
    EXPECT_EQ(Lines(text), expected);
}

/// The class line has its own bounds; a factor between them writes none.
TEST(CalculationBasis, ClassLineOnlyWithinItsBounds) {
    for (double g : {1.0, 1.03}) {
        const std::string text = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, g, 1.0f, 0.7, 0.7, 0), Flags(1, 1, 0));
        EXPECT_EQ(text.find("Seuraamus-/luotettavuusluokka"), std::string::npos) << g;
    }
    const std::string cc2 = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.2, 1.0f, 0.7, 0.7, 0), Flags(1, 1, 0));
    EXPECT_NE(cc2.find("CC2/RC2"), std::string::npos);
    const std::string cc1 = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.1, 0.9f, 0.7, 0.7, 0), Flags(1, 1, 0));
    EXPECT_NE(cc1.find("CC1/RC1"), std::string::npos);
}

/// From 1.265 on the run takes CC3 (KFI 1.1); the text names the same class
/// and only that one.
TEST(CalculationBasis, ClassLineAgreesWithTheClassOfTheRun) {
    for (double g : {1.265, 1.268}) {
        const std::string text = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, g, 1.1f, 0.7, 0.7, 0), Flags(1, 1, 0));
        EXPECT_NE(text.find("CC3/RC3 (Kfi=1.1)"), std::string::npos) << g;
        EXPECT_EQ(text.find("CC2/RC2"), std::string::npos) << g;
    }
}

// --- Whole runs ------------------------------------------------------------

/// A factor pair that names no consequence class (γG = 1.2) on a model that
/// never had one: KFI reads as 1 in the passes, and the basis text and the
/// model say the same.
TEST(RunCalculation, MissingKfiReadsAsOneEverywhere) {
    Session s = Beam({5000}, 1, 2, 0, 1.2, 1.5);
    ASSERT_EQ(s.model.kfi, 0.0f);
    RunCalculation(s);
    EXPECT_FLOAT_EQ(s.model.kfi, 1.0f);
    EXPECT_NE(s.calculationBasis.find("\r\n  1.35x1xGk\r\n"), std::string::npos);
    EXPECT_NE(s.calculationBasis.find("  1.15x1xGk + 1.5x1xQk1 + 1.5x1x0.7xQk2  "), std::string::npos);
    const double m = 5000.0 * 5000.0 / 8;
    EXPECT_NEAR(s.results.governingMomentByClass[kPermanentClass], 1.35 * m, Near(m, 1e-6));
}

TEST(RunCalculation, StateOfTheRun) {
    Session s = Beam({5000}, 1, 2);
    s.design.selection.reportText = "an earlier design";
    s.modelChanged = 1;
    const CalculationOutcome outcome = RunCalculation(s);
    EXPECT_TRUE(outcome.warnings.empty());
    EXPECT_EQ(s.calculated, 1);
    EXPECT_EQ(s.modelChanged, 0);
    EXPECT_TRUE(s.design.selection.reportText.empty());
    EXPECT_EQ(s.model.lastRunLoadWidth, 1000);
    EXPECT_EQ(s.calculationBasis, BuildCalculationBasis(s.model, s.results));
    EXPECT_EQ(s.results.lastDesignPass, 8);
    EXPECT_EQ(s.results.hasG, 1);
    EXPECT_EQ(s.results.hasQ1, 1);
    EXPECT_EQ(s.results.hasQ2, 0);
    EXPECT_EQ(s.results.hasMediumTerm, 1);
    EXPECT_EQ(s.results.hasLongTerm + s.results.hasShortTerm + s.results.hasInstantaneous, 0);
    for (int pass = 3; pass <= 8; ++pass) EXPECT_TRUE(s.results.casesByPass[static_cast<std::size_t>(pass)].ran) << pass;
    EXPECT_FALSE(s.results.casesByPass[1].ran);
}

/// One span of 5 m, gk = 1 and qk1 = 2 kN/m: the moment at midspan is exact
/// at the stations, so the hand values hold to rounding.
TEST(RunCalculation, SimpleBeamEurocodeAgainstHandValues) {
    Session s = Beam({5000}, 1, 2);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double L = 5000;
    const double design = 1.15 * 1 + 1.5 * 2;  // N/mm
    const int mid = StationAt(r, L / 2);
    ASSERT_NEAR(r.stationX[static_cast<std::size_t>(mid)], L / 2, 1e-6);
    EXPECT_NEAR(r.envelope.momentMax[static_cast<std::size_t>(mid)], design * L * L / 8, Near(design * L * L / 8, 1e-6));
    EXPECT_NEAR(r.envelope.momentMin[static_cast<std::size_t>(mid)], 0.9 * L * L / 8, Near(0.9 * L * L / 8, 1e-6));
    // Medium-term class (category A) and the permanent class 1.35·Gk.
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], design * L * L / 8, 1.0);
    EXPECT_NEAR(r.governingMomentXByClass[kMediumTermClass], L / 2, 1e-6);
    EXPECT_NEAR(r.governingMomentByClass[kPermanentClass], 1.35 * L * L / 8, 1.0);
    EXPECT_NEAR(r.governingShearByClass[kMediumTermClass], design * L / 2, Near(design * L / 2, 1e-3));
    EXPECT_NEAR(r.reactionMaxByClass[kMediumTermClass][1], design * L / 2, Near(design * L / 2, 1e-6));
    EXPECT_NEAR(r.reactionMax[1], design * L / 2, Near(design * L / 2, 1e-6));
    EXPECT_NEAR(r.reactionMin[2], 0.9 * L / 2, Near(0.9 * L / 2, 1e-6));
    EXPECT_NEAR(r.spanMomentMax[1], design * L * L / 8, Near(design * L * L / 8, 1e-6));
    EXPECT_NEAR(r.spanMomentMaxByClass[kMediumTermClass][1], design * L * L / 8, Near(design * L * L / 8, 1e-6));
    EXPECT_EQ(r.supportMomentMin[1], 0.0);
    EXPECT_EQ(r.supportMomentMin[2], 0.0);
    EXPECT_NEAR(r.maxAbsMoment, design * L * L / 8, Near(design * L * L / 8, 1e-6));
    for (int c : {kLongTermClass, kShortTermClass, kInstantaneousClass})
        EXPECT_EQ(r.governingMomentByClass[static_cast<std::size_t>(c)], 0.0) << c;
}

/// Two equal spans of 4 m, gk = 1 and qk1 = 2 kN/m (category A), Eurocode
/// CC2. Hand values of the continuous beam (both spans loaded: M_B = −wL²/8,
/// R_A = 3wL/8, R_B = 10wL/8; one span loaded: M_B = −wL²/16, R_A = 7wL/16,
/// far end −wL/16); loads lumped per element: about 1 %.
TEST(RunCalculation, TwoSpanEurocodeAgainstHandValues) {
    Session s = Beam({4000, 4000}, 1, 2);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double L = 4000, g = 1, q = 2;
    const double tol = 0.01;
    // Over the middle support: 1.15·g + 1.5·q on both spans; 0.9·g is the favourable side.
    const double hogging = -(1.15 * g + 1.5 * q) * L * L / 8;
    EXPECT_NEAR(r.supportMomentMin[2], hogging, Near(hogging, tol));
    EXPECT_NEAR(r.supportMomentMax[2], -0.9 * g * L * L / 8, Near(0.9 * g * L * L / 8, tol));
    EXPECT_NEAR(r.reactionMax[2], (1.15 * g + 1.5 * q) * 10 * L / 8, Near((1.15 * g + 1.5 * q) * 10 * L / 8, tol));
    EXPECT_NEAR(r.reactionMin[2], 0.9 * g * 10 * L / 8, Near(0.9 * g * 10 * L / 8, tol));
    const double endMax = 1.15 * g * 3 * L / 8 + 1.5 * q * 7 * L / 16;
    const double endMin = 0.9 * g * 3 * L / 8 - 1.5 * q * L / 16;
    EXPECT_NEAR(r.reactionMax[1], endMax, Near(endMax, tol));
    EXPECT_NEAR(r.reactionMin[1], endMin, Near(endMin, 0.05));
    // Symmetry.
    EXPECT_NEAR(r.reactionMax[3], r.reactionMax[1], Near(endMax, 1e-6));
    EXPECT_NEAR(r.reactionMin[3], r.reactionMin[1], Near(endMax, 1e-6));
    // Midspan of span 1: permanent on both spans, imposed on span 1 only.
    const double midspan = 1.15 * g * L * L / 16 + 1.5 * q * 3 * L * L / 32;
    const int mid = StationAt(r, L / 2);
    EXPECT_NEAR(r.envelope.momentMax[static_cast<std::size_t>(mid)], midspan, Near(midspan, tol));
    const double midspanMin = 0.9 * g * L * L / 16 - 1.5 * q * L * L / 32;
    EXPECT_NEAR(r.envelope.momentMin[static_cast<std::size_t>(mid)], midspanMin, Near(midspanMin, 0.05));
    // The medium-term class holds the same combination; the permanent class 1.35·Gk.
    EXPECT_NEAR(r.supportMomentMinByClass[kMediumTermClass][2], hogging, Near(hogging, tol));
    EXPECT_NEAR(r.supportMomentMinByClass[kPermanentClass][2], -1.35 * g * L * L / 8, Near(1.35 * g * L * L / 8, tol));
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], -hogging, Near(hogging, tol));
}

/// Spans of 4 m and 5 m, gk = 1, qk1 = 2 (category A) and qk2 = 1 kN/m (snow,
/// nothing fixed), CC2, worked by hand with the three-moment equation: under
/// w on both spans M_B = −w(L1³ + L2³)/(8(L1 + L2)) = −2.625e6·w, on span 1
/// alone −0.8889e6·w, on span 2 alone −1.7361e6·w (N·mm, w in N/mm). Both
/// loads are medium-term; qk1 leading gives 1.5·2 + 0.7·1.5·1 = 4.05 N/mm,
/// snow leading only 1.5·1 + 0.7·1.5·2 = 3.6. Loads lumped per element: 1 %.
TEST(RunCalculation, UnequalSpansWithSnowAgainstHandValues) {
    Session s = Beam({4000, 5000}, 1, 2, 1);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    constexpr std::size_t mt = kMediumTermClass, perm = kPermanentClass;
    const double q = 1.5 * 2 + 0.7 * 1.5 * 1;
    const double both = -2.625e6, span1 = -64e9 / 72000, span2 = -125e9 / 72000;
    // Over the middle support everything is loaded: −(1.15 + 4.05)·2.625e6.
    const double hogging = (1.15 + q) * both;
    EXPECT_NEAR(r.supportMomentMinByClass[mt][2], hogging, Near(hogging, 0.01));
    EXPECT_NEAR(r.supportMomentMin[2], hogging, Near(hogging, 0.01));
    EXPECT_NEAR(r.governingMomentByClass[mt], -hogging, Near(hogging, 0.01));
    EXPECT_NEAR(r.governingMomentXByClass[mt], 4000 - 0.4, 1e-6);  // the station just left of it
    EXPECT_NEAR(r.supportMomentMinByClass[perm][2], 1.35 * both, Near(1.35 * both, 0.01));
    // Span 2 sagging: Gk on both spans, the imposed loads on span 2 only;
    // M(x) = 5.2·x(L − x)/2 + M_B(1 − x/L), largest at x = L/2 − M_B/(5.2·L).
    const double mB = 1.15 * both + q * span2, L2 = 5000;
    const double xs = L2 / 2 - mB / (5.2 * L2);
    const double sagging = 5.2 * xs * (L2 - xs) / 2 + mB * (1 - xs / L2);
    EXPECT_NEAR(r.spanMomentMaxByClass[mt][2], sagging, Near(sagging, 0.01));
    // Reactions: R_A = wL1/2 + M_B/L1, R_B = w(L1 + L2)/2 − M_B(1/L1 + 1/L2), R_C = wL2/2 + M_B/L2.
    const double gA = 2000 + both / 4000, gB = 4500 - both * (1 / 4000.0 + 1 / 5000.0), gC = 2500 + both / 5000;
    const double rA = 1.15 * gA + q * (2000 + span1 / 4000);
    const double rAmin = 0.9 * gA + q * span2 / 4000;  // span 2 alone lifts support A
    const double rB = (1.15 + q) * gB;
    const double rC = 1.15 * gC + q * (2500 + span2 / 5000);
    const double tol = 0.01 * rB;
    EXPECT_NEAR(r.reactionMaxByClass[mt][1], rA, tol);
    EXPECT_NEAR(r.reactionMinByClass[mt][1], rAmin, tol);
    EXPECT_NEAR(r.reactionMaxByClass[mt][2], rB, tol);
    EXPECT_NEAR(r.reactionMaxByClass[mt][3], rC, tol);
    EXPECT_NEAR(r.reactionMaxByClass[perm][2], 1.35 * gB, tol);
    EXPECT_NEAR(r.reactionMax[2], rB, tol);
    EXPECT_NEAR(r.reactionMin[1], rAmin, tol);
}

/// A span of 5 m with a left cantilever of 1.5 m, gk = 1, qk1 = 2 (category
/// A), qk2 = 1 kN/m (snow), CC2. The span is statically determinate once the
/// cantilever moment is known, so the station values follow from statics
/// (w = 1.15 + 4.05 = 5.2 N/mm where all loads act): over the support
/// −w·c²/2; in the span, Gk everywhere and the imposed loads on the span only,
/// M(x) = 5.2·x(L − x)/2 + M1(1 − x/L) with M1 = −1.15·c²/2.
TEST(RunCalculation, LeftCantileverAgainstHandValues) {
    Session s = Beam({5000}, 1, 2, 1, 1.15, 1.5, 1500, 0);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    constexpr std::size_t mt = kMediumTermClass, perm = kPermanentClass;
    const double c = 1500, L = 5000, c2 = c * c / 2;
    EXPECT_NEAR(r.supportMomentMinByClass[mt][1], -5.2 * c2, Near(5.2 * c2, 1e-3));
    EXPECT_NEAR(r.supportMomentMaxByClass[mt][1], -0.9 * c2, Near(0.9 * c2, 1e-3));
    EXPECT_NEAR(r.supportMomentMinByClass[perm][1], -1.35 * c2, Near(1.35 * c2, 1e-3));
    EXPECT_NEAR(r.spanMomentMinByClass[mt][1], -5.2 * c2, Near(5.2 * c2, 1e-3));
    // The largest sagging station is the middle of the span (x = 4000).
    const double m1 = -1.15 * c2;
    const double midspan = 5.2 * (L / 2) * (L / 2) / 2 + m1 / 2;
    EXPECT_NEAR(r.governingMomentByClass[mt], midspan, Near(midspan, 1e-6));
    EXPECT_NEAR(r.governingMomentXByClass[mt], c + L / 2, 1e-6);
    EXPECT_NEAR(r.spanMomentMaxByClass[mt][1], midspan, Near(midspan, 1e-6));
    // Reactions by statics: the cantilever raises R1 by c + c²/(2L) and lifts
    // R2 by c²/(2L) per unit load.
    const double lift = c * c / (2 * L);
    const double r1 = 1.15 * (c + L / 2 + lift) + 4.05 * (c + lift + L / 2);
    const double r2 = 1.15 * (L / 2 - lift) + 4.05 * L / 2;
    const double r2min = 0.9 * (L / 2 - lift) - 4.05 * lift;
    EXPECT_NEAR(r.reactionMaxByClass[mt][1], r1, Near(r1, 1e-6));
    EXPECT_NEAR(r.reactionMaxByClass[mt][2], r2, Near(r2, 1e-6));
    EXPECT_NEAR(r.reactionMinByClass[mt][2], r2min, Near(r2min, 1e-6));
    EXPECT_NEAR(r.reactionMaxByClass[perm][1], 1.35 * (c + L / 2 + lift), Near(r1, 1e-6));
    // Permanent load (pass 3 holds Gk unfactored, EI = 1): the span's middle
    // sags 5wL⁴/384 + M1·L²/16; the tip rises by c·θ_L − w·c⁴/8 with
    // θ_L = wL³/24 + L·2·M1/6, M1 = −c²/2. Values / 1000.
    const double deflection = (5 * L * L * L * L / 384 - c2 * L * L / 16) / 1000;
    const double tip = (c * c * c * c / 8 - c * (L * L * L / 24 - L * 2 * c2 / 6)) / 1000;
    EXPECT_NEAR(r.deflectionByPass[3][1], deflection, Near(deflection, 0.015));
    EXPECT_NEAR(r.deflectionByPass[3][kLeftCantilever], tip, Near(tip, 0.015));
    EXPECT_LT(r.deflectionByPass[3][kLeftCantilever], 0.0);
}

TEST(RunCalculation, EurocodeWithOnlyPermanentLoad) {
    Session s = Beam({4000, 4000}, 1, 0);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double L = 4000;
    const std::size_t mid = static_cast<std::size_t>(StationAt(r, L / 2));
    const std::size_t support = static_cast<std::size_t>(StationAt(r, L - 0.4));
    // Sagging: max 1.35·Gk, min 0.9·Gk; hogging the reverse.
    EXPECT_NEAR(r.envelope.momentMax[mid], 1.35 * L * L / 16, Near(L * L / 16, 0.01));
    EXPECT_NEAR(r.envelope.momentMin[mid], 0.9 * L * L / 16, Near(L * L / 16, 0.01));
    EXPECT_NEAR(r.envelope.momentMin[support], -1.35 * L * L / 8, Near(L * L / 8, 0.01));
    EXPECT_NEAR(r.envelope.momentMax[support], -0.9 * L * L / 8, Near(L * L / 8, 0.01));
    for (int c = kLongTermClass; c < kDurationClassCount; ++c)
        EXPECT_EQ(r.governingMomentByClass[static_cast<std::size_t>(c)], 0.0) << c;
    EXPECT_GT(r.governingMomentByClass[kPermanentClass], 0.0);
    EXPECT_NE(s.calculationBasis.find("Et ole antanut muuttuvia hyötykuormia (Qk1/Qk2)! Onko kuormitus annettu oikein?"),
              std::string::npos);
}

/// qk1 of category A (medium-term) with wind as qk2 (instantaneous) on one
/// span: the medium-term class holds qk1 only, the instantaneous class both
/// with the worse ψ0 alternative.
TEST(RunCalculation, MediumTermAndWind) {
    Session s = Beam({5000}, 1, 2, 1.5);
    SelectQk2Category(s.model, kRowWind);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double L2 = 5000.0 * 5000.0 / 8;
    EXPECT_EQ(r.hasMediumTerm, 1);
    EXPECT_EQ(r.hasInstantaneous, 1);
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], (1.15 + 1.5 * 2) * L2, 1.0);
    // qk1 leading: 1.5·2 + 0.6·1.5·1.5 = 4.35; wind leading: 1.5·1.5 + 0.7·1.5·2 = 4.35 — take
    // the larger of the two as computed.
    const double imposed = std::max(1.5 * 2 + 0.6 * 1.5 * 1.5, 1.5 * 1.5 + 0.7 * 1.5 * 2);
    EXPECT_NEAR(r.governingMomentByClass[kInstantaneousClass], (1.15 + imposed) * L2, 1.0);
    EXPECT_NEAR(r.envelope.momentMax[static_cast<std::size_t>(StationAt(r, 2500))], (1.15 + imposed) * L2, 1.0);
}

/// Category A with snow: both medium-term, the medium-term class takes both.
TEST(RunCalculation, CategoryAWithSnowInTheMediumTermClass) {
    Session s = Beam({5000}, 1, 2, 3);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double L2 = 5000.0 * 5000.0 / 8;
    // Snow leading: 1.5·3 + 0.7·1.5·2 = 6.6 > qk1 leading 1.5·2 + 0.7·1.5·3 = 6.15.
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], (1.15 + 6.6) * L2, 1.0);
    EXPECT_EQ(r.governingMomentByClass[kInstantaneousClass], 0.0);
}

/// Storage (long-term) with snow: the long-term class carries qk1 alone.
TEST(RunCalculation, LongTermClassCarriesStorageLoad) {
    Session s = Beam({5000}, 1, 2, 3);
    SelectQk1Category(s.model, kRowE);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double L2 = 5000.0 * 5000.0 / 8;
    EXPECT_EQ(r.hasLongTerm, 1);
    EXPECT_NEAR(r.governingMomentByClass[kLongTermClass], (1.15 + 1.5 * 2) * L2, 1.0);
    // ψ0 of storage is 1.0: qk1 leading 3 + 0.7·4.5 = 6.15 < snow leading 4.5 + 1.0·3 = 7.5.
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], (1.15 + 7.5) * L2, 1.0);
}

TEST(RunCalculation, SameCategoryWarnsAndStillCalculates) {
    Session s = Beam({5000}, 1, 2, 1);
    SelectQk2Category(s.model, kRowA);
    const CalculationOutcome outcome = RunCalculation(s);
    ASSERT_EQ(outcome.warnings.size(), 1u);
    EXPECT_EQ(outcome.warnings[0],
              "VAROITUS! Anna samaan kuormaluokkaan kuuluvat kuormat yhtenä kuormana qk1 tai qk2! Jos "
              "samaan kuormaluokkaan kuuluvaa kuormaa on jaettu eri lokeroihin (qk1 ja qk2), tulos on "
              "virheellinen ja laskenta tulee uudistaa!");
    EXPECT_EQ(s.calculated, 1);
    EXPECT_GT(s.results.maxAbsMoment, 0.0);
}

/// The permissible-stress factor: 0.75 with permanent load alone, 1 with
/// imposed load alone.
TEST(RunCalculation, PermissibleStressLoadRatioFactor) {
    Session permanent = Beam({5000}, 1, 0, 0, 1, 1);
    RunCalculation(permanent);
    EXPECT_EQ(permanent.model.designCode, DesignCode::PermissibleStress);
    EXPECT_EQ(permanent.results.lastDesignPass, 1);
    EXPECT_NEAR(permanent.results.loadRatioFactor, 0.75, 1e-12);
    Session imposed = Beam({5000}, 0, 2, 0, 1, 1);
    RunCalculation(imposed);
    EXPECT_NEAR(imposed.results.loadRatioFactor, 1.0, 1e-12);
    // Unfactored loads: M = qL²/8.
    EXPECT_NEAR(imposed.results.maxAbsMoment, 2 * 5000.0 * 5000.0 / 8, 1.0);
    EXPECT_FALSE(imposed.results.casesByPass[2].ran);
}

TEST(RunCalculation, LimitStateTakesTheWorseOfBothPasses) {
    Session s = Beam({5000}, 1, 2, 0, 1.2, 1.6);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    ASSERT_EQ(s.model.designCode, DesignCode::LimitState);
    const double L2 = 5000.0 * 5000.0 / 8;
    const std::size_t mid = static_cast<std::size_t>(StationAt(r, 2500));
    EXPECT_NEAR(r.envelope.momentMax[mid], (1.2 + 1.6 * 2) * L2, 1.0);
    EXPECT_NEAR(r.envelope.momentMin[mid], 0.9 * L2, 1.0);
    EXPECT_NEAR(r.reactionMin[1], 0.9 * 2500, Near(0.9 * 2500, 1e-6));
    EXPECT_EQ(r.loadRatioFactor, 1.0);
    EXPECT_EQ(r.lastDesignPass, 2);
}

/// Two cantilevers of 2 m on one support, gk = 1 kN/m: statics alone.
TEST(RunCalculation, TwoCantileversOnOneSupport) {
    Session s = Beam({}, 1, 0, 0, 1.15, 1.5, 2000, 2000);
    ASSERT_EQ(s.model.supportCount, 1);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double m = 2000.0 * 2000.0 / 2;
    EXPECT_NEAR(r.supportMomentMin[1], -1.35 * m, Near(1.35 * m, 1e-3));
    EXPECT_NEAR(r.supportMomentMax[1], -0.9 * m, Near(0.9 * m, 1e-3));
    EXPECT_NEAR(r.reactionMax[1], 1.35 * 4000, 1e-6 * 4000);
    EXPECT_NEAR(r.reactionMin[1], 0.9 * 4000, 1e-6 * 4000);
}

/// A point load standing on the middle support goes straight into its reaction.
TEST(RunCalculation, PointLoadOnASupport) {
    Session s = Beam({4000, 4000}, 0, 0);
    s.model.pointLoadCount = 1;
    s.model.pointLoads[1] = {4000, 10, 20, 0};
    RunCalculation(s);
    const CalculationResults& r = s.results;
    EXPECT_NEAR(r.reactionMax[2], 1.15 * 10000 + 1.5 * 20000, 1e-6);
    EXPECT_NEAR(r.reactionMin[2], 0.9 * 10000, 1e-6);
    EXPECT_NEAR(r.maxAbsMoment, 0.0, 1e-6);
}

/// Results of passes that another design code does not run stay as they were.
TEST(RunCalculation, PassesNotRunKeepTheirEarlierResults) {
    Session s = Beam({5000}, 1, 2);
    RunCalculation(s);
    const PassEnvelope eurocodePass4 = s.results.passEnvelope[4];
    s.model.gammaG = s.model.gammaQ = 1;
    s.model.designCode = DesignCode::PermissibleStress;
    RunCalculation(s);
    EXPECT_EQ(s.results.passEnvelope[4].stations.momentMax, eurocodePass4.stations.momentMax);
    EXPECT_EQ(s.results.passEnvelope[4].reactionMax, eurocodePass4.reactionMax);
    // The duration classes belong to the Eurocode: they are cleared.
    EXPECT_EQ(s.results.governingMomentByClass[kMediumTermClass], 0.0);
}

/// A Eurocode run with γG = 1 must not be taken for the permissible-stress
/// method when the unit-load pass sets γQ to 1.
TEST(RunCalculation, EurocodeWithUnitPermanentFactorStaysEurocode) {
    Session s = Beam({5000}, 1, 2, 0, 1.0, 1.5);
    ASSERT_EQ(s.model.designCode, DesignCode::Eurocode);
    RunCalculation(s);
    EXPECT_EQ(s.model.designCode, DesignCode::Eurocode);
    EXPECT_EQ(s.results.lastDesignPass, 8);
    EXPECT_GT(s.results.governingMomentByClass[kMediumTermClass], 0.0);
}

/// Equilibrium of the final reactions of a symmetric three-span beam with
/// cantilevers under permanent load alone: the 1.35·Gk reactions sum to
/// 1.35 times the load.
TEST(RunCalculation, PermanentReactionsBalanceTheLoad) {
    Session s = Beam({3000, 4000, 3000}, 2, 0, 0, 1.15, 1.5, 1000, 1000);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    double sum = 0;
    for (std::size_t i = 1; i <= 4; ++i) sum += r.reactionMaxByClass[kPermanentClass][i];
    // Each permanent-class maximum is 1.35·Gk's reaction (all reactions are positive here).
    EXPECT_NEAR(sum, 1.35 * 2 * 12000, 1e-6 * 1.35 * 2 * 12000);
    // Symmetric within the convergence of the moment distribution (0.1 %).
    EXPECT_NEAR(r.reactionMax[1], r.reactionMax[4], 1e-3 * r.reactionMax[1]);
}


/// A span of 4 m with a left cantilever of 1 m under gk = 1 kN/m: the moment
/// over support 1 is the cantilever's −g·c²/2 (read just left of the
/// support), the pinned far end carries none.
TEST(RunCalculation, CantileverMomentOverTheFirstSupport) {
    Session s = Beam({4000}, 1, 0, 0, 1.15, 1.5, 1000, 0);
    RunCalculation(s);
    const CalculationResults& r = s.results;
    const double m = 1000.0 * 1000.0 / 2;
    EXPECT_NEAR(r.supportMomentMin[1], -1.35 * m, Near(1.35 * m, 1e-3));
    EXPECT_NEAR(r.supportMomentMax[1], -0.9 * m, Near(0.9 * m, 1e-3));
    EXPECT_NEAR(r.supportMomentMinByClass[kPermanentClass][1], -1.35 * m, Near(1.35 * m, 1e-3));
    EXPECT_EQ(r.supportMomentMin[2], 0.0);
    EXPECT_EQ(r.supportMomentMinByClass[kPermanentClass][2], 0.0);
    // Statics: R1 + R2 = 1.35·g·5000 under 1.35·Gk alone.
    EXPECT_NEAR(r.reactionMaxByClass[kPermanentClass][1] + r.reactionMaxByClass[kPermanentClass][2],
                1.35 * 5000, 1e-6 * 1.35 * 5000);
}

/// A model without geometry or loads runs to the end without reading or
/// writing past any table.
TEST(RunCalculation, EmptyModelDoesNotFail) {
    Session s;
    RunCalculation(s);
    EXPECT_EQ(s.calculated, 1);
    EXPECT_EQ(s.results.maxAbsMoment, 0.0);
    EXPECT_NE(s.calculationBasis.find("Et ole antanut muuttuvia"), std::string::npos);
}

}  // namespace
}  // namespace rakso8
