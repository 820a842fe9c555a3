#include <tervalo/thermo/component_rows.h>

#include <tervalo/core/number_text.h>
#include <tervalo/thermo/component_table.h>

namespace tervalo {

std::array<std::string, 6> ComponentRowTexts(int slot) {
    return ComponentRowTexts(CompData, slot, CompFormula(slot).str());
}

std::array<std::string, 6> ComponentRowTexts(const ComponentData& table, int slot,
                                             const std::string& formula) {
    return {
        FixedText<8>(formula).str(),
        FormatRight(table(slot, PropMW), "###0.000"),
        FormatRight(table(slot, PropHo), "#####0.0"),
        FormatRight(table(slot, PropSO), "###0.00"),
        FormatRight(table(slot, PropHV), "######0"),
        CompName(slot).str(),
    };
}

} // namespace tervalo
