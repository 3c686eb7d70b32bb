#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rakso8 {

/// Runs one command line of rakso8-cli. `args` excludes the program name.
/// Returns the exit code: 0 done, 2 refused (the message went to `err`),
/// also when `out` could not take what the command printed.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// Runs one command line as the program rakso8-cli: what the command prints
/// is written to the file descriptor `outFd`, which is then closed. A
/// command whose output did not reach it whole (a full disk, a file size
/// limit, a closed pipe or file system) fails with exit code 2 and one
/// message on `err`: a script must not take a cut file for a result.
int RunCliProgram(const std::vector<std::string>& args, int outFd, std::ostream& err);

}  // namespace rakso8
