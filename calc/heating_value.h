#pragma once

// A measured heating value as laboratories report it: higher or lower, on any basis, in one of the
// usual units. The calculation turns it into the entered MAF lower heating value in kJ/kg.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervalo {

enum class HeatingValueKind { Lower, Higher };
enum class HeatingValueUnit { KJPerKg, MJPerKg, BtuPerLb, KcalPerKg };

struct MeasuredHeatingValue {
    double value = 0;
    HeatingValueKind kind = HeatingValueKind::Lower;
    int16_t basis = 1; // a basis code, BasisMAF .. BasisAR
    HeatingValueUnit unit = HeatingValueUnit::KJPerKg;
};

// kJ/kg per unit: 1, 1000, 2.326 (the international table Btu per pound), 4.1868.
double KJPerKgFactor(HeatingValueUnit unit);

// "kJ/kg", "MJ/kg", "Btu/lb", "kcal/kg", in any case; nothing for any other text.
std::optional<HeatingValueUnit> ParseHeatingValueUnit(std::string_view text);
std::string HeatingValueUnitText(HeatingValueUnit unit);

// The feed's MAF lower heating value in kJ/kg from a measured value. Needs the proximate column of
// the measured value's basis (its moisture and ash) and, for a higher heating value, the MAF
// hydrogen, both as the calculation has just found them. Returns the message that says what is
// missing when it cannot; the value otherwise.
struct HeatingValueConversion {
    double lhvMaf = 0;
    std::string error; // empty on success
};
HeatingValueConversion ConvertToMafLhv(const MeasuredHeatingValue& measured, int16_t feed);

} // namespace tervalo
