#pragma once

// The result table of a batch (comma-separated, "." decimal point, LF) and the JSON object of one
// calculation: the same cells under the same names.

#include "calc/result_cells.h"

#include <string>
#include <string_view>

namespace tervalo {

// "name,status," and every result column's key, ",notes", then LF.
std::string ResultTableHeader();

// One record: the name, the status and every written cell as the shortest text that reads back
// to the same double, a text cell as it is; a cell not written is empty; then the notes, "; "
// between them.
void AppendResultRecord(std::string& out, std::string_view name, const ResultCells& cells);

// {"status": ..., then every result column's key with its number or text, or null when not
// written, then "notes": [the notes]}.
std::string ResultJson(const ResultCells& cells);

} // namespace tervalo
