#include "analysis/Calculation.h"

#include "analysis/Combinations.h"
#include "analysis/Envelope.h"
#include "analysis/Preparation.h"
#include "analysis/Solver.h"
#include "analysis/Stations.h"
#include "model/LoadCategories.h"
#include "model/LoadCoverage.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    auto present = [&](LoadDuration duration) {
        return (model.qk1Duration == duration && q1) || (model.qk2Duration == duration && q2);
    };
    r.hasLongTerm = model.qk1Duration == LoadDuration::LongTerm && q1 ? 1 : 0;
    r.hasMediumTerm = present(LoadDuration::MediumTerm) ? 1 : 0;
    r.hasShortTerm = present(LoadDuration::ShortTerm) ? 1 : 0;
    r.hasInstantaneous = present(LoadDuration::Instantaneous) ? 1 : 0;
}

void CopyBaseLoads(CalculationResults& r) {
    r.baseElementG = r.elementG;
    r.baseElementQ1 = r.elementQ1;
    r.baseElementQ2 = r.elementQ2;
    r.baseElementQ1X = r.elementQ1X;
    r.baseElementQ2X = r.elementQ2X;
}

/// Rounds the geometry as the solver works with it: the total length and the
/// supports to whole millimetres (halves upward).
void RoundGeometry(BeamModel& model) {
    model.totalLength = RoundTo(model.totalLength, 0);
    for (int s = 1; s <= SupportCountOf(model); ++s) model.supportPositions[Index(s)] = RoundTo(model.supportPositions[Index(s)], 0);
}

int LastPassOf(DesignCode code) {
    if (code == DesignCode::PermissibleStress) return 1;
    if (code == DesignCode::LimitState) return 2;
    return kPassCount;
}

/// Solves and folds every design pass of the method: pass 1 for the
/// permissible-stress method, 1–2 for the limit-state method, 3–8 for the
/// Eurocode.
void RunPasses(const BeamModel& model, CalculationResults& r) {
    const int first = model.isEurocode() ? 3 : 1;
    r.lastDesignPass = LastPassOf(model.designCode);
    // Every pass the run reaches is written whole; the others must not keep
    // what a run of another method left in them.
    for (int pass = 1; pass <= kPassCount; ++pass) {
        if (pass >= first && pass <= r.lastDesignPass) continue;
        r.casesByPass[Index(pass)] = PassCases{};
        r.passEnvelope[Index(pass)] = PassEnvelope{};
        r.deflectionByPass[Index(pass)] = MemberArray{};
    }
    SolverRun run = StartSolverRun(model, r);
    for (int pass = first; pass <= r.lastDesignPass; ++pass) {
        r.designPass = pass;
        const PassFactors factors = FactorsOfPass(model, pass);
        // Each pass solves into its own entry of casesByPass, which holds
        // its cases of the previous run: a case unsolved then and now is all
        // zeros already and is not cleared again.
        PassCases& cases = r.casesByPass[Index(pass)];
        SolvePass(model, factors, run, r, cases);
        PassEnvelope& envelope = r.passEnvelope[Index(pass)];
        FoldPassEnvelope(model, factors, r, cases, envelope);
        r.deflectionByPass[Index(pass)] = envelope.deflection;
        r.passDeflection = envelope.deflection;
        r.loadRatioFactor = envelope.loadRatioFactor;
    }
    // `r.cases` is for a pass solved alone: every pass of the run is in
    // `casesByPass`.
    r.cases = PassCases{};
}

void Line(std::string& text, const std::string& line = {}) {
    text += line;
    text += "\r\n";
}

/// The consequence-class line of the basis text: the class whose KFI the
/// run used.
void ConsequenceClassLines(std::string& text, float kfi) {
    if (const auto row = ConsequenceClassOfKfi(kfi)) {
        Line(text, row->basisLine);
        Line(text);
    }
}

/// The factor pairs of the load window's list: γG = 1.15·KFI and γQ = 1.5·KFI
/// of the three consequence classes (1.27 stands for 1.15·1.1 = 1.265).
bool IsListedEurocodePair(double gammaG, double gammaQ) {
    constexpr std::array<std::array<double, 2>, 3> kPairs{{{1.15, 1.5}, {1.27, 1.65}, {1.04, 1.35}}};
    return std::any_of(kPairs.begin(), kPairs.end(), [&](const std::array<double, 2>& pair) {
        return std::fabs(gammaG - pair[0]) < 1e-9 && std::fabs(gammaQ - pair[1]) < 1e-9;
    });
}

