#include "gasify/gasifier.h"

#include "calc/coal_properties.h"
#include "core/error.h"
#include "core/indexes.h"
#include "core/state.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fails_with.h"
#include "tests/support/fuel_slot.h"
#include "tests/support/given_values.h"
#include "thermo/component_table.h"
#include "thermo/heat_capacity.h"
#include "thermo/reactions.h"

#include <cmath>
#include <optional>

namespace tervalo {
namespace {

using testing::kBituminous;
using testing::kLignite;
using testing::kOil;
using testing::TestFuel;
using testing::UseFuel;
using GasifierTest = testing::EngineTest;

struct Scenario {
    const char* name;
    const TestFuel* fuel;
    double moisture, ash;
    GasifierInput input;
};

GasifierInput Agents(double oxygen, double air, double steam, double pressure,
                     std::optional<double> temperature) {
    GasifierInput input;
    input.oxygen = oxygen;
    input.air = air;
    input.steam = steam;
    input.pressure = pressure;
    input.temperature = temperature;
    return input;
}

// The four conditions of the reference table below.
std::vector<Scenario> Scenarios() {
    std::vector<Scenario> s;
    GasifierInput entrained = Agents(0.8, 0, 0.2, 30, std::nullopt);
    entrained.steamT = 573.15;
    entrained.heatLoss = 1;
    entrained.carbonConversion = 0.98;
    s.push_back({"BituminousOxygenSteam30Bar", &kBituminous, 0.05, 0.095, entrained});
    GasifierInput cool = Agents(0.5, 0, 0.5, 30, 900.0);
    cool.carbonConversion = 0.9;
    s.push_back({"BituminousCoolAndMethaneRich", &kBituminous, 0.05, 0.095, cool});
    GasifierInput air = Agents(0, 2.2, 0, 1.01325, 1150.0);
    air.agentT = 673.15;
    air.steamT = 673.15;
    s.push_back({"LigniteAirBlownAtmospheric", &kLignite, 0.30, 0.05, air});
    GasifierInput oil = Agents(1.1, 0, 0.3, 60, std::nullopt);
    oil.fuelT = 393.15;
    oil.agentT = 500;
    oil.steamT = 500;
    oil.carbonConversion = 0.99;
    s.push_back({"OilOxygenSteamAdiabatic", &kOil, 0.0, 0.001, oil});
    return s;
}

GasifierResult RunScenario(const Scenario& s) {
    UseFuel(*s.fuel, s.moisture, s.ash);
    return EstimateGasifier(s.input, 0);
}

double Enthalpy(int slot, double T) {
    return CompData(slot, PropHo) + CpdT(CompData, slot, T) - CpdT(CompData, slot, 298.15);
}

double AshEnthalpy(double T) { // CpAsh integrated by Simpson's rule, exact for its quadratic
    return (T - 298.15) / 6 * (CpAsh(298.15) + 4 * CpAsh((T + 298.15) / 2) + CpAsh(T));
}

// Reference values from tests/gasify/reference_values.py (python3 with numpy, run once by hand):
// equilibrium constants from dG = dH - T dS with numerically integrated heat capacities, the
// equilibrium by a Newton iteration on all five amounts at once, the adiabatic temperature by
// bisection. Dry fractions in the order CO, CO2, H2, CH4, N2, H2S.
struct Reference {
    const char* name;
    double temperature;
    std::array<double, 6> dry;
    double wetWater, gasYield, coldGasEfficiency, duty, carbonActivity;
};
const Reference kReferences[] = {
    {"BituminousOxygenSteam30Bar",
     1295.984188,
     {0.5921696013, 0.06107671359, 0.3150662551, 0.02007289763, 0.00620060645, 0.005413925884},
     0.05348659882,
     1.961024145,
     0.853347128,
     -269.325,
     0.8959702701},
    {"BituminousCoolAndMethaneRich",
     900,
     {0.1332258094, 0.4247527836, 0.07903385978, 0.3460079934, 0.009064810165, 0.007914743627},
     0.09836605647,
     1.341400288,
     0.7524694591,
     -2304.402251,
     6.41049723},
    {"LigniteAirBlownAtmospheric",
     1150,
     {0.2711227358, 0.05034770303, 0.2147177049, 5.891302383e-05, 0.4626442557, 0.001108687615},
     0.04508057368,
     2.930410022,
     0.8194962281,
     -63.37420325,
     0.05648614064},
    {"OilOxygenSteamAdiabatic",
     1939.347719,
     {0.5269355486, 0.02622766851, 0.4379893028, 9.79133136e-05, 0.001401343799, 0.007348222948},
     0.0861035478,
     2.852189522,
     0.8143475364,
     0,
     0.02020228796},
};

TEST_F(GasifierTest, ResultsAgreeWithIndependentlyWorkedValues) {
    const std::vector<Scenario> scenarios = Scenarios();
    ASSERT_EQ(scenarios.size(), std::size(kReferences));
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const Reference& ref = kReferences[i];
        ASSERT_STREQ(scenarios[i].name, ref.name);
        SCOPED_TRACE(ref.name);
        const GasifierResult r = RunScenario(scenarios[i]);
        ASSERT_TRUE(r.ok()) << r.refusal;
        EXPECT_NEAR(r.temperature, ref.temperature, 1e-5);
        const int dryOrder[] = {GasCO, GasCO2, GasH2, GasCH4, GasN2, GasH2S};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(r.dry[dryOrder[k]], ref.dry[k], 1e-8 * ref.dry[k] + 1e-13)
                << kGasNames[dryOrder[k]];
        EXPECT_EQ(r.dry[GasH2O], 0);
        EXPECT_NEAR(r.wet[GasH2O], ref.wetWater, 1e-8 * ref.wetWater);
        EXPECT_NEAR(r.gasYield, ref.gasYield, 1e-8 * ref.gasYield);
        EXPECT_NEAR(r.coldGasEfficiency, ref.coldGasEfficiency, 1e-8);
        EXPECT_NEAR(r.duty, ref.duty, 1e-6);
        EXPECT_NEAR(r.carbonActivity, ref.carbonActivity, 1e-7 * ref.carbonActivity);
    }
}

TEST_F(GasifierTest, EveryElementBalanceClosesCharIncluded) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        const GasifierResult r = RunScenario(s);
        ASSERT_TRUE(r.ok());
        const double fuel = (1 - s.moisture - s.ash) / s.fuel->moleWeight;
        const double water = s.moisture / 18.016 + s.input.steam / 18.016;
        const double air = s.input.air / (0.21 * 31.999 + 0.79 * 28.016);
        const double o2 = s.input.oxygen / 31.999 + 0.21 * air;
        const auto& n = r.moles;
        const auto& a = s.fuel->atoms;
        const struct {
            const char* element;
            double in, out;
        } balances[] = {
            {"C", fuel * a[0], n[GasCO] + n[GasCO2] + n[GasCH4] + r.charCarbon},
            {"O", fuel * a[1] + water + 2 * o2, n[GasCO] + 2 * n[GasCO2] + n[GasH2O]},
            {"H", fuel * a[2] + 2 * water, 2 * (n[GasH2] + n[GasH2O] + n[GasH2S]) + 4 * n[GasCH4]},
            {"N", fuel * a[3] + 2 * 0.79 * air, 2 * n[GasN2]},
            {"S", fuel * a[4], n[GasH2S]},
        };
        for (const auto& b : balances)
            EXPECT_NEAR(b.out / b.in, 1, 1e-12) << b.element;
        EXPECT_NEAR(r.charCarbon, (1 - s.input.carbonConversion) * fuel * a[0], 1e-15);
    }
}

