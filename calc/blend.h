#pragma once

// A blend of fuels by mass as received: the given values of the fuel that a plant makes by
// mixing the parts, calculated like any other fuel.
//
// Mass is additive as received, so the blend's proximate and ultimate analyses on AR are the
// parts' AR analyses weighted by their mass fractions; each part's ultimate analysis is first
// taken on AR with its own moisture and ash. A heating value per kg as received is additive too:
// where every part has a measured one, the blend's is their weighted sum, else it is estimated.

#include <tervalo/calc/calculate.h>

#include <string>
#include <vector>

namespace tervalo {

// One fuel of a blend: its given values, the name the recipe gives it (empty: "part N") and its
// mass fraction as received.
struct BlendPart {
    std::string name;
    FuelInput input;
    double fraction = 0;
};

// The blend's given values: the proximate and ultimate analyses on AR as fractions (the
// ultimate with the water's hydrogen and oxygen and the chlorine listed apart), the fuel type of
// its parts and, when every part has a measured heating value, the higher heating value on AR in
// kJ/kg. The name and the notes record the recipe and where the heating value comes from.
struct BlendedFuel {
    FuelInput input;
    std::string name;
    std::vector<std::string> notes; // "Note: ..." each
    std::string error;              // why the parts make no blend; empty when they do
    bool ok() const { return error.empty(); }
};

// Mass fractions within this of a sum of 1 make a blend.
inline constexpr double kBlendFractionTolerance = 1e-9;

// The blend of the parts. Refused, with the reason in `error` and no given values: fewer than two
// parts, a fraction that is negative or not a number, fractions that do not sum to 1, a part
// that cannot be calculated, a part whose proximate analysis is not as received (AR, or AD with
// its total moisture) or that gives no ultimate basis, and parts of different fuel types.
BlendedFuel Blend(const std::vector<BlendPart>& parts);

// The blend calculated: Calculate(blend.input) with the blend's notes ahead of the
// calculation's own.
FuelResult CalculateBlend(const BlendedFuel& blend);

} // namespace tervalo
