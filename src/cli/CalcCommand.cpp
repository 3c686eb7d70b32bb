#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/ResultsJson.h"
#include "print/NumericReport.h"

#include <ostream>
#include <string>

namespace rakso8 {

namespace {

constexpr const char* kCalcUsage = "käyttö: rakso8-cli calc FILE [--json] [--cases] [--english]\n";
constexpr const char* kBasisUsage = "käyttö: rakso8-cli basis FILE\n";

bool OneFile(const CommandOptions& options, std::ostream& err, const char* usage) {
    if (options.positional.size() == 1) return true;
    WrongFileCount(options, err, usage);
    return false;
}

}  // namespace

std::string CalcHelp() {
    return std::string(kCalcUsage) +
           "  laskee projektitiedoston palkin kuten kuormaikkunan \"&Laske\" ja tulostaa\n"
           "  numeerisen tulosteen\n"
           "  --json     tulokset JSON-muodossa (N, N·mm, mm)\n"
           "  --cases    JSON-tulokseen myös jokaisen kuormitustapauksen tulokset (vain --json)\n"
           "  --english  numeerinen tuloste englanniksi\n";
}

std::string BasisHelp() {
    return std::string(kBasisUsage) +
           "  tulostaa laskentaperusteet: mitoitusnormin, seuraamusluokan, osavarmuusluvut,\n"
           "  kuormaluokat ψ-kertoimineen ja aikaluokkineen\n";
}

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandOptions options;
    if (!ParseOptions(args, {}, {"--json", "--cases", "--english"}, options, err)) return 2;
    if (!OneFile(options, err, kCalcUsage)) return 2;
    if (options.has("--cases") && !options.has("--json")) {
        err << "rakso8-cli: --cases käy vain yhdessä valitsimen --json kanssa\n" << kCalcUsage;
        return 2;
    }
    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    if (options.has("--json")) {
        out << ResultsToJson(session, options.has("--cases")).dump(1) << "\n";
        return 0;
    }
    session.model.reportLanguage = options.has("--english") ? ReportLanguage::English : ReportLanguage::Finnish;
    const ReportOptions report{session.model.reportLanguage, Today(), '.'};
    out << LayOutReport(BuildNumericReport(session.model, session.results, report));
    return 0;
}

int RunBasisCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandOptions options;
    if (!ParseOptions(args, {}, {}, options, err)) return 2;
    if (!OneFile(options, err, kBasisUsage)) return 2;
    Session session;
    if (!LoadAndCalculate(options.positional.front(), session, err)) return 2;
    out << WithoutCarriageReturns(session.calculationBasis);
    return 0;
}

}  // namespace rakso8
