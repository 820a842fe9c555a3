#include "cli/command_line.h"
#include "platform/qt_platform.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    tervalo::InstallQtPlatform();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tervalo::cli::RunCommandLine(args, std::cout, std::cerr);
}
