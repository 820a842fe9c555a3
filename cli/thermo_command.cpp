// tervalo-cli thermo: evaluates one thermodynamic routine or fuel correlation on the start-up
// component table and prints the result exactly (the shortest text that reads back to the same
// 64-bit float).

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include <tervalo/calc/correlations.h>
#include <tervalo/core/error.h>
#include <tervalo/core/indexes.h>
#include <tervalo/thermo/compression.h>
#include <tervalo/thermo/heat_capacity.h>
#include <tervalo/thermo/reactions.h>
#include <tervalo/thermo/water.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace tervalo::cli {

namespace {

const char* const kThermoUsage =
    "Usage: tervalo-cli thermo OPERATION ARG...\n\n"
    "Evaluates one operation on the start-up component table and prints the result as the\n"
    "shortest decimal text that reads back to the same 64-bit float. Numbers are written with\n"
    "'.' as decimal point; temperatures in K, pressures in bar. COMP is a component slot (0..22),\n"
    "REAC a reaction (1..5; any other number is no reaction), PROPNR a property row (0..12).\n\n"
    "Operations:\n"
    "  Poweri BASE POWER          Powerr BASE POWER\n"
    "  Cp COMP T                  CpAsh T\n"
    "  CpdT COMP T                CpdivTdT COMP T\n"
    "  Cpmh COMP T1 T2            Cpms COMP T1 T2\n"
    "  H2OFunc X TR               DewP T\n"
    "  DewT P\n"
    "  Enthalpy COMP T P          (prints the result and the slot after it)\n"
    "  Delta REAC PROPNR          DeltaCpdT REAC T\n"
    "  DeltaH REAC T              DeltaG0 REAC\n"
    "  DeltaG REAC T              LnKpref REAC\n"
    "  FUND REAC T                Kp REAC T\n"
    "  KpCorr REAC T              Combust COMP\n"
    "  CpCoalCoeff MAFVM          (prints A0 A1 A2)\n"
    "  CpOilCoeff                 (prints A0 A1 A2)\n"
    "  HvCoal1 OC OH              HvCoal2 C O H N S ASH\n"
    "  TCompressor OPTIONS        (prints the outlet temperature)\n"
    "      --feed-t T             feed temperature\n"
    "      --feed-p P             feed pressure\n"
    "      --prod-p P             product pressure\n"
    "      --molf SLOT:X,...      feed mole fractions of slots 1..21 (0 when not given)\n"
    "      --ratio VALUE          feed value passed through to the product (0 when not given)\n\n"
    "Exit status: 0 on success, 1 when the operation fails (\"tervalo-cli thermo: error: ...\"\n"
    "on stderr), 2 on a usage error.\n";

std::string ExactText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int ParseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        throw UsageError(what + ": '" + text + "' is not a whole number");
    return value;
}

// The positional arguments of one operation: each read by its name in the usage.
class Arguments {
public:
    Arguments(const std::string& operation, const std::vector<std::string>& args)
        : operation_(operation), args_(args) {}

    void Expect(std::size_t count) const {
        if (args_.size() != count)
            throw UsageError(operation_ + " takes " + std::to_string(count) + " argument" +
                             (count == 1 ? "" : "s") + ", not " + std::to_string(args_.size()));
    }
    double Number(std::size_t i, const char* name) const {
        return ParsePointNumber(args_.at(i), operation_ + " " + name);
    }
    int Integer(std::size_t i, const char* name) const {
        return ParseInteger(args_.at(i), operation_ + " " + name);
    }

private:
    const std::string& operation_;
    const std::vector<std::string>& args_;
};

void ParseMoleFractions(const std::string& text, ProcessStream& feed) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string pair = text.substr(start, comma - start);
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos)
            throw UsageError("--molf needs SLOT:FRACTION pairs separated by ',', such as "
                             "9:0.79,11:0.21");
        const int slot = ParseInteger(pair.substr(0, colon), "--molf");
        if (slot < SlotCO2 || slot > SlotAsh)
            throw UsageError("--molf: slot " + std::to_string(slot) + " is not in 1..21");
        feed.Molf(slot) = ParsePointNumber(pair.substr(colon + 1), "--molf");
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

