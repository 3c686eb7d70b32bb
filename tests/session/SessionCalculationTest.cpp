#include "session/SessionCalculation.h"

#include "analysis/Calculation.h"

#include "analysis/BeamBuilder.h"
#include "analysis/InputLoad.h"
#include "analysis/LoadCase.h"
#include "analysis/StationAt.h"
#include "analysis/Stations.h"
#include "model/Geometry.h"
#include "model/LoadCategories.h"
#include "project/ProjectFile.h"
#include "session/SessionBeams.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace rakso8 {
namespace {

using test::Lines;
using test::StationAt;

using test::Beam;
using test::Example;
using test::kRowA;
using test::kRowE;
using test::kRowRoof;
using test::kRowSnow;
using test::kRowWind;

double Near(double expected, double relative) { return std::fabs(expected) * relative; }

// --- Consequence class -----------------------------------------------------

struct ClassCase {
    const char* name;
    double gammaG, gammaQ;
    float earlierKfi;  // what an earlier run left in the model (0: none)
    ConsequenceClass earlierClass;
    float kfi;
    const char* consequence;
    const char* reliability;
    const char* basisLine;
};

constexpr const char* kCC1Line = "Seuraamus-/luotettavuusluokka CC1/RC1 (Kfi=0.9) Vähäiset seuraamukset";
constexpr const char* kCC2Line = "Seuraamus-/luotettavuusluokka CC2/RC2 (Kfi=1.0) Keskisuuret seuraamukset ";
constexpr const char* kCC3Line = "Seuraamus-/luotettavuusluokka CC3/RC3 (Kfi=1.1) Suuret seuraamukset";

class ConsequenceClassTest : public ::testing::TestWithParam<ClassCase> {};

/// The class that the model keeps, the KFI of the passes and the class named
/// in the basis text are one and the same in every case: the permanent-class
/// moment of a 4 m span under gk = 1 kN/m is 1.35·KFI·gL²/8.
TEST_P(ConsequenceClassTest, OneClassForTheModelTheRunAndTheText) {
    const ClassCase& c = GetParam();
    Session s = Beam({4000}, 1, 2, 0, c.gammaG, c.gammaQ);
    s.model.kfi = c.earlierKfi;
    s.model.consequenceClass = c.earlierClass;
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    EXPECT_FLOAT_EQ(s.model.kfi, c.kfi);
    EXPECT_STREQ(ConsequenceClassText(s.model.consequenceClass), c.consequence);
    EXPECT_STREQ(ReliabilityClassText(s.model.consequenceClass), c.reliability);
    EXPECT_NE(s.calculationBasis.find(std::string("\r\n") + c.basisLine + "\r\n"), std::string::npos);
    const double m = 4000.0 * 4000.0 / 8;
    EXPECT_NEAR(s.results.governingMomentByClass[kPermanentClass], 1.35 * c.kfi * m, 1e-6 * m);
    // The chosen factors stay as chosen.
    EXPECT_EQ(s.model.gammaG, c.gammaG);
    EXPECT_EQ(s.model.gammaQ, c.gammaQ);
}

INSTANTIATE_TEST_SUITE_P(
    Eurocode, ConsequenceClassTest,
    ::testing::Values(ClassCase{"CC2", 1.15, 1.5, 0.9f, ConsequenceClass::CC1, 1.0f, "CC2", "RC2", kCC2Line},
                      ClassCase{"CC1upper", 1.04, 1.35, 1.0f, ConsequenceClass::CC2, 0.9f, "CC1", "RC1", kCC1Line},
                      ClassCase{"CC1lower", 1.035, 1.35, 1.0f, ConsequenceClass::CC2, 0.9f, "CC1", "RC1", kCC1Line},
                      ClassCase{"CC3", 1.27, 1.65, 1.0f, ConsequenceClass::CC2, 1.1f, "CC3", "RC3", kCC3Line},
                      ClassCase{"CC3lower", 1.265, 1.65, 1.0f, ConsequenceClass::CC2, 1.1f, "CC3", "RC3", kCC3Line},
                      // Between the list values no rule applies: the earlier class stays,
                      // and the text names it, not the class of the factor's range.
                      ClassCase{"KeepsCC1", 1.2, 1.5, 0.9f, ConsequenceClass::CC1, 0.9f, "CC1", "RC1", kCC1Line},
                      ClassCase{"KeepsCC3", 1.1, 1.5, 1.1f, ConsequenceClass::CC3, 1.1f, "CC3", "RC3", kCC3Line},
                      // A model that never had a class runs with KFI 1, which is CC2.
                      ClassCase{"FreshBetween", 1.1, 1.5, 0.0f, ConsequenceClass::None, 1.0f, "CC2", "RC2", kCC2Line},
                      ClassCase{"FreshBelow", 1.0, 1.5, 0.0f, ConsequenceClass::None, 1.0f, "CC2", "RC2", kCC2Line}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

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

BeamModel BasisModel(DesignCode code, double gammaG, double gammaQ, float kfi, double psi1, double psi2,
                     int fixed) {
    BeamModel m;
    m.designCode = code;
    m.gammaG = gammaG;
    m.gammaQ = gammaQ;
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

/// The whole text for each method, class and loading.
struct BasisCase {
    const char* name;
    BeamModel model;
    CalculationResults flags;
    std::vector<std::string> lines;  // after the heading lines
};

class CalculationBasisText : public ::testing::TestWithParam<BasisCase> {};

TEST_P(CalculationBasisText, IsWrittenLineByLine) {
    const BasisCase& c = GetParam();
    EXPECT_EQ(Lines(BuildCalculationBasis(c.model, c.flags)), Join({kHeader, c.lines}));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, CalculationBasisText,
    ::testing::Values(
        BasisCase{"EurocodeConsequenceClass2", BasisModel(DesignCode::Eurocode, 1.15, 1.5, 1.0f, 0.7, 0.7, 0), Flags(1, 1, 0),
                  {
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
                  }},
        BasisCase{"EurocodeConsequenceClass1WithWindAndNoPermanentLoad", BasisModel(DesignCode::Eurocode, 1.04, 1.35, 0.9f, 0.7, 0.6, 20), Flags(0, 1, 1),
                  {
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
                  }},
        BasisCase{"EurocodeConsequenceClass3WithoutImposedLoad", BasisModel(DesignCode::Eurocode, 1.27, 1.65, 1.1f, 0.7, 0.0, 0), Flags(1, 0, 0),
                  {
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
                  }},
        BasisCase{"PermissibleStress", BasisModel(DesignCode::PermissibleStress, 1, 1, 1.0f, 0.7, 0.7, 30), Flags(1, 0, 0),
                  {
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
                  }},
        BasisCase{"LimitState", BasisModel(DesignCode::LimitState, 1.2, 1.6, 1.0f, 0.7, 0.7, 100), Flags(1, 0, 1),
                  {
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
                  }}),
    [](const ::testing::TestParamInfo<BasisCase>& info) { return std::string(info.param.name); });

/// The class line names the class of the KFI the run used, whatever γG;
/// a KFI that is no class writes none.
TEST(CalculationBasis, ClassLineFollowsTheKfi) {
    const std::pair<float, const char*> cases[] = {{0.9f, kCC1Line}, {1.0f, kCC2Line}, {1.1f, kCC3Line}};
    for (const auto& [kfi, line] : cases) {
        const std::string text = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.2, 1.5, kfi, 0.7, 0.7, 0), Flags(1, 1, 0));
        EXPECT_NE(text.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << kfi;
        EXPECT_EQ(text.find("Seuraamus-/luotettavuusluokka"), text.rfind("Seuraamus-/luotettavuusluokka")) << kfi;
    }
    const std::string none = BuildCalculationBasis(BasisModel(DesignCode::Eurocode, 1.2, 1.5, 0.5f, 0.7, 0.7, 0), Flags(1, 1, 0));
    EXPECT_EQ(none.find("Seuraamus-/luotettavuusluokka"), std::string::npos);
}

/// A factor pair that is none of the list's pairs (typed, or read from a
/// file) is what the passes use as such: the combination lines print those
/// factors and no KFI beside them; only the 1.35·KFI·Gk line keeps its KFI,
/// which the pass of the permanent load alone multiplies in.
struct TypedPairCase {
    const char* name;
    double gammaG, gammaQ;
    float kfi;
    const char* qk1Leading;
    const char* qk2Leading;
    const char* permanentAlone;
    const char* variationLine;
};

class TypedFactorPair : public ::testing::TestWithParam<TypedPairCase> {};

TEST_P(TypedFactorPair, CombinationLinesPrintTheFactorsTheRunUsed) {
    const TypedPairCase& c = GetParam();
    const std::string text =
        BuildCalculationBasis(BasisModel(DesignCode::Eurocode, c.gammaG, c.gammaQ, c.kfi, 0.7, 0.6, 0), Flags(1, 1, 1));
    const std::vector<std::string> lines = Lines(text);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has(c.qk1Leading)) << text;
    EXPECT_TRUE(has(c.qk2Leading)) << text;
    EXPECT_TRUE(has(c.permanentAlone)) << text;
    EXPECT_TRUE(has(c.variationLine)) << text;
    EXPECT_EQ(text.find("1.15x"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Eurocode, TypedFactorPair,
    ::testing::Values(
        // EN 1990 Table A1.2(B) as typed: CC3 by γG ≥ 1.265, so KFI 1.1 for 1.35·KFI·Gk.
        TypedPairCase{"EN1990", 1.35, 1.5, 1.1f, "  1.35xGk + 1.5xQk1 + 1.5x0.6xQk2  maksi- ja minimiarvot",
                      "  1.35xGk + 1.5xQk2 + 1.5x0.7xQk1  maksi- ja minimiarvot", "  1.35x1.1xGk",
                      "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, 1.35 tai 0.9 "
                      "läpi koko palkin) "},
        TypedPairCase{"BetweenTheClasses", 1.2, 1.5, 1.0f, "  1.2xGk + 1.5xQk1 + 1.5x0.6xQk2  maksi- ja minimiarvot",
                      "  1.2xGk + 1.5xQk2 + 1.5x0.7xQk1  maksi- ja minimiarvot", "  1.35x1xGk",
                      "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, 1.2 tai 0.9 "
                      "läpi koko palkin) "},
        // The CC1 permanent factor with the CC2 variable one.
        TypedPairCase{"MixedPair", 1.04, 1.5, 0.9f, "  1.04xGk + 1.5xQk1 + 1.5x0.6xQk2  maksi- ja minimiarvot",
                      "  1.04xGk + 1.5xQk2 + 1.5x0.7xQk1  maksi- ja minimiarvot", "  1.35x0.9xGk",
                      "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, 1.04 tai 0.9 "
                      "läpi koko palkin) "}),
    [](const ::testing::TestParamInfo<TypedPairCase>& info) { return std::string(info.param.name); });

// --- Whole runs ------------------------------------------------------------

/// γG 1.35 and γQ 1.5 typed straight from EN 1990, one span of 5 m under
/// gk = 1 and qk1 = 2 kN/m: the run takes them as they are,
/// Md = (1.35·1 + 1.5·2)·5²/8 = 4.35·3.125 = 13.594 kNm, and so does the text;
/// γG ≥ 1.265 makes it CC3, whose KFI 1.1 only the permanent pass uses
/// (1.35·1.1·1·3.125 = 4.641 kNm).
TEST(CalculateSession, TypedEn1990FactorsAreTheOnesTheTextNames) {
    Session s = Beam({5000}, 1, 2, 0, 1.35, 1.5);
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    const double L = 5000;
    EXPECT_NEAR(s.results.maxAbsMoment, 4.35 * L * L / 8, Near(4.35 * L * L / 8, 1e-6));
    EXPECT_NEAR(s.results.governingMomentByClass[kPermanentClass], 1.35 * 1.1 * L * L / 8, 1.0);
    const std::vector<std::string> lines = Lines(s.calculationBasis);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has(kCC3Line));
    EXPECT_TRUE(has("  1.35xGk + 1.5xQk1 + 1.5x0.7xQk2  maksi- ja minimiarvot")) << s.calculationBasis;
    EXPECT_TRUE(has("  1.35x1.1xGk")) << s.calculationBasis;
}

/// A factor pair that names no consequence class (γG = 1.2) on a model that
/// never had one: KFI reads as 1 in the passes, and the basis text and the
/// model say the same.
TEST(CalculateSession, MissingKfiReadsAsOneEverywhere) {
    Session s = Beam({5000}, 1, 2, 0, 1.2, 1.5);
    ASSERT_EQ(s.model.kfi, 0.0f);
    CalculateSession(s, CalculationStart::LoadWindow);
    EXPECT_FLOAT_EQ(s.model.kfi, 1.0f);
    EXPECT_NE(s.calculationBasis.find("\r\n  1.35x1xGk\r\n"), std::string::npos);
    EXPECT_NE(s.calculationBasis.find("  1.2xGk + 1.5xQk1 + 1.5x0.7xQk2  "), std::string::npos);
    const double m = 5000.0 * 5000.0 / 8;
    EXPECT_NEAR(s.results.governingMomentByClass[kPermanentClass], 1.35 * m, Near(m, 1e-6));
}

TEST(CalculateSession, StateOfTheRun) {
    Session s = Beam({5000}, 1, 2);
    s.design.selection.reportText = "an earlier design";
    s.design.selection.checkHistory = {CheckedSection{"C24 50 x 200", "EN 1995-1-1", {}}};
    const CalculationReport outcome = CalculateSession(s, CalculationStart::LoadWindow);
    EXPECT_TRUE(outcome.warnings.empty());
    EXPECT_EQ(s.calculated, 1);
    EXPECT_TRUE(s.design.selection.reportText.empty());
    EXPECT_TRUE(s.design.selection.checkHistory.empty());
    EXPECT_EQ(s.model.lastRunLoadWidth, 1000);
    // The text of this run: the Eurocode pair 1.15 / 1.5 of class CC2 on gk and qk1.
    const std::vector<std::string> basis = Lines(s.calculationBasis);
    for (const std::string line : {"Kuormakertoimet Eurokoodi-menettelyn mukaan.",
                                   "  1.15x1xGk + 1.5x1xQk1 + 1.5x1x0.7xQk2  maksi- ja minimiarvot", "  1.35x1xGk"})
        EXPECT_NE(std::find(basis.begin(), basis.end(), line), basis.end()) << line << "\n" << s.calculationBasis;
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
TEST(CalculateSession, SimpleBeamEurocodeAgainstHandValues) {
    Session s = Beam({5000}, 1, 2);
    CalculateSession(s, CalculationStart::LoadWindow);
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
TEST(CalculateSession, TwoSpanEurocodeAgainstHandValues) {
    Session s = Beam({4000, 4000}, 1, 2);
    CalculateSession(s, CalculationStart::LoadWindow);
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
TEST(CalculateSession, UnequalSpansWithSnowAgainstHandValues) {
    Session s = Beam({4000, 5000}, 1, 2, 1);
    CalculateSession(s, CalculationStart::LoadWindow);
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
TEST(CalculateSession, LeftCantileverAgainstHandValues) {
    Session s = Beam({5000}, 1, 2, 1, 1.15, 1.5, 1500, 0);
    CalculateSession(s, CalculationStart::LoadWindow);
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

TEST(CalculateSession, EurocodeWithOnlyPermanentLoad) {
    Session s = Beam({4000, 4000}, 1, 0);
    CalculateSession(s, CalculationStart::LoadWindow);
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
TEST(CalculateSession, MediumTermAndWind) {
    Session s = Beam({5000}, 1, 2, 1.5);
    SelectQk2Category(s.model, kRowWind);
    CalculateSession(s, CalculationStart::LoadWindow);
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
TEST(CalculateSession, CategoryAWithSnowInTheMediumTermClass) {
    Session s = Beam({5000}, 1, 2, 3);
    CalculateSession(s, CalculationStart::LoadWindow);
    const CalculationResults& r = s.results;
    const double L2 = 5000.0 * 5000.0 / 8;
    // Snow leading: 1.5·3 + 0.7·1.5·2 = 6.6 > qk1 leading 1.5·2 + 0.7·1.5·3 = 6.15.
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], (1.15 + 6.6) * L2, 1.0);
    EXPECT_EQ(r.governingMomentByClass[kInstantaneousClass], 0.0);
}

/// Storage (long-term) with snow: the long-term class carries qk1 alone.
TEST(CalculateSession, LongTermClassCarriesStorageLoad) {
    Session s = Beam({5000}, 1, 2, 3);
    SelectQk1Category(s.model, kRowE);
    CalculateSession(s, CalculationStart::LoadWindow);
    const CalculationResults& r = s.results;
    const double L2 = 5000.0 * 5000.0 / 8;
    EXPECT_EQ(r.hasLongTerm, 1);
    EXPECT_NEAR(r.governingMomentByClass[kLongTermClass], (1.15 + 1.5 * 2) * L2, 1.0);
    // ψ0 of storage is 1.0: qk1 leading 3 + 0.7·4.5 = 6.15 < snow leading 4.5 + 1.0·3 = 7.5.
    EXPECT_NEAR(r.governingMomentByClass[kMediumTermClass], (1.15 + 7.5) * L2, 1.0);
}

TEST(CalculateSession, SameCategoryWarnsAndStillCalculates) {
    Session s = Beam({5000}, 1, 2, 1);
    SelectQk2Category(s.model, kRowA);
    const CalculationReport outcome = CalculateSession(s, CalculationStart::Elsewhere);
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
TEST(CalculateSession, PermissibleStressLoadRatioFactor) {
    Session permanent = Beam({5000}, 1, 0, 0, 1, 1);
    CalculateSession(permanent, CalculationStart::LoadWindow);
    EXPECT_EQ(permanent.model.designCode, DesignCode::PermissibleStress);
    EXPECT_EQ(permanent.results.lastDesignPass, 1);
    EXPECT_NEAR(permanent.results.loadRatioFactor, 0.75, 1e-12);
    Session imposed = Beam({5000}, 0, 2, 0, 1, 1);
    CalculateSession(imposed, CalculationStart::LoadWindow);
    EXPECT_NEAR(imposed.results.loadRatioFactor, 1.0, 1e-12);
    // Unfactored loads: M = qL²/8.
    EXPECT_NEAR(imposed.results.maxAbsMoment, 2 * 5000.0 * 5000.0 / 8, 1.0);
    EXPECT_FALSE(imposed.results.casesByPass[2].ran);
}

TEST(CalculateSession, LimitStateTakesTheWorseOfBothPasses) {
    Session s = Beam({5000}, 1, 2, 0, 1.2, 1.6);
    CalculateSession(s, CalculationStart::LoadWindow);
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
TEST(CalculateSession, TwoCantileversOnOneSupport) {
    Session s = Beam({}, 1, 0, 0, 1.15, 1.5, 2000, 2000);
    ASSERT_EQ(s.model.supportCount, 1);
    CalculateSession(s, CalculationStart::LoadWindow);
    const CalculationResults& r = s.results;
    const double m = 2000.0 * 2000.0 / 2;
    EXPECT_NEAR(r.supportMomentMin[1], -1.35 * m, Near(1.35 * m, 1e-3));
    EXPECT_NEAR(r.supportMomentMax[1], -0.9 * m, Near(0.9 * m, 1e-3));
    EXPECT_NEAR(r.reactionMax[1], 1.35 * 4000, 1e-6 * 4000);
    EXPECT_NEAR(r.reactionMin[1], 0.9 * 4000, 1e-6 * 4000);
}

/// A point load standing on the middle support goes straight into its reaction.
TEST(CalculateSession, PointLoadOnASupport) {
    Session s = Beam({4000, 4000}, 0, 0);
    s.model.pointLoadCount = 1;
    s.model.pointLoads[1] = {4000, 10, 20, 0};
    CalculateSession(s, CalculationStart::LoadWindow);
    const CalculationResults& r = s.results;
    EXPECT_NEAR(r.reactionMax[2], 1.15 * 10000 + 1.5 * 20000, 1e-6);
    EXPECT_NEAR(r.reactionMin[2], 0.9 * 10000, 1e-6);
    EXPECT_NEAR(r.maxAbsMoment, 0.0, 1e-6);
}

/// A run replaces every result: passes that another method does not run and
/// the duration classes of an earlier Eurocode run leave nothing behind.
TEST(CalculateSession, AnEarlierRunLeavesNoTrace) {
    Session s = Beam({5000}, 1, 2);
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    ASSERT_TRUE(s.results.casesByPass[4].ran);
    s.model.gammaG = s.model.gammaQ = 1;
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    Session fresh = Beam({5000}, 1, 2, 0, 1, 1);
    ASSERT_TRUE(CalculateSession(fresh, CalculationStart::LoadWindow).calculated());
    EXPECT_FALSE(s.results.casesByPass[4].ran);
    EXPECT_TRUE(s.results.passEnvelope[4].stations.momentMax.empty());
    EXPECT_EQ(s.results.governingMomentByClass[kMediumTermClass], 0.0);
    EXPECT_EQ(s.results.envelope.momentMax, fresh.results.envelope.momentMax);
    EXPECT_EQ(s.calculationBasis, fresh.calculationBasis);
}

/// A Eurocode run with γG = 1 must not be taken for the permissible-stress
/// method when the unit-load pass sets γQ to 1.
TEST(CalculateSession, EurocodeWithUnitPermanentFactorStaysEurocode) {
    Session s = Beam({5000}, 1, 2, 0, 1.0, 1.5);
    ASSERT_EQ(s.model.designCode, DesignCode::Eurocode);
    CalculateSession(s, CalculationStart::LoadWindow);
    EXPECT_EQ(s.model.designCode, DesignCode::Eurocode);
    EXPECT_EQ(s.results.lastDesignPass, 8);
    EXPECT_GT(s.results.governingMomentByClass[kMediumTermClass], 0.0);
}

/// Equilibrium of the final reactions of a symmetric three-span beam with
/// cantilevers under permanent load alone: the 1.35·Gk reactions sum to
/// 1.35 times the load.
TEST(CalculateSession, PermanentReactionsBalanceTheLoad) {
    Session s = Beam({3000, 4000, 3000}, 2, 0, 0, 1.15, 1.5, 1000, 1000);
    CalculateSession(s, CalculationStart::LoadWindow);
    const CalculationResults& r = s.results;
    double sum = 0;
    for (std::size_t i = 1; i <= 4; ++i) sum += r.reactionMaxByClass[kPermanentClass][i];
    // Each permanent-class maximum is 1.35·Gk's reaction (all reactions are positive here).
    EXPECT_NEAR(sum, 1.35 * 2 * 12000, 1e-9 * 1.35 * 2 * 12000);
    // Symmetric within the convergence of the moment distribution (0.1 %).
    EXPECT_NEAR(r.reactionMax[1], r.reactionMax[4], 1e-3 * r.reactionMax[1]);
}


/// A span of 4 m with a left cantilever of 1 m under gk = 1 kN/m: the moment
/// over support 1 is the cantilever's −g·c²/2 (read just left of the
/// support), the pinned far end carries none.
TEST(CalculateSession, CantileverMomentOverTheFirstSupport) {
    Session s = Beam({4000}, 1, 0, 0, 1.15, 1.5, 1000, 0);
    CalculateSession(s, CalculationStart::LoadWindow);
    const CalculationResults& r = s.results;
    const double m = 1000.0 * 1000.0 / 2;
    EXPECT_NEAR(r.supportMomentMin[1], -1.35 * m, Near(1.35 * m, 1e-3));
    EXPECT_NEAR(r.supportMomentMax[1], -0.9 * m, Near(0.9 * m, 1e-3));
    EXPECT_NEAR(r.supportMomentMinByClass[kPermanentClass][1], -1.35 * m, Near(1.35 * m, 1e-3));
    EXPECT_EQ(r.supportMomentMin[2], 0.0);
    EXPECT_EQ(r.supportMomentMinByClass[kPermanentClass][2], 0.0);
    // Statics: R1 + R2 = 1.35·g·5000 under 1.35·Gk alone.
    EXPECT_NEAR(r.reactionMaxByClass[kPermanentClass][1] + r.reactionMaxByClass[kPermanentClass][2],
                1.35 * 5000, 1e-9 * 1.35 * 5000);
}

/// A model without geometry is refused before the run, and the session
/// keeps what it had.
TEST(CalculateSession, NoGeometryIsRefused) {
    Session s;
    s.calculated = 0;
    s.design.selection.reportText = "an earlier design";
    const CalculationReport report = CalculateSession(s, CalculationStart::LoadWindow);
    ASSERT_FALSE(report.calculated());
    EXPECT_EQ(*report.refusal, "Anna palkin mitat");
    EXPECT_EQ(s.calculated, 0);
    EXPECT_EQ(s.design.selection.reportText, "an earlier design");
    EXPECT_TRUE(s.calculationBasis.empty());
}

/// The refusals of the load window's "&Laske": the same category for both
/// loads, two instantaneous loads, a category text that is no category.
TEST(CalculateSession, CategoryRefusalsKeepTheEarlierResults) {
    Session s = Beam({5000}, 1, 2);
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    const StationArray earlier = s.results.envelope.momentMax;
    // The roof category keeps the duration class chosen before it, so wind
    // then roof makes qk2 instantaneous too.
    const struct {
        int qk1Row, qk2Before, qk2Row;
        const char* qk1Text;
        const char* refusal;
    } cases[] = {
        {kRowA, kRowA, kRowA, nullptr, "Anna samaan kuormaluokkaan kuuluvat kuormat vain kuormana qk1 tai qk2! "},
        {kRowWind, kRowWind, kRowRoof, nullptr, "Anna hetkellinen kuorma vain jompana kumpana (q1 tai q2) kuormana!"},
        {kRowA, kRowSnow, kRowSnow, "Luokka X", "tuntematon qk1-kuormaluokka \"Luokka X\""},
    };
    for (const auto& c : cases) {
        Session t = s;
        SelectQk1Category(t.model, c.qk1Row);
        SelectQk2Category(t.model, c.qk2Before);
        SelectQk2Category(t.model, c.qk2Row);
        if (c.qk1Text) t.model.qk1Category = c.qk1Text;
        const CalculationReport report = CalculateSession(t, CalculationStart::LoadWindow);
        ASSERT_FALSE(report.calculated()) << c.refusal;
        EXPECT_EQ(*report.refusal, c.refusal);
        EXPECT_EQ(t.results.envelope.momentMax, earlier) << c.refusal;
        EXPECT_EQ(t.calculated, 1) << c.refusal;
    }
}

/// From the spans window or the main menu one category for both loads is
/// calculated, and the run warns about it.
TEST(CalculateSession, SameCategoryFromElsewhereIsCalculatedWithAWarning) {
    Session s = Beam({5000}, 1, 2, 1);
    SelectQk2Category(s.model, kRowA);
    EXPECT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).refusal.has_value());
    const CalculationReport report = CalculateSession(s, CalculationStart::Elsewhere);
    EXPECT_TRUE(report.calculated());
    EXPECT_EQ(report.warnings.size(), 1u);
}

/// A load width so large that the forces overflow gives results that are not
/// finite: the run is refused with the command line's message, and the
/// earlier results stay.
TEST(CalculateSession, ResultsThatAreNotFiniteAreRefused) {
    Session s = Beam({5000}, 1, 2);
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    const double earlier = s.results.maxAbsMoment;
    s.model.loadWidth = 1e305;
    const CalculationReport report = CalculateSession(s, CalculationStart::LoadWindow);
    ASSERT_FALSE(report.calculated());
    EXPECT_EQ(*report.refusal,
              "laskennan tulokset eivät ole äärellisiä lukuja (tarkista mitat, jäykkyydet ja kuormat)");
    EXPECT_EQ(s.results.maxAbsMoment, earlier);
    EXPECT_EQ(s.model.lastRunLoadWidth, 1000);
}

/// The road of every "Laske" and of the command line's calculation passes
/// the input rules last: a span of 1e18 mm or a negative stiffness that got
/// into the model is refused with the rule's message before any pass runs,
/// and the earlier results stay.
TEST(CalculateSession, AModelTheInputRulesRefuseIsNotCalculated) {
    Session s = Beam({5000}, 1, 2);
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    const double earlier = s.results.maxAbsMoment;
    const struct {
        void (*spoil)(BeamModel&);
        const char* refusal;
    } cases[] = {
        {[](BeamModel& m) { m.memberLengths[1] = 1e18; },
         "pituus 1E+18 mm ylittää suurimman sallitun pituuden 100000 mm (100 m)"},
        {[](BeamModel& m) { m.memberStiffness[1] = -5; }, "jäykkyys ei voi olla negatiivinen (-5)"},
    };
    for (const auto& c : cases) {
        Session t = s;
        c.spoil(t.model);
        const CalculationReport report = CalculateSession(t, CalculationStart::Elsewhere);
        ASSERT_FALSE(report.calculated()) << c.refusal;
        EXPECT_EQ(*report.refusal, c.refusal);
        EXPECT_EQ(t.results.maxAbsMoment, earlier) << c.refusal;
    }
}

// --- Equilibrium of every load case of every pass ---------------------------

/// What a pass does with the unfactored loads: the permanent factor, the
/// factors of the qk1 and qk2 parts in the moving load and of the qk2 part
/// in the fixed load. Pass 8 carries unit loads instead.
struct CaseFactors {
    double G = 0, movingQ1 = 0, movingQ2 = 0, fixedQ2 = 0;
};

/// The factors of each pass with the user's γG, γQ, KFI and the moving and
/// fixed shares m, f of qk2: passes 1 and 2 γG·G (0.9 in pass 2),
/// γQ·(Q1 + m·Q2) and γQ·f·Q2; passes 3–5 G alone by 0.9, 1.35·KFI and γG;
/// pass 6 γQ·Q1; pass 7 γQ·m·Q2 and γQ·f·Q2.
CaseFactors FactorsOf(const BeamModel& m, int pass) {
    const double gG = m.gammaG, gQ = m.gammaQ;
    const double kfi = m.kfi > 0 ? static_cast<double>(m.kfi) : 1.0;
    const double moving = m.qk2MovingPercent / 100.0, fixed = m.qk2FixedPercent / 100.0;
    switch (pass) {
        case 1: return {gG, gQ, gQ * moving, gQ * fixed};
        case 2: return {0.9, gQ, gQ * moving, gQ * fixed};
        case 3: return {0.9, 0, 0, 0};
        case 4: return {1.35 * kfi, 0, 0, 0};
        case 5: return {gG, 0, 0, 0};
        case 6: return {0, gQ, 0, 0};
        case 7: return {0, 0, gQ * moving, gQ * fixed};
        default: return {};
    }
}

constexpr double kUnitLoad = 1000.0;  // N, the moving load of each part in pass 8

double ReactionSum(const BeamModel& m, const LoadCaseResult& c) {
    double sum = 0;
    for (int s = 1; s <= m.supportCount; ++s) sum += c.reaction[static_cast<std::size_t>(s)];
    return sum;
}

void ExpectBalance(const BeamModel& m, const LoadCaseResult& c, double load, const std::string& what) {
    EXPECT_NEAR(ReactionSum(m, c), load, 1e-9 * std::max(std::fabs(load), 1.0)) << what;
    if (!c.solved) {
        EXPECT_NEAR(load, 0.0, 1e-9) << what << " carries load but was not solved";
    }
}

/// The characteristic loads of every part of the beam (members 1..10), from
/// the load tables over the elements of the part. Each element is the
/// stretch between two stations as laid out before the solver rounds them.
std::vector<test::LoadTotals> PartLoads(const Session& s) {
    BeamModel model = s.model;
    CalculationResults unrounded;
    BuildStations(model, unrounded);
    std::vector<test::LoadTotals> parts(kMemberCount + 1);
    if (unrounded.stationCount != s.results.stationCount) {
        ADD_FAILURE() << "the stations of the run are not those of the model";
        return parts;
    }
    const BeamGeometry g = BuildGeometry(s.model, s.results);
    for (int j = 1; j <= unrounded.stationCount; ++j) {
        const double xa = unrounded.stationX[static_cast<std::size_t>(j - 1)];
        const double xb = unrounded.stationX[static_cast<std::size_t>(j)];
        test::LoadTotals& part = parts[static_cast<std::size_t>(g.partOf[static_cast<std::size_t>(j)])];
        part = part + test::ElementLoad(s.model, xa, xb);
    }
    return parts;
}

/// For every case of every pass that ran, the reactions sum to the factored
/// load of that case (the moving cases to the load on their own part), and
/// the moving cases of a pass together to the whole moving load.
void ExpectEveryCaseBalanced(const Session& s) {
    const BeamModel& m = s.model;
    const CalculationResults& r = s.results;
    const test::LoadTotals input = test::InputLoad(m);
    const std::vector<test::LoadTotals> parts = PartLoads(s);
    const bool left = m.supportPositions[1] > 0;
    const bool right = m.totalLength > m.supportPositions[static_cast<std::size_t>(m.supportCount)];
    const int firstPass = m.isEurocode() ? 3 : 1;
    for (int pass = firstPass; pass <= r.lastDesignPass; ++pass) {
        const PassCases& c = r.casesByPass[static_cast<std::size_t>(pass)];
        ASSERT_TRUE(c.ran) << "pass " << pass;
        const CaseFactors f = FactorsOf(m, pass);
        const std::string in = "pass " + std::to_string(pass) + ": ";
        ExpectBalance(m, c.G, f.G * input.G, in + "permanent");
        ExpectBalance(m, c.Q2Fixed, f.fixedQ2 * input.Q2, in + "fixed qk2");
        auto moving = [&](int part, bool exists) {
            const test::LoadTotals& p = parts[static_cast<std::size_t>(part)];
            if (pass == 8) return exists ? kUnitLoad : 0.0;
            return f.movingQ1 * p.Q1 + f.movingQ2 * p.Q2;
        };
        double movingSum = 0, reactionSum = 0;
        auto check = [&](const LoadCaseResult& q, int part, bool exists) {
            ExpectBalance(m, q, moving(part, exists), in + "moving load on part " + std::to_string(part));
            movingSum += moving(part, exists);
            reactionSum += ReactionSum(m, q);
        };
        for (int k = 1; k <= kMaxSpans; ++k) check(c.Q1Span[static_cast<std::size_t>(k)], k, k <= m.spanCount);
        check(c.Q1LeftCantilever, kLeftCantilever, left);
        check(c.Q1RightCantilever, kRightCantilever, right);
        if (pass != 8) {
            const double whole = f.movingQ1 * input.Q1 + f.movingQ2 * input.Q2;
            EXPECT_NEAR(movingSum, whole, 1e-9 * std::max(std::fabs(whole), 1.0)) << in << "the parts make the beam";
            EXPECT_NEAR(reactionSum, whole, 1e-9 * std::max(std::fabs(whole), 1.0)) << in << "all moving cases";
        }
    }
}

using BalanceCase = test::NamedCase<Session>;

class CaseEquilibrium : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(CaseEquilibrium, ReactionsOfEveryCaseCarryItsFactoredLoad) {
    Session s = GetParam().beam();
    ASSERT_TRUE(CalculateSession(s, CalculationStart::LoadWindow).calculated());
    ExpectEveryCaseBalanced(s);
}

Session Built(const test::BeamBuilder& builder) {
    Session s;
    s.model = builder.Build();
    SelectQk1Category(s.model, kRowA);
    SelectQk2Category(s.model, kRowSnow);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Beams, CaseEquilibrium,
    ::testing::Values(
        BalanceCase{"FloorJoist", [] { return Example("floor-joist.RKS"); }},
        BalanceCase{"ThreeSpanSnow", [] { return Example("three-span-snow.RKS"); }},
        BalanceCase{"TwoSpanPointLoads", [] { return Example("two-span-point-loads.RKS"); }},
        BalanceCase{"SallBeam", [] { return Example("sall-beam.RKS"); }},
        BalanceCase{"RajaBeam", [] { return Example("raja-beam.RKS"); }},
        BalanceCase{"TwoCantilevers", [] { return Example("two-cantilevers.RKS"); }},
        // 2 kN/m over 5 m with 10 kN at midspan.
        BalanceCase{"MidspanPointLoad",
                    [] { return Built(test::BeamBuilder().Spans({5000}).Uniform(2).Point(2500, 10).Code(DesignCode::LimitState, 1.2, 1.6)); }},
        BalanceCase{"CantileversAndPointLoadsNearSupports",
                    [] {
                        return Built(test::BeamBuilder().LeftCantilever(1200).Spans({4000, 5500}).RightCantilever(1500)
                                         .Row(0, 2, 1.5, 0.5).Row(6000, 3, 1, 1).Row(12200, 1, 2, 0.5)
                                         .Point(0, 3, 1, 1).Point(1200.3, 2, 1).Point(5199.8, 1, 2, 1)
                                         .Point(8000, 4, 2, 2).Point(12200, 1, 1, 1)
                                         .Qk2FixedPercent(30).Code(DesignCode::Eurocode, 1.15, 1.5));
                    }},
        BalanceCase{"PartialLoadOnClampedSpans",
                    [] {
                        return Built(test::BeamBuilder().Spans({3000, 5000, 3000}).Clamped(true, true)
                                         .Row(0, 0).Row(1500, 0).Row(1500, 3, 2, 1).Row(9000, 1, 2, 1).Row(9000, 0).Row(11000, 0)
                                         .Point(2000, 1, 1).Point(5500, 2, 2, 2).Point(10000, 3)
                                         .Qk2FixedPercent(50).Code(DesignCode::Eurocode, 1.15, 1.5));
                    }}),
    [](const auto& info) { return info.param.name; });

// --- Loads the calculation leaves out ----------------------------------------

/// A listed load that the results leave out is announced; the results are
/// those of the beam without it, and the load tables stay as given.
struct LeftOutCase {
    const char* name;
    void (*add)(BeamModel& m);     // the load the calculation leaves out
    void (*without)(BeamModel& m); // the same beam with what the results hold
    const char* warningPart;
};

void PrintTo(const LeftOutCase& c, std::ostream* out) { *out << c.name; }

void AddPointLoad(BeamModel& m, double x) { m.pointLoads[Index(++m.pointLoadCount)] = {x, 10, 5, 0}; }

class LeftOutLoadTest : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(LeftOutLoadTest, WarnsAndTheResultsAreThoseWithoutIt) {
    Session s = Beam({6000}, 1, 2);
    GetParam().add(s.model);
    const BeamModel given = s.model;
    Session reference = Beam({6000}, 1, 2);
    GetParam().without(reference.model);

    const CalculationReport report = CalculateSession(s, CalculationStart::LoadWindow);
    ASSERT_TRUE(report.calculated()) << *report.refusal;
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find(GetParam().warningPart), std::string::npos) << report.warnings[0];
    ASSERT_TRUE(CalculateSession(reference, CalculationStart::LoadWindow).warnings.empty());

    const CalculationResults& r = s.results;
    const CalculationResults& e = reference.results;
    for (int support : {1, 2}) {
        EXPECT_NEAR(r.reactionMax[Index(support)], e.reactionMax[Index(support)], 1e-6 + Near(e.reactionMax[Index(support)], 1e-9));
        EXPECT_NEAR(r.reactionMin[Index(support)], e.reactionMin[Index(support)], 1e-6 + Near(e.reactionMin[Index(support)], 1e-9));
    }
    EXPECT_NEAR(r.maxAbsMoment, e.maxAbsMoment, 1e-6 + Near(e.maxAbsMoment, 1e-9));
    EXPECT_NEAR(r.maxAbsShear, e.maxAbsShear, 1e-6 + Near(e.maxAbsShear, 1e-9));

    EXPECT_EQ(s.model.pointCount, given.pointCount);
    for (int k = 1; k <= given.pointCount; ++k) EXPECT_EQ(s.model.distributedLoads[Index(k)].x, given.distributedLoads[Index(k)].x);
    EXPECT_EQ(s.model.pointLoadCount, given.pointLoadCount);
    for (int i = 1; i <= given.pointLoadCount; ++i) EXPECT_EQ(s.model.pointLoads[Index(i)].x, given.pointLoads[Index(i)].x);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LeftOutLoadTest,
    ::testing::Values(
        LeftOutCase{"PointLoadPastTheEnd", [](BeamModel& m) { AddPointLoad(m, 7000); }, [](BeamModel&) {},
                    "pistekuormat (palkki x = 0…6000 mm) eivät ole mukana laskennassa: rivi 1 (x = 7000 mm)"},
        LeftOutCase{"PointLoadBeforeTheStart",
                    [](BeamModel& m) {
                        AddPointLoad(m, 3000);
                        AddPointLoad(m, -500);
                    },
                    [](BeamModel& m) { AddPointLoad(m, 3000); }, "rivi 2 (x = -500 mm)"},
        LeftOutCase{"LoneDistributedRow", [](BeamModel& m) { m.pointCount = 1; },
                    [](BeamModel& m) { m.pointCount = 0; }, "vain yksi rivi"},
        // Uniform 1 + 2 kN/m from 0 to 12 m on a beam of 6 m: the first 6 m are the beam's load.
        LeftOutCase{"DistributedLoadPastTheEnd", [](BeamModel& m) { m.distributedLoads[2].x = 12000; },
                    [](BeamModel&) {}, "jäävä osa (palkki x = 0…6000 mm) ei ole mukana laskennassa: rivi 2 (x = 12000 mm)"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Loads at the very ends (the cantilever tips) are on the beam: no warning,
/// and they load it (the support moment under the tip load 10 + 5 kN grows).
TEST(CalculateSession, PointLoadsAtTheEndsAreOnTheBeam) {
    Session s = Beam({6000}, 1, 2, 0, 1.15, 1.5, 1000, 500);
    Session without = s;
    AddPointLoad(s.model, 0);
    AddPointLoad(s.model, s.model.totalLength);
    const CalculationReport report = CalculateSession(s, CalculationStart::LoadWindow);
    ASSERT_TRUE(report.calculated());
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
    CalculateSession(without, CalculationStart::LoadWindow);
    // Tip load at 1000 mm: at least 1.15 · 10 kN · 1000 mm more hogging at the left support.
    EXPECT_LT(s.results.supportMomentMin[1], without.results.supportMomentMin[1] - 1.15 * 10000 * 1000 * 0.99);
}

}  // namespace
}  // namespace rakso8
