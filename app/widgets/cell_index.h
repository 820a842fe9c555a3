#pragma once

namespace tervalo {

// The windows' grids number their cells 100 x column + row.
constexpr int CellIndex(int column, int row) {
    return 100 * column + row;
}

} // namespace tervalo
