#pragma once

// A fuel table in, a result table out: every record is calculated from the start-up state, on
// one or more threads, and its result row is written in input order.

#include "batch/fuel_table.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <string_view>

namespace tervalo {

struct BatchOptions {
    bool percent = false;           // the analysis values are percentages
    unsigned jobs = 1;              // threads that calculate; the output is the same for any number
    std::size_t rowsPerChunk = 256; // records handed to a thread at once
    bool rawNames = false;          // names as given, also those a spreadsheet runs as formulas
};

struct BatchSummary {
    std::size_t rows = 0;
    std::size_t rowsWithMessage = 0;
};

// Receives the result table piece by piece, in order; returns false when the bytes could not be
// written, which ends the run with a TableError.
using BatchSink = std::function<bool(std::string_view bytes)>;

// Reads the table (see CsvReader) and writes its results. Throws TableError before anything is
// written when the header is not usable, and when the input cannot be read (a record longer than
// 1 MiB too) or the output not written. A record whose quote is never closed gets the row error
// "unterminated quote". Memory stays bounded by the chunks in flight, whatever the number of
// records. The calling thread's program state is left as it is: the calculations run on their own
// threads.
BatchSummary RunBatch(std::istream& in, const BatchSink& out, const BatchOptions& options);

// The given values of feed 0 as `calc` would set them on the start-up state, then the calculation
// (with an hhv turned into the entered heating value).
void CalculateGivenFuel(const GivenFuel& fuel);

} // namespace tervalo
