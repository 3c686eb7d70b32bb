#include "cli/Cli.h"

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "model/Version.h"

#include <ostream>

namespace rakso8 {

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kCliUsage;
        return 2;
    }
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        out << kCliUsage;
        return 0;
    }
    if (command == "--version") {
        out << "rakso8-cli " << kProgramVersion << '\n';
        return 0;
    }
    if (command == "calc") return RunCalcCommand(rest, out, err);
    if (command == "basis") return RunBasisCommand(rest, out, err);
    if (command == "design") return RunDesignCommand(rest, out, err);
    if (command == "ltb") return RunLtbCommand(rest, out, err);
    if (command == "compare") return RunCompareCommand(rest, out, err);
    if (command == "report") return RunReportCommand(rest, out, err);
    // (more commands are dispatched here)
    const char* what = command.starts_with('-') ? "option" : "command";
    err << "rakso8-cli: unknown " << what << " '" << command << "'\n" << kCliUsage;
    return 2;
}

}  // namespace rakso8