TEST_F(GasifierTest, ShiftAndReformingEquilibriaHoldAtTheResult) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        const GasifierResult r = RunScenario(s);
        const auto& x = r.wet;
        const double T = r.temperature, P = r.pressure;
        const double shift = x[GasCO2] * x[GasH2] / (x[GasCO] * x[GasH2O]);
        const double reforming = x[GasCO] * std::pow(x[GasH2], 3) / (x[GasCH4] * x[GasH2O]) * P * P;
        EXPECT_NEAR(shift / Kp(4, T), 1, 1e-12);
        EXPECT_NEAR(reforming / Kp(5, T), 1, 1e-12);
    }
}

// The heat balance recomputed from the products and the feed: the outlet enthalpy is the inlet
// enthalpy less the heat loss in the adiabatic cases and the inlet plus the duty in all.
TEST_F(GasifierTest, OutletEnthalpyIsInletLessLossOrPlusDuty) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        const GasifierResult r = RunScenario(s);
        const GasifierInput& in = s.input;
        const double fuel = (1 - s.moisture - s.ash) / s.fuel->moleWeight;
        const double air = in.air / (0.21 * 31.999 + 0.79 * 28.016);
        const double inlet = fuel * Enthalpy(SlotFuel, in.fuelT) +
                             s.moisture / 18.016 * Enthalpy(SlotH2OLiquid, in.fuelT) +
                             s.ash * AshEnthalpy(in.fuelT) +
                             (in.oxygen / 31.999 + 0.21 * air) * Enthalpy(SlotO2, in.agentT) +
                             0.79 * air * Enthalpy(SlotN2, in.agentT) +
                             in.steam / 18.016 * Enthalpy(SlotH2OVapour, in.steamT);
        const int slots[] = {SlotCO, SlotCO2, SlotH2, SlotH2OVapour, SlotCH4, SlotN2, SlotH2S};
        double outlet = r.charCarbon * Enthalpy(SlotGraphite, r.temperature) +
                        s.ash * AshEnthalpy(r.temperature);
        for (int i = 0; i < kGasSpeciesCount; ++i)
            outlet += r.moles[i] * Enthalpy(slots[i], r.temperature);
        const double scale = std::fabs(inlet) + fuel * s.fuel->heatingValue;
        EXPECT_NEAR(outlet, inlet + r.duty, 1e-11 * scale);
        if (!in.temperature) {
            const double loss = in.heatLoss / 100 * fuel * s.fuel->heatingValue;
            EXPECT_NEAR(outlet, inlet - loss, 1e-11 * scale);
        }
    }
}

