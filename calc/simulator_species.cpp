#include <tervalo/calc/simulator_species.h>

#include <tervalo/core/error.h>
#include <tervalo/core/indexes.h>
#include <tervalo/thermo/component_table.h>
#include <tervalo/thermo/heat_capacity.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tervalo {

namespace {

// The table's slots with a heat capacity, in the order of the file.
constexpr int kTableSlots[] = {SlotCO2, SlotCO,  SlotH2,  SlotH2OVapour, SlotCH4,
                               SlotN2,  SlotAr,  SlotO2,  SlotH2S,       SlotCOS,
                               SlotSO2, SlotNH3, SlotHCN, SlotS2,        SlotGraphite};

constexpr const char* kElementSymbols[] = {"", "C", "O", "H", "N", "S"};

// The shortest text that reads back as `value`, whatever the locale.
std::string PlainNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Three significant digits.
std::string Rounded(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    return std::string(buffer, result.ptr);
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

ThermoFunctions TableFunctions(int slot) {
    const double h298 = BuiltInComponentData()(slot, PropHo);
    const double s298 = BuiltInComponentData()(slot, PropSO);
    const double hBase = CpdT(BuiltInComponentData(), slot, kStandardT);
    const double sBase = CpdivTdT(BuiltInComponentData(), slot, kStandardT);
    return {[slot](double T) { return Cp(BuiltInComponentData(), slot, T); },
            [=](double T) { return h298 + CpdT(BuiltInComponentData(), slot, T) - hBase; },
            [=](double T) { return s298 + CpdivTdT(BuiltInComponentData(), slot, T) - sBase; }};
}

// Where the table's polynomial stops rising above the break, rounded down to 100 K; at most the
// highest temperature. A falling heat capacity of these molecules is the polynomial's, not theirs.
double RisingUpTo(int slot) {
    constexpr double step = 10;
    for (double T = kSimulatorMidT; T < kSimulatorHighT; T += step)
        if (Cp(BuiltInComponentData(), slot, T + step) < Cp(BuiltInComponentData(), slot, T))
            return std::max(std::floor(T / 100) * 100, kSimulatorMidT + 100);
    return kSimulatorHighT;
}

std::vector<std::pair<std::string, double>> TableComposition(int slot) {
    if (slot == SlotAr) // the table has no column for argon
        return {{"Ar", 1.0}};
    std::vector<std::pair<std::string, double>> composition;
    for (int e = ElemC; e <= ElemS; ++e)
        if (BuiltInAtomCounts()(slot, e) != 0)
            composition.emplace_back(kElementSymbols[e], BuiltInAtomCounts()(slot, e));
    return composition;
}

const SimulatorSpecies& Find(const std::vector<SimulatorSpecies>& table, const char* name) {
    for (const SimulatorSpecies& species : table)
        if (species.name == name)
            return species;
    throw CoreError(std::string("The table species ") + name + " is missing");
}

double StandardEnthalpy(const std::vector<SimulatorSpecies>& table, const char* name) {
    return NasaEnthalpy(Find(table, name).thermo, kStandardT);
}

double Atoms(const SimulatorSpecies& species, const std::string& symbol) {
    for (const auto& [element, atoms] : species.composition)
        if (element == symbol)
            return atoms;
    return 0;
}

double Required(const FuelResult& fuel, const char* key) {
    const std::optional<double> value = fuel.Value(key);
    if (!value || !std::isfinite(*value))
        throw CoreError("Calculate the fuel first: the simulator species needs its results");
    return *value;
}

// h of the products less that of the oxygen for burning one kmol of the fuel, at 298.15 K.
double ProductEnthalpy(double c, double h, double o, double n, double s,
                       const std::vector<SimulatorSpecies>& table) {
    const double oxygen = c + h / 4 + s - o / 2;
    return c * StandardEnthalpy(table, "CO2") + h / 2 * StandardEnthalpy(table, "H2O") +
           s * StandardEnthalpy(table, "SO2") + n / 2 * StandardEnthalpy(table, "N2") -
           oxygen * StandardEnthalpy(table, "O2");
}

} // namespace

std::vector<SimulatorSpecies> TableSpecies() {
    std::vector<SimulatorSpecies> species;
    for (int slot : kTableSlots) {
        SimulatorSpecies s;
        s.condensed = slot == SlotGraphite;
        s.name = s.condensed ? "C(gr)" : Trimmed(BuiltInComponentFormulas()(slot).str());
        s.composition = TableComposition(slot);
        const ThermoFunctions functions = TableFunctions(slot);
        const NasaFit fit =
            FitNasaPolynomials(functions, kSimulatorLowT, kSimulatorMidT, RisingUpTo(slot));
        s.thermo = fit.polynomials;
        s.fitError = fit.error;
        s.note = "Fitted to the component table's " + Trimmed(BuiltInComponentNames()(slot).str()) +
                 " (heat of formation " + PlainNumber(BuiltInComponentData()(slot, PropHo)) +
                 " kJ/kmol); largest fit error: Cp " + Rounded(fit.error.cpRelative * 100) +
                 " %, h " + Rounded(fit.error.enthalpy) + " kJ/kmol";
        species.push_back(std::move(s));
    }
    return species;
}

double EstimatedFuelEntropy(double c, double h, double o, double n, double s) {
    const double base = c + n; // the correlation is per kmol of carbon and nitrogen atoms
    if (!(base > 0))
        throw CoreError("The fuel has no carbon or nitrogen: its entropy cannot be estimated");
    const double perBase = 37.1653 - 31.4767 * std::exp(-0.564682 * h / base) + 20.1145 * o / base +
                           54.3111 * n / base + 44.6712 * s / base;
    return base * perBase;
}

SimulatorSpecies FuelSpecies(const FuelResult& fuel, const std::string& name,
                             const std::vector<SimulatorSpecies>& table) {
    if (!fuel.ok())
        throw CoreError("Calculate the fuel first: the simulator species needs its results");
    const double c = Required(fuel, "atoms_c"), h = Required(fuel, "atoms_h"),
                 o = Required(fuel, "atoms_o"), n = Required(fuel, "atoms_n"),
                 s = Required(fuel, "atoms_s");
    const double A = Required(fuel, "cp_a"), B = Required(fuel, "cp_b"), C = Required(fuel, "cp_c");
    const double molarLhv = Required(fuel, "molar_lhv");
    const double R = kNasaGasConstant;
    auto cp = [&](double T) { return A + B * T + C * T * T; };
    if (!(cp(kSimulatorLowT) > 0))
        throw CoreError("The fuel's heat capacity is not positive at 250 K: it cannot be "
                        "written as a species");

    // The parabola's maximum, to 0.001 K as the thermo files write it.
    double mid = kSimulatorMidT;
    bool held = false;
    if (C < 0) {
        const double peak = std::round(-B / (2 * C) * 1000) / 1000;
        if (peak < 300)
            throw CoreError("The fuel's heat capacity falls from " + PlainNumber(peak) +
                            " K on: it cannot be written as a species");
        if (peak < kSimulatorHighT) {
            mid = peak;
            held = true;
        }
    }

    SimulatorSpecies species;
    species.name = name;
    const std::pair<const char*, double> atoms[] = {
        {"C", c}, {"H", h}, {"O", o}, {"N", n}, {"S", s}};
    for (const auto& [symbol, count] : atoms)
        if (count != 0)
            species.composition.emplace_back(symbol, count);
    NasaPolynomials& p = species.thermo;
    p.lowT = kSimulatorLowT;
    p.midT = mid;
    p.highT = kSimulatorHighT;
    p.low = {A / R, B / R, C / R, 0, 0, 0, 0};
    p.high = {cp(mid) / R, 0, 0, 0, 0, 0, 0};
    const double h298 = ProductEnthalpy(c, h, o, n, s, table) + molarLhv;
    MatchEnthalpyAndEntropy(p.low, kStandardT, h298, EstimatedFuelEntropy(c, h, o, n, s));
    if (held)
        MatchEnthalpyAndEntropy(p.high, mid, NasaEnthalpy(p.low, mid), NasaEntropy(p.low, mid));
    else
        p.high = p.low;
    species.note = held ? "Cp = A + BT + CT^2 of the calculation up to its maximum at " +
                              PlainNumber(mid) + " K, held at its value there above"
                        : "Cp = A + BT + CT^2 of the calculation over the whole range";
    return species;
}

double CombustionEnthalpy(const SimulatorSpecies& fuel,
                          const std::vector<SimulatorSpecies>& table) {
    return ProductEnthalpy(Atoms(fuel, "C"), Atoms(fuel, "H"), Atoms(fuel, "O"), Atoms(fuel, "N"),
                           Atoms(fuel, "S"), table) -
           NasaEnthalpy(fuel.thermo, kStandardT);
}

} // namespace tervalo
