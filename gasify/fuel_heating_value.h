#pragma once

// The heating values of the fuel as received, per kg of fuel as fed: the lower one holds the
// heat that evaporates the moisture, the higher one the latent heat of the water that the
// fuel's hydrogen forms. Both from the MAF lower heating value of the fuel molecule and the
// component table's water, so that they agree with the program's own HHV -> LHV step.

namespace tervalo {

struct AsReceivedHeatingValues {
    double lower = 0;  // kJ/kg as fed
    double higher = 0; // kJ/kg as fed
};

// Latent heat of water, (Ho(H2O vapour) - Ho(H2O liquid)) / MW(H2O), kJ/kg.
double WaterLatentHeatPerKg();

// From the MAF lower heating value (kJ/kg), the MAF hydrogen (kg/kg) and the mass fractions of
// moisture, ash and chlorine as received: LHV_AR = LHV_MAF (1 - M - A - Cl) - L_w M and
// HHV_AR = (LHV_MAF + H_MAF / MW(H2) (Ho(H2O vap) - Ho(H2O liq))) (1 - M - A - Cl).
AsReceivedHeatingValues HeatingValuesAsReceived(double lhvMaf, double hydrogenMaf, double moisture,
                                                double ash, double chlorine);

} // namespace tervalo
