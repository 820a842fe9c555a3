#include <tervalo/batch/fuel_rows.h>

#include <tervalo/core/ascii_text.h>
#include <tervalo/files/csv_table.h>

#include <charconv>
#include <cmath>

namespace tervalo {

namespace {

constexpr std::string_view kFuelColumns[] = {"name",
                                             "fuel_type",
                                             "prox_basis",
                                             "fc",
                                             "vm",
                                             "moisture",
                                             "ash",
                                             "ult_basis",
                                             "c",
                                             "o",
                                             "h",
                                             "n",
                                             "s",
                                             "ult_ash",
                                             "lhv",
                                             "hhv",
                                             "hv_basis",
                                             "hv_unit",
                                             "ult_moisture",
                                             "total_moisture",
                                             "cl"};
// Where each of the written columns is in the table's records (SIZE_MAX: not there).
std::vector<std::size_t> FieldsOfColumns(const std::vector<std::string_view>& header) {
    std::vector<std::size_t> at;
    for (std::string_view column : FuelRowColumns(true)) {
        std::size_t found = SIZE_MAX;
        for (std::size_t f = 0; f < header.size() && found == SIZE_MAX; ++f)
            if (EqualIgnoringAsciiCase(header[f], column))
                found = f;
        at.push_back(found);
    }
    return at;
}

} // namespace

const std::vector<std::string_view>& FuelRowColumns(bool gasifier) {
    static const std::vector<std::string_view> fuel(std::begin(kFuelColumns),
                                                    std::end(kFuelColumns));
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> columns = fuel;
        const std::span<const std::string_view> gasifierColumns = GasifierInputColumns();
        columns.insert(columns.end(), gasifierColumns.begin(), gasifierColumns.end());
        return columns;
    }();
    return gasifier ? all : fuel;
}

FuelRows ReadFuelRows(std::istream& in, bool percent) {
    FuelRows table;
    try {
        CsvReader reader(in);
        std::vector<std::string_view> fields;
        if (!reader.Next(fields))
            throw TableError(reader.failed() ? "cannot read the input" : "the table has no header");
        const TableLayout layout(fields);
        const std::vector<std::size_t> columnFields = FieldsOfColumns(fields);
        table.delimiter = reader.delimiter();
        table.hasGasifier = layout.HasGasifier();
        const FieldRules rules{table.delimiter == ';' || table.delimiter == '\t', percent};
        while (reader.Next(fields)) {
            FuelRow& row = table.rows.emplace_back();
            row.name = layout.Name(fields);
            if (reader.unterminated())
                row.error = "unterminated quote";
            else
                layout.Read(fields, rules, row.given, row.error);
            if (row.error.empty())
                continue;
            for (std::size_t at : columnFields)
                row.fields.emplace_back(at < fields.size() ? fields[at] : std::string_view());
        }
        if (reader.failed())
            throw TableError("cannot read the input");
    } catch (const CsvError& error) {
        throw TableError(error.what());
    }
    return table;
}

} // namespace tervalo

namespace tervalo {

namespace {

void AppendNumber(std::string& out, double value, bool decimalComma) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    for (const char* c = text; c < end; ++c)
        out += decimalComma && *c == '.' ? ',' : *c;
}

// A text field, quoted where the reader would not take it as it stands: with the delimiter, a
// quote, a line end or blanks at either end (which the reader drops).
void AppendText(std::string& out, std::string_view text, char delimiter) {
    const bool quoted =
        text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string_view::npos ||
        (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
                           text.back() == '\t')) ||
        (!text.empty() && text.front() == '#');
    if (!quoted) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string_view BasisText(Basis basis) {
    static constexpr std::string_view kLabels[] = {"", "MAF", "AF", "MF", "AR", "AD"};
    return basis >= BasisNone && basis <= BasisAD ? kLabels[basis] : "";
}

// The fields of a row's given values, in the order of FuelRowColumns(true).
void AppendGiven(std::string& out, const FuelRow& row, const FuelRowsFormat& format) {
    const char delimiter = format.decimalComma ? ';' : ',';
    const GivenFuel& g = row.given;
    const auto number = [&](double value) {
        out += delimiter;
        AppendNumber(out, value, format.decimalComma);
    };
    const auto optional = [&](bool given, double value) {
        if (given)
            number(value);
        else
            out += delimiter;
    };
    const auto text = [&](std::string_view value) {
        out += delimiter;
        AppendText(out, value, delimiter);
    };
    AppendText(out, row.name, delimiter);
    text(g.type ? g.type : "");
    text(BasisText(g.proxBasis));
    for (double value : g.prox)
        number(value);
    text(BasisText(g.ultBasis));
    for (double value : g.ult)
        number(value);
    optional(g.lhvGiven, g.lhv);
    optional(g.hhvGiven, g.hhv);
    text(BasisText(g.hvBasis));
    text(HeatingValueUnitText(g.hvUnit));
    optional(g.ultMoistureGiven, g.ultMoisture);
    optional(g.totalMoistureGiven, g.totalMoisture);
    optional(g.chlorine != 0, g.chlorine);
    if (!format.gasifier)
        return;
    const GasifierInput& in = g.gasifier;
    for (double value : {in.oxygen, in.air, in.steam, in.pressure})
        number(value);
    optional(in.temperature.has_value(), in.temperature.value_or(0));
    for (double value : {in.heatLoss, in.carbonConversion, in.oxygenPurity, in.water,
                         in.shiftApproach, in.methaneApproach})
        number(value);
}

} // namespace

std::vector<std::string> FuelRowFields(const FuelRow& row) {
    if (!row.fields.empty())
        return row.fields;
    std::string record;
    AppendGiven(record, row, FuelRowsFormat{false, true});
    std::vector<std::string_view> fields;
    CsvReader::Split(record.data(), record.data() + record.size(), ',', fields);
    return std::vector<std::string>(fields.begin(), fields.end());
}

FuelRow ReadFuelRowFields(const std::vector<std::string>& fields, bool decimalComma) {
    const std::vector<std::string_view>& columns = FuelRowColumns(true);
    static const TableLayout layout(columns);
    const std::vector<std::string_view> record(fields.begin(), fields.end());
    FuelRow row;
    row.name = fields.empty() ? std::string() : fields[0];
    if (!layout.Read(record, FieldRules{decimalComma, false}, row.given, row.error))
        row.fields = fields;
    return row;
}

void AppendFuelRowsHeader(std::string& out, const FuelRowsFormat& format) {
    const char delimiter = format.decimalComma ? ';' : ',';
    bool first = true;
    for (std::string_view column : FuelRowColumns(format.gasifier)) {
        if (!first)
            out += delimiter;
        out += column;
        first = false;
    }
    out += '\n';
}

void AppendFuelRow(std::string& out, const FuelRow& row, const FuelRowsFormat& format) {
    if (row.fields.empty()) {
        AppendGiven(out, row, format);
    } else {
        // A row that was not read is written back as the table gave it.
        const char delimiter = format.decimalComma ? ';' : ',';
        const std::size_t count = FuelRowColumns(format.gasifier).size();
        for (std::size_t i = 0; i < count && i < row.fields.size(); ++i) {
            if (i > 0)
                out += delimiter;
            AppendText(out, row.fields[i], delimiter);
        }
    }
    out += '\n';
}

} // namespace tervalo
