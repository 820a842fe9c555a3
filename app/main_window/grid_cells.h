#pragma once

// Where the main window's grid shows each value: cell CellIndex(column, row) of
// entryCells/gridLabels. Column 1 holds the given values, columns 2..5 the bases MAF..AR. Rows 2..5
// hold the proximate components and row 6 their total, rows 8..13 the ultimate components and row
// 14 their total. Row 16 holds the heating values (entered, correlation 1, correlation 2 in
// columns 2..4) and row 17 each of them as a percentage of correlation 2.

#include "app/widgets/cell_index.h"
#include <tervalo/core/indexes.h>

#include <array>

namespace tervalo {

inline constexpr int kGivenColumn = 1;
inline constexpr int kProxTotalRow = 6;
inline constexpr int kUltTotalRow = 14;
inline constexpr int kLhvRow = 16;
inline constexpr int kLhvPercentRow = 17;

// The grid column of a basis column of the analyses (ColGiven..ColAR) and back.
constexpr int AnalysisColumn(int basisColumn) {
    return basisColumn + 1;
}
constexpr int BasisColumnOf(int gridColumn) {
    return gridColumn - 1;
}

// The grid row of a proximate (ProxFixedCarbon..ProxAsh) or ultimate (UltCarbon..UltAsh)
// component, and the component of a row.
inline constexpr int kProxRowOffset = 1;
inline constexpr int kUltRowOffset = 7;
constexpr int ProxRow(int component) {
    return component + kProxRowOffset;
}
constexpr int UltRow(int component) {
    return component + kUltRowOffset;
}

// The grid column of a heating-value slot (LhvEntered..LhvCorrelation2).
constexpr int LhvColumn(int slot) {
    return slot + 1;
}

// The cells of the given analyses and of the entered heating value.
constexpr int ProxGivenCell(int component) {
    return CellIndex(kGivenColumn, ProxRow(component));
}
constexpr int UltGivenCell(int component) {
    return CellIndex(kGivenColumn, UltRow(component));
}
inline constexpr int kLhvEntryCell = CellIndex(LhvColumn(LhvEntered), kLhvRow);

// Every cell the user types into, top to bottom.
constexpr std::array<int, 11> EntryCells() {
    std::array<int, 11> cells{};
    std::size_t n = 0;
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        cells[n++] = ProxGivenCell(c);
    for (int c = UltCarbon; c <= UltAsh; ++c)
        cells[n++] = UltGivenCell(c);
    cells[n] = kLhvEntryCell;
    return cells;
}

} // namespace tervalo
