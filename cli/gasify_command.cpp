// tervalo-cli gasify: calculates the fuel as calc does, then estimates what it gives in a
// gasifier at chemical equilibrium.

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/fuel_options.h"
#include <tervalo/core/error.h>
#include <tervalo/core/number_text.h>
#include <tervalo/files/gasifier_json.h>
#include <tervalo/gasify/gasify.h>

#include <charconv>
#include <cmath>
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
    "most complete proximate column (AR, else MF, else AF, else MAF). Oxygen (of a purity,\n"
    "the rest N2), air (21 % O2, 79 % N2 by mole), steam and liquid water are fed per kg of\n"
    "fuel. The products are CO, CO2, H2, H2O, CH4 at the equilibria of CO + H2O = CO2 + H2\n"
    "and CH4 + H2O = CO + 3 H2 (ideal gases; each constant taken at the temperature plus its\n"
    "approach), all nitrogen as N2, all sulphur as H2S, and the carbon that the carbon\n"
    "conversion leaves as char. Enthalpies are the heats of formation plus the sensible heat of\n"
    "the component table; the ash's heat capacity is held at its value at 764.3 K above that\n"
    "temperature, where its correlation peaks. The cold gas efficiencies and the heat loss are\n"
    "based on the fuel's heating values as received (LHV_AR = LHV_MAF (1 - M - A - Cl) - L_w M),\n"
    "and count CO, H2 and CH4. Kinetics, tars, COS and HCl are left out; the carbon conversion\n"
    "is an input, not predicted.\n\n"
    "Fuel options (as in calc):\n"
    "  --open FILE                  read a fuel property file (.cpf) first\n"
    "  --prox BASIS:FC,VM,M,A       proximate analysis as mass fractions on BASIS\n"
    "  --total-moisture MT          as-received moisture of a proximate on AD\n"
    "  --ult BASIS:C,O,H,N,S,ASH    ultimate analysis as mass fractions on BASIS\n"
    "  --ult-moisture M, --cl X     moisture listed apart from --ult, chlorine (to the ash)\n"
    "  --lhv VALUE                  measured lower heating value, MAF, kJ/kg\n"
    "  --hhv VALUE                  measured higher heating value instead\n"
    "  --hv-basis B, --hv-unit U    basis and unit of --lhv or --hhv (MAF, kJ/kg)\n"
    "  --type Coal|Oil              fuel type (coal when not given)\n"
    "  --decimal-sep TEXT           decimal separator of the file instead of the locale's\n\n"
    "Gasifier options:\n"
    "  --oxygen KG                  O2 per kg fuel (default 0)\n"
    "  --oxygen-purity X            mole fraction of O2 in the oxidant, above 0 and at most 1,\n"
    "                               the rest N2 (default 1)\n"
    "  --air KG                     air per kg fuel (default 0)\n"
    "  --steam KG                   steam per kg fuel (default 0)\n"
    "  --water KG                   liquid water fed with the fuel per kg fuel, as in a slurry\n"
    "                               (default 0)\n"
    "  --fuel-t K                   fuel and water temperature (default 298.15)\n"
    "  --agent-t K                  oxygen and air temperature (default 298.15)\n"
    "  --steam-t K                  steam temperature (default: the agent temperature, or the\n"
    "                               saturation temperature at the pressure when higher).\n"
    "                               Feed temperatures lie between 250 and 1500 K.\n"
    "  --pressure BAR               gasifier pressure, 0.01 to 200 bar (default 1.01325)\n"
    "  --temperature K              gasifier temperature, 400 to 3500 K: the duty is the result\n"
    "                               (the heat added to the gasifier, kJ/kg fuel; negative:\n"
    "                               heat removed)\n"
    "  --adiabatic                  adiabatic gasifier: the temperature is the result, searched\n"
    "                               between 400 and 3500 K (the default)\n"
    "  --heat-loss PERCENT          heat loss of an adiabatic gasifier, % of the fuel's lower\n"
    "                               heating value as received (default 0)\n"
    "  --carbon-conversion FRACTION gasified fraction of the fuel's carbon, above 0 and at\n"
    "                               most 1 (default 1); the rest leaves as char\n"
    "  --shift-approach DT          the shift's equilibrium constant is taken at T + DT\n"
    "                               (K, -300 to 300, default 0)\n"
    "  --methane-approach DT        the same for CH4 + H2O = CO + 3 H2 (default 0)\n"
    "  --json                       print the result as a JSON object (also a refusal and a\n"
    "                               fuel that could not be calculated: \"status\": \"refused\")\n\n"
    "Exit status: 0 for an estimate (warnings go to stderr), 1 when the fuel calculation\n"
    "showed a message or the gasifier was refused, 2 on a usage error.\n";

