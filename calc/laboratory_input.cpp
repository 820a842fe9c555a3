#include "calc/laboratory_input.h"

#include "core/indexes.h"
#include "core/state.h"
#include "core/user_interface.h"
#include "thermo/component_table.h"

namespace tervalo {

double HydrogenPerWater() {
    return CompData(SlotH2, PropMW) / CompData(SlotH2OVapour, PropMW);
}

double OxygenPerWater() {
    return 0.5 * CompData(SlotO2, PropMW) / CompData(SlotH2OVapour, PropMW);
}

std::array<double, 6> GivenUltimate(const LaboratoryUltimate& lab) {
    std::array<double, 6> given = lab.listed;
    given[UltHydrogen - 1] += lab.moisture * HydrogenPerWater();
    given[UltOxygen - 1] += lab.moisture * OxygenPerWater();
    given[UltAsh - 1] += lab.chlorine;
    return given;
}

std::optional<std::string> LaboratoryUltimateError(const LaboratoryUltimate& lab, int16_t basis) {
    if (lab.moisture < 0)
        return "Input error: Moisture of the ultimate analysis negative";
    if (lab.chlorine < 0)
        return "Input error: Chlorine of the ultimate analysis negative";
    if (lab.moisture != 0 && (basis == BasisMAF || basis == BasisMF))
        return std::string("Input error: Moisture listed apart from an ultimate analysis on ") +
               (basis == BasisMAF ? "MAF" : "MF");
    return std::nullopt;
}

bool SetLaboratoryUltimate(int16_t feed, int16_t basis, const LaboratoryUltimate& lab) {
    UltAnalysis(UltTotal, ColGiven, feed); // an unknown feed stops here, before anything is changed
    if (const auto error = LaboratoryUltimateError(lab, basis)) {
        MsgBox(*error);
        return false;
    }
    const std::array<double, 6> given = GivenUltimate(lab);
    UltBasis = basis;
    for (int c = UltCarbon; c <= UltAsh; ++c)
        UltAnalysis(c, ColGiven, feed) = given[static_cast<std::size_t>(c - 1)];
    return true;
}

} // namespace tervalo
