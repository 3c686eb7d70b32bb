#include "analysis/Calculation.h"

#include "analysis/Combinations.h"
#include "analysis/Envelope.h"
#include "analysis/Solver.h"
#include "analysis/Stations.h"
#include "model/LoadCategories.h"
#include "model/Numeric.h"

#include <algorithm>

namespace rakso8 {

namespace {

constexpr const char* kSameCategoryWarning =
    "VAROITUS! Anna samaan kuormaluokkaan kuuluvat kuormat yhtenä kuormana qk1 tai qk2! Jos "
    "samaan kuormaluokkaan kuuluvaa kuormaa on jaettu eri lokeroihin (qk1 ja qk2), tulos on "
    "virheellinen ja laskenta tulee uudistaa!";

bool AnyPositive(const StationArray& a) {
    return std::any_of(a.begin(), a.end(), [](double v) { return v > 0; });
}

/// The load-duration classes that occur: a class is present when a load of
/// that class has a positive lumped force somewhere (qk2 is never long-term).
void NoteDurationClasses(const BeamModel& model, CalculationResults& r) {
    const bool q1 = AnyPositive(r.baseElementQ1);
    const bool q2 = AnyPositive(r.baseElementQ2);
    auto present = [&](const char* literal) {
        return (model.qk1Duration == literal && q1) || (model.qk2Duration == literal && q2);
    };
    r.hasLongTerm = model.qk1Duration == kLongTerm && q1 ? 1 : 0;
    r.hasMediumTerm = present(kMediumTerm) ? 1 : 0;
    r.hasShortTerm = present(kShortTerm) ? 1 : 0;
    r.hasInstantaneous = present(kInstantaneous) ? 1 : 0;
}

/// Consequence class from the chosen permanent-load factor (EN 1990 annex B,
/// KFI of the Finnish national annex): 1.15 → CC2, 1.035…1.04 → CC1,
/// 1.265 and more → CC3; any other factor keeps the previous class.
void DeriveConsequenceClass(BeamModel& model) {
    const double g = model.gammaG;
    if (g == 1.15) {
        model.kfi = 1.0f;
        model.consequenceClass = "CC2";
        model.reliabilityClass = "RC2";
    }
    if (g >= 1.035 && g <= 1.04) {
        model.kfi = 0.9f;
        model.consequenceClass = "CC1";
        model.reliabilityClass = "RC1";
    }
    if (g >= 1.265) {
        model.kfi = 1.1f;
        model.consequenceClass = "CC3";
        model.reliabilityClass = "RC3";
    }
}

void CopyBaseLoads(CalculationResults& r) {
    r.baseElementG = r.elementG;
    r.baseElementQ1 = r.elementQ1;
    r.baseElementQ2 = r.elementQ2;
    r.baseElementQ1X = r.elementQ1X;
    r.baseElementQ2X = r.elementQ2X;
}

void RestoreFactors(BeamModel& model) {
    model.gammaG = model.userGammaG;
    model.gammaQ = model.userGammaQ;
}

void RunPasses(Session& session) {
    BeamModel& model = session.model;
    CalculationResults& r = session.results;
    const int first = model.isEurocode() ? 3 : 1;
    r.lastDesignPass = model.designCode == DesignCode::PermissibleStress ? 1
                       : model.designCode == DesignCode::LimitState  ? 2
                                                          : kPassCount;
    for (int pass = first; pass <= r.lastDesignPass; ++pass) {
        r.designPass = pass;
        SolvePass(model, r);
        FoldPassEnvelope(model, r);
        session.design.selection.reportText.clear();
        if (model.designCode == DesignCode::PermissibleStress) break;
    }
}

void Line(std::string& text, const std::string& line = {}) {
    text += line;
    text += "\r\n";
}

/// The consequence-class line of the basis text, by the chosen factor.
void ConsequenceClassLines(std::string& text, double g) {
    if (g >= 1.035 && g < 1.15) {
        Line(text, "Seuraamus-/luotettavuusluokka CC1/RC1 (Kfi=0.9) Vähäiset seuraamukset");
        Line(text);
    } else if (g >= 1.15 && g < 1.265) {
        Line(text, "Seuraamus-/luotettavuusluokka CC2/RC2 (Kfi=1.0) Keskisuuret seuraamukset ");
        Line(text);
    } else if (g >= 1.265) {
        Line(text, "Seuraamus-/luotettavuusluokka CC3/RC3 (Kfi=1.1) Suuret seuraamukset");
        Line(text);
    }
}

void EurocodeCombinationLines(std::string& text, const BeamModel& model) {
    const std::string k = ShortestDecimal(model.kfi);
    auto leading = [&](const char* lead, const char* other, double psi) {
        return "  1.15x" + k + "xGk + 1.5x" + k + "x" + lead + " + 1.5x" + k + "x" +
               ShortestDecimal(psi) + "x" + other + "  maksi- ja minimiarvot";
    };
    ConsequenceClassLines(text, model.gammaG);
    Line(text, leading("Qk1", "Qk2", model.qk2Psi0));
    Line(text, "  0.9xGk ");
    Line(text);
    Line(text, leading("Qk2", "Qk1", model.qk1Psi0));
    Line(text, "  0.9xGk ");
    Line(text);
    Line(text, "  1.35x" + k + "xGk");
    Line(text, "  0.90xGk");
    Line(text);
}

}  // namespace

CalculationOutcome RunCalculation(Session& session) {
    CalculationOutcome outcome;
    BeamModel& model = session.model;
    CalculationResults& r = session.results;

    // A factor never given reads as the Eurocode default.
    if (model.gammaG == 0) model.gammaG = 1.15;
    if (model.gammaQ == 0) model.gammaQ = 1.5;
    // A KFI never derived (a factor pair outside the consequence classes on a
    // fresh model) is 1, as the passes take it; the basis text shows it too.
    if (model.kfi == 0) model.kfi = 1;
    if (model.designCode == DesignCode::Unset) model.designCode = DesignCodeFromFactors(model.gammaG, model.gammaQ);

    session.modelChanged = 0;
    model.lastRunLoadWidth = model.loadWidth;

    BuildStations(model, r);
    LumpElementLoads(model, r);
    CopyBaseLoads(r);

    r.hasLongTerm = r.hasMediumTerm = r.hasShortTerm = r.hasInstantaneous = 0;
    r.hasG = r.hasQ1 = r.hasQ2 = 0;
    NoteDurationClasses(model, r);
    const int inputHasG = AnyPositive(r.baseElementG) ? 1 : 0;
    const int inputHasQ1 = AnyPositive(r.baseElementQ1) ? 1 : 0;
    const int inputHasQ2 = AnyPositive(r.baseElementQ2) ? 1 : 0;

    DeriveConsequenceClass(model);
    model.userGammaG = model.gammaG;
    model.userGammaQ = model.gammaQ;

    RunPasses(session);

    r.hasG = inputHasG;
    r.hasQ1 = inputHasQ1;
    r.hasQ2 = inputHasQ2;
    RestoreFactors(model);

    if (model.isEurocode()) {
        if (model.qk1Category == model.qk2Category) outcome.warnings.push_back(kSameCategoryWarning);
        CombineEurocode(model, r);
        DeriveClassExtremes(model, r);
        RestoreFactors(model);
    } else {
        CombineNationalCode(model, r);
    }

    session.calculated = 1;
    session.calculationBasis = BuildCalculationBasis(model, r);
    return outcome;
}

std::string BuildCalculationBasis(const BeamModel& model, const CalculationResults& results) {
    std::string text;
    const DesignCode code = model.designCode;
    const std::string codeText = DesignCodeText(code);
    Line(text, "M/V-voimasuurekuvaajat laskettu alla luetelluista kuormitustapauksista ");
    Line(text, "Gk-kuormiin tulee sisällyttää rakenteiden oma paino ja muut pysyväisluonteiset kuormat. ");
    Line(text);

    if (code == DesignCode::LimitState) {
        Line(text, "Kuormakertoimet " + codeText + "-tilamenettelyn mukaan.");
    } else if (code == DesignCode::Eurocode) {
        Line(text, "Kuormakertoimet " + codeText + "-menettelyn mukaan.");
    } else if (code == DesignCode::PermissibleStress) {
        Line(text, "Kuormakertoimet " + codeText + "-jänn menettelyn mukaan.");
        Line(text, "  1.0Gk + 1.0Qk1 + 1.0Qk2  ");
        Line(text);
        Line(text, " M/V-arvot laskettu suoraan annetuilla Gk/Qk-kuormilla ilman kuorman "
                   "osavarmuuskertoimia.");
        Line(text);
        Line(text, "Näillä arvoilla ei voida suorittaa rakenteiden mitoitusta Eurokoodin mukaan!");
    } else {
        Line(text, "Kuormakertoimet " + codeText);
    }

    if (code == DesignCode::LimitState) {
        Line(text, "Min/Max-rasituskuviot kertoimilla 1.2 tai 0.9 ja 1.6 (B1 murtorajatila).");
        Line(text, "Mitoitus suoritetaan RakMk B1 (1998), B7 (1996) ja B10 (2001) mukaan.");
        Line(text, "Näillä arvoilla ei suoriteta rakenteiden mitoitusta Eurokoodin mukaan.");
        Line(text);
        Line(text, "  1.20Gk + 1.60Qk1 + 1.6Qk2 maksi- ja minimiarvot");
        Line(text, "  0.90Gk");
        Line(text);
    }
    if (code == DesignCode::Eurocode) EurocodeCombinationLines(text, model);

    Line(text, "- Qk1-kuorma käsitellään aina kokonaisuudessaa liikkuvana kuormana.(kentittäin On/Off) ");
    Line(text, "- Qk2-kuormasta haluttu osa (tässä olet määrittänyt " +
                   std::to_string(model.qk2FixedPercent) + "% ) voidaan käsitellä kiinteänä kuormana.");
    if (results.hasQ1 != 1 && results.hasQ2 != 1)
        Line(text, "Et ole antanut muuttuvia hyötykuormia (Qk1/Qk2)! Onko kuormitus annettu oikein?");
    if (code == DesignCode::Eurocode) {
        if (results.hasG != 1)
            Line(text, "Et ole antanut pysyviä G-kuormia! Käytännön rakenteissa on aina rakenteiden "
                       "omaa painoa! ");
        else
            Line(text, "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, "
                       "1.15xKfi tai 0.9 läpi koko palkin) ");
        Line(text);
        Line(text,
             "- M/V-kuvaajissa on esitetty max-/min-käyrät (kaikki kuormat mukana) sekä "
             "vertailun vuoksi aina myös oman painon (pysyvän kuorman) M/V-voimasuurekäyrät."
             " Eri aikaluokkiin liittyvät kuvaajat (pitkäaikainen, keskipitkä, lyhytaikainen) on "
             "myös piirretty, mikäli poikkeavat max-/min-kuvaajista.");
    }
    return text;
}

}  // namespace rakso8
