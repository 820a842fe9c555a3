#include "calc/calculate.h"

#include "calc/coal_properties.h"
#include "calc/laboratory_input.h"
#include "core/indexes.h"
#include "core/startup_state.h"
#include "core/state.h"
#include "core/user_interface.h"

#include <atomic>

namespace tervalo {

namespace {

constexpr int16_t kFeed = 0;

// Keeps what the calculation tells the user and passes it on to the interface installed before.
class KeepingInterface : public UserInterface {
public:
    KeepingInterface(UserInterface& next, std::vector<std::string>& messages)
        : next_(next), messages_(messages) {}
    void ShowMessage(const std::string& text, const std::string& title) override {
        messages_.push_back(text);
        next_.ShowMessage(text, title);
    }
    void ShowDetailedMessage(const std::string& text, const std::string& title,
                             const std::string& detail) override {
        messages_.push_back(text);
        next_.ShowDetailedMessage(text, title, detail);
    }
    bool AskYesNo(const std::string& text, const std::string& title) override {
        messages_.push_back(text);
        return next_.AskYesNo(text, title);
    }
    int ProxBasisPosition() override { return next_.ProxBasisPosition(); }
    int UltBasisPosition() override { return next_.UltBasisPosition(); }

private:
    UserInterface& next_;
    std::vector<std::string>& messages_;
};

class ScopedInterface {
public:
    explicit ScopedInterface(UserInterface& ui) : previous_(Ui()) { SetUserInterface(&ui); }
    ~ScopedInterface() { SetUserInterface(&previous_); }
    ScopedInterface(const ScopedInterface&) = delete;
    ScopedInterface& operator=(const ScopedInterface&) = delete;

private:
    UserInterface& previous_;
};

// Stamps are unique across threads, so that a result never matches another thread's state.
std::atomic<std::uint64_t> nextCalculation{1};
thread_local std::uint64_t heldCalculation = 0;

FuelInput AsFractions(const FuelInput& input) {
    FuelInput fractions = input;
    for (double& value : fractions.prox)
        value /= 100;
    for (double& value : fractions.ult)
        value /= 100;
    fractions.ultMoisture /= 100;
    fractions.chlorine /= 100;
    if (fractions.totalMoisture)
        *fractions.totalMoisture /= 100;
    fractions.percent = false;
    return fractions;
}

// A value on MAF in kJ/kg is entered as it stands; any other basis or unit, and a higher
// heating value, is converted once the analyses are.
bool NeedsConversion(const FuelInput& fuel) {
    return fuel.hhvGiven || (fuel.lhvGiven && (fuel.hvBasis != BasisMAF ||
                                               fuel.hvUnit != HeatingValueUnit::KJPerKg));
}

// Stores the given values (fractions) in feed 0 of the start-up state; false when the ultimate
// analysis is refused.
bool StoreGivenValues(const FuelInput& fuel) {
    heldCalculation = 0;
    RestoreStartupState();
    ProxBasis = fuel.proxBasis;
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        ProxAnalysis(c, ColGiven, kFeed) = fuel.prox[static_cast<std::size_t>(c - 1)];
    LaboratoryUltimate lab;
    lab.listed = fuel.ult;
    lab.moisture = fuel.ultMoisture;
    lab.chlorine = fuel.chlorine;
    const bool ultimateTaken = SetLaboratoryUltimate(kFeed, fuel.ultBasis, lab);
    if (!ultimateTaken)
        UltBasis = fuel.ultBasis; // the analysis is refused, its message is the fuel's
    if (fuel.type)
        FeedType(kFeed) = fuel.type;
    CoalLHV(LhvEntered, kFeed) = NeedsConversion(fuel) ? 0 : fuel.lhv;
    UpdateSums(kFeed);
    return ultimateTaken;
}

bool CalculateFractions(const FuelInput& fuel) {
    if (!StoreGivenValues(fuel))
        return false;
    if (NeedsConversion(fuel))
        CoalProperties(kFeed, MeasuredHeatingValue{fuel.hhvGiven ? fuel.hhv : fuel.lhv,
                                                   fuel.hhvGiven ? HeatingValueKind::Higher
                                                                 : HeatingValueKind::Lower,
                                                   fuel.hvBasis, fuel.hvUnit});
    else
        CoalProperties(kFeed);
    UpdateSums(kFeed);
    return true;
}

} // namespace

std::optional<double> FuelResult::Value(std::string_view key) const {
    const std::vector<ResultColumn>& columns = ResultColumns();
    for (std::size_t i = 0; i < columns.size() && i < cells.value.size(); ++i)
        if (columns[i].key == key)
            return cells.written[i] ? std::optional<double>(cells.value[i]) : std::nullopt;
    return std::nullopt;
}

void Calculate(const FuelInput& input, FuelResult& result) {
    result.input = input;
    result.messages.clear();
    result.notes.clear();
    {
        KeepingInterface keeping(Ui(), result.messages);
        const ScopedInterface scoped(keeping);
        result.givenTaken = CalculateFractions(input.percent ? AsFractions(input) : input);
    }
    ReadResultCells(kFeed, result.messages, result.cells);
    result.calculation = nextCalculation.fetch_add(1, std::memory_order_relaxed);
    heldCalculation = result.calculation;
}

FuelResult Calculate(const FuelInput& input) {
    FuelResult result;
    Calculate(input, result);
    return result;
}

bool SetGivenValues(const FuelInput& input) {
    return StoreGivenValues(input.percent ? AsFractions(input) : input);
}

FuelInput GivenValuesOf(int16_t feed) {
    FuelInput input;
    input.proxBasis = ProxBasis;
    for (int c = ProxFixedCarbon; c <= ProxAsh; ++c)
        input.prox[static_cast<std::size_t>(c - 1)] = ProxAnalysis(c, ColGiven, feed);
    input.ultBasis = UltBasis;
    for (int c = UltCarbon; c <= UltAsh; ++c)
        input.ult[static_cast<std::size_t>(c - 1)] = UltAnalysis(c, ColGiven, feed);
    input.lhv = CoalLHV(LhvEntered, feed);
    input.lhvGiven = input.lhv != 0;
    if (FeedType(feed) == "Coal")
        input.type = "Coal";
    else if (FeedType(feed) == "Oil")
        input.type = "Oil";
    return input;
}

bool HoldsCalculation(const FuelResult& result) {
    return result.calculation != 0 && result.calculation == heldCalculation;
}

} // namespace tervalo
