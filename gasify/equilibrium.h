#pragma once

// The gas phase of the gasifier at chemical equilibrium: CO, CO2, H2, H2O and CH4 from the
// element balances of carbon, oxygen and hydrogen, the shift equilibrium CO + H2O = CO2 + H2 and
// the reforming equilibrium CH4 + H2O = CO + 3 H2, with inert gases (N2, H2S) diluting the mixture.

namespace tervalo {

// Atoms in kmol that the five reacting gases share: the gasified carbon, all oxygen and the
// hydrogen left once the sulphur has taken its share as H2S.
struct ReactingElements {
    double carbon = 0;
    double oxygen = 0;
    double hydrogen = 0;
};

struct ReactingGas {
    double CO = 0, CO2 = 0, H2 = 0, H2O = 0, CH4 = 0;
};

// Whether a gas of only these five species can hold the elements at all.
enum class ElementFeasibility { Feasible, NotEnoughOxygen, TooMuchOxygen };
ElementFeasibility CheckElements(const ReactingElements& elements);

// The one composition with every amount >= 0 that closes the three balances and satisfies
// K4 = x_CO2 x_H2 / (x_CO x_H2O) and K5 = x_CO x_H2^3 / (x_CH4 x_H2O) (P / 1 bar)^2, with `inert`
// kmol of non-reacting gas in the mixture. Needs CheckElements to be Feasible; throws CoreError
// otherwise or for a pressure or constant that is not positive.
ReactingGas SolveEquilibrium(const ReactingElements& elements, double inert, double K4, double K5,
                             double pressureBar);

} // namespace tervalo
