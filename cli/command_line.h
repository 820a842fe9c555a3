#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tervalo::cli {

// Exit codes of the command line.
inline constexpr int kExitOk = 0;      // no message was shown
inline constexpr int kExitMessage = 1; // a message was shown (or an operation failed)
inline constexpr int kExitUsage = 2;   // the arguments were not understood

// Runs the command line on its arguments (without the program name) from the start-up state.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tervalo::cli
