#pragma once

// The hypothetical fuel molecule of the last calculation, as rows of name, value and unit, for
// showing and copying. Values are texts in the locale's number format.

#include <cstdint>
#include <string>
#include <vector>

namespace tervalo {

struct ResultRow {
    std::string name;
    std::string value;
    std::string unit;
};

// The rows in their fixed order: the heating value used, where it came from ("entered" or
// "Correlation 2"), the mole weight, the five atom counts, the molar heating value, the heat of
// formation and the coefficients A, B, C of Cp = A + BT + CT². Empty while ResultsValid is false.
std::vector<ResultRow> FuelResults(int16_t FeedNr);

// The rows as tab-separated text, one line per row ending in "\n", ready to paste into a
// spreadsheet; empty while ResultsValid is false.
std::string FuelResultsText(int16_t FeedNr);

} // namespace tervalo