// The options of TCompressor as given.
struct CompressorArguments {
    std::optional<std::string> feedT, feedP, prodP, molf, ratio;
};

void RegisterCompressorOptions(CLI::App& app, CompressorArguments& given) {
    AddTextOption(app, "--feed-t", given.feedT);
    AddTextOption(app, "--feed-p", given.feedP);
    AddTextOption(app, "--prod-p", given.prodP);
    AddTextOption(app, "--molf", given.molf);
    AddTextOption(app, "--ratio", given.ratio);
}

std::string RunCompressor(const CompressorArguments& given) {
    if (!given.feedT || !given.feedP || !given.prodP)
        throw UsageError("TCompressor needs --feed-t, --feed-p and --prod-p");
    ProcessStream feed;
    ProcessStream prod;
    feed.T = ParsePointNumber(*given.feedT, "--feed-t");
    feed.P = ParsePointNumber(*given.feedP, "--feed-p");
    prod.P = ParsePointNumber(*given.prodP, "--prod-p");
    if (given.molf)
        ParseMoleFractions(*given.molf, feed);
    if (given.ratio)
        feed.Ratio = ParsePointNumber(*given.ratio, "--ratio");
    return ExactText(TCompressor(BuiltInComponentData(), feed, prod));
}

// The results of a correlation are plain IEEE arithmetic; a value outside the float range is
// reported as the failure it is instead of being printed as "inf".
double Checked(double value) {
    if (!std::isfinite(value))
        throw CoreError("overflow");
    return value;
}

std::string ThreeCoefficients(double A0, double A1, double A2) {
    return ExactText(Checked(A0)) + ' ' + ExactText(Checked(A1)) + ' ' + ExactText(Checked(A2));
}

using Operation = std::function<std::string(const Arguments&)>;

struct OperationEntry {
    const char* name;
    std::size_t arity;
    Operation run;
};

std::string Text(double value) {
    return ExactText(value);
}