struct GasifyArguments {
    std::optional<std::string> oxygen, oxygenPurity, air, steam, water, fuelT, agentT, steamT,
        pressure, temperature, heatLoss, carbonConversion, shiftApproach, methaneApproach;
    bool adiabatic = false;
    bool json = false;
};

void RegisterGasifyOptions(CLI::App& app, GasifyArguments& given) {
    AddTextOption(app, "--oxygen", given.oxygen);
    AddTextOption(app, "--oxygen-purity", given.oxygenPurity);
    AddTextOption(app, "--air", given.air);
    AddTextOption(app, "--steam", given.steam);
    AddTextOption(app, "--water", given.water);
    AddTextOption(app, "--fuel-t", given.fuelT);
    AddTextOption(app, "--agent-t", given.agentT);
    AddTextOption(app, "--steam-t", given.steamT);
    AddTextOption(app, "--pressure", given.pressure);
    AddTextOption(app, "--temperature", given.temperature);
    AddFlag(app, "--adiabatic", given.adiabatic);
    AddTextOption(app, "--heat-loss", given.heatLoss);
    AddTextOption(app, "--carbon-conversion", given.carbonConversion);
    AddTextOption(app, "--shift-approach", given.shiftApproach);
    AddTextOption(app, "--methane-approach", given.methaneApproach);
    AddFlag(app, "--json", given.json);
}

void Convert(const std::optional<std::string>& text, const char* option, double& target) {
    if (text)
        target = ParsePointNumber(*text, option);
}

GasifierInput ConvertGasifyArguments(const GasifyArguments& given) {
    GasifierInput input;
    Convert(given.oxygen, "--oxygen", input.oxygen);
    Convert(given.oxygenPurity, "--oxygen-purity", input.oxygenPurity);
    Convert(given.air, "--air", input.air);
    Convert(given.steam, "--steam", input.steam);
    Convert(given.water, "--water", input.water);
    Convert(given.fuelT, "--fuel-t", input.fuelT);
    Convert(given.agentT, "--agent-t", input.agentT);
    Convert(given.pressure, "--pressure", input.pressure);
    Convert(given.heatLoss, "--heat-loss", input.heatLoss);
    Convert(given.carbonConversion, "--carbon-conversion", input.carbonConversion);
    Convert(given.shiftApproach, "--shift-approach", input.shiftApproach);
    Convert(given.methaneApproach, "--methane-approach", input.methaneApproach);
    input.steamT = input.agentT;
    if (given.steamT)
        input.steamT = ParsePointNumber(*given.steamT, "--steam-t");
    else if (input.pressure > 0 && std::isfinite(input.pressure))
        input.steamT = DefaultSteamTemperature(input.agentT, input.pressure);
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
    return FixedPointText(value, decimals);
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
    PrintLine(out, "Temperature [C]", Fixed(r.temperature - 273.15, 1));
    PrintLine(out, "Pressure [bar]", Fixed(r.pressure, 3));
    out << "\n  Product        kmol/kg   wet mol-%   dry mol-%\n";
    for (std::size_t i = 0; i < kGasSpeciesCount; ++i) {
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
    PrintLine(out, "CO + H2 yield [Nm3/kg]", Fixed(r.coH2Yield, 4));
    PrintLine(out, "H2/CO [mol/mol]", Fixed(r.h2ToCo, 3));
    PrintLine(out, "Dry syngas LHV [kJ/Nm3]", Fixed(r.syngasLhv, 0));
    PrintLine(out, "Dry syngas HHV [kJ/Nm3]", Fixed(r.syngasHhv, 0));
    PrintLine(out, "Cold gas efficiency, LHV [%]", Fixed(100 * r.coldGasEfficiency, 2));
    PrintLine(out, "Cold gas efficiency, HHV [%]", Fixed(100 * r.coldGasEfficiencyHhv, 2));
    PrintLine(out, "O2/C fed [mol/mol]", Fixed(r.oxygenPerCarbon, 4));
    PrintLine(out, "Steam/C fed [mol/mol]", Fixed(r.steamPerCarbon, 4));
    PrintLine(out, "Water/C fed [mol/mol]", Fixed(r.waterPerCarbon, 4));
    PrintLine(out, "Specific O2 [Nm3/1000 Nm3 CO+H2]", Fixed(r.specificOxygen, 1));
    PrintLine(out, "Duty, + added [kJ/kg]", Fixed(r.duty, 1));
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
        if (given.json)
            out << GasifierJson(RefusedEstimate(ui.ui().Messages().front()));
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
