/*
 * Lays out one feed as text lines: a title block, the two analyses, the heating values and the
 * fuel molecule. The figures come from program-wide state indexed by the feed number, and one
 * validity flag decides whether calculated cells are filled or left blank. AddAnalysis serves both
 * analyses through callbacks, so it needs no knowledge of which one it prints. Headings and cells
 * share the same widths, which is what keeps the columns aligned.
 */
#include "files/printed_report.h"

#include "calc/coal_properties.h"
#include "calc/fuel_results.h"
#include "core/indexes.h"
#include "core/number_text.h"
#include "core/state.h"

#include <array>

namespace tervalo {

namespace {

// Indexed by basis minus BasisMAF, so the order must follow the constants from BasisMAF to
// BasisAR.
constexpr const char* kBasisNames[] = {"MAF", "AF", "MF", "AR"};
constexpr int kNameWidth = 22;
constexpr int kFieldWidth = 10;

// A text padded with blanks to a width of characters.
std::string Padded(std::string text, std::size_t width) {
    // Counted in characters, since a text may hold multi-byte ones. A text already at the width or
    // beyond is returned uncut.
    const std::size_t length = TextLength(text);
    if (length < width)
        text.append(width - length, ' ');
    return text;
}

// A number right-aligned in a field, or a blank field for a value that was not calculated.
std::string Field(bool known, double value, const std::string& pattern) {
    const std::string text = known ? FormatNumber(value, pattern) : "";
    const std::size_t length = TextLength(text);
    // "0.7250" gets four blanks in front. A text of ten characters or more still gets one, so it
    // cannot run into the field before it, though it pushes the later ones right.
    return std::string(length < kFieldWidth ? kFieldWidth - length : 1, ' ') + text;
}

std::string BasisName(int16_t basis) {
    // A basis outside the range shows as "?" instead of reading past the array.
    return basis >= BasisMAF && basis <= BasisAR ? kBasisNames[basis - BasisMAF] : "?";
}

std::string HeadingRow(const std::string& title) {
    std::string line = Padded(title, kNameWidth);
    // The same order as ColGiven to ColAR in the rows below. A heading must not be longer than
    // kFieldWidth, or the unsigned subtraction wraps.
    for (const char* column : {"Given", "MAF", "AF", "MF", "AR"})
        line += std::string(kFieldWidth - std::string(column).size(), ' ') + column;
    return line;
}

// An analysis: its heading, one row per component and the total row. `value(c, b)` and
// `written(c, b)` give a component's value and whether a converted column holds it.
template <typename Value, typename Written>
void AddAnalysis(std::vector<std::string>& lines, const std::string& title,
                 const std::vector<std::string>& names, int first, int total, Value value,
                 Written written, bool resultsValid) {
    lines.push_back(HeadingRow(title));
    // The components must have consecutive indexes in the order of the names: four names starting
    // at index first end at first + 3.
    const int last = first + static_cast<int>(names.size()) - 1;
    for (int c = first; c <= last; ++c) {
        std::string line = Padded(names[static_cast<std::size_t>(c - first)], kNameWidth);
        // The given column does not depend on a calculation, so it is shown even when the results
        // are not valid.
        line += Field(true, value(c, ColGiven), "0.0000");
        for (int b = ColMAF; b <= ColAR; ++b)
            line += Field(resultsValid && written(c, b), value(c, b), "0.0000");
        lines.push_back(line);
    }
    // The totals are summed here: the stored ones are those of the last refresh of the grid.
    std::string line = Padded("Total", kNameWidth);
    for (int b = ColGiven; b <= ColAR; ++b) {
        double sum = 0;
        for (int c = first; c <= last; ++c)
            sum += value(c, b);
        // The total's own index goes to the callback here, which then answers for the whole
        // column.
        line += Field(b == ColGiven || (resultsValid && written(total, b)), sum, "0.0000");
    }
    lines.push_back(line);
}

void AddHeatingValues(std::vector<std::string>& lines, int16_t F, bool resultsValid) {
    lines.push_back("Lower heating value, MAF [kJ/kg]");
    // Blank unless the results are valid and this slot was written; the entered value below has no
    // such condition.
    const auto correlation = [&](int slot) {
        return Field(resultsValid && LhvWritten(slot, F), CoalLHV(slot, F), "0");
    };
    lines.push_back(Padded("  Entered", kNameWidth) + Field(true, CoalLHV(LhvEntered, F), "0"));
    lines.push_back(Padded("  Correlation 1", kNameWidth) + correlation(LhvCorrelation1));
    lines.push_back(Padded("  Correlation 2", kNameWidth) + correlation(LhvCorrelation2));
}

} // namespace

std::vector<std::string> PrintedReportLines(int16_t FeedNr, const std::string& fuelName) {
    const int16_t F = FeedNr;
    const bool valid = ResultsValid;
    std::vector<std::string> lines;
    lines.push_back("Fuel: " + fuelName);
    lines.push_back("Fuel type: " + FeedType(F));
    lines.push_back("All analyses are mass fractions.");
    lines.push_back("");
    AddAnalysis(
        lines, "Proximate (" + BasisName(ProxBasis) + ")",
        {"Fixed carbon", "Volatile matter", "Moisture", "Ash"}, ProxFixedCarbon, ProxTotal,
        [F](int c, int b) { return ProxAnalysis(c, b, F); },
        [F](int c, int b) {
            return c == ProxTotal ? ProxColumnWritten(b, F) : ProxWritten(c, b, F);
        },
        valid);
    lines.push_back("");
    AddAnalysis(
        lines, "Ultimate (" + BasisName(UltBasis) + ")",
        {"Carbon", "Oxygen", "Hydrogen", "Nitrogen", "Sulphur", "Ash"}, UltCarbon, UltTotal,
        [F](int c, int b) { return UltAnalysis(c, b, F); },
        [F](int c, int b) { return c == UltTotal ? UltColumnWritten(b, F) : UltWritten(c, b, F); },
        valid);
    lines.push_back("");
    AddHeatingValues(lines, F, valid);
    lines.push_back("");
    const std::vector<ResultRow> molecule = FuelResults(F);
    // The analyses and the entered heating value are already in the lines by now; only the
    // molecule section is replaced by the message.
    if (molecule.empty()) {
        lines.push_back("No valid results: the fuel molecule needs a calculation.");
        return lines;
    }
    lines.push_back("Fuel molecule");
    for (const ResultRow& row : molecule) {
        // Two wider than the other names to make up for the indent.
        std::string line = Padded("  " + row.name, kNameWidth + 2);
        line += Padded(row.value, 14);
        lines.push_back(row.unit.empty() ? line : line + row.unit);
    }
    return lines;
}

} // namespace tervalo
