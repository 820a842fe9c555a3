#include "gasify/gasifier.h"

#include "core/error.h"
#include "core/indexes.h"
#include "core/number_text.h"
#include "core/state.h"
#include "gasify/equilibrium.h"
#include "gasify/root_finding.h"
#include "thermo/component_table.h"
#include "thermo/heat_capacity.h"
#include "thermo/reactions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tervalo {

using gasify_detail::IncreasingRoot;

namespace {

constexpr double kAirOxygen = 0.21; // mole fraction of O2 in air, the rest N2
constexpr double kLowestUsualT = 600;
constexpr double kHighestUsualT = 2000;

// A number in fixed notation with '.' whatever the locale.
std::string Fixed(double value, int decimals) {
    return FixedPointText(value, decimals);
}

double MoleWeight(int slot) {
    return CompData(slot, PropMW);
}

double AirMoleWeight() {
    return kAirOxygen * MoleWeight(SlotO2) + (1 - kAirOxygen) * MoleWeight(SlotN2);
}

// Heat of formation plus the sensible heat from 298.15 K, kJ/kmol.
double MolarEnthalpy(int slot, double T) {
    return CompData(slot, PropHo) + CpdT(CompData, slot, T) - CpdT(CompData, slot, kReferenceT);
}

// Sensible heat of one kg of ash from 298.15 K, kJ/kg. CpAsh is a quadratic, which the two-point
// Gauss rule integrates exactly.
double AshEnthalpy(double T) {
    const double mid = (T + kReferenceT) / 2, half = (T - kReferenceT) / 2;
    const double offset = half / std::sqrt(3.0);
    return half * (CpAsh(mid - offset) + CpAsh(mid + offset));
}

double FuelAtoms(int element) {
    return ElemMatrix(SlotFuel, element);
}

// Everything that enters, per kg fuel as fed.
struct Feed {
    FuelAsFed fuel;
    double oxygenO2 = 0; // kmol O2 from the oxygen and the air
    double airN2 = 0;    // kmol N2 from the air
    double steam = 0;    // kmol H2O vapour
    double water = 0;    // kmol liquid water (the moisture)
};

Feed ReadFeed(const GasifierInput& input, int16_t FeedNr) {
    Feed feed;
    feed.fuel = ReadFuelAsFed(FeedNr);
    const double air = input.air / AirMoleWeight();
    feed.oxygenO2 = input.oxygen / MoleWeight(SlotO2) + kAirOxygen * air;
    feed.airN2 = (1 - kAirOxygen) * air;
    feed.steam = input.steam / MoleWeight(SlotH2OVapour);
    feed.water = feed.fuel.moisture / MoleWeight(SlotH2OLiquid);
    return feed;
}

double InletEnthalpy(const Feed& feed, const GasifierInput& input) {
    return feed.fuel.molecules * MolarEnthalpy(SlotFuel, input.fuelT) +
           feed.water * MolarEnthalpy(SlotH2OLiquid, input.fuelT) +
           feed.fuel.ash * AshEnthalpy(input.fuelT) +
           feed.oxygenO2 * MolarEnthalpy(SlotO2, input.agentT) +
           feed.airN2 * MolarEnthalpy(SlotN2, input.agentT) +
           feed.steam * MolarEnthalpy(SlotH2OVapour, input.steamT);
}

// The element balance of the feed, split into what reacts and what leaves unchanged.
struct Balance {
    ReactingElements reacting;
    double charCarbon = 0;
    double N2 = 0;
    double H2S = 0;
};

Balance BalanceOf(const Feed& feed, const GasifierInput& input) {
    const double n = feed.fuel.molecules;
    const double carbon = n * FuelAtoms(ElemC);
    const double sulphur = n * FuelAtoms(ElemS);
    const double hydrogen = n * FuelAtoms(ElemH) + 2 * (feed.water + feed.steam);
    if (hydrogen < 2 * sulphur)
        throw CoreError("the fuel holds more sulphur than its hydrogen can carry as H2S");
    Balance balance;
    balance.reacting.carbon = input.carbonConversion * carbon;
    balance.charCarbon = carbon - balance.reacting.carbon;
    balance.reacting.oxygen = n * FuelAtoms(ElemO) + feed.water + feed.steam + 2 * feed.oxygenO2;
    balance.reacting.hydrogen = hydrogen - 2 * sulphur;
    balance.H2S = sulphur;
    balance.N2 = (n * FuelAtoms(ElemN)) / 2 + feed.airN2;
    return balance;
}

// The products at temperature T: the gas at equilibrium, char and ash.
struct Outlet {
    std::array<double, kGasSpeciesCount> moles{};
    double enthalpy = 0;
};

Outlet OutletAt(const Balance& balance, const Feed& feed, double T, double pressure) {
    const double inert = balance.N2 + balance.H2S;
    const ReactingGas gas = SolveEquilibrium(balance.reacting, inert, Kp(4, T), Kp(5, T), pressure);
    Outlet outlet;
    outlet.moles = {gas.CO, gas.CO2, gas.H2, gas.H2O, gas.CH4, balance.N2, balance.H2S};
    const std::array<int, kGasSpeciesCount> slots = GasSlots();
    for (int i = 0; i < kGasSpeciesCount; ++i)
        outlet.enthalpy += outlet.moles[i] * MolarEnthalpy(slots[i], T);
    outlet.enthalpy += balance.charCarbon * MolarEnthalpy(SlotGraphite, T);
    outlet.enthalpy += feed.fuel.ash * AshEnthalpy(T);
    return outlet;
}

GasifierResult Refused(const char* message) {
    GasifierResult result;
    result.status = GasifierStatus::Refused;
    result.refusal = message;
    return result;
}

// The activity of graphite in the gas: the water-gas equilibrium C + H2O = CO + H2, or, in a gas
// without water, the Boudouard equilibrium C + CO2 = 2 CO.
double CarbonActivity(const std::array<double, kGasSpeciesCount>& x, double T, double P) {
    if (x[GasH2O] > 0)
        return x[GasCO] * x[GasH2] * P / (Kp(1, T) * x[GasH2O]);
    if (x[GasCO2] > 0)
        return x[GasCO] * x[GasCO] * P / (Kp(2, T) * x[GasCO2]);
    return 0;
}

// The temperature where the fuel's heat-capacity polynomial c1 + c2 T + c3 T^2 peaks; infinite
// when it rises for ever.
double FuelCpPeak() {
    const double c2 = CompData(SlotFuel, CpRow(2)), c3 = CompData(SlotFuel, CpRow(3));
    return c3 < 0 ? -c2 / (2 * c3) : std::numeric_limits<double>::infinity();
}

void AddWarnings(GasifierResult& result, const GasifierInput& input) {
    if (result.carbonActivity > 1)
        result.warnings.push_back("Carbon would remain at equilibrium (graphite activity " +
                                  Fixed(result.carbonActivity, 3) +
                                  " > 1); the given carbon conversion is assumed");
    if (result.temperature < kLowestUsualT || result.temperature > kHighestUsualT)
        result.warnings.push_back("The temperature " + Fixed(result.temperature, 1) +
                                  " K lies outside 600-2000 K, where the estimate is meant for");
    const double peak = FuelCpPeak();
    if (input.fuelT > peak)
        result.warnings.push_back("The fuel temperature " + Fixed(input.fuelT, 1) +
                                  " K lies above " + Fixed(peak, 1) +
                                  " K, where the fuel's heat capacity stops rising");
}

void FillResult(GasifierResult& result, const Outlet& outlet, const Feed& feed,
                const Balance& balance, double T, double pressure) {
    result.status = GasifierStatus::Ok;
    result.temperature = T;
    result.pressure = pressure;
    result.moles = outlet.moles;
    result.charCarbon = balance.charCarbon;
    double total = 0;
    for (double n : outlet.moles)
        total += n;
    const double dryTotal = total - outlet.moles[GasH2O];
    for (int i = 0; i < kGasSpeciesCount; ++i) {
        result.wet[i] = outlet.moles[i] / total;
        result.dry[i] = i == GasH2O ? 0 : outlet.moles[i] / dryTotal;
    }
    double gasHeatingValue = 0;
    const std::array<int, kGasSpeciesCount> slots = GasSlots();
    for (int i : {GasCO, GasH2, GasCH4, GasH2S})
        gasHeatingValue += outlet.moles[i] * CompData(slots[i], PropHV);
    result.gasYield = dryTotal * kNormalMolarVolume;
    result.syngasLhv = result.gasYield > 0 ? gasHeatingValue / result.gasYield : 0;
    result.coldGasEfficiency = gasHeatingValue / feed.fuel.heatingValue;
    result.carbonActivity = CarbonActivity(result.wet, T, pressure);
}

} // namespace

