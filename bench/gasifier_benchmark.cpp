// The gasifier estimate against the frame budget of an interactive window (16 ms): one
// equilibrium at a given temperature, one adiabatic estimate (a temperature search over
// equilibria) and the window's sweeps of 30 estimates over the oxygen ratio, the steam and the
// temperature, side by side in one run.

#include <tervalo/calc/fuel_state.h>
#include <tervalo/calc/laboratory_results.h>
#include <tervalo/core/indexes.h>
#include <tervalo/gasify/equilibrium.h>
#include <tervalo/gasify/gasifier.h>
#include <tervalo/thermo/component_table.h>
#include <tervalo/thermo/reactions.h>

#include <benchmark/benchmark.h>

namespace tervalo {
namespace {

// The molecule the calculation derives for examples/bituminous-coal.cpf, as received.
FuelState BituminousCoal() {
    FuelState coal;
    for (int row = 1; row <= 12; ++row)
        coal.fuel.data(row) = StartupFuelData(row);
    coal.fuel.data(PropHo) = -275190.0;
    coal.fuel.data(PropHV) = 3150000.0;
    const double atoms[] = {7.0306, 0.4167, 5.2910, 0.1269, 0.0554};
    for (int e = ElemC; e <= ElemS; ++e)
        coal.fuel.atoms(e) = atoms[e - ElemC];
    coal.fuel.data(CpRowOf(1)) = -15.36644986;
    coal.fuel.data(CpRowOf(2)) = 0.47866480;
    coal.fuel.data(CpRowOf(3)) = -0.00019487;
    coal.proxBasis = BasisAR;
    coal.prox(ProxMoisture, ColAR) = 0.05;
    coal.prox(ProxAsh, ColAR) = 0.095;
    coal.proxWritten(ProxMoisture, ColAR) = coal.proxWritten(ProxAsh, ColAR) = true;
    // The heating values the calculation leaves: LHV_AR = LHV (1 - M - A) - L_w M, HHV_AR the
    // same with the heat of condensation of the hydrogen's water and no moisture term.
    LaboratoryResults& lab = coal.lab;
    const double lhv = 31500, hhv = lhv + atoms[2] / 2 * 43852 / 100, organic = 1 - 0.05 - 0.095;
    lab.lhv = {0, lhv, 0, 0, lhv * organic - 43852 / 18.016 * 0.05};
    lab.hhv = {0, hhv, 0, 0, hhv * organic};
    lab.written = {false, true, false, false, true};
    coal.resultsValid = true;
    return coal;
}

GasifierInput EntrainedFlow() {
    GasifierInput input;
    input.oxygen = 0.8;
    input.steam = 0.2;
    input.pressure = 30;
    input.steamT = DefaultSteamTemperature(input.agentT, input.pressure);
    return input;
}

void SingleEquilibrium(benchmark::State& state) {
    const ReactingElements elements{0.0549, 0.0633, 0.0660};
    const double K4 = Kp(4, 1300), K5 = Kp(5, 1300);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveEquilibrium(elements, 0.001, K4, K5, 30));
}

void GivenTemperatureEstimate(benchmark::State& state) {
    const FuelState coal = BituminousCoal();
    GasifierInput input = EntrainedFlow();
    input.temperature = 1300;
    for (auto _ : state)
        benchmark::DoNotOptimize(EstimateGasifier(input, coal));
}

void AdiabaticEstimate(benchmark::State& state) {
    const FuelState coal = BituminousCoal();
    const GasifierInput input = EntrainedFlow();
    for (auto _ : state)
        benchmark::DoNotOptimize(EstimateGasifier(input, coal));
}

void ThirtyPointSweep(benchmark::State& state) {
    const FuelState coal = BituminousCoal();
    const GasifierInput input = EntrainedFlow();
    for (auto _ : state)
        benchmark::DoNotOptimize(Sweep(input, SweepVariable::OxygenRatio, 0.15, 0.6, 30, coal));
}

void ThirtyPointSteamSweep(benchmark::State& state) {
    const FuelState coal = BituminousCoal();
    const GasifierInput input = EntrainedFlow();
    for (auto _ : state)
        benchmark::DoNotOptimize(Sweep(input, SweepVariable::Steam, 0, 0.6, 30, coal));
}

void ThirtyPointTemperatureSweep(benchmark::State& state) {
    const FuelState coal = BituminousCoal();
    const GasifierInput input = EntrainedFlow();
    for (auto _ : state)
        benchmark::DoNotOptimize(Sweep(input, SweepVariable::Temperature, 1000, 2000, 30, coal));
}

BENCHMARK(SingleEquilibrium)->Unit(benchmark::kMicrosecond);
BENCHMARK(GivenTemperatureEstimate)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdiabaticEstimate)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyPointSweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyPointSteamSweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyPointTemperatureSweep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tervalo

BENCHMARK_MAIN();