TEST_F(GasifierTest, HeatLossCoolsTheGasifierAndAddsToTheDuty) {
    Scenario s = Scenarios()[0];
    s.input.heatLoss = 0;
    const GasifierResult tight = RunScenario(s);
    s.input.heatLoss = 5;
    const GasifierResult lossy = RunScenario(s);
    EXPECT_LT(lossy.temperature, tight.temperature - 20);
    EXPECT_NEAR(tight.duty, 0, 1e-6);
    const double fuelLhv = (1 - 0.05 - 0.095) / 100 * kBituminous.heatingValue;
    EXPECT_NEAR(lossy.duty, -0.05 * fuelLhv, 1e-6);
}

TEST_F(GasifierTest, RefusalsAndTheirMessages) {
    struct Case {
        const char* name;
        GasifierInput input;
        const char* message;
    };
    GasifierInput steamOnly = Agents(0, 0, 3.0, 1.01325, std::nullopt);
    const Case cases[] = {
        // The coal alone: 7 carbon atoms against 0.42 oxygen and 1.3 hydrogen / 4.
        {"NoAgents", Agents(0, 0, 0, 1.01325, std::nullopt), kNotEnoughOxygen},
        {"TooLittleOxygenAtAGivenTemperature", Agents(0.1, 0, 0, 30, 1200.0), kNotEnoughOxygen},
        {"EnoughToBurnEverything", Agents(2.5, 0, 0, 30, std::nullopt), kTooMuchOxygen},
        {"TooMuchEvenAtAGivenTemperature", Agents(0, 12, 0, 1.01325, 1500.0), kTooMuchOxygen},
        // Steam alone takes more heat than the fuel can give without burning.
        {"SteamWithoutOxygen", steamOnly, kNoAdiabaticTemperature},
    };
    UseFuel(kBituminous, 0.05, 0.095);
    for (const Case& c : cases) {
        const GasifierResult r = EstimateGasifier(c.input, 0);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.refusal, c.message) << c.name;
    }
}