/// The permanent and variable factors as the combination lines write them.
/// A listed pair is written as the class rule 1.15·KFI / 1.5·KFI; any other
/// pair is what the passes multiply the loads with (EN 1990 6.4.3.2,
/// expression 6.10), so the text names exactly those factors.
struct CombinationFactorTexts {
    std::string permanent;  // "1.15x1" or "1.35"
    std::string variable;   // "1.5x1" or "1.5"
    std::string permanentVariation;  // the factor in the Gk-variation remark
};

CombinationFactorTexts CombinationFactorsOf(const BeamModel& model) {
    const double gammaG = model.gammaG == 0 ? 1.15 : model.gammaG;
    const double gammaQ = model.gammaQ == 0 ? 1.5 : model.gammaQ;
    if (IsListedEurocodePair(gammaG, gammaQ)) {
        const std::string k = ShortestDecimal(model.kfi);
        return {"1.15x" + k, "1.5x" + k, "1.15xKfi"};
    }
    return {ShortestDecimal(gammaG), ShortestDecimal(gammaQ), ShortestDecimal(gammaG)};
}

void EurocodeCombinationLines(std::string& text, const BeamModel& model) {
    const std::string k = ShortestDecimal(model.kfi);
    const CombinationFactorTexts factors = CombinationFactorsOf(model);
    auto leading = [&](const char* lead, const char* other, double psi) {
        return "  " + factors.permanent + "xGk + " + factors.variable + "x" + lead + " + " + factors.variable +
               "x" + ShortestDecimal(psi) + "x" + other + "  maksi- ja minimiarvot";
    };
    ConsequenceClassLines(text, model.kfi);
    Line(text, leading("Qk1", "Qk2", model.qk2Psi0));
    Line(text, "  0.9xGk ");
    Line(text);
    Line(text, leading("Qk2", "Qk1", model.qk1Psi0));
    Line(text, "  0.9xGk ");
    Line(text);
    // The permanent load alone is always 1.35·KFI·Gk (EN 1990 expression 6.10, γG,sup with KFI).
    Line(text, "  1.35x" + k + "xGk");
    Line(text, "  0.90xGk");
    Line(text);
}

}  // namespace

CalculationOutcome RunCalculation(const BeamModel& input, CalculationResults& results) {
    CalculationOutcome outcome;
    CalculationResults& r = results;
    // The run works on its own copy: the solver rounds the geometry, and a
    // model never prepared gets the defaults the passes take.
    BeamModel model = input;
    ApplyRunDefaults(model);
    if (model.kfi == 0) model.kfi = 1;
    if (model.designCode == DesignCode::Unset) model.designCode = DesignCodeFromFactors(model.gammaG, model.gammaQ);

    BuildStations(model, r);
    LumpElementLoads(model, r);
    CopyBaseLoads(r);
    RoundGeometry(model);

    NoteDurationClasses(model, r);
    const int inputHasG = AnyPositive(r.baseElementG) ? 1 : 0;
    const int inputHasQ1 = AnyPositive(r.baseElementQ1) ? 1 : 0;
    const int inputHasQ2 = AnyPositive(r.baseElementQ2) ? 1 : 0;

    RunPasses(model, r);

    // The solver set these per pass; after the run they describe the input.
    r.hasG = inputHasG;
    r.hasQ1 = inputHasQ1;
    r.hasQ2 = inputHasQ2;

    if (model.isEurocode()) {
        if (model.qk1Category == model.qk2Category) outcome.warnings.push_back(kSameCategoryWarning);
        CombineEurocode(model, r);
        DeriveClassExtremes(model, r);
    } else {
        CombineNationalCode(model, r);
    }
    // A load listed in the input but left out of the results is announced.
    for (std::string& warning : LeftOutLoadWarnings(model, FindLeftOutLoads(model)))
        outcome.warnings.push_back(std::move(warning));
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
            Line(text, "- Gk-kuormassa kuorman vaihtelua ei ole otettu huomioon.(kertoimet 1.35xKfi, " +
                           CombinationFactorsOf(model).permanentVariation + " tai 0.9 läpi koko palkin) ");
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
