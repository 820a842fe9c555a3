#include <tervalo/calc/fuel_results.h>

#include <tervalo/calc/coal_properties.h>
#include <tervalo/calc/laboratory_results.h>
#include <tervalo/core/indexes.h>
#include <tervalo/core/number_text.h>
#include <tervalo/core/state.h>
#include <tervalo/thermo/component_table.h>

namespace tervalo {

std::vector<ResultRow> FuelResults(int16_t FeedNr) {
    if (!ResultsValid)
        return {};
    const auto fuel = [](int row) { return CompData(SlotFuel, row); };
    const auto atoms = [](int element) {
        return FormatNumber(ElemMatrix(SlotFuel, element), "0.00000");
    };
    const double moleWeight = fuel(PropMW);
    const HeatingValueSource source = LaboratoryResultsOf(FeedNr).source;
    const char* const from = source == HeatingValueSource::Measured       ? "entered"
                             : source == HeatingValueSource::Correlation1 ? "Correlation 1"
                             : source == HeatingValueSource::Unified      ? "Unified correlation"
                                                                          : "Correlation 2";
    const std::string lhv = moleWeight != 0 ? FormatNumber(fuel(PropHV) / moleWeight, "0.0") : "";
    return {
        {"LHV used", lhv, "kJ/kg, moisture and ash free"},
        {"LHV taken from", from, ""},
        {"Mole weight", FormatNumber(moleWeight, "0.000"), "kg/kmol"},
        {"Carbon atoms", atoms(ElemC), "per molecule"},
        {"Oxygen atoms", atoms(ElemO), "per molecule"},
        {"Hydrogen atoms", atoms(ElemH), "per molecule"},
        {"Nitrogen atoms", atoms(ElemN), "per molecule"},
        {"Sulphur atoms", atoms(ElemS), "per molecule"},
        {"Molar LHV", FormatNumber(fuel(PropHV), "0"), "kJ/kmol"},
        {"Heat of formation", FormatNumber(fuel(PropHo), "0"), "kJ/kmol"},
        {"Cp A", FormatNumber(fuel(CpRow(1)), "0.00000000"), "kJ/(kmol K)"},
        {"Cp B", FormatNumber(fuel(CpRow(2)), "0.00000000"), "kJ/(kmol K\u00B2)"},
        {"Cp C", FormatNumber(fuel(CpRow(3)), "0.00000000"), "kJ/(kmol K\u00B3)"},
    };
}

std::string FuelResultsText(int16_t FeedNr) {
    std::string text;
    for (const ResultRow& row : FuelResults(FeedNr))
        text += row.name + '\t' + row.value + '\t' + row.unit + '\n';
    return text;
}

} // namespace tervalo
