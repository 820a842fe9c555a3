#include "gasify/gasify.h"

#include "core/error.h"
#include "core/message_recorder.h"
#include "core/user_interface.h"

namespace tervalo {

namespace {

GasifierResult Refused(std::string why) {
    GasifierResult result;
    result.status = GasifierStatus::Refused;
    result.refusal = std::move(why);
    return result;
}

// Puts the fuel's calculation back into the program state without telling anyone again.
bool Recalculate(const FuelResult& fuel) {
    UserInterface& previous = Ui();
    MessageRecorder quiet;
    SetUserInterface(&quiet);
    FuelResult again;
    try {
        Calculate(fuel.input, again);
    } catch (...) {
        SetUserInterface(&previous);
        throw;
    }
    SetUserInterface(&previous);
    return again.ok();
}

} // namespace

GasifierResult Gasify(const FuelResult& fuel, const GasifierInput& input) {
    if (!fuel.ok())
        return Refused(kNoFuel);
    if (std::string problem = GasifierInputProblem(input); !problem.empty())
        return Refused(std::move(problem));
    if (!HoldsCalculation(fuel) && !Recalculate(fuel))
        return Refused(kNoFuel);
    try {
        return EstimateGasifier(input, 0);
    } catch (const CoreError& error) {
        return Refused(error.what());
    }
}

} // namespace tervalo
