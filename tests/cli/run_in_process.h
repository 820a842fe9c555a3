#pragma once

// The command line run in the test's own process: its exit code and what it wrote.

#include "cli/command_line.h"

#include <sstream>
#include <string>
#include <vector>

namespace tervalo::testing {

struct Outcome {
    int code;
    std::string out, err;
};

inline Outcome RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = cli::RunCommandLine(args, out, err);
    return Outcome{code, out.str(), err.str()};
}

} // namespace tervalo::testing