std::array<int, kGasSpeciesCount> GasSlots() {
    return {SlotCO, SlotCO2, SlotH2, SlotH2OVapour, SlotCH4, SlotN2, SlotH2S};
}

std::string GasifierInputProblem(const GasifierInput& input) {
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(input.oxygen) || !finite(input.air) || !finite(input.steam) || input.oxygen < 0 ||
        input.air < 0 || input.steam < 0)
        return "the amounts of oxygen, air and steam must be numbers of at least 0";
    if (!(input.fuelT > 0) || !(input.agentT > 0) || !(input.steamT > 0) || !finite(input.fuelT) ||
        !finite(input.agentT) || !finite(input.steamT))
        return "the feed temperatures must be above 0 K";
    if (input.temperature && (!(*input.temperature > 0) || !finite(*input.temperature)))
        return "the gasifier temperature must be above 0 K";
    if (!(input.pressure > 0) || !finite(input.pressure))
        return "the pressure must be above 0 bar";
    if (!(input.heatLoss >= 0) || !finite(input.heatLoss))
        return "the heat loss must be at least 0 %";
    if (!(input.carbonConversion > 0 && input.carbonConversion <= 1))
        return "the carbon conversion must lie above 0 and at most 1";
    return {};
}

FuelAsFed ReadFuelAsFed(int16_t FeedNr) {
    ProxAnalysis(ProxTotal, ColGiven, FeedNr); // an unknown feed throws here
    const double moleWeight = CompData(SlotFuel, PropMW);
    if (!ResultsValid || !(moleWeight > 0))
        throw CoreError(kNoFuel);
    FuelAsFed fuel;
    // The most complete proximate column the calculation wrote: AR carries moisture and ash, MF
    // the ash, AF the moisture, MAF neither. A cell it did not write holds 0.
    for (int column : {ColAR, ColMF, ColAF, ColMAF}) {
        if (ProxWritten(ProxFixedCarbon, column, FeedNr)) {
            fuel.moisture = ProxAnalysis(ProxMoisture, column, FeedNr);
            fuel.ash = ProxAnalysis(ProxAsh, column, FeedNr);
            break;
        }
    }
    const double organic = 1 - fuel.moisture - fuel.ash;
    if (!(organic > 0))
        throw CoreError("the fuel holds no combustible matter");
    fuel.molecules = organic / moleWeight;
    fuel.heatingValue = fuel.molecules * CompData(SlotFuel, PropHV);
    return fuel;
}

