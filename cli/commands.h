#pragma once

#include <functional>
#include <ostream>

namespace CLI {
class App;
}

namespace tervalo::cli {

// What a command runs once its arguments are parsed, from the start-up state; it throws
// UsageError for values it does not understand and returns the exit code otherwise.
using CommandRun = std::function<int(std::ostream& out, std::ostream& err)>;

// A command adds its subcommand to the program (AddCommandApp), registers its options on it,
// which store their texts as given, and returns what runs when the subcommand is chosen.
using AddCommand = CommandRun (*)(CLI::App& program);

CommandRun AddCalcCommand(CLI::App& program);
CommandRun AddComponentsCommand(CLI::App& program);
CommandRun AddThermoCommand(CLI::App& program);
CommandRun AddBatchCommand(CLI::App& program);
CommandRun AddBlendCommand(CLI::App& program);
CommandRun AddGasifyCommand(CLI::App& program);

} // namespace tervalo::cli
