#pragma once

// The result table of a batch (comma-separated, "." decimal point, LF) and the JSON object of one
// calculation: the same cells under the same names.

#include <tervalo/calc/result_cells.h>

#include <string>
#include <string_view>

namespace tervalo {

// "name,status," and every result column's key, ",notes", then LF.
std::string ResultTableHeader();

// Whether a spreadsheet opening the table would take a field with this text for a formula: it
// starts with "=", "+", "-", "@", TAB or CR.
bool StartsLikeFormula(std::string_view name);

// One record: the name, the status and every written cell as the shortest text that reads back
// to the same double, a text cell as it is; a cell not written, or a number not finite, is empty;
// then the notes, "; " between them. A name that StartsLikeFormula is written with a leading "'"
// (which spreadsheets take as "this is text") unless rawName.
void AppendResultRecord(std::string& out, std::string_view name, const ResultCells& cells,
                        bool rawName = false);

// {"status": ..., then every result column's key with its number or text, or null when not
// written, then "notes": [the notes]}.
std::string ResultJson(const ResultCells& cells);
// The same with {"name": name, ...} first.
std::string ResultJson(std::string_view name, const ResultCells& cells);

} // namespace tervalo
