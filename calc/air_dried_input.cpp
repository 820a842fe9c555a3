#include <tervalo/calc/air_dried_input.h>

#include <tervalo/calc/laboratory_input.h>

#include <optional>

namespace tervalo {

AirDriedInputConversion ConvertAirDried(const FuelInput& input) {
    AirDriedInputConversion result{input, {}};
    FuelInput& converted = result.input;
    if (input.proxBasis == BasisAD) {
        const ProximateConversion ar = AirDriedToAsReceived(
            input.prox,
            input.totalMoistureGiven ? std::optional<double>(input.totalMoisture) : std::nullopt);
        if (!ar.error.empty()) {
            result.error = ar.error;
            return result;
        }
        converted.proxBasis = BasisAR;
        converted.prox = ar.asReceived;
    }
    if (input.ultBasis == BasisAD) {
        LaboratoryUltimate lab;
        lab.listed = input.ult;
        lab.moisture = input.ultMoisture;
        lab.chlorine = input.chlorine;
        const UltimateConversion dry = AirDriedToDry(
            lab, input.ultMoistureGiven ? std::optional<double>(input.ultMoisture) : std::nullopt,
            input.proxBasis == BasisAD ? std::optional<double>(input.prox[2]) : std::nullopt);
        if (!dry.error.empty()) {
            result.error = dry.error;
            return result;
        }
        converted.ultBasis = BasisMF;
        converted.ult = dry.dry.listed;
        converted.ultMoisture = dry.dry.moisture;
        converted.ultMoistureGiven = false;
        converted.chlorine = dry.dry.chlorine;
    }
    return result;
}

} // namespace tervalo