GasifierResult EstimateGasifier(const GasifierInput& input, int16_t FeedNr) {
    if (const std::string problem = GasifierInputProblem(input); !problem.empty())
        throw CoreError(problem);
    const Feed feed = ReadFeed(input, FeedNr);
    const Balance balance = BalanceOf(feed, input);
    switch (CheckElements(balance.reacting)) {
    case ElementFeasibility::NotEnoughOxygen:
        return Refused(kNotEnoughOxygen);
    case ElementFeasibility::TooMuchOxygen:
        return Refused(kTooMuchOxygen);
    case ElementFeasibility::Feasible:
        break;
    }

    const double inlet = InletEnthalpy(feed, input);
    const double P = input.pressure;
    GasifierResult result;
    Outlet outlet;
    double T;
    const double loss = input.temperature ? 0 : input.heatLoss / 100 * feed.fuel.heatingValue;
    if (input.temperature) {
        T = *input.temperature;
        outlet = OutletAt(balance, feed, T, P);
    } else {
        const double target = inlet - loss;
        const auto excess = [&](double t) {
            return OutletAt(balance, feed, t, P).enthalpy - target;
        };
        const double low = excess(kLowestAdiabaticT), high = excess(kHighestAdiabaticT);
        if (low > 0 || high < 0)
            return Refused(kNoAdiabaticTemperature);
        const double scale = std::fabs(inlet) + std::fabs(feed.fuel.heatingValue);
        T = IncreasingRoot(excess, kLowestAdiabaticT, kHighestAdiabaticT, low, high, 1e-12 * scale,
                           1e-9);
        outlet = OutletAt(balance, feed, T, P);
    }
    FillResult(result, outlet, feed, balance, T, P);
    // Adiabatic: the duty is the loss by definition, not the last digits of the search.
    result.duty = input.temperature ? outlet.enthalpy - inlet : 0.0 - loss;
    AddWarnings(result, input);
    return result;
}

double StoichiometricOxygen(int16_t FeedNr) {
    const FuelAsFed fuel = ReadFuelAsFed(FeedNr);
    return fuel.molecules *
           (FuelAtoms(ElemC) + FuelAtoms(ElemH) / 4 + FuelAtoms(ElemS) - FuelAtoms(ElemO) / 2);
}

double OxygenRatio(const GasifierInput& input, int16_t FeedNr) {
    const double supplied =
        input.oxygen / MoleWeight(SlotO2) + kAirOxygen * input.air / AirMoleWeight();
    return supplied / StoichiometricOxygen(FeedNr);
}

GasifierInput WithOxygenRatio(const GasifierInput& input, double ratio, int16_t FeedNr) {
    GasifierInput changed = input;
    const double needed = ratio * StoichiometricOxygen(FeedNr);
    if (input.air > 0 && input.oxygen == 0) {
        changed.air = needed / kAirOxygen * AirMoleWeight();
    } else {
        const double fromAir = kAirOxygen * input.air / AirMoleWeight();
        changed.oxygen = std::max(0.0, needed - fromAir) * MoleWeight(SlotO2);
    }
    return changed;
}

std::vector<SweepPoint> OxygenRatioSweep(const GasifierInput& input, double from, double to,
                                         int points, int16_t FeedNr) {
    std::vector<SweepPoint> sweep;
    for (int i = 0; i < points; ++i) {
        const double ratio = points > 1 ? from + (to - from) * i / (points - 1) : from;
        sweep.push_back({ratio, EstimateGasifier(WithOxygenRatio(input, ratio, FeedNr), FeedNr)});
    }
    return sweep;
}

} // namespace tervalo
