// tervalo-cli gasify: calculates the fuel as calc does, then estimates what it gives in a
// gasifier at chemical equilibrium.

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/fuel_options.h"
#include "core/error.h"
#include "core/state.h"
#include "files/gasifier_json.h"
#include "gasify/gasify.h"

#include <charconv>
#include <memory>
#include <optional>

namespace tervalo::cli {

namespace {

const char* const kGasifyUsage =
    "Usage: tervalo-cli gasify [FUEL OPTIONS] [GASIFIER OPTIONS]\n\n"
    "Calculates the fuel as calc does, then estimates what it gives in a gasifier at chemical\n"
    "equilibrium, per kg of fuel as fed: the syngas, the temperature, the cold gas efficiency\n"
    "and the heat balance. Numbers are always written with '.' as decimal point.\n\n"
    "The model: the fuel is the calculated fuel molecule with the moisture and ash of the\n"
    "most complete proximate column (AR, else MF, else AF, else MAF). Oxygen, air (21 % O2,\n"
    "79 % N2 by mole) and steam are fed per kg of fuel. The products are CO, CO2, H2, H2O, CH4 at "
    "the equilibria of\n"
    "CO + H2O = CO2 + H2 and CH4 + H2O = CO + 3 H2 (ideal gases), all nitrogen as N2, all\n"
    "sulphur as H2S, and the carbon that the carbon conversion leaves as char. Enthalpies\n"
    "are the heats of formation plus the sensible heat of the component table. Kinetics, tars,\n"
    "COS and HCl are left out; the carbon conversion is an input, not predicted.\n\n"
    "Fuel options (as in calc):\n"
    "  --open FILE                  read a fuel property file (.cpf) first\n"
    "  --prox BASIS:FC,VM,M,A       proximate analysis as mass fractions on BASIS\n"
    "  --ult BASIS:C,O,H,N,S,ASH    ultimate analysis as mass fractions on BASIS\n"
    "  --ult-moisture M, --cl X     moisture listed apart from --ult, chlorine (to the ash)\n"
    "  --lhv VALUE                  measured lower heating value, MAF, kJ/kg\n"
    "  --hhv VALUE                  measured higher heating value instead\n"
    "  --hv-basis B, --hv-unit U    basis and unit of --lhv or --hhv (MAF, kJ/kg)\n"
    "  --type Coal|Oil              fuel type (coal when not given)\n"
    "  --decimal-sep TEXT           decimal separator of the file instead of the locale's\n\n"
    "Gasifier options:\n"
    "  --oxygen KG                  oxygen per kg fuel (default 0)\n"
    "  --air KG                     air per kg fuel (default 0)\n"
    "  --steam KG                   steam per kg fuel (default 0)\n"
    "  --fuel-t K                   fuel temperature (default 298.15)\n"
    "  --agent-t K                  oxygen and air temperature (default 298.15)\n"
    "  --steam-t K                  steam temperature (default: the agent temperature)\n"
    "  --pressure BAR               gasifier pressure (default 1.01325)\n"
    "  --temperature K              gasifier temperature: the duty is the result\n"
    "  --adiabatic                  adiabatic gasifier: the temperature is the result, searched\n"
    "                               between 400 and 3500 K (the default)\n"
    "  --heat-loss PERCENT          heat loss of an adiabatic gasifier, % of the fuel's lower\n"
    "                               heating value as fed (default 0)\n"
    "  --carbon-conversion FRACTION gasified fraction of the fuel's carbon, above 0 and at\n"
    "                               most 1 (default 1); the rest leaves as char\n"
    "  --json                       print the result as a JSON object\n\n"
    "Exit status: 0 for an estimate (warnings go to stderr), 1 when the fuel calculation\n"
    "showed a message or the gasifier was refused, 2 on a usage error.\n";

struct GasifyArguments {
    std::optional<std::string> oxygen, air, steam, fuelT, agentT, steamT, pressure, temperature,
        heatLoss, carbonConversion;
    bool adiabatic = false;
    bool json = false;
};

void RegisterGasifyOptions(CLI::App& app, GasifyArguments& given) {
    AddTextOption(app, "--oxygen", given.oxygen);
    AddTextOption(app, "--air", given.air);
    AddTextOption(app, "--steam", given.steam);
    AddTextOption(app, "--fuel-t", given.fuelT);
    AddTextOption(app, "--agent-t", given.agentT);
    AddTextOption(app, "--steam-t", given.steamT);
    AddTextOption(app, "--pressure", given.pressure);
    AddTextOption(app, "--temperature", given.temperature);
    AddFlag(app, "--adiabatic", given.adiabatic);
    AddTextOption(app, "--heat-loss", given.heatLoss);
    AddTextOption(app, "--carbon-conversion", given.carbonConversion);
    AddFlag(app, "--json", given.json);
}

void Convert(const std::optional<std::string>& text, const char* option, double& target) {
    if (text)
        target = ParsePointNumber(*text, option);
}

GasifierInput ConvertGasifyArguments(const GasifyArguments& given) {
    GasifierInput input;
    Convert(given.oxygen, "--oxygen", input.oxygen);
    Convert(given.air, "--air", input.air);
    Convert(given.steam, "--steam", input.steam);
    Convert(given.fuelT, "--fuel-t", input.fuelT);
    Convert(given.agentT, "--agent-t", input.agentT);
    input.steamT = input.agentT;
    Convert(given.steamT, "--steam-t", input.steamT);
    Convert(given.pressure, "--pressure", input.pressure);
    Convert(given.heatLoss, "--heat-loss", input.heatLoss);
    Convert(given.carbonConversion, "--carbon-conversion", input.carbonConversion);
    if (given.temperature) {
        if (given.adiabatic)
            throw UsageError("--temperature and --adiabatic exclude each other");
        if (given.heatLoss)
            throw UsageError("--heat-loss applies to an adiabatic gasifier, not with "
                             "--temperature");
        input.temperature = ParsePointNumber(*given.temperature, "--temperature");
    }
    if (const std::string problem = GasifierInputProblem(input); !problem.empty())
        throw UsageError(problem);
    return input;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, end.ptr);
}

void PrintLine(std::ostream& out, const std::string& label, const std::string& value) {
    std::string line = "  " + label;
    line.resize(36, ' ');
    out << line << value << '\n';
}

void PrintResult(std::ostream& out, const GasifierResult& r, const GasifierInput& input) {
    out << "Gasifier estimate at equilibrium, per kg of fuel as fed\n";
    PrintLine(out, "Temperature [K]",
              Fixed(r.temperature, 1) + (input.temperature ? " (given)"
                                                           : " (adiabatic, heat loss " +
                                                                 Fixed(input.heatLoss, 2) + " %)"));
    PrintLine(out, "Pressure [bar]", Fixed(r.pressure, 3));
    out << "\n  Product        kmol/kg   wet mol-%   dry mol-%\n";
    for (int i = 0; i < kGasSpeciesCount; ++i) {
        std::string line = std::string("  ") + kGasNames[i];
        line.resize(13, ' ');
        const auto field = [](const std::string& text, std::size_t width) {
            return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
        };
        line += field(Fixed(r.moles[i], 5), 10) + field(Fixed(100 * r.wet[i], 2), 12) +
                (i == GasH2O ? "" : field(Fixed(100 * r.dry[i], 2), 12));
        out << line << '\n';
    }
    PrintLine(out, "Char [kmol C/kg]", Fixed(r.charCarbon, 5));
    out << '\n';
    PrintLine(out, "Dry gas yield [Nm3/kg]", Fixed(r.gasYield, 4));
    PrintLine(out, "Dry syngas LHV [kJ/Nm3]", Fixed(r.syngasLhv, 0));
    PrintLine(out, "Cold gas efficiency [%]", Fixed(100 * r.coldGasEfficiency, 2));
    PrintLine(out, "Duty [kJ/kg]", Fixed(r.duty, 1));
    PrintLine(out, "Graphite activity", Fixed(r.carbonActivity, 4));
}

int RunGasify(const GasifyArguments& given, const FuelArguments& fuel, std::ostream& out,
              std::ostream& err) {
    const GasifierInput input = ConvertGasifyArguments(given);
    ScopedCliUserInterface ui(err);
    const FuelResult fuelResult = CalculateFuel(fuel);
    if (!fuelResult.ok()) {
        if (ui.ui().MessageCount() == 0)
            MsgBox(kNoFuel);
        return kExitMessage;
    }
    const GasifierResult result = Gasify(fuelResult, input);
    if (given.json)
        out << GasifierJson(result);
    if (!result.ok()) {
        MsgBox(result.refusal);
        return kExitMessage;
    }
    if (!given.json)
        PrintResult(out, result, input);
    for (const std::string& warning : result.warnings)
        err << "Warning: " << warning << '\n';
    return ui.ui().MessageCount() == 0 ? kExitOk : kExitMessage;
}

} // namespace

CommandRun AddGasifyCommand(CLI::App& program) {
    CLI::App* app = AddCommandApp(program, "gasify",
                                  "estimate the syngas of the fuel in a gasifier", kGasifyUsage);
    auto given = AddGiven<GasifyArguments>(*app);
    auto fuel = AddFuelOptions(*app);
    RegisterGasifyOptions(*app, *given);
    return [given, fuel](std::ostream& out, std::ostream& err) {
        return RunGasify(*given, *fuel, out, err);
    };
}

} // namespace tervalo::cli
