#pragma once

// The start-up of the program state. It sits above core/, beside the component table that it
// fills, so that core/ depends on no other folder.

#include <string>

namespace tervalo {

// Start-up: sets Version and the locale separators, runs InitData and clears every per-feed,
// selection and file value. Calling it again restores the start-up state.
void InitProgram();

// Clears the stream state, then fills the component table.
void InitData();

// The locale's decimal separator from the profile ("xx" when the profile has none).
std::string GetDecimalSep();

// The locale's thousand separator from the profile (empty when the profile has none).
std::string GetThousandSep();

} // namespace tervalo
