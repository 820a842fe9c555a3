#pragma once

// An input whose analyses are given air-dried (AD), turned into the input the calculation takes:
// the proximate analysis on AR with the total moisture, the ultimate analysis on MF. The window's
// laboratory dialog shows what this gives before the values become the fuel's.

#include <tervalo/calc/calculate.h>

#include <string>

namespace tervalo {

struct AirDriedInputConversion {
    FuelInput input;   // on the bases the calculation knows; the input as it was on error
    std::string error; // why an analysis cannot be converted; empty on success
};

// An AD proximate analysis becomes one on AR (X_AR = X_AD × (1 − MT) / (1 − M_AD) for FC, VM and
// ash, the total moisture MT as the moisture); an AD ultimate analysis becomes one on MF, its
// sample moisture the moisture listed apart when given, else the AD proximate analysis's. An
// analysis on another basis stays as it is. The values are fractions (not percent).
AirDriedInputConversion ConvertAirDried(const FuelInput& input);

} // namespace tervalo
