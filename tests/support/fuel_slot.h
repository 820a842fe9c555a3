#pragma once

// Fuels put straight into the fuel slot, as the calculation would leave them, for the tests of
// what reads the fuel slot (the gasifier estimate). Header only and free of the test framework.

#include "core/indexes.h"
#include "core/state.h"
#include "thermo/component_table.h"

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

// The fuel of feed 0 with moisture and ash as received.
inline void UseFuel(const TestFuel& fuel, double moisture, double ash) {
    CompData(SlotFuel, PropMW) = fuel.moleWeight;
    CompData(SlotFuel, PropHo) = fuel.heatOfFormation;
    CompData(SlotFuel, PropHV) = fuel.heatingValue;
    for (int k = 1; k <= 8; ++k)
        CompData(SlotFuel, CpRow(k)) = k <= 3 ? fuel.cp[k - 1] : 0;
    for (int e = ElemC; e <= ElemS; ++e)
        ElemMatrix(SlotFuel, e) = fuel.atoms[e - ElemC];
    ProxBasis = BasisAR;
    for (int c = ProxTotal; c <= ProxAsh; ++c)
        ProxWritten(c, ColAR, 0) = true;
    ProxAnalysis(ProxMoisture, ColAR, 0) = moisture;
    ProxAnalysis(ProxAsh, ColAR, 0) = ash;
    ResultsValid = true;
}

} // namespace tervalo::testing
