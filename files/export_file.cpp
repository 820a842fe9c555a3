#include "files/export_file.h"

#include "core/state.h"
#include "core/user_interface.h"
#include "files/codepage.h"
#include "files/fuel_report.h"
#include "files/safe_file.h"
#include "thermo/component_table.h"

namespace tervalo {

bool HasExportableResults() {
    // The heating-value lines divide by correlation 2 and by the mole weight; results without
    // them are not results.
    return ResultsValid && CoalLHV(LhvCorrelation2, CurFeedNr) != 0 &&
           CompData(SlotFuel, PropMW) != 0;
}

bool ExportCoalFile(const std::string& FileName) {
    if (!HasExportableResults()) {
        MsgBox("No valid results to export");
        return false;
    }
    std::string lines = ";Given;Calculated\r\n";
    for (int16_t n = 1; n <= 38; ++n) {
        lines += Utf8ToWindows1252(WriteFuelReportCsv(n));
        lines += "\r\n";
    }
    lines += "\r\n";
    // A number that is not finite would stand as an empty cell: such a table is not written.
    std::error_code reason;
    if (!FuelReportCsvFinite() || !ReplaceFile(FileName, lines, &reason)) {
        TellCannotWrite(FileName, reason);
        return false;
    }
    return true;
}

} // namespace tervalo
