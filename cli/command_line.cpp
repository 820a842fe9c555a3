#include "cli/command_line.h"

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/error.h"
#include "core/initializing.h"
#include "core/state.h"

#include <array>
#include <exception>

namespace tervalo::cli {

namespace {

const std::array kCommands{
    Command{"calc", "check, convert and calculate one fuel", kCalcUsage, RunCalcCommand},
    Command{"components", "list the component table", kComponentsUsage, RunComponentsCommand},
    Command{"thermo", "evaluate one thermodynamic routine", kThermoUsage, RunThermoCommand},
};

void PrintGeneralHelp(std::ostream& out) {
    out << "Usage: tervalo-cli COMMAND [OPTIONS]\n"
           "       tervalo-cli --help | --version\n\n"
           "Commands:\n";
    for (const Command& command : kCommands)
        out << "  " << command.name << std::string(12 - std::string(command.name).size(), ' ')
            << command.synopsis << '\n';
    out << "\nRun 'tervalo-cli COMMAND --help' for the options of a command.\n";
}

const Command* FindCommand(const std::string& name) {
    for (const Command& command : kCommands)
        if (name == command.name)
            return &command;
    return nullptr;
}

bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h")
            return true;
    return false;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintGeneralHelp(err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintGeneralHelp(out);
        return kExitOk;
    }
    if (args[0] == "--version") {
        InitProgram();
        out << "tervalo-cli " << Version << '\n';
        return kExitOk;
    }
    const Command* command = FindCommand(args[0]);
    if (!command) {
        err << "tervalo-cli: unknown command '" << args[0] << "'\n"
            << "Run 'tervalo-cli --help' for the list of commands.\n";
        return kExitUsage;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (AsksForHelp(rest)) {
        out << command->usage;
        return kExitOk;
    }
    try {
        InitProgram();
        return command->run(rest, out, err);
    } catch (const UsageError& error) {
        err << "tervalo-cli " << command->name << ": " << error.what() << '\n'
            << "Run 'tervalo-cli " << command->name << " --help' for its options.\n";
        return kExitUsage;
    } catch (const CoreError& error) {
        err << "error: " << error.what() << '\n';
        return kExitMessage;
    }
}

} // namespace tervalo::cli
