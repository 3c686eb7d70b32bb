#include "cli/Cli.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return rakso8::RunCliProgram(args, STDOUT_FILENO, std::cerr);
}
