#pragma once

#include <cstdint>

namespace tervalo {

// Checks the feed's given analyses, converts them to all bases and derives the heating values and
// the hypothetical fuel molecule (stored in the fuel slot of the component table). Shows at most
// one message; ResultsValid tells whether it succeeded.
void CoalProperties(int16_t FeedNr);

// Recomputes the totals (component 0) of every basis column of both analyses.
void UpdateSums(int16_t FeedNr);

} // namespace tervalo
