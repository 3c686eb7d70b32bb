/*
 * Writes the steel part of a beam report and runs the steel checks that feed it. RunSteelChecks
 * fills design.result and the indicators through the dispatcher. SteelReportBlock and
 * BuildSteelExtraInformation then read that DesignState together with the model and results. They
 * pick a layout from the section family (rolled, angle, rectangular or round tube) and assemble
 * Finnish or English lines ending in CR LF. Both builders return empty text when the run left a
 * refusal in design.steelRefusal, so they assume RunSteelChecks ran first on the same state.
 */
#include "design/blocks/SteelReport.h"

#include "design/Deflection.h"
#include "design/blocks/ReportText.h"
#include "design/steel/Dispatcher.h"
#include "design/steel/RolledSections.h"
#include "model/Numeric.h"

#include <cmath>
#include <string>

namespace rakso8 {

namespace {

// Closes rolled and angle blocks and the permissible-stress refusal of non-tubes; tube blocks
// close with kStars instead.
constexpr const char* kDashes = "--------------------------------------------------------------";
constexpr const char* kStars = "************";
constexpr const char* kAvailability = "Varmista aina valitsemasi profiillin saatavuus! ";

/// What the report blocks read.
struct Input {
    // Borrowed references: an Input is built inside one SteelReportBlock call and must not outlive
    // the arguments it refers to.
    const BeamModel& model;
    const CalculationResults& results;
    const DesignState& design;
    const ReportOptions& options;
};

/// How a block is laid out: rolled I sections and channels as one, angles,
/// rectangular and round tubes.
enum class SteelKind { Rolled, Angle, RectangularTube, RoundTube };

// Collapses the family kind to a layout; every kind other than angle and the two tubes, channels
// included, takes the rolled layout.
SteelKind SteelKindOf(SectionFamily family) {
    switch (KindOf(family)) {
        case FamilyKind::Angle: return SteelKind::Angle;
        case FamilyKind::RectangularTube: return SteelKind::RectangularTube;
        case FamilyKind::RoundTube: return SteelKind::RoundTube;
        default: return SteelKind::Rolled;
    }
}

/// The design values of the old methods as the steel checks use them.
struct DesignForces {
    double moment;  // Md, kNm
    double shear;   // Vd, kN
};

DesignForces ForcesOf(const CalculationResults& results) {
    // Scales the results to the units of the capacities, e.g. maxAbsMoment 50e6 gives Md 50 and
    // maxAbsShear 120000 gives Vd 120.
    return {results.maxAbsMoment / 1e6, results.maxAbsShear / 1000.0};
}

// True only when both capacities reach the design values, with equality passing; the combined-line
// gating and SteelStrengthOk both start from this test.
bool CapacitiesSuffice(const CalculationResults& results, const DesignResult& result) {
    const DesignForces forces = ForcesOf(results);
    return result.momentCapacity >= forces.moment && result.shearCapacity >= forces.shear;
}

/// One capacity line: label, design value, two blanks, capacity, three
/// blanks, utilisation (only for a capacity above 0).
std::string CapacityLine(const std::string& label, double design, double capacity, char sep) {
    // Design 50 against capacity 62.5 prints 50.000, 62.500 and then the ratio 0.8 through the "0
    // %" pattern; a capacity of zero or below drops the ratio, so there is no division by zero.
    std::string line = label + FormatNumber(design, "0.000", sep) + "  " +
                       FormatNumber(capacity, "0.000", sep);
    if (capacity > 0) line += "   " + FormatNumber(design / capacity, "0 %", sep);
    return line + kCrLf;
}

std::string MethodText(const Input& in, SteelKind kind) {
    const bool english = in.options.english();
    // Non-Eurocode models print B7 whatever the kind; only the English Eurocode text tells angles
    // apart, by leaving out (FI).
    if (!in.model.isEurocode()) return english ? " Design Method: FI B7 " : " Mitoitusnormi: B7";
    if (english) return kind == SteelKind::Angle ? " Design Method: Eurocode 3" : " Design Method: Eurocode 3(FI)";
    return " Mitoitusnormi: Eurokoodi 3";
}

/// Line 1 and line 2 of a rolled I, H or channel section.
std::string RolledHeader(const Input& in, char sep) {
    const DesignState& design = in.design;
    const SteelSection& s = design.steelSection;
    const bool english = in.options.english();
    // First header line: family key, nominal height, mass, the section dimensions, the section
    // classes as flange/web, fy and the design method.
    std::string text = KeyOf(design.selection.sectionFamily) + " " + PlainNumber(design.selection.height, sep) +
                       " G= " + PlainNumber(s.massPerMetre, sep) + "  h= " + PlainNumber(s.depth, sep) +
                       " b= " + PlainNumber(design.selection.width, sep) +
                       " tf= " + PlainNumber(s.flangeThickness, sep) +
                       " tw= " + PlainNumber(s.webThickness, sep) + " r= " + PlainNumber(s.rootRadius, sep) +
                       (english ? "(Cross section class=" : " (PL=") + std::to_string(s.flangeClass) +
                       "/" + std::to_string(s.webClass) + ")" + " fy=" +
                       PlainNumber(design.selection.fy, sep) + MethodText(in, SteelKind::Rolled) + kCrLf;
    text += std::string(english ? "I(cm4)=" : "Iy(cm4)=") + PlainNumber(s.secondMoment, sep) +
            (english ? "  W(cm3)=" : "  Wel(cm3)=") + PlainNumber(s.elasticModulus, sep) +
            " Iz(cm4)= " + PlainNumber(s.minorSecondMoment, sep) +
            " It(cm4)= " + PlainNumber(s.torsionConstant, sep) +
            " Iw(cm6)= " + PlainNumber(s.warpingConstant, sep) + kCrLf;
    return text;
}

std::string AngleHeader(const Input& in, char sep) {
    const DesignState& design = in.design;
    const SteelSection& s = design.steelSection;
    // Angles print width x height x thickness, with the thickness taken from the section's web
    // thickness, then the minimum elastic modulus; no section class is printed.
    return KeyOf(design.selection.sectionFamily) + " " + PlainNumber(design.selection.width, sep) + "x" +
           PlainNumber(design.selection.height, sep) + "x" + PlainNumber(s.webThickness, sep) +
           " r= " + PlainNumber(s.rootRadius, sep) + " G= " + PlainNumber(s.massPerMetre, sep) +
           "  I(cm4)=" + PlainNumber(s.secondMoment, sep) +
           "  Wel,min(cm3)=" + PlainNumber(s.elasticModulus, sep) +
           " fy=" + PlainNumber(design.selection.fy, sep) + MethodText(in, SteelKind::Angle) + kCrLf;
}

std::string TubeHeader(const Input& in, SteelKind kind, char sep) {
    const DesignState& design = in.design;
    const DesignSelection& sel = design.selection;
    const SteelSection& s = design.steelSection;
    std::string text = KeyOf(sel.sectionFamily);
    // A round tube shows its diameter and one class (the flange class); rectangular tubes show
    // height x width x wall and both classes.
    if (kind == SteelKind::RoundTube) {
        text += "  Dxs " + PlainNumber(s.diameter, sep) + "x" + PlainNumber(sel.wallThickness, sep) +
                "  (PL=" + std::to_string(s.flangeClass) + ")";
    } else {
        text += "  HxBxs " + PlainNumber(sel.height, sep) + "x" + PlainNumber(sel.width, sep) + "x" +
                PlainNumber(sel.wallThickness, sep) + "  (PL=" + std::to_string(s.flangeClass) + "/" +
                std::to_string(s.webClass) + ")";
    }
    text += " G= " + FormatNumber(s.massPerMetre, "0.00", sep) +
            "  I(cm4)=" + FormatNumber(s.secondMoment, "0", sep) +
            "  W(cm3)=" + FormatNumber(s.elasticModulus, "0", sep) +
            " fy=" + PlainNumber(sel.fy, sep) + MethodText(in, kind) + kCrLf;
    return text;
}

/// "Yht vaik M+V 0.95 (Oltava<=1) x= 3000 M=50 V=0" and the over-limit note.
std::string InteractionLine(const Input& in, char sep) {
    const DesignResult& result = in.design.result;
    const bool english = in.options.english();
    const double limit = SteelInteractionLimit(in.design);
    // The same rounded value is both printed and compared with the limit, so the over-limit note
    // always agrees with the figure shown.
    const double ratio = RoundTo(result.maxInteraction, 2);
    std::string text = std::string(english ? "Sum infl M+S " : "Yht vaik M+V ") +
                       FormatNumber(ratio, "0.00", sep);
    // An exact compare works because SteelInteractionLimit returns only the constants 1.0 or 1.38;
    // the 1.38 text goes through WithSeparator so its decimal mark follows the report.
    if (limit == 1.0)
        text += english ? " (must be<=1)" : " (Oltava<=1)";
    else
        text += WithSeparator(english ? "(must be<=1.38)" : "(oltava<=1.38)", sep);
    // The position is truncated to a whole number; M and V print as magnitudes in kNm and kN, e.g.
    // -48000000 becomes 48.
    text += " x= " + PlainNumber(std::trunc(result.maxInteractionX), sep) +
            " M=" + PlainNumber(RoundTo(std::fabs(result.maxInteractionM) / 1e6, 2), sep) +
            (english ? " S=" : " V=") + PlainNumber(RoundTo(std::fabs(result.maxInteractionV) / 1000.0, 2), sep);
    if (ratio > limit) text += english ? " Sum influence over!!" : " Yhd rasitukset Yli!!";
    return text;
}

/// The combined bending-and-shear lines (without the line break that ends
/// them). Old methods: the interaction line where shear and moment are both
/// high (Vd > 0.5·VR, Md > 0.75·MR) or wherever the check failed. Eurocode:
/// the note on the reduced moment resistance of rolled sections, and the
/// interaction line of a tube that failed.
std::string CombinedLines(const Input& in, SteelKind kind, char sep) {
    const DesignResult& result = in.design.result;
    // When a capacity already falls short, the capacity lines show the overrun, so no combined
    // line is written.
    if (!CapacitiesSuffice(in.results, in.design.result)) return {};
    const bool failed = result.combinedOk == 0;
    if (!in.model.isEurocode()) {
        const DesignForces forces = ForcesOf(in.results);
        // Example: with VR 100 and MR 60, Vd 55 and Md 46 exceed both 50 and 45, so the
        // interaction line prints even though the check passed.
        const bool high = forces.shear > 0.5 * result.shearCapacity &&
                          forces.moment > 0.75 * result.momentCapacity;
        return high || failed ? InteractionLine(in, sep) : std::string{};
    }
    // Under Eurocode, combined lines appear only when the check failed.
    if (!failed) return {};
    // Rolled sections get a fixed note instead of a ratio. Angles fall through to empty text
    // because their Finnish combined lines are written in RolledOrAngleBlock.
    if (kind == SteelKind::Rolled)
        return "Momenttikestävyyttä pienennetty suuren leikkausvoiman(Vd>Vu/2) alueella";
    if (IsTube(in.design.selection.sectionFamily)) return InteractionLine(in, sep);
    return {};
}

/// Moment and shear lines with the labels of the family.
std::string CapacityLines(const Input& in, SteelKind kind, char sep) {
    const DesignForces forces = ForcesOf(in.results);
    const DesignResult& result = in.design.result;
    const bool english = in.options.english();
    const SectionFamily family = in.design.selection.sectionFamily;
    std::string momentLabel, shearLabel;
    // Rolled and angle labels start with a blank and tube labels do not; families with typed sizes
    // add one more blank after the shear label.
    if (kind == SteelKind::Rolled || kind == SteelKind::Angle) {
        momentLabel = english ? " Design Moment/Moment capacity [kNm] " : " Mmit/taiv  kestävyys [kNm] ";
        shearLabel = english ? " Design shear force/shear capacity  [kN] " : " Vmit/leikk kestävyys  [kN] ";
    } else {
        const bool typed = TraitsOf(family).typedSizes;
        momentLabel = english ? "Design Moment/Moment capacity [kNm] " : "Mmit/taiv kestävyys [kNm] ";
        if (english)
            shearLabel = typed ? "Design shear force/shear capacity [kN]  " : "Design shear force/shear capacity [kN] ";
        else
            shearLabel = typed ? "Vmit/leikk kestävyys [kN]  " : "Vmit/leikk kestävyys [kN] ";
    }
    return CapacityLine(momentLabel, forces.moment, result.momentCapacity, sep) +
           CapacityLine(shearLabel, forces.shear, result.shearCapacity, sep);
}

std::string RolledOrAngleBlock(const Input& in, SteelKind kind, char sep) {
    const DesignState& design = in.design;
    const DesignResult& result = design.result;
    const bool english = in.options.english();
    // A failed combined check counts only when both capacities suffice, matching the gate in
    // CombinedLines.
    const bool failedWithCapacity = result.combinedOk == 0 && CapacitiesSuffice(in.results, in.design.result);
    std::string block = kind == SteelKind::Rolled ? RolledHeader(in, sep) : AngleHeader(in, sep);
    block += CapacityLines(in, kind, sep);
    // The availability reminder and the extra combined-check lines exist only in the Finnish
    // report.
    if (!english) {
        block += std::string(" ") + kAvailability + kCrLf;
        // Eurocode rolled sections that failed the combined check also show the reduced moment
        // capacity and the position where it applies.
        if (kind == SteelKind::Rolled && failedWithCapacity && in.model.isEurocode())
            block += "Yhdistetty taivutus ja leikkaus: Pienennetty taivutuskestäyys [kNm] " +
                     FormatNumber(result.reducedMomentCapacity, "0.000", sep) + " kohdassa X= " +
                     PlainNumber(result.reducedMomentX, sep) + kCrLf;
        if (kind == SteelKind::Angle) {
            // Finnish angle blocks always report their maximum interaction, followed by a blank
            // line, and add the Md/Mu+V/Vu detail only when that check failed.
            block += "Yhd rasitus M+V " + FormatNumber(result.maxInteraction, "0 %", sep) + kCrLf + kCrLf;
            if (failedWithCapacity)
                block += "Yhdistetty taivutus ja leikkaus: Md/Mu+V/Vu " +
                         PlainNumber(result.maxInteraction, sep) + " kohdassa X= " +
                         PlainNumber(result.maxInteractionX, sep) + kCrLf;
        }
    }
    // CombinedLines carries no line break, so one is appended even when it is empty, leaving a
    // blank line; three more breaks then precede the deflection report.
    block += CombinedLines(in, kind, sep) + kCrLf;
    block += std::string(kCrLf) + kCrLf + kCrLf;
    // The deflection text is appended in place, before the closing dashes.
    AppendDeflectionReport(in.model, in.design, in.options, block);
    return block + kCrLf + kDashes + kCrLf;
}

std::string TubeBlock(const Input& in, SteelKind kind, char sep) {
    const DesignState& design = in.design;
    const DesignResult& result = design.result;
    const SectionFamily family = design.selection.sectionFamily;
    std::string block = TubeHeader(in, kind, sep);
    block += CapacityLines(in, kind, sep);
    // An SPU section whose shear capacity came out as zero gets a note about its thin web.
    if (family == SectionFamily::SPU && result.shearCapacity == 0)
        block += std::string("Huom!Ohjelma ei laske leikkausvoimaa näin ohuelle uumalle!!") + kCrLf;
    // A round tube with either capacity at zero gets the class-4 warning line.
    if (kind == SteelKind::RoundTube && (result.momentCapacity == 0 || result.shearCapacity == 0))
        block += std::string("Poikkileikkausluokan 4 pyöreitä putkia ei suositella kantaviin rakenteisiin!") + kCrLf;
    // Unlike rolled blocks, tubes print the availability line in both languages, followed by two
    // blank lines.
    block += std::string(kAvailability) + kCrLf + kCrLf + kCrLf;
    const std::string combined = CombinedLines(in, kind, sep);
    // Combined lines are added, with their break, only when they are not empty.
    if (!combined.empty()) block += combined + kCrLf;
    AppendDeflectionReport(in.model, in.design, in.options, block);
    // Only PPU tubes under the limit-state code append the load-factor notice, and only when
    // Terasvaroitus returns text.
    if (family == SectionFamily::PPU && in.model.designCode == DesignCode::LimitState) {
        const std::string notice = Terasvaroitus(in.model, in.options);
        if (!notice.empty()) block += kCrLf + notice;
    }
    return block + kCrLf + kStars + kCrLf;
}

// Appends the CR LF break to a single report line.
std::string Line(const std::string& text) { return text + kCrLf; }

std::string RolledExtraInformation(const DesignState& design, char sep) {
    const SteelSection& s = design.steelSection;
    const SectionFamily family = design.selection.sectionFamily;
    // The plastic modulus is twice the stored half value; e.g. 300 gives 600, and with Wel 500 the
    // printed ratio is 1.20. A zero elastic modulus prints a ratio of 0 instead of dividing.
    const double plastic = 2 * s.halfSectionModulus;
    std::string text = Line(KeyOf(family) + " " + PlainNumber(design.selection.height, sep));
    text += Line("Plastinen/kimmoinen taivutusvastus..........  =" + PlainNumber(plastic, sep) + " / " +
                 PlainNumber(s.elasticModulus, sep) + " (" +
                 FormatNumber(s.elasticModulus > 0 ? plastic / s.elasticModulus : 0, "0.00", sep) + " )");
    text += Line("Uuman paksuus tw..............................               = " + PlainNumber(s.webThickness, sep));
    text += Line("Laipan paksuus tf..........                                     = " +
                 PlainNumber(s.flangeThickness, sep));
    // Areas print as truncated integers. The old shear area is scaled by 100 and nudged by 1e-9,
    // so a product such as 1233.9999999 from 12.34 truncates to 1234, not 1233.
    text += Line("Leikkauspinta-alat Av/Au [mm2]............         = " +
                 std::to_string(static_cast<long long>(std::trunc(s.shearArea))) + " / " +
                 std::to_string(static_cast<long long>(std::trunc(100 * s.shearAreaOld + 1e-9))));
    text += Line("Poikkileikkauksen ala [mm2]............               = " +
                 std::to_string(static_cast<long long>(std::trunc(s.area))));
    text += Line("Tarkista aina valitun profiilikoon ja lujuusluokan saatavuus!");
    text += Line("Teräslajeja esim. S235JRG2, S355JRG2, S355JRG3, S355J2G4");
    text += kCrLf;
    // INP and UNP stop here; every other rolled family continues with the lateral-torsional
    // buckling notes.
    if (family == SectionFamily::INP || family == SectionFamily::UNP) return text;
    text += Line("TÄRKEÄÄ TIETOA KIEPAHTAMISESTA");
    text += Line("Palkin kiepahtaminen on riipuvainen hyvin monista tekijöistä, kuten palkn tuennoista, "
                 "kuormien vaikutuskohdasta palkin korkeussuunnassa, taivutusmomentin jakaumasta "
                 "(momenttipinnan muodosta) kiepahdustukivälillä jne.");
    text += Line("Alla olevilla laskentakaavoilla voidaan vain hyvin karkeasti arvioida palkin "
                 "kiepahdusvarmuutta. Palkin jänteen Lcr kriittinen momentti = Mcri sekä sen "
                 "perusteella laskettu palkin kiepahduskestävyys = Mb,Rd");
    text += Line("Palkki on oletettu tuilla haarukkalaakeroiduksi ja palkin pään kiertymä "
                 "mahdolliseksi, jolloin kertoimet kz ja kw saavat arvon 1");
    text += Line("Staatiset arvot Iz,Iw,Iz, It ja zg ovat laskettua palkkia vastaavat ja E=210000 "
                 "N/mm2 ja G=81000 N/mm2");
    text += kCrLf;
    text += Line("Kerroin C1 riippuu taivutusmomentin jakaantumasta tukivälillä ja C2 "
                 "kuormituksen vaikutuspisteestä palkin korkeuden suhteen, (Yläpinnassa, keskiössä "
                 "tai alapinnassa).");
    text += Line("Mikäli kuorma vaikuttaa palkin keskiössä tai momenttikuvio on tukivälillä "
                 "suoraviivainen,");
    text += Line("kerroin C2=0.");
    text += Line("Ulokkeen kiepahtamista tarkasteltaessa Lcr;n arvoksi tulisi ottaa 2xulokkeen pituus.");
    // The last paragraph is added without Line, so the text ends without a line break.
    text += "Mikäli palkin puristettu laippa on jatkuvasti tuettu sivulle siirtymistä vastaan, ei "
            "kiepahtamista tapahdu. Jatkuvissa palkeissa puristetun laipan kiepahtaminen "
            "välitukialueilla on tällöinkin mahdollista ja on siten tarkistettava.";
    return text;
}

std::string AngleExtraInformation(const DesignState& design, char sep) {
    std::string text = Line(KeyOf(design.selection.sectionFamily) + " " + PlainNumber(design.selection.width, sep) +
                            "x" + PlainNumber(design.selection.height, sep));
    // Angles list only the elastic modulus; no plastic ratio, thickness or area lines follow.
    text += Line("Kimmoinen taivutusvastus..........  =" + PlainNumber(design.steelSection.elasticModulus, sep));
    text += Line("Tarkista aina valitun profiilikoon ja lujuusluokan saatavuus");
    text += Line("Teräslaadut S235JRG2, S355JRG2, S355J0/S355J2 ");
    text += Line("Kulmateräs kuormitettava siten, että siihen ei synny huomattavia vääntörasituksia, ");
    text += Line("esimerkiksi siten, että alalaippaan tukeutuva sekundäärirakenne estää tehokkaasti puristetun");
    text += Line("pystylaipan kiertymistä ja kiepahtamista.");
    text += Line("Momenttikapasiteetti on laskettu kimmoisen taivutusvastuksen mukaan ja poikkileikkauksessa");
    text += Line("vaikuttavat yhtäaikaiset M ja V rajoitettu tässä ohjelmassa arvoon M/Mu+V/Vu <=1 ");
    return text;
}

std::string TubeExtraInformation(const DesignState& design, SteelKind kind, char sep) {
    const DesignSelection& sel = design.selection;
    std::string text = KeyOf(sel.sectionFamily) + " ";
    // Rectangular tubes print height x width x wall; round tubes print diameter x wall.
    if (kind == SteelKind::RectangularTube)
        text += PlainNumber(sel.height, sep) + "x" + PlainNumber(sel.width, sep) + "x" +
                PlainNumber(sel.wallThickness, sep);
    else
        text += PlainNumber(design.steelSection.diameter, sep) + "x" + PlainNumber(sel.wallThickness, sep);
    text += kCrLf;
    text += Line("Tarkista aina valitun profiilikoon ja lujuusluokan saatavuus");
    text += Line("Vakioteräslaji S355J2H ");
    const TubeBucklingScreening& buckling = design.tubeBuckling;
    // The heading is appended as stored, with no added break. Each of the four texts after it is
    // ended by Line even when empty, which leaves blank lines.
    text += buckling.ltbHeadingText;
    text += Line(buckling.ltbVerdictText);
    text += Line(buckling.ltbSpanText);
    text += Line(buckling.ltbLeftCantileverText);
    text += Line(buckling.ltbRightCantileverText);
    return text;
}

}  // namespace

// The ratio limit of the combined check: 1.38 for tubes with a class-3 or
// class-4 wall (the linear rule), otherwise 1 (rolled sections of class 3
// report √(σ² + 3τ²) against 1.1·fy as a ratio to 1).
double SteelInteractionLimit(const DesignState& design) {
    const SteelSection& s = design.steelSection;
    // A tube qualifies when either its flange class or its web class is 3 or more.
    if (IsTube(design.selection.sectionFamily) && (s.flangeClass >= 3 || s.webClass >= 3)) return 1.38;
    return 1.0;
}

bool SteelStrengthOk(const CalculationResults& results, const DesignState& design) {
    // Requires combinedOk to be exactly 1, so any other value fails, not only 0.
    return CapacitiesSuffice(results, design.result) && design.result.combinedOk == 1;
}

std::string Terasvaroitus(const BeamModel& m, const ReportOptions& options) {
    // Empty unless at least one of the two load factors is below 1.5; e.g. gammaG 1.35 with gammaQ
    // 1.5 yields the notice.
    if (!(m.gammaG < 1.5 || m.gammaQ < 1.5)) return {};
    return options.english() ? "Attention! Ultimate limit design!  Remember the load factors!!"
                             : "Huom! Rajatilamitoitus!  Muista kuormien varmuuskertoimet!!";
}

void RunSteelChecks(const BeamModel& model, const CalculationResults& results, DesignState& design) {
    // Under permissible stress the dispatcher does not run and the indicators are reset to their
    // default-constructed values.
    if (model.designCode == DesignCode::PermissibleStress) {
        design.indicators = DesignIndicators{};
        return;
    }
    RunDesignCalculation(model, results, design);
    // A refusal returns before the indicators are written, so the values from the previous run
    // remain.
    if (!design.steelRefusal.empty()) return;
    design.indicators.strengthOk = SteelStrengthOk(results, design);
    design.indicators.deflectionOk = DeflectionsWithinLimits(model, design);
}

std::string SteelReportBlock(const BeamModel& model, const CalculationResults& results,
                             const DesignState& design, const ReportOptions& options) {
    // The kind is computed before the early returns, but only the tube flag decides the separator
    // of the refusal block.
    const SteelKind kind = SteelKindOf(design.selection.sectionFamily);
    const bool tube = IsTube(design.selection.sectionFamily);
    // Permissible stress yields only the refusal line and the closing separator: stars for tubes,
    // dashes for the rest.
    if (model.designCode == DesignCode::PermissibleStress) {
        const char* refusal = options.english() ? " No dimensioning with these Load Factors!"
                                                : " Ei mitoitusta sallittujen jännitysten mukaan!";
        return std::string(refusal) + kCrLf + (tube ? kStars : kDashes) + kCrLf;
    }
    // A refused run produces no block at all.
    if (!design.steelRefusal.empty()) return {};
    const Input in{model, results, design, options};
    const char sep = options.decimalSeparator;
    return tube ? TubeBlock(in, kind, sep) : RolledOrAngleBlock(in, kind, sep);
}

std::string BuildSteelExtraInformation(const BeamModel& model, const DesignState& design,
                                       const ReportOptions& options) {
    // Same gates as SteelReportBlock, but permissible stress gives empty text rather than a
    // refusal line.
    if (model.designCode == DesignCode::PermissibleStress || !design.steelRefusal.empty()) return {};
    const char sep = options.decimalSeparator;
    switch (SteelKindOf(design.selection.sectionFamily)) {
        case SteelKind::Rolled: return RolledExtraInformation(design, sep);
        case SteelKind::Angle: return AngleExtraInformation(design, sep);
        case SteelKind::RectangularTube: return TubeExtraInformation(design, SteelKind::RectangularTube, sep);
        case SteelKind::RoundTube: return TubeExtraInformation(design, SteelKind::RoundTube, sep);
    }
    // Not reached for the four enumerators; it keeps every path returning a value.
    return {};
}

}  // namespace rakso8