const OperationEntry kOperations[] = {
    {"Poweri", 2,
     [](const Arguments& a) { return Text(Poweri(a.Number(0, "BASE"), a.Number(1, "POWER"))); }},
    {"Powerr", 2,
     [](const Arguments& a) { return Text(Powerr(a.Number(0, "BASE"), a.Number(1, "POWER"))); }},
    {"Cp", 2,
     [](const Arguments& a) {
         return Text(Cp(BuiltInComponentData(), a.Integer(0, "COMP"), a.Number(1, "T")));
     }},
    {"CpAsh", 1, [](const Arguments& a) { return Text(CpAsh(a.Number(0, "T"))); }},
    {"CpdT", 2,
     [](const Arguments& a) {
         return Text(CpdT(BuiltInComponentData(), a.Integer(0, "COMP"), a.Number(1, "T")));
     }},
    {"CpdivTdT", 2,
     [](const Arguments& a) {
         return Text(CpdivTdT(BuiltInComponentData(), a.Integer(0, "COMP"), a.Number(1, "T")));
     }},
    {"Cpmh", 3,
     [](const Arguments& a) {
         return Text(Cpmh(BuiltInComponentData(), a.Integer(0, "COMP"), a.Number(1, "T1"),
                          a.Number(2, "T2")));
     }},
    {"Cpms", 3,
     [](const Arguments& a) {
         return Text(Cpms(BuiltInComponentData(), a.Integer(0, "COMP"), a.Number(1, "T1"),
                          a.Number(2, "T2")));
     }},
    {"H2OFunc", 2,
     [](const Arguments& a) { return Text(H2OFunc(a.Number(0, "X"), a.Number(1, "TR"))); }},
    {"DewP", 1, [](const Arguments& a) { return Text(DewP(a.Number(0, "T"))); }},
    {"DewT", 1, [](const Arguments& a) { return Text(DewT(a.Number(0, "P"))); }},
    {"Enthalpy", 3,
     [](const Arguments& a) {
         int comp = a.Integer(0, "COMP");
         const double h =
             Enthalpy(BuiltInComponentData(), comp, a.Number(1, "T"), a.Number(2, "P"));
         return Text(h) + ' ' + std::to_string(comp);
     }},
    {"Delta", 2,
     [](const Arguments& a) {
         return Text(Delta(BuiltInComponentData(), a.Integer(0, "REAC"), a.Integer(1, "PROPNR")));
     }},
    {"DeltaCpdT", 2,
     [](const Arguments& a) {
         return Text(DeltaCpdT(BuiltInComponentData(), a.Integer(0, "REAC"), a.Number(1, "T")));
     }},
    {"DeltaH", 2,
     [](const Arguments& a) { return Text(DeltaH(a.Integer(0, "REAC"), a.Number(1, "T"))); }},
    {"DeltaG0", 1,
     [](const Arguments& a) {
         return Text(DeltaG0(BuiltInComponentData(), a.Integer(0, "REAC")));
     }},
    {"DeltaG", 2,
     [](const Arguments& a) {
         return Text(DeltaG(BuiltInComponentData(), a.Integer(0, "REAC"), a.Number(1, "T")));
     }},
    {"LnKpref", 1,
     [](const Arguments& a) {
         return Text(LnKpref(BuiltInComponentData(), a.Integer(0, "REAC")));
     }},
    {"FUND", 2,
     [](const Arguments& a) {
         return Text(FUND(BuiltInComponentData(), a.Integer(0, "REAC"), a.Number(1, "T")));
     }},
    {"Kp", 2, [](const Arguments& a) { return Text(Kp(a.Integer(0, "REAC"), a.Number(1, "T"))); }},
    {"KpCorr", 2,
     [](const Arguments& a) { return Text(KpCorr(a.Integer(0, "REAC"), a.Number(1, "T"))); }},
    {"Combust", 1,
     [](const Arguments& a) {
         return Text(Combust(BuiltInComponentData(), a.Integer(0, "COMP")));
     }},
    {"CpCoalCoeff", 1,
     [](const Arguments& a) {
         const double MAFVM = a.Number(0, "MAFVM");
         // The correlation divides by MAFVM + 0.1.
         if (MAFVM + 0.1 == 0)
             throw CoreError("division by zero");
         double A0 = 0, A1 = 0, A2 = 0;
         CpCoalCoeff(MAFVM, A0, A1, A2);
         return ThreeCoefficients(A0, A1, A2);
     }},
    {"CpOilCoeff", 0,
     [](const Arguments&) {
         double A0 = 0, A1 = 0, A2 = 0;
         CpOilCoeff(A0, A1, A2);
         return ThreeCoefficients(A0, A1, A2);
     }},
    {"HvCoal1", 2,
     [](const Arguments& a) {
         return Text(Checked(HvCoal1(a.Number(0, "OC"), a.Number(1, "OH"))));
     }},
    {"HvCoal2", 6,
     [](const Arguments& a) {
         return Text(Checked(HvCoal2(a.Number(0, "C"), a.Number(1, "O"), a.Number(2, "H"),
                                     a.Number(3, "N"), a.Number(4, "S"), a.Number(5, "ASH"))));
     }},
};

int RunOperation(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty())
        throw UsageError("no operation given");
    const std::string& operation = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // The operations take numbers only, so a help option among them is one.
    for (const std::string& arg : rest) {
        if (arg == "--help" || arg == "-h") {
            out << kThermoUsage;
            return kExitOk;
        }
    }
    for (const OperationEntry& entry : kOperations) {
        if (operation != entry.name)
            continue;
        const Arguments arguments(operation, rest);
        arguments.Expect(entry.arity);
        out << entry.run(arguments) << '\n';
        return kExitOk;
    }
    throw UsageError("unknown operation '" + operation + "'");
}

} // namespace

CommandRun AddThermoCommand(CLI::App& program) {
    CLI::App* app =
        AddCommandApp(program, "thermo", "evaluate one thermodynamic routine", kThermoUsage);
    // The operation and its arguments, negative numbers included, reach the run as they are.
    PassArgumentsThrough(*app);
    CLI::App* compressor = AddCommandApp(*app, "TCompressor", "", kThermoUsage);
    auto given = AddGiven<CompressorArguments>(*compressor);
    RegisterCompressorOptions(*compressor, *given);
    return [app, compressor, given](std::ostream& out, std::ostream&) {
        if (WasChosen(*compressor)) {
            out << RunCompressor(*given) << '\n';
            return kExitOk;
        }
        return RunOperation(Remaining(*app), out);
    };
}

} // namespace tervalo::cli
