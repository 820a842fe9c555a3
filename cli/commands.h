#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tervalo::cli {

// A subcommand runs on its own arguments from the start-up state; it throws UsageError for
// arguments it does not understand and returns the exit code otherwise.
using CommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out,
                                std::ostream& err);

struct Command {
    const char* name;
    const char* synopsis; // one line for the general help
    const char* usage;    // the command's own help text
    CommandFunction run;
};

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
extern const char* const kCalcUsage;

int RunComponentsCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);
extern const char* const kComponentsUsage;

int RunThermoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
extern const char* const kThermoUsage;

} // namespace tervalo::cli
