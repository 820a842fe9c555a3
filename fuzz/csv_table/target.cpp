// The fuel table reader and the batch on raw bytes.
//
// Input: one byte of options (bit 0: --percent; bits 1-2: the second run's threads), then the
// table. Invariants: the run never throws, except the table error of an unusable header, which
// comes before any byte is written; there is one result row per record after the header, each
// with every column, its name read back as the record gave it (a leading "'" before a name that
// starts like a formula) and its status counted; a second
// run, on other threads and in other chunks, writes the same bytes.

#include "batch/batch_run.h"
#include "files/csv_table.h"
#include "files/result_table.h"
#include "fuzz/support/fuzz_support.h"

#include <sstream>

using namespace tervalo;

namespace {

struct Run {
    bool refused = false;
    std::string bytes;
    BatchSummary summary;
};

Run RunOnce(const std::string& table, const BatchOptions& options) {
    std::istringstream in(table);
    Run run;
    try {
        run.summary = RunBatch(
            in,
            [&](std::string_view bytes) {
                run.bytes += bytes;
                return true;
            },
            options);
    } catch (const TableError&) {
        run.refused = true;
    }
    return run;
}

std::vector<std::vector<std::string>> Records(const std::string& bytes) {
    std::istringstream in(bytes);
    CsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string_view> fields;
    while (reader.Next(fields))
        records.emplace_back(fields.begin(), fields.end());
    return records;
}

std::vector<std::string_view> Views(const std::vector<std::string>& fields) {
    return std::vector<std::string_view>(fields.begin(), fields.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const std::uint8_t options = input.Byte();
    const std::string table = input.Rest();
    const bool percent = options & 1;

    const Run first = RunOnce(table, BatchOptions{percent, 1, 1024});
    if (first.refused) {
        FUZZ_REQUIRE(first.bytes.empty(), fuzz::Printable(first.bytes));
        return 0;
    }
    const auto given = Records(table);
    FUZZ_REQUIRE(!given.empty(), fuzz::Printable(table));
    const TableLayout layout(Views(given[0]));

    const auto results = Records(first.bytes);
    FUZZ_REQUIRE(first.summary.rows + 1 == given.size(), fuzz::Printable(first.bytes));
    FUZZ_REQUIRE(results.size() == given.size(), fuzz::Printable(first.bytes));
    std::size_t withMessage = 0;
    for (std::size_t r = 1; r < results.size(); ++r) {
        FUZZ_REQUIRE(results[r].size() == results[0].size(), fuzz::Printable(first.bytes));
        // A name a spreadsheet would run as a formula is written as text, with a leading "'".
        const std::string name(layout.Name(Views(given[r])));
        FUZZ_REQUIRE(results[r][0] == (StartsLikeFormula(name) ? "'" + name : name),
                     fuzz::Printable(results[r][0]));
        withMessage += results[r][1] != "ok";
    }
    FUZZ_REQUIRE(withMessage == first.summary.rowsWithMessage, fuzz::Printable(first.bytes));

    const unsigned jobs = 1 + ((options >> 1) & 3);
    const Run second =
        RunOnce(table, BatchOptions{percent, jobs, static_cast<std::size_t>(1 + (options >> 3))});
    FUZZ_REQUIRE(!second.refused && second.bytes == first.bytes, fuzz::Printable(second.bytes));
    return 0;
}
