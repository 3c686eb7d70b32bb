#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonStyle.h"
#include "design/DesignChoices.h"
#include "design/FamilyComparison.h"
#include "model/Numeric.h"
#include "session/DesignSession.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rakso8 {

namespace {

using nlohmann::json;

constexpr const char* kCompareUsage =
    "käyttö: rakso8-cli compare FILE [--json] [--english] [--service-class 1..4] [--duration D]\n"
    "        [--kcr 0.67|1.00] [--deflection-divisor N] [--floor-gluing 0|1|2] [--grade 235|275|355]\n"
    "        [--tube-width B --tube-height H --wall T] [--diameter D --wall T]\n"
    "  mitoittaa palkin mitoitusnormin jokaisen profiiliperheen (ohjelma valitsee koon; puu\n"
    "  perheen oletusleveydellä) ja luettelee ne metripainon mukaan.\n"
    "  Vapaat putket SPU ja PPU mitoitetaan vain, kun niiden mitat annetaan.\n"
    "  D (--duration): vanhoilla menetelmillä A, B tai C; Eurokoodilla long, medium, short tai instantaneous\n";

// The typed tube sizes, each within its range; 0 or "?" leaves the size
// to the program, as the refusal of a size says.
Refusal ApplyTubeSizes(const CommandOptions& o, DesignSelection& sel) {
    const std::pair<const char*, const NumberRange*> sizes[] = {
        {"--tube-width", &kSteelWidthRange}, {"--tube-height", &kSteelHeightRange},
        {"--wall", &kSteelWallRange}, {"--diameter", &kSteelDiameterRange}};
    for (const auto& [name, range] : sizes)
        if (const auto typed = TypedOption(o, name, true)) {
            // The range names the design command's option; the refusal names the one typed here.
            NumberRange typedRange = *range;
            typedRange.option = name;
            if (Refusal r = CheckRange(typedRange, *typed)) return r;
        }
    const auto value = [&](const char* name) { return NumberOption(o, name, true).value_or(0); };
    sel.height = value("--tube-height");
    sel.wallThickness = value("--wall");
    // Round tubes keep their diameter in the width, as the design window does;
    // the comparison's one width serves the rectangular tube (SPU) or the round one (PPU).
    sel.width = static_cast<float>(o.value("--diameter") ? value("--diameter") : value("--tube-width"));
    return std::nullopt;
}

// The choices that every family of the run shares, as `design` takes them.
Refusal ApplyChoices(const CommandOptions& o, DesignCode code, DesignSelection& sel) {
    if (Refusal r = ApplyTimberChoiceOptions(o, code, sel)) return r;
    if (Refusal r = ChooseSteelGrade(sel, NumberOption(o, "--grade"))) return r;
    return ApplyTubeSizes(o, sel);
}

std::string Fixed(double value, const char* pattern) { return FormatNumber(value, pattern, '.'); }

std::string Padded(std::string text, std::size_t width) {
    // Pads by characters, not bytes: the Finnish texts hold two-byte letters.
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters < width) text.append(width - characters, ' ');
    return text + ' ';
}

std::string TableText(const std::vector<FamilyComparisonRow>& rows, bool english) {
    const char* headings[] = {english ? "Family" : "Perhe",         english ? "Size" : "Koko",
                              english ? "Governs" : "Mitoittaa",    english ? "Use" : "Käyttöaste",
                              english ? "Deflection/limit mm" : "Taipuma/raja mm", "kg/m"};
    constexpr std::size_t kWidths[] = {8, 14, 10, 10, 19, 7};
    std::string text;
    for (std::size_t i = 0; i < std::size(headings); ++i) text += Padded(headings[i], kWidths[i]);
    text += english ? "Note\n" : "Huomautus\n";
    for (const FamilyComparisonRow& row : rows) {
        const bool designed = !row.size.empty();
        const std::string cells[] = {
            KeyOf(row.sectionFamily),
            designed ? row.size : "-",
            std::string(GoverningCheckName(row.governing, english)),
            designed ? Fixed(row.utilisation, "0 %") : "",
            designed ? Fixed(row.deflection, "0.0") + " / " + Fixed(row.deflectionLimit, "0.0") : "",
            designed ? Fixed(row.massPerMetre, "0.0") : ""};
        std::string line;
        for (std::size_t i = 0; i < std::size(cells); ++i) line += Padded(cells[i], kWidths[i]);
        const std::size_t start = row.reason.find_first_not_of(' ');
        if (start != std::string::npos) line += row.reason.substr(start);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    return text;
}

json TableJson(const BeamModel& model, const std::vector<FamilyComparisonRow>& rows) {
    json list = json::array();
    for (const FamilyComparisonRow& row : rows)
        list.push_back({{"family", row.family},
                        {"familyKey", KeyOf(row.sectionFamily)},
                        {"passes", row.passes},
                        {"size", row.size},
                        {"reason", row.reason},
                        {"governing", std::string(GoverningCheckName(row.governing, true))},
                        {"utilisation", row.utilisation},
                        {"deflection", row.deflection},
                        {"deflectionLimit", row.deflectionLimit},
                        {"massPerMetre", row.massPerMetre}});
    return Stamped({{"designCode", DesignCodeText(model.designCode)}, {"rows", list}},
                   {{"massPerMetre", "kg/m"}, {"deflection", "mm"}, {"deflectionLimit", "mm"},
                    {"utilisation", "design value / resistance"}, {"size", "mm"}});
}

}  // namespace

std::string CompareHelp() {
    return std::string(kCompareUsage) +
           "  --json                  taulukko JSON-muodossa\n"
           "  --english               taulukko englanniksi\n"
           "  --service-class 1..4    puun käyttöluokka (Eurokoodi 1..3; oletus 2)\n"
           "  --duration D            puun aikaluokka\n"
           "  --kcr 0.67|1.00         halkeamakerroin kcr (Eurokoodi)\n"
           "  --deflection-divisor N  sallittu kokonaistaipuma L/N (oletus 300)\n"
           "  --floor-gluing 0|1|2    levyn liimaus palkistoon (0 ei, 1 työmaalla, 2 tehtaalla)\n"
           "  --grade 235|275|355     teräksen myötöraja fy N/mm² (oletus 355)\n"
           "  --tube-width B          suorakaideputken SPU leveys mm\n"
           "  --tube-height H         suorakaideputken SPU korkeus mm\n"
           "  --diameter D            pyöreän putken PPU ulkohalkaisija mm\n"
           "  --wall T                putken SPU tai PPU seinämän paksuus mm\n";
}

int RunCompareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandOptions options;
    if (!ParseOptions(args,
                      {"--service-class", "--duration", "--kcr", "--deflection-divisor", "--floor-gluing",
                       "--grade", "--tube-width", "--tube-height", "--wall", "--diameter"},
                      {"--english", "--json"}, options, err))
        return 2;
    if (options.positional.size() != 1) {
        WrongFileCount(options, err, kCompareUsage);
        return 2;
    }
    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    if (NothingToDesign(session.results)) {
        err << "rakso8-cli: " << kNothingToDesign << "\n";
        return 2;
    }
    DesignSelection choices;
    if (Refusal refusal = ApplyChoices(options, session.model.designCode, choices)) {
        err << "rakso8-cli: " << *refusal << "\n";
        return 2;
    }
    const auto rows = CompareFamilies(session.model, session.results, choices);
    if (options.has("--json"))
        out << TableJson(session.model, rows).dump(1) << "\n";
    else
        out << TableText(rows, options.has("--english"));
    return 0;
}

}  // namespace rakso8
