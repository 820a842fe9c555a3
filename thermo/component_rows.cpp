#include <tervalo/thermo/component_rows.h>

#include <tervalo/core/number_text.h>
#include <tervalo/thermo/component_table.h>

namespace tervalo {

std::array<std::string, 6> ComponentRowTexts(int slot) {
    return {
        CompFormula(slot).str(),
        FormatRight(CompData(slot, PropMW), "###0.000"),
        FormatRight(CompData(slot, PropHo), "#####0.0"),
        FormatRight(CompData(slot, PropSO), "###0.00"),
        FormatRight(CompData(slot, PropHV), "######0"),
        CompName(slot).str(),
    };
}

std::array<std::string, 6> ComponentRowTexts(int slot, std::string_view separator) {
    const ComponentData& data = BuiltInComponentData();
    return {
        BuiltInComponentFormulas()(slot).str(),
        FormatRight(data(slot, PropMW), "###0.000", separator),
        FormatRight(data(slot, PropHo), "#####0.0", separator),
        FormatRight(data(slot, PropSO), "###0.00", separator),
        FormatRight(data(slot, PropHV), "######0", separator),
        BuiltInComponentNames()(slot).str(),
    };
}

} // namespace tervalo
