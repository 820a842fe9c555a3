#include <tervalo/batch/fuel_rows.h>

#include <tervalo/files/csv_table.h>

namespace tervalo {

FuelRows ReadFuelRows(std::istream& in, bool percent) {
    FuelRows table;
    try {
        CsvReader reader(in);
        std::vector<std::string_view> fields;
        if (!reader.Next(fields))
            throw TableError(reader.failed() ? "cannot read the input" : "the table has no header");
        const TableLayout layout(fields);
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
        }
        if (reader.failed())
            throw TableError("cannot read the input");
    } catch (const CsvError& error) {
        throw TableError(error.what());
    }
    return table;
}

} // namespace tervalo
