#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tervalo {

// One line (1..17, 30..38) of the fixed-width fuel property report of feed CurFeedNr, without a
// line end. Text in UTF-8 (the locale's separator may be any text).
std::string WriteFuelReport(int16_t LineNr);

// The lines of the fixed-width report as the fuel property file holds them: 1..17, then 30..38.
std::vector<std::string> FuelReportLines();

// One line (1..38) of the semicolon-separated report of feed CurFeedNr, without a line end.
std::string WriteFuelReportCsv(int16_t LineNr);

// Whether every number on lines 1..17 and 30..38 of the fixed-width report is finite. A number
// that is not finite shows as an empty field, which would read back as another value.
bool FuelReportFinite();

// Whether every number on lines 1..38 of the semicolon-separated report is finite.
bool FuelReportCsvFinite();

// Whether every number of the fixed-width report (lines 1..17, 30..38), or of the semicolon
// report (1..38), fits its field: a longer one would move the fields after it, and a reader
// taking it by its character positions would get another value.
bool FuelReportFits();
bool FuelReportCsvFits();

// The detail of a refused save or export whose value does not fit.
inline constexpr const char* kTooWideDetail = "a value is too wide for its field";

// While it lives, the reports write "." as decimal separator where the locale's is neither "."
// nor ",": a fuel property file records its separator in one character, and its reader knows
// only those two.
class ScopedFileDecimalSeparator {
public:
    ScopedFileDecimalSeparator();
    ~ScopedFileDecimalSeparator();
    ScopedFileDecimalSeparator(const ScopedFileDecimalSeparator&) = delete;
    ScopedFileDecimalSeparator& operator=(const ScopedFileDecimalSeparator&) = delete;

private:
    std::string saved_;
};

} // namespace tervalo
