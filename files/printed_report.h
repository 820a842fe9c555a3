#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tervalo {

// The printed report of a feed (the window's Print and PDF export): the fuel's name and type,
// both analyses on the given basis and on every basis (a column the last calculation did not
// write is left blank), the heating values (entered, both correlations, the one used) and the
// fuel molecule (atoms, mole weight, molar heating value, heat of formation, Cp coefficients).
// Fixed-width lines for a monospaced font, numbers with the locale's separator; without valid
// results the lines say so in place of the results.
std::vector<std::string> PrintedReportLines(int16_t FeedNr, const std::string& fuelName);

} // namespace tervalo
