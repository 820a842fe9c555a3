#pragma once

// The gasifier estimate of a calculated fuel, value in, value out: the entry point of the command
// line's gasify and batch, the Python module and programs that use the engine as a library.

#include <tervalo/calc/calculate.h>
#include <tervalo/gasify/gasifier.h>

namespace tervalo {

// The estimate for `fuel` (a result of Calculate) with `input`. Every failure comes back as a
// refused result whose refusal says why: the fuel's calculation did not succeed (kNoFuel), the
// input is out of range (GasifierInputProblem's text), or the estimate found no solution. A
// function of its arguments: it reads the fuel's own entry of the component table from the
// result, and nothing run before on the thread changes the estimate.
GasifierResult Gasify(const FuelResult& fuel, const GasifierInput& input);

// The oxygen feeds searched for a temperature: from none to this, kg O2 per kg fuel as fed (more
// than any fuel burns completely with).
inline constexpr double kMostOxygenSearched = 5;

// What OxygenForTemperature found: the oxygen feed, or why there is none.
struct OxygenSearch {
    std::optional<double> oxygen; // kg O2 per kg fuel as fed
    std::string problem;          // when there is no oxygen
    GasifierResult estimate;      // at that oxygen
};

// The oxygen feed that gives an adiabatic gasifier `temperature` (K) with the rest of `input`
// (its oxygen and temperature are not read): the root of the adiabatic temperature less
// `temperature` over the oxygen, bracketed on a grid of feeds from 0 to kMostOxygenSearched and
// then found by Brent's method. The first bracket counts: the adiabatic temperature rises with
// the oxygen wherever the estimate is not refused. No oxygen is found for a fuel that is not
// calculated, an input out of range or a temperature the feeds do not reach (the problem then
// says which temperatures they reach).
OxygenSearch OxygenForTemperature(const FuelResult& fuel, GasifierInput input, double temperature);

} // namespace tervalo
