#pragma once

// Calculated fuels made up straight, with the heating values on the basis they are fed on, as
// the calculation would leave them, for the tests of what reads the fuel slot (the gasifier
// estimate). Header only and free of the test framework.

#include <tervalo/calc/fuel_state.h>
#include <tervalo/calc/laboratory_results.h>
#include <tervalo/core/indexes.h>
#include <tervalo/thermo/component_table.h>

#include <array>

namespace tervalo::testing {

struct TestFuel {
    double moleWeight, heatOfFormation, heatingValue; // kg/kmol, kJ/kmol, kJ/kmol
    std::array<double, 5> atoms;                      // C, O, H, N, S
    std::array<double, 3> cp;                         // c1, c2, c3
};

// The molecules the calculation derives for the bundled examples.
inline constexpr TestFuel kBituminous{100.0,
                                      -275190.0,
                                      3150000.0,
                                      {7.0306, 0.4167, 5.2910, 0.1269, 0.0554},
                                      {-15.36644986, 0.47866480, -0.00019487}};
inline constexpr TestFuel kLignite{100.0,
                                   -41349.8,
                                   3172863.1,
                                   {6.4672, 0.9395, 5.4624, 0.0765, 0.0223},
                                   {-16.655, 0.50424167, -0.00021404}};
inline constexpr TestFuel kOil{
    100.0, -41293.0, 4050000.0, {7.1185, 0.0313, 10.4167, 0.0357, 0.0936}, {68.535, 0.385186, 0.0}};

// The heating values of the fuel on a basis with this moisture and ash, kJ/kg: the moisture takes
// L_w = (285840 - 241988) / 18.016 = 2434.06 kJ/kg to evaporate, LHV_b = LHV_MAF (1 - M - A) - L_w
// M; the water of the molecule's hydrogen gives 43852 kJ per kmol H2 on condensing, HHV_b = (LHV +
// H atoms / 2 x 43852) / MW x (1 - M - A).
inline double LhvAsReceived(const TestFuel& fuel, double moisture, double ash) {
    return fuel.heatingValue / fuel.moleWeight * (1 - moisture - ash) - 43852 / 18.016 * moisture;
}
inline double HhvAsReceived(const TestFuel& fuel, double moisture, double ash) {
    return (fuel.heatingValue + fuel.atoms[2] / 2 * 43852) / fuel.moleWeight * (1 - moisture - ash);
}

// The calculation's heating values of a fuel on `column`, with that column's moisture and ash.
inline void UseHeatingValues(FuelState& state, const TestFuel& fuel, int column, double moisture,
                             double ash) {
    LaboratoryResults& lab = state.lab;
    lab.lhv[column] = LhvAsReceived(fuel, moisture, ash);
    lab.hhv[column] = HhvAsReceived(fuel, moisture, ash);
    lab.written[column] = true;
}

// A calculated fuel of this molecule with moisture and ash as received.
inline FuelState FuelOf(const TestFuel& fuel, double moisture, double ash) {
    FuelState state;
    state.fuel.data(PropMW) = fuel.moleWeight;
    state.fuel.data(PropHo) = fuel.heatOfFormation;
    state.fuel.data(PropHV) = fuel.heatingValue;
    for (int k = 1; k <= 3; ++k)
        state.fuel.data(CpRowOf(k)) = fuel.cp[static_cast<std::size_t>(k - 1)];
    for (int e = ElemC; e <= ElemS; ++e)
        state.fuel.atoms(e) = fuel.atoms[static_cast<std::size_t>(e - ElemC)];
    state.proxBasis = BasisAR;
    for (int c = ProxTotal; c <= ProxAsh; ++c)
        state.proxWritten(c, ColAR) = true;
    state.prox(ProxMoisture, ColAR) = moisture;
    state.prox(ProxAsh, ColAR) = ash;
    UseHeatingValues(state, fuel, ColMAF, 0, 0);
    UseHeatingValues(state, fuel, ColAR, moisture, ash);
    state.resultsValid = true;
    return state;
}

} // namespace tervalo::testing
