#pragma once

// The result table of a batch (comma-separated, "." decimal point, LF) and the JSON object of one
// calculation: the same cells under the same names.

#include "calc/result_cells.h"

#include <string>
#include <string_view>

namespace tervalo {

// "name,status," and every result column's key, then LF.
std::string ResultTableHeader();

// One record: the name, the status and every written cell as the shortest text that reads back
// to the same double; a cell not written is empty.
void AppendResultRecord(std::string& out, std::string_view name, const ResultCells& cells);

// {"status": ..., then every result column's key with its number, or null when not written}.
std::string ResultJson(const ResultCells& cells);

} // namespace tervalo
