#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rakso8 {

// The commands of rakso8-cli. `args` are the words after the command name.
// Each returns the exit code: 0 done, 2 refused with one message on `err`.

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunBasisCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunLtbCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCompareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rakso8