// The hotter limit of the adiabatic search: pure oxygen just short of complete burning.
TEST_F(GasifierTest, NoAdiabaticTemperatureBelowTheHighestSearched) {
    UseFuel(kOil, 0, 0);
    GasifierInput input = Agents(0, 0, 0, 1.01325, std::nullopt);
    input = WithOxygenRatio(input, 0.97, 0);
    input.agentT = 1500;
    const GasifierResult r = EstimateGasifier(input, 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.refusal, kNoAdiabaticTemperature);
}

TEST_F(GasifierTest, InputsOutOfRangeAreErrorsNotResults) {
    UseFuel(kBituminous, 0.05, 0.095);
    struct Case {
        const char* name;
        void (*change)(GasifierInput&);
    };
    const Case cases[] = {
        {"NegativeOxygen", [](GasifierInput& i) { i.oxygen = -0.1; }},
        {"NegativeAir", [](GasifierInput& i) { i.air = -1; }},
        {"NegativeSteam", [](GasifierInput& i) { i.steam = -1e-9; }},
        {"NegativeHeatLoss", [](GasifierInput& i) { i.heatLoss = -1; }},
        {"ZeroTemperature", [](GasifierInput& i) { i.temperature = 0.0; }},
        {"ZeroFuelTemperature", [](GasifierInput& i) { i.fuelT = 0; }},
        {"NegativeSteamTemperature", [](GasifierInput& i) { i.steamT = -300; }},
        {"ZeroPressure", [](GasifierInput& i) { i.pressure = 0; }},
        {"NoConversion", [](GasifierInput& i) { i.carbonConversion = 0; }},
        {"ConversionAboveOne", [](GasifierInput& i) { i.carbonConversion = 1.01; }},
        {"NotANumber", [](GasifierInput& i) { i.oxygen = NAN; }},
    };
    for (const Case& c : cases) {
        GasifierInput input = Agents(0.8, 0, 0.2, 30, std::nullopt);
        c.change(input);
        EXPECT_FALSE(GasifierInputProblem(input).empty()) << c.name;
        EXPECT_THROW(EstimateGasifier(input, 0), CoreError) << c.name;
    }
    EXPECT_EQ(GasifierInputProblem(Agents(0.8, 0, 0.2, 30, std::nullopt)), "");
}

TEST_F(GasifierTest, NeedsACalculatedFuel) {
    ResultsValid = false;
    EXPECT_TRUE(testing::FailsWith(
        [] { EstimateGasifier(Agents(0.8, 0, 0.2, 30, std::nullopt), 0); }, kNoFuel));
}

TEST_F(GasifierTest, Warnings) {
    struct Case {
        const char* name;
        GasifierInput input;
        std::vector<std::string> warnings;
    };
    GasifierInput hotFuel = Agents(0.8, 0, 0.2, 30, 1400.0);
    hotFuel.fuelT = 1300; // the coal's Cp peaks at 0.4787 / (2 x 0.00019487) = 1228.2 K
    const Case cases[] = {
        {"None", Agents(0.8, 0, 0.2, 30, 1400.0), {}},
        {"CarbonWouldRemain",
         Agents(0.5, 0, 0.5, 30, 900.0),
         {"Carbon would remain at equilibrium (graphite activity 14.061 > 1); the given carbon "
          "conversion is assumed"}},
        {"Hot",
         Agents(0.8, 0, 0.2, 30, 2100.0),
         {"The temperature 2100.0 K lies outside 600-2000 K, where the estimate is meant for"}},
        {"FuelAboveItsHeatCapacityPeak",
         hotFuel,
         {"The fuel temperature 1300.0 K lies above 1228.2 K, where the fuel's heat capacity "
          "stops rising"}},
    };
    UseFuel(kBituminous, 0.05, 0.095);
    for (const Case& c : cases) {
        const GasifierResult r = EstimateGasifier(c.input, 0);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.warnings, c.warnings) << c.name;
    }
}

