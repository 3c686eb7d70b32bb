/*
 * Builds the extra-information block of the calculation document: the timber strength values and
 * design strengths the last design run used, written as lines ending in kCrLf.
 * BuildExtraInformation chooses one of two builders from the model's design code. The Eurocode
 * text lists fm,k, γM, the five kmod values, kdef, kh and fm,d, fv,d and fc90,d for each duration
 * class, then the bearing-length text and notes on lateral-torsional buckling. The national-method
 * text shows how each strength is derived as a formula line and ends by stating that no buckling
 * checks were made. Both builders only read the model, results and design state, and they write
 * numbers with the chosen decimal separator.
 */
#include "design/blocks/ExtraInformation.h"

#include "design/SectionFamilies.h"
#include "design/blocks/ReportText.h"
#include "design/timber/Bearing.h"
#include "design/timber/MaterialValues.h"
#include "model/Numeric.h"

#include <array>

namespace rakso8 {

namespace {

// Rule of 44 dashes that separates the value groups in the Eurocode text; the national-method text
// writes its own longer rules inline.
constexpr const char* kSeparator44 = "--------------------------------------------";

// Every entry added through Line ends in kCrLf; text appended directly, as the bearing paragraph
// further down, needs its terminator added separately.
std::string Line(const std::string& text) { return text + kCrLf; }

// The order of the lines is fixed: material values, then the design strengths for each class, then
// bearings, then the buckling notes.
std::string EurocodeText(const BeamModel& m, const CalculationResults& r, const DesignState& d,
                         const ReportOptions& options) {
    const char sep = options.decimalSeparator;
    const DesignSelection& sel = d.selection;
    const TimberDesignValues& v = d.timberValues;
    const TimberCapacities& caps = d.timberCapacities;
    auto plain = [sep](double x) { return PlainNumber(x, sep); };
    std::string t;
    // Kerto families get the label for edgewise bending, and the value follows "=" with no space;
    // other families use "= " with a space.
    if (IsKerto(sel.sectionFamily))
        t += Line(KeyOf(sel.sectionFamily) + "  ominaislujuus taivutukselle(syrjällään) fm,k..................................  =" +
                  plain(v.fmk));
    else
        t += Line(KeyOf(sel.sectionFamily) +
                  "  ominaislujuus taivutukselle fm,k.................................................... .....   = " +
                  plain(v.fmk));
    t += Line("Lujuusominaisuuksien osavarmuusluku ........................................................ =" +
              plain(v.gammaM));
    t += Line("Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod pysyvä .......=" + plain(v.kmodPerm));
    t += Line("Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod pitkäaik.......=" + plain(v.kmodLong));
    t += Line("Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod keskip.........=" + plain(v.kmodMedium));
    t += Line("Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod lyhytaik........=" + plain(v.kmodShort));
    // Unlike the other four kmod lines, this one does not go through plain: kmodInst is narrowed
    // to float before PlainNumber formats it.
    t += Line("Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod hetkell.........=" +
              PlainNumber(static_cast<float>(v.kmodInst), sep));
    t += Line(kSeparator44);
    t += Line("Käyttöluokkaa vastaava virumakerroin kdef.................................................. =" +
              plain(v.kdef));
    // kh goes through FormatNumber with pattern "0.00", so it always shows two decimals, whereas
    // the other values use PlainNumber.
    t += Line("Palkin korkeuden kokovaikutuskerroin taivutus- ja vetolujuuteen  kh........... =" +
              FormatNumber(caps.kh, "0.00", sep));
    t += Line(kSeparator44);
    // The five labels stand for the permanent, long-term, medium, short and instantaneous classes
    // in that order. caps.fmd, fvd and fc90d are indexed by the same position, so their entries
    // must follow this order and hold at least five values.
    static constexpr std::array<const char*, 5> kFmd{
        "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Pysyvä aikaluokka.............=",
        "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Pitkäaik aikaluokka............=",
        "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Keskip aikaluokka..............=",
        "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Lyhytaik aikaluokka............=",
        "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Hetkell aikaluokka..... ........="};
    // Each label is joined directly to its value, so the label text supplies the spacing around
    // "=".
    for (std::size_t i = 0; i < kFmd.size(); ++i) t += Line(kFmd[i] + plain(caps.fmd[i]));
    t += Line(kSeparator44);
    t += Line("Ominaislujuus leikkaukselle fv,k....................................................................=" +
              plain(v.fvk));
    static constexpr std::array<const char*, 5> kFvd{
        "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Pysyvä aikaluokka............ =",
        "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Pitkäaik aikaluokka........... =",
        "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Keskip aikaluokka............. =",
        "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Lyhytaik aikaluokka........... =",
        "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Hetkell aikaluokka............. ="};
    // Shear design strengths come from caps.fvd for each class, not from the single v.fvd that the
    // national-method text prints.
    for (std::size_t i = 0; i < kFvd.size(); ++i) t += Line(kFvd[i] + plain(caps.fvd[i]));
    t += Line(kSeparator44);
    t += Line("Ominaislujuus syitä vastaan kohtis.puristukselle [N/mm2]..............................=" +
              plain(v.fc90k));
    static constexpr std::array<const char*, 5> kFc90d{
        "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Pysyvä aikaluokka........ =",
        "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Pitkäaik aikaluokka....... =",
        "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Keskip aikaluokka......... =",
        "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Lyhytaik aikaluokka....... =",
        "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Hetkell aikaluokka......... ="};
    // The compression strengths across the grain for each class come from caps.fc90d; bearing
    // lengths are checked against them.
    for (std::size_t i = 0; i < kFc90d.size(); ++i) t += Line(kFc90d[i] + plain(caps.fc90d[i]));
    t += Line(kSeparator44);
    t += Line("Kimmomoduuli Emean [N/mm2]............. ...................................................... = " +
              plain(v.E0mean));
    // The bearing note is appended without Line, so the kCrLf on the next line ends it. It says
    // bracketed values apply where the beam end runs past the support edge, with the effective
    // length capped at the support length and at 30 mm.
    t += "Minimitukipinnoista:  Palkin päätytuille suluissa ilmoitettu arvo koskee tapausta, jossa palkin pää "
         "ulottuu tuen reunan yli. Otetaan huomioon efektiivisenä pituutena enintään tuen pituus ja enintään 30mm.";
    t += kCrLf;
    // The bearing lengths for each class come from BearingPerClassText with the full options; the
    // national-method text prints no bearing lengths in this block.
    t += BearingPerClassText(m, r, d, options);
    t += Line("TÄRKEÄÄ TIETOA KIEPAHTAMISESTA");
    t += Line("Palkin kiepahtaminen on riipuvainen hyvin monista tekijöistä, kuten palkin tuennoista, kuormien "
              "vaikutuskohdasta palkin korkeussuunnassa, taivutusmomentin jakaumasta palkin kiepahdustukivälillä "
              "jne.");
    t += Line("Alla olevilla laskentakaavoilla voidaan vain hyvin karkeasti arvioida palkin kiepahdusvarmuutta."
              "Palkin jänteelle lasketaan kriittinen taivutusjännitys ja edelleen kiepahdusvaaran vuoksi "
              "käytettävä taivutuskestävyyden pienennyskerroin kcrit. ");
    t += Line("Palkki on oletettu tuilla haarukkalaakeroiduksi ja palkin pään kiertymä mahdolliseksi.");
    t += Line("Huomioi kiepahduskertoimen alentava vaikutus taivutuskestävyyteen kaikissa aikaluokissa erikseen.");
    t += Line("Ulokkeen kiepahtamista tarkasteltaessa Lef:n arvoksi tulisi ottaa 2 x ulokkeen pituus.");
    t += Line("Mikäli palkin puristettu puoli on jatkuvasti tuettu sivulle siirtymistä vastaan, ei kiepahtamista "
              "tapahdu. Jatkuvissa palkeissa puristetun alapuolen kiepahtaminen välitukialueilla on muistettava "
              "tarkastastella.");
    // The percentage range passes through WithSeparator so that its decimals match the separator
    // of the other numbers.
    t += Line("Palkin (palkiston) sivuttaistuennan kyettävä ottamaan vastaan ulkoisten vaakavoimien lisäksi esim "
              "n. " + WithSeparator("0.5-1.3%", sep) + " palkin (palkiston) puristuspinnan puristusvoimasta. ");
    t += Line("Palkkien keskinäinen tuenta ei yleensä riitä, vaan sivuttaistuennan on tukeuduttava muuhun "
              "poikittaisjäykisteeseen.");
    return t;
}

// Text for the national methods. The permissible flag switches the wording between permissible
// stresses and characteristic strengths with γM, and adds the load-ratio factor to the formulas.
std::string OldMethodText(const BeamModel& m, const CalculationResults& r, const DesignState& d, char sep) {
    const DesignSelection& sel = d.selection;
    const TimberDesignValues& v = d.timberValues;
    const TimberCapacities& caps = d.timberCapacities;
    const bool permissible = m.designCode == DesignCode::PermissibleStress;
    const bool kerto = IsKerto(sel.sectionFamily);
    auto plain = [sep](double x) { return PlainNumber(x, sep); };
    auto fixed = [sep](double x, const char* pattern) { return FormatNumber(x, pattern, sep); };
    // loadRatioFactor from the results is printed only under permissible stress, where it is the
    // raising factor for permissible stresses.
    const double factor = r.loadRatioFactor;
    // The duration and moisture factor by which fmdh and fvd differ from the
    // table values; printed in the formula lines so that they add up (the
    // permissible-stress lines also carry the load-ratio factor).
    const std::string k = plain(OldStrengthFactor(sel.serviceClass, sel.oldDuration));

    std::string t;
    // Under permissible stress, fmk is printed as the permissible bending stress and no γM line
    // follows; otherwise it is the characteristic fbk followed by γM.
    if (permissible) {
        t += Line(KeyOf(sel.sectionFamily) +
                  (kerto ? "  Sallittu taivutusjännitys (syrjällään)......................................................... = "
                         : "  Sallittu taivutusjännitys .................................................................................. = ") +
                  plain(v.fmk));
    } else {
        t += Line(KeyOf(sel.sectionFamily) +
                  (kerto ? "  ominaislujuus taivutukselle fbk .............................,.........................................= "
                         : "  ominaislujuus taivutukselle fbk...............................,........................................= ") +
                  plain(v.fmk));
        t += Line("Lujuusominaisuuksien osavarmuusluku .................. ...............................................=" +
                  plain(v.gammaM));
    }
    // Here kh is labelled Cf, the size factor for beam depth.
    t += Line("Palkin korkeuden kokovaikutuskerroin Cf.............................................................. =" +
              fixed(caps.kh, "0.00"));
    if (permissible)
        t += Line("Sallittujen jänn korotuskerroin Cf ............................................................................ =" +
                  fixed(factor, "0.00"));
    t += Line("Laskennassa käytetty lujuusarvo taivutukselle  [N/mm2]........................................ =" +
              fixed(caps.fmdh, "0.00"));
    // The formula is assembled as "( 1/" γM "x" fmk "x" k, then "x" and the factor only under
    // permissible stress, then "x" kh "= " fmdh. For example, without the factor it reads ( 1/γM x
    // fmk x k x kh = fmdh.
    t += Line("( 1/" + plain(v.gammaM) + "x" + plain(v.fmk) + "x" +
              (permissible ? k + "x" + fixed(factor, "0.00") + "x" : k + "x") + fixed(caps.kh, "0.00") + "= " +
              fixed(caps.fmdh, "0.00 N/mm2"));
    t += Line("--------------------------------------------------------------------------------");
    t += Line((permissible ? "Sallittu leikkausjännitys.............................................................................................="
                           : "Ominaislujuus leikkaukselle.......................................................................................= ") +
              plain(v.fvk));
    // The shear strength is the single v.fvd from the design values, not a value for each duration
    // class.
    t += Line("Laskennassa käytetty lujuusarvo leikkaukselle [N/mm2]..........................................=" +
              fixed(v.fvd, "0.00 "));
    // The shear formula has the same shape as the bending one, without kh; the factor is appended
    // only under permissible stress.
    t += Line("( 1/" + plain(v.gammaM) + "x" + plain(v.fvk) + "x" + (permissible ? k + "x" + fixed(factor, "0.00") : k) +
              "=" + fixed(v.fvd, "0.00 N/mm2") + ")");
    // Under permissible stress, fc90k is printed as the permissible compressive stress across the
    // grain and the value gets two decimals; the other branch adds a rule and prints fc90k in
    // plain form.
    if (permissible) {
        t += Line("Sallittu jännitys puristukselle kohtisuoraan syitä vasten     [N/mm2]..........................=" +
                  fixed(v.fc90k, "0.00 "));
        t += Line("Laskennassa käytetty lujuus puristukselle kohtis. syitä vasten [N/mm2]...................=" +
                  fixed(v.fc90d, "0.00 "));
    } else {
        t += Line("-------------------------------------------------------------------------------");
        t += Line("Ominaislujuus puristukselle kohtis. syitä vastaan [N/mm2]........................................=" +
                  plain(v.fc90k));
        t += Line("Laskentalujuus puristukselle kohtis. syitä vastaan [N/mm2]......................................= " +
                  fixed(v.fc90d, "0.00"));
    }
    t += kCrLf;
    // The national-method block always ends by stating that no lateral-torsional buckling checks
    // were made, in place of the Eurocode notes.
    t += Line("KIEPAHDUSTARKASTELUJA EI OLE TEHTY! ");
    return t;
}

}  // namespace

std::string BuildExtraInformation(const BeamModel& model, const CalculationResults& results,
                                  const DesignState& design, const ReportOptions& options) {
    // Only Eurocode models get the detailed text; every other design code, permissible stress
    // included, goes to OldMethodText, which takes just the decimal separator from the options.
    if (model.isEurocode()) return EurocodeText(model, results, design, options);
    return OldMethodText(model, results, design, options.decimalSeparator);
}

}  // namespace rakso8
