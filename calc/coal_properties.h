#pragma once

#include <cstdint>
#include <string>

namespace tervalo {

// Checks the feed's given analyses, converts them to all bases and derives the heating values and
// the hypothetical fuel molecule (stored in the fuel slot of the component table). Shows at most
// one message; ResultsValid tells whether it succeeded.
void CoalProperties(int16_t FeedNr);

// Whether the calculation takes the entered heating value (else correlation 2): always for an
// oil, for any other fuel type when it lies within 25 % of correlation 2 (exactly 25 % is outside;
// a correlation 2 of 0 never admits it).
bool UsesEnteredLhv(const std::string& feedType, double entered, double correlation2);

// Recomputes the totals (component 0) of every basis column of both analyses.
void UpdateSums(int16_t FeedNr);

} // namespace tervalo