// Moisture and ash come from the most complete column the calculation wrote; the cells of a
// column it did not write do not count, whatever they hold.
TEST_F(GasifierTest, MoistureAndAshFromTheMostCompleteWrittenColumn) {
    UseFuel(kBituminous, 0.05, 0.095);
    for (int c = ProxTotal; c <= ProxAsh; ++c) {
        ProxWritten(c, ColAR, 0) = false;
        ProxWritten(c, ColMF, 0) = true;
        ProxWritten(c, ColMAF, 0) = true;
    }
    ProxAnalysis(ProxMoisture, ColMF, 0) = 0;
    ProxAnalysis(ProxAsh, ColMF, 0) = 0.1;
    const FuelAsFed mf = ReadFuelAsFed(0);
    EXPECT_EQ(mf.moisture, 0);
    EXPECT_EQ(mf.ash, 0.1);
    EXPECT_DOUBLE_EQ(mf.molecules, 0.9 / 100);
    for (int c = ProxTotal; c <= ProxAsh; ++c)
        ProxWritten(c, ColMF, 0) = false;
    EXPECT_EQ(ReadFuelAsFed(0).ash, 0) << "MAF";
    ProxWritten(ProxFixedCarbon, ColMAF, 0) = false;
    EXPECT_EQ(ReadFuelAsFed(0).moisture, 0) << "no column written";
}

// From the analyses through the calculation to the estimate, as the front ends run it.
TEST_F(GasifierTest, TheCalculatedFuelFeedsTheEstimate) {
    ui.proxPosition = BasisAR - 1;
    ui.ultPosition = BasisMF - 1;
    testing::EnterGivenValues({.proxBasis = BasisAR,
                               .prox = {0.551, 0.304, 0.05, 0.095},
                               .ultBasis = BasisMF,
                               .ult = {0.76, 0.06, 0.048, 0.016, 0.016, 0.10},
                               .lhv = 31500,
                               .feedType = ""},
                              0);
    CoalProperties(0);
    ASSERT_TRUE(ResultsValid);
    const FuelAsFed fuel = ReadFuelAsFed(0);
    EXPECT_EQ(fuel.moisture, 0.05);
    EXPECT_EQ(fuel.ash, 0.095);
    EXPECT_NEAR(fuel.heatingValue, 31500 * (1 - 0.05 - 0.095), 1e-6);
    const GasifierResult r = EstimateGasifier(Agents(0.8, 0, 0.2, 30, std::nullopt), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_GT(r.temperature, 1000);
    EXPECT_GT(r.dry[GasCO] + r.dry[GasH2], 0.8);
}

TEST_F(GasifierTest, OxygenRatioSweep) {
    UseFuel(kBituminous, 0.05, 0.095);
    GasifierInput base = Agents(0.8, 0, 0.2, 30, std::nullopt);
    EXPECT_NEAR(OxygenRatio(WithOxygenRatio(base, 0.37, 0), 0), 0.37, 1e-14);
    GasifierInput airBlown = Agents(0, 3, 0, 1.01325, std::nullopt);
    const GasifierInput moreAir = WithOxygenRatio(airBlown, 0.5, 0);
    EXPECT_EQ(moreAir.oxygen, 0);
    EXPECT_NEAR(OxygenRatio(moreAir, 0), 0.5, 1e-14);

    const std::vector<SweepPoint> sweep = OxygenRatioSweep(base, 0.2, 0.6, 30, 0);
    ASSERT_EQ(sweep.size(), 30u);
    EXPECT_DOUBLE_EQ(sweep.front().oxygenRatio, 0.2);
    EXPECT_DOUBLE_EQ(sweep.back().oxygenRatio, 0.6);
    // More oxygen burns more of the fuel: the adiabatic temperature rises and the cold gas
    // efficiency falls all along.
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        const GasifierResult &before = sweep[i - 1].result, &r = sweep[i].result;
        ASSERT_TRUE(r.ok()) << sweep[i].oxygenRatio;
        EXPECT_GT(r.temperature, before.temperature) << sweep[i].oxygenRatio;
        EXPECT_LT(r.coldGasEfficiency, before.coldGasEfficiency) << sweep[i].oxygenRatio;
    }
}

} // namespace
} // namespace tervalo
