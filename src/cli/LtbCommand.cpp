#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonStyle.h"
#include "design/steel/LateralTorsionalBuckling.h"
#include "model/Numeric.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

namespace rakso8 {

namespace {

using nlohmann::json;

constexpr const char* kLtbUsage =
    "käyttö: rakso8-cli ltb FILE --family HEA|HEB|HEM|IPE --height H [--grade 235|275|355]\n"
    "        [--lcr L] [--c1 C1] [--c2 C2] [--kz KZ] [--kw KW] [--json]\n"
    "  H: nimelliskoko (kahden koon välinen koko valitsee suuremman); L millimetreinä.\n"
    "  Oletukset kuten laskin ne täyttää: Lcr = ensimmäinen kenttä, Kz = Kw = 1,\n"
    "  C1 = 1 ja C2 = 0.5 (kaksi kenttää tai enemmän: C1 = 1.3, C2 = 1.5).\n";


int Refuse(std::ostream& err, const std::string& message, bool usage = false) {
    err << "rakso8-cli: " << message << "\n";
    if (usage) err << kLtbUsage;
    return 2;
}

}  // namespace

std::string LtbHelp() {
    return std::string(kLtbUsage) +
           "  laskee valssatun I-profiilin kiepahduskestävyyden Mb,Rd kuten Mcr-laskin\n"
           "  --family KEY        HEA, HEB, HEM tai IPE (pakollinen)\n"
           "  --height H          nimelliskoko (pakollinen)\n"
           "  --grade 235|275|355 teräksen myötöraja fy N/mm² (oletus 355)\n"
           "  --lcr L             kiepahduspituus Lcr mm\n"
           "  --c1 C1             momenttijakauman kerroin C1\n"
           "  --c2 C2             kuorman paikan kerroin C2\n"
           "  --kz KZ             päiden kiertymän tuentakerroin kz (z-akselin ympäri)\n"
           "  --kw KW             päiden käyristymisen tuentakerroin kw\n"
           "  --json              tulokset JSON-muodossa\n";
}

int RunLtbCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandOptions options;
    if (!ParseOptions(args, {"--family", "--height", "--grade", "--lcr", "--c1", "--c2", "--kz", "--kw"},
                      {"--json"}, options, err))
        return 2;
    if (options.positional.size() != 1)
        return Refuse(err,
                      options.positional.empty() ? "projektitiedosto puuttuu" : "anna täsmälleen yksi projektitiedosto",
                      true);
    const std::string* key = options.value("--family");
    if (!key) return Refuse(err, "--family KEY puuttuu", true);
    const SectionFamily family = FamilyOfKey(*key).value_or(SectionFamily::None);
    if (!HasBucklingCalculator(family))
        return Refuse(err, "Mcr / Mb,Rd -laskin on vain HEA-, HEB-, HEM- ja IPE-profiileille", true);
    const std::string* heightText = options.value("--height");
    if (!heightText) return Refuse(err, "--height H (nimelliskoko) puuttuu", true);
    const TypedNumber height = *TypedOption(options, "--height");
    if (Refusal r = CheckNominalSize(height)) return Refuse(err, *r);
    // The options are checked before the file is read.
    DesignSelection grade;
    if (Refusal r = ChooseSteelGrade(grade, NumberOption(options, "--grade"))) return Refuse(err, *r);

    if (Refusal r = CheckBucklingCalculatorEntries({TypedOption(options, "--lcr"), TypedOption(options, "--c1"),
                                                    TypedOption(options, "--c2"), TypedOption(options, "--kz"),
                                                    TypedOption(options, "--kw")}))
        return Refuse(err, *r);

    // The section is the one the design window's run finds for the size
    // and grade: its row, its plastic modulus, its grade.
    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    // As in the design window, which offers the calculator only with the limit-state methods.
    if (!BucklingCalculatorApplies(session.model.designCode, family))
        return Refuse(err, "Mcr / Mb,Rd -laskinta ei käytetä sallittujen jännitysten menetelmällä (SALL)");
    if (!RunDesignFromOptions(options, session, err)) return 2;
    const SteelSection& section = session.design.steelSection;
    const DesignSelection& selection = session.design.ranWith;
    const double fy = selection.fy;

    // The calculator reads its boxes as typed; the values were checked above.
    BucklingCalculatorInput input = PrefilledBucklingCalculator(session.model);
    const std::pair<const char*, std::string*> boxes[] = {
        {"--lcr", &input.lcr}, {"--c1", &input.c1}, {"--c2", &input.c2}, {"--kz", &input.kz}, {"--kw", &input.kw}};
    for (const auto& [name, box] : boxes)
        if (const std::string* v = options.value(name)) *box = *v;
    const BucklingResistance r = CalculateBucklingResistance(section, selection.width, fy, input);

    if (options.has("--json")) {
        json j;
        j["familyKey"] = KeyOf(family);
        j["nominalSize"] = selection.height;
        j["fy"] = fy;
        j["section"] = {{"depth", section.depth},
                        {"width", FloatValue(selection.width)},
                        {"minorSecondMoment", section.minorSecondMoment},
                        {"torsionConstant", section.torsionConstant},
                        {"warpingConstant", section.warpingConstant},
                        {"plasticModulus", section.plasticModulus}};
        j["input"] = {{"lcr", r.lcr}, {"c1", r.c1}, {"c2", r.c2}, {"kz", r.kz}, {"kw", r.kw}};
        j["criticalMoment"] = r.criticalMoment / 1e6;
        j["slenderness"] = r.slenderness;
        j["imperfection"] = r.imperfection;
        j["phi"] = r.phi;
        j["reduction"] = r.reduction;
        j["resistance"] = r.resistance;
        j["Mcr"] = r.shownCriticalMoment;
        j["MbRd"] = r.shownResistance;
        out << Stamped(std::move(j), {{"length", "mm"},
                                      {"sectionModulus", "cm³"},
                                      {"secondMoment", "cm⁴"},
                                      {"torsionConstant", "cm⁴"},
                                      {"warpingConstant", "cm⁶"},
                                      {"moment", "kNm"},
                                      {"stress", "N/mm²"}})
                   .dump(1)
            << "\n";
        return 0;
    }
    out << KeyOf(family) << " " << ShortestDecimal(selection.height) << "  fy=" << ShortestDecimal(fy)
        << "  Lcr=" << ShortestDecimal(r.lcr) << "  C1=" << ShortestDecimal(r.c1)
        << "  C2=" << ShortestDecimal(r.c2) << "  Kz=" << ShortestDecimal(r.kz)
        << "  Kw=" << ShortestDecimal(r.kw) << "\n";
    out << "Mcr [kNm]   = " << FormatNumber(r.shownCriticalMoment, "0.00") << "\n";
    out << "Mb,Rd [kNm] = " << FormatNumber(r.shownResistance, "0.00") << "\n";
    out << "lambdaLT = " << FormatNumber(r.slenderness, "0.000")
        << "  alphaLT = " << ShortestDecimal(r.imperfection)
        << "  chiLT = " << FormatNumber(r.reduction, "0.000") << "\n";
    return 0;
}

}  // namespace rakso8
