#include "files/gasifier_table.h"

#include "files/csv_table.h"

namespace tervalo {

namespace {

constexpr GasSpecies kDrySpecies[] = {GasCO, GasCO2, GasH2, GasCH4, GasN2, GasH2S};
constexpr const char* kDryKeys[] = {"co", "co2", "h2", "ch4", "n2", "h2s"};
constexpr int kValueColumns = 1 + 6 + 3;

} // namespace

std::string GasifierColumnsHeader() {
    std::string header = ",gasifier_status,gasifier_temperature";
    for (const char* key : kDryKeys)
        header += std::string(",gasifier_dry_") + key;
    header += ",gasifier_cold_gas_efficiency,gasifier_duty,gasifier_carbon_activity";
    return header;
}

void AppendGasifierFields(std::string& out, std::string_view status, const GasifierResult* result) {
    out += ',';
    AppendCsvField(out, status);
    if (!result || !result->ok()) {
        out.append(kValueColumns, ',');
        return;
    }
    const auto number = [&out](double value) {
        out += ',';
        AppendShortestNumber(out, value);
    };
    number(result->temperature);
    for (GasSpecies species : kDrySpecies)
        number(result->dry[species]);
    number(result->coldGasEfficiency);
    number(result->duty);
    number(result->carbonActivity);
}

} // namespace tervalo
