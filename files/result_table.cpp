#include "files/result_table.h"

#include "files/csv_table.h"

#include <cstdio>

namespace tervalo {

namespace {

// A JSON string (RFC 8259): quotes, backslashes and control characters escaped.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

std::string ResultTableHeader() {
    std::string header = "name,status";
    for (const ResultColumn& column : ResultColumns()) {
        header += ',';
        header += column.key;
    }
    header += '\n';
    return header;
}

void AppendResultRecord(std::string& out, std::string_view name, const ResultCells& cells) {
    AppendCsvField(out, name);
    out += ',';
    AppendCsvField(out, cells.status);
    for (std::size_t i = 0; i < cells.value.size(); ++i) {
        out += ',';
        if (cells.written[i])
            AppendShortestNumber(out, cells.value[i]);
    }
    out += '\n';
}

std::string ResultJson(const ResultCells& cells) {
    std::string out = "{\n  \"status\": ";
    AppendJsonString(out, cells.status);
    const std::vector<ResultColumn>& columns = ResultColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out += ",\n  ";
        AppendJsonString(out, columns[i].key);
        out += ": ";
        if (cells.written[i])
            AppendShortestNumber(out, cells.value[i]);
        else
            out += "null";
    }
    out += "\n}\n";
    return out;
}

} // namespace tervalo
