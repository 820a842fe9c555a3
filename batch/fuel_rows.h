#pragma once

// A table of fuels read whole, one row per record, for a program that keeps the fuels (a blend
// of rows named on the command line, the window's table): the same columns and rules as a
// batch.

#include <tervalo/batch/fuel_table.h>

#include <istream>
#include <string>
#include <vector>

namespace tervalo {

// One record: its name and given values, or the errors of its fields ("; " between them), with
// which its given values are not to be calculated.
struct FuelRow {
    std::string name;
    GivenFuel given;
    std::string error;
};

struct FuelRows {
    std::vector<FuelRow> rows;
    char delimiter = ',';
    bool hasGasifier = false; // the table gives a gasifier column
};

// Reads the table as RunBatch reads it (CsvReader, TableLayout); `percent` says that the analysis
// values are percentages. Throws TableError when the header is not usable or the input cannot be
// read. A record whose quote is never closed is the row error "unterminated quote".
FuelRows ReadFuelRows(std::istream& in, bool percent);

} // namespace tervalo
