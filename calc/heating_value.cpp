#include "calc/heating_value.h"

#include "core/indexes.h"
#include "core/state.h"
#include "thermo/component_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tervalo {

namespace {

struct UnitEntry {
    HeatingValueUnit unit;
    const char* text;
    double kJPerKg;
};

constexpr std::array<UnitEntry, 4> kUnits{{
    {HeatingValueUnit::KJPerKg, "kJ/kg", 1.0},
    {HeatingValueUnit::MJPerKg, "MJ/kg", 1000.0},
    {HeatingValueUnit::BtuPerLb, "Btu/lb", 2.326},
    {HeatingValueUnit::KcalPerKg, "kcal/kg", 4.1868},
}};

const UnitEntry& EntryOf(HeatingValueUnit unit) {
    return *std::find_if(kUnits.begin(), kUnits.end(),
                         [unit](const UnitEntry& entry) { return entry.unit == unit; });
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const char* BasisLabel(int16_t basis) {
    static constexpr std::array<const char*, 5> kLabels{"", "MAF", "AF", "MF", "AR"};
    return (basis >= BasisMAF && basis <= BasisAR) ? kLabels[static_cast<std::size_t>(basis)] : "";
}

HeatingValueConversion Failure(std::string message) {
    return HeatingValueConversion{0, std::move(message)};
}

} // namespace

double KJPerKgFactor(HeatingValueUnit unit) {
    return EntryOf(unit).kJPerKg;
}

std::optional<HeatingValueUnit> ParseHeatingValueUnit(std::string_view text) {
    for (const UnitEntry& entry : kUnits)
        if (EqualIgnoringCase(text, entry.text))
            return entry.unit;
    return std::nullopt;
}

std::string HeatingValueUnitText(HeatingValueUnit unit) {
    return EntryOf(unit).text;
}

HeatingValueConversion ConvertToMafLhv(const MeasuredHeatingValue& measured, int16_t feed) {
    const int16_t b = measured.basis;
    if (b < BasisMAF || b > BasisAR)
        return Failure("Input error: select the basis of the heating value");
    const double perKg = measured.value * KJPerKgFactor(measured.unit);

    // The MAF share of a kg on that basis: 1 on MAF, else what moisture and ash leave over.
    double mafShare = 1;
    if (b != BasisMAF) {
        if (!ProxWritten(ProxMoisture, b, feed) || !ProxWritten(ProxAsh, b, feed))
            return Failure(std::string("Input error: the proximate analysis gives no ") +
                           BasisLabel(b) + " column for the heating value's basis");
        mafShare = 1 - ProxAnalysis(ProxMoisture, b, feed) - ProxAnalysis(ProxAsh, b, feed);
        if (mafShare == 0)
            return Failure("Input data leads to a division by zero");
    }
    double lhv = perKg / mafShare;

    if (measured.kind == HeatingValueKind::Higher) {
        // The water formed from the fuel's hydrogen leaves as vapour: its heat of condensation is
        // not part of the lower heating value.
        const double condensation =
            CompData(SlotH2OVapour, PropHo) - CompData(SlotH2OLiquid, PropHo);
        lhv -= UltAnalysis(UltHydrogen, ColMAF, feed) / CompData(SlotH2, PropMW) * condensation;
    }
    return HeatingValueConversion{lhv, {}};
}

} // namespace tervalo
