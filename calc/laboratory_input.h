#pragma once

// An ultimate analysis as laboratories list it, turned into the ultimate analysis the calculation
// takes.
//
// Laboratories often list the moisture on its own line: their hydrogen and oxygen then exclude the
// water's, while the calculation's ultimate analysis on an AR or AF basis includes them. They also
// list chlorine, which the fuel molecule has no place for: it joins the ash, so that the organic
// composition stays as measured.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tervalo {

struct LaboratoryUltimate {
    std::array<double, 6>
        listed{};        // carbon, oxygen, hydrogen, nitrogen, sulphur, ash (UltCarbon - 1 ..)
    double moisture = 0; // listed apart
    double chlorine = 0;
};

// kg of hydrogen and of oxygen in a kg of water, from the component table's mole weights.
double HydrogenPerWater();
double OxygenPerWater();

// The given ultimate analysis: hydrogen + moisture × HydrogenPerWater(), oxygen + moisture ×
// OxygenPerWater(), ash + chlorine, the rest as listed. It sums to 1 when the listed values,
// the moisture and the chlorine do.
std::array<double, 6> GivenUltimate(const LaboratoryUltimate& lab);

// Why a laboratory analysis on `basis` cannot be taken, or nothing: a negative moisture or
// chlorine, or moisture listed apart from an analysis on a moisture-free basis (MAF, MF).
std::optional<std::string> LaboratoryUltimateError(const LaboratoryUltimate& lab, int16_t basis);

// Stores GivenUltimate(lab) as the feed's given ultimate analysis on `basis`. A refused analysis
// shows its message and changes nothing; returns whether it was stored.
bool SetLaboratoryUltimate(int16_t feed, int16_t basis, const LaboratoryUltimate& lab);

} // namespace tervalo
