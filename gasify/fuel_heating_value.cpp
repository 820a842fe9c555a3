#include "gasify/fuel_heating_value.h"

#include "core/indexes.h"
#include "thermo/component_table.h"

namespace tervalo {

namespace {

// Ho(H2O vapour) - Ho(H2O liquid), kJ/kmol.
double MolarLatentHeat() {
    return CompData(SlotH2OVapour, PropHo) - CompData(SlotH2OLiquid, PropHo);
}

} // namespace

double WaterLatentHeatPerKg() {
    return MolarLatentHeat() / CompData(SlotH2OVapour, PropMW);
}

AsReceivedHeatingValues HeatingValuesAsReceived(double lhvMaf, double hydrogenMaf, double moisture,
                                                double ash, double chlorine) {
    const double organic = 1 - moisture - ash - chlorine;
    const double hhvMaf = lhvMaf + hydrogenMaf / CompData(SlotH2, PropMW) * MolarLatentHeat();
    return {lhvMaf * organic - WaterLatentHeatPerKg() * moisture, hhvMaf * organic};
}

} // namespace tervalo
