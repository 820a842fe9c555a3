#include <tervalo/gasify/gasify.h>

#include <tervalo/core/error.h>
#include <tervalo/core/number_text.h>
#include <tervalo/gasify/root_finding.h>

#include <cmath>
#include <limits>

namespace tervalo {

namespace {

// The adiabatic temperature less the target at an oxygen feed; a refusal for too much oxygen lies
// above every temperature, any other below.
double TemperatureExcess(const GasifierResult& estimate, double target) {
    if (estimate.ok())
        return estimate.temperature - target;
    const double infinity = std::numeric_limits<double>::infinity();
    return estimate.refusal == kTooMuchOxygen ? infinity : -infinity;
}

std::string Kelvin(double temperature) {
    return FixedPointText(temperature, 1) + " K";
}

} // namespace

OxygenSearch OxygenForTemperature(const FuelResult& fuel, GasifierInput input, double temperature) {
    OxygenSearch search;
    input.temperature.reset();
    const auto estimateAt = [&](double oxygen) {
        input.oxygen = oxygen;
        return Gasify(fuel, input);
    };
    if (!std::isfinite(temperature) || temperature <= 0) {
        search.problem = "The temperature is a number of kelvins above 0";
        return search;
    }
    constexpr int kSteps = 100;
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    double before = 0, excessBefore = 0;
    for (int step = 0; step <= kSteps; ++step) {
        const double oxygen = kMostOxygenSearched * step / kSteps;
        GasifierResult estimate = estimateAt(oxygen);
        const double excess = TemperatureExcess(estimate, temperature);
        if (estimate.ok()) {
            lowest = std::min(lowest, estimate.temperature);
            highest = std::max(highest, estimate.temperature);
        } else if (estimate.refusal != kNotEnoughOxygen && estimate.refusal != kTooMuchOxygen &&
                   estimate.refusal != kNoAdiabaticTemperature) {
            search.problem = estimate.refusal; // the fuel or the input
            return search;
        }
        if (excess == 0 && estimate.ok()) {
            search.oxygen = oxygen;
            search.estimate = std::move(estimate);
            return search;
        }
        if (step > 0 && excessBefore < 0 && excess > 0) {
            const double found = gasify_detail::IncreasingRoot(
                [&](double x) { return TemperatureExcess(estimateAt(x), temperature); }, before,
                oxygen, excessBefore, excess, 1e-9, 1e-13);
            search.estimate = estimateAt(found);
            if (search.estimate.ok()) {
                search.oxygen = found;
                return search;
            }
        }
        before = oxygen;
        excessBefore = excess;
    }
    search.problem = "No oxygen feed up to " + FixedPointText(kMostOxygenSearched, 1) +
                     " kg/kg gives an adiabatic temperature of " + Kelvin(temperature);
    if (lowest <= highest)
        search.problem += ": the feeds reach " + Kelvin(lowest) + " to " + Kelvin(highest);
    return search;
}

GasifierResult Gasify(const FuelResult& fuel, const GasifierInput& input) {
    if (!fuel.ok())
        return RefusedEstimate(kNoFuel);
    if (std::string problem = GasifierInputProblem(input); !problem.empty())
        return RefusedEstimate(std::move(problem));
    try {
        return EstimateGasifier(input, fuel.calculated);
    } catch (const CoreError& error) {
        return RefusedEstimate(error.what());
    }
}

} // namespace tervalo
