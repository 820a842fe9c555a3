#pragma once

// The program state a calculation of feed 0 reads or changes, as InitProgram left it on this
// thread. Restoring it gives the next fuel the start-up state without asking the platform again.

namespace tervalo {

// Keeps the calling thread's current state as its start-up state (InitProgram calls it last).
void KeepStartupState();

// Whether the calling thread has kept a start-up state (it has run InitProgram).
bool HasStartupState();

// Puts the kept state back: the analyses, heating values, written flags, the component table, the
// fuel molecule's formula, the fuel types, both bases and ResultsValid. Throws std::logic_error on
// a thread that has not run InitProgram.
void RestoreStartupState();

} // namespace tervalo
