// The command line's argument handling, run in the process: which arguments are values, which
// are options, and the exit code and first message line of each.

#include "tests/cli/run_in_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

#include <tervalo/files/io_faults.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tervalo {
namespace {

using CommandLineTest = testing::EngineTest;

using testing::Outcome;
using testing::RunCli;

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The first line of stderr that is not a note.
std::string FirstMessageLine(const std::string& text) {
    std::size_t start = 0;
    while (text.compare(start, 6, "Note: ") == 0 && text.find('\n', start) != std::string::npos)
        start = text.find('\n', start) + 1;
    return FirstLine(text.substr(start));
}

TEST_F(CommandLineTest, ArgumentsAreReadAsValuesOrOptionsByPosition) {
    struct Case {
        const char* row;
        std::vector<std::string> args;
        int code;
        std::string outStart; // the start of stdout
        std::string err;      // the first line of stderr
    };
    const std::vector<Case> cases{
        {"version", {"--version"}, 0, "tervalo-cli ", ""},
        {"version_with_argument",
         {"--version", "foo"},
         2,
         "",
         "tervalo-cli: The following argument was not expected: foo"},
        {"version_with_command",
         {"--version", "calc"},
         2,
         "",
         "tervalo-cli: --version takes no command"},
        {"help_after_other_options",
         {"calc", "--no-calc", "--help"},
         0,
         "Usage: tervalo-cli calc [OPTIONS]",
         ""},
        {"help_before_a_bad_value",
         {"calc", "--lhv", "x", "-h"},
         0,
         "Usage: tervalo-cli calc [OPTIONS]",
         ""},
        {"help_as_a_value_is_the_value",
         {"calc", "--no-calc", "--type", "-h"},
         2,
         "",
         "tervalo-cli calc: --type is Coal or Oil, not '-h'"},
        {"help_among_operation_arguments",
         {"thermo", "DewP", "--help"},
         0,
         "Usage: tervalo-cli thermo",
         ""},
        {"negative_value", {"calc", "--no-calc", "--lhv", "-5"}, 0, "Proximate analysis", ""},
        {"option_as_value",
         {"calc", "--save", "--open"},
         2,
         "",
         "tervalo-cli calc: --save needs a value, not the option '--open' (write "
         "--save=--open for that text)"},
        {"option_with_equals_as_value",
         {"calc", "--lhv", "--type=Oil"},
         2,
         "",
         "tervalo-cli calc: --lhv needs a value, not the option '--type=Oil' (write "
         "--lhv=--type=Oil for that text)"},
        {"value_missing_at_the_end",
         {"calc", "--no-calc", "--lhv"},
         2,
         "",
         "tervalo-cli calc: --lhv needs a value"},
        {"empty_value_after_equals",
         {"calc", "--lhv=", "--no-calc"},
         2,
         "",
         "tervalo-cli calc: --lhv needs a value"},
        {"flag_given_a_value",
         {"calc", "--no-calc=false"},
         2,
         "",
         "tervalo-cli calc: --no-calc takes no value"},
        {"unknown_option",
         {"calc", "--bogus"},
         2,
         "",
         "tervalo-cli calc: The following argument was not expected: --bogus"},
        {"repeated_option_is_refused",
         {"calc", "--no-calc", "--type", "x", "--type", "Oil"},
         2,
         "",
         "tervalo-cli calc: --type is given more than once"},
        {"repeated_option_in_both_forms_is_refused",
         {"batch", "--output=a.csv", "--jobs", "2", "--output", "b.csv"},
         2,
         "",
         "tervalo-cli batch: --output is given more than once"},
        {"option_of_another_command",
         {"calc", "--feed-t", "300"},
         2,
         "",
         "tervalo-cli calc: The following arguments were not expected: 300 --feed-t"},
        {"second_command",
         {"components", "thermo"},
         2,
         "",
         "tervalo-cli components: takes no arguments, not 'thermo'"},
        {"unknown_command", {"foo"}, 2, "", "tervalo-cli: unknown command 'foo'"},
        {"no_arguments", {}, 2, "", "Usage: tervalo-cli COMMAND [OPTIONS]"},
        {"too_small_reads_as_zero", {"thermo", "Poweri", "1e-400", "1"}, 0, "0\n", ""},
        {"negative_too_small_reads_as_zero", {"thermo", "Poweri", "-2.5e-999", "1"}, 0, "0\n", ""},
        {"smallest_double", {"thermo", "Poweri", "4e-324", "1"}, 0, "5e-324\n", ""},
        {"too_large",
         {"thermo", "Poweri", "1e400", "1"},
         2,
         "",
         "tervalo-cli thermo: Poweri BASE: '1e400' is not a number"},
        {"negative_operation_argument", {"thermo", "Poweri", "-.5", "2"}, 0, "0.25\n", ""},
        {"negative_compressor_value",
         {"thermo", "TCompressor", "--feed-t", "-5", "--feed-p", "1", "--prod-p"},
         2,
         "",
         "tervalo-cli thermo: --prod-p needs a value"},
        {"separator_refused",
         {"calc", "--no-calc", "--decimal-sep", "5"},
         2,
         "",
         "tervalo-cli calc: --decimal-sep: '5' cannot separate decimals (empty, or holds a "
         "digit, a sign, 'e', ';', a blank or a control character)"},
        {"separator_of_two_letters",
         {"calc", "--no-calc", "--decimal-sep", "xx"},
         0,
         "Proximate analysis",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Outcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.out.substr(0, c.outStart.size()), c.outStart);
        EXPECT_EQ(FirstLine(outcome.err), c.err);
    }
}

// The summary writes "." whatever separator the files use.
TEST_F(CommandLineTest, SummaryAlwaysUsesThePoint) {
    for (const char* sep : {",", "xx"}) {
        SCOPED_TRACE(sep);
        const Outcome outcome =
            RunCli({"calc", "--decimal-sep", sep, "--prox", "AR:0.48,0.32,0.10,0.10", "--ult",
                    "MF:0.72,0.09,0.045,0.027,0.018,0.10"});
        EXPECT_EQ(outcome.code, 0);
        EXPECT_NE(outcome.out.find("Fixed Carbon            0.4800    0.6000"), std::string::npos);
        EXPECT_NE(outcome.out.find("Mole weight [kg/kmol]                100.0000"),
                  std::string::npos);
        EXPECT_FALSE(
            std::regex_search(outcome.out, std::regex(std::string("[0-9]") + sep + "[0-9]")));
    }
}

// The entered MAF lower heating value the summary prints, rounded to kJ/kg; -1 without one.
long EnteredHeatingValue(const std::string& out) {
    const std::size_t label = out.find("  Entered");
    if (label == std::string::npos)
        return -1;
    const std::size_t start = label + 9;
    return std::stol(out.substr(start, out.find('\n', start) - start));
}

// A measured heating value on each basis and unit, lower or higher. The fuel: proximate AR FC
// 0.48, VM 0.32, moisture 0.12, ash 0.08, so the MAF share of a kg is 0.8 as received,
// 1 - 0.08 / 0.88 = 0.909091 dry and 1 - 0.12 / 0.92 = 0.869565 ash free; ultimate MF hydrogen
// 0.045 with ash 0.10, so MAF hydrogen 0.05, whose water condenses with 0.05 / 2.016 kg/kmol x
// 43852 kJ/kmol (liquid minus vapour heat of formation) = 1087.6 kJ/kg.
TEST_F(CommandLineTest, HeatingValueOnAnyBasisAndUnitBecomesTheEnteredMafLowerValue) {
    struct Case {
        const char* row;
        std::vector<std::string> options;
        int code;
        long entered;    // kJ/kg, as printed
        std::string err; // the first line of stderr
    };
    const std::vector<Case> cases{
        // 31500 as typed.
        {"lhv_maf_kj", {"--lhv", "31500"}, 0, 31500, ""},
        // 31.5 MJ/kg x 1000.
        {"lhv_maf_mj", {"--lhv", "31.5", "--hv-unit", "MJ/kg"}, 0, 31500, ""},
        // 12000 Btu/lb x 2.326 = 27912 kJ/kg as received, with the latent heat of its moisture
        // 2434.06 x 0.12 = 292.09: 28204.09 / 0.8 = 35255.1.
        {"lhv_ar_btu", {"--lhv", "12000", "--hv-basis", "AR", "--hv-unit", "Btu/lb"}, 0, 35255, ""},
        // 7000 kcal/kg x 4.1868 = 29307.6 dry, / 0.909091 = 32238.4.
        {"lhv_mf_kcal",
         {"--lhv", "7000", "--hv-basis", "MF", "--hv-unit", "kcal/kg"},
         0,
         32238,
         ""},
        // 28000 ash free, moisture 0.12 / 0.92 = 0.130435: (28000 + 2434.06 x 0.130435) /
        // 0.869565 = 32565.1.
        {"lhv_af_kj", {"--lhv", "28000", "--hv-basis", "AF"}, 0, 32565, ""},
        // 34000 - 1087.6 = 32912.4.
        {"hhv_maf_kj", {"--hhv", "34000"}, 0, 32912, ""},
        // 26 MJ/kg as received / 0.8 = 32500, - 1087.6 = 31412.4.
        {"hhv_ar_mj", {"--hhv", "26", "--hv-basis", "AR", "--hv-unit", "mj/KG"}, 0, 31412, ""},
        // 13000 Btu/lb x 2.326 = 30238 dry, / 0.909091 = 33261.8, - 1087.6 = 32174.2.
        {"hhv_mf_btu", {"--hhv", "13000", "--hv-basis", "MF", "--hv-unit", "Btu/lb"}, 0, 32174, ""},
        {"lhv_and_hhv",
         {"--lhv", "1", "--hhv", "2"},
         2,
         -1,
         "tervalo-cli calc: --lhv and --hhv cannot both be given"},
        {"basis_without_value",
         {"--hv-basis", "AR"},
         2,
         -1,
         "tervalo-cli calc: --hv-basis and --hv-unit need --lhv or --hhv"},
        {"unknown_unit",
         {"--hhv", "1", "--hv-unit", "BTU"},
         2,
         -1,
         "tervalo-cli calc: --hv-unit: unknown unit 'BTU' (kJ/kg, MJ/kg, Btu/lb or kcal/kg)"},
        {"unknown_basis",
         {"--hhv", "1", "--hv-basis", "dry"},
         2,
         -1,
         "tervalo-cli calc: --hv-basis: unknown basis 'dry' (MAF, AF, MF, AR or AD)"},
        {"no_basis",
         {"--hhv", "1", "--hv-basis="},
         2,
         -1,
         "tervalo-cli calc: --hv-basis needs a value"},
        {"conversion_without_calculation",
         {"--hhv", "34000", "--no-calc"},
         2,
         -1,
         "tervalo-cli calc: --hhv, --hv-basis and --hv-unit are converted by the calculation: "
         "they cannot go with --no-calc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<std::string> args{"calc", "--prox", "AR:0.48,0.32,0.12,0.08", "--ult",
                                      "MF:0.72,0.09,0.045,0.027,0.018,0.10"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = RunCli(args);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(EnteredHeatingValue(outcome.out), c.entered);
        EXPECT_EQ(FirstMessageLine(outcome.err), c.err);
    }
}

TEST_F(CommandLineTest, HeatingValueOnAColumnTheCalculationDoesNotWriteIsAMessage) {
    // Proximate on MF: there is no AR column to take the moisture from.
    const Outcome outcome =
        RunCli({"calc", "--prox", "MF:0.54,0.36,0,0.10", "--ult",
                "MF:0.72,0.09,0.045,0.027,0.018,0.10", "--hhv", "30000", "--hv-basis", "AR"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "Input error: the proximate analysis gives no AR column for the heating "
                           "value's basis\n");
}

// Moisture listed apart and chlorine: the summary's given column is what the calculation takes.
TEST_F(CommandLineTest, LaboratoryUltimateOptions) {
    struct Case {
        const char* row;
        std::vector<std::string> args;
        int code;
        std::vector<std::string> lines; // the starts of summary lines: label and given value
        std::string err;                // the first line of stderr
    };
    const std::vector<Case> cases{
        // The given column as entered, the eight listed values summing to 1; the AR column with
        // the moisture's hydrogen and oxygen: H 0.0450 + 0.1112 x 2.016 / 18.016 = 0.0574, O
        // 0.0702 + 0.1112 x 15.9995 / 18.016 = 0.1690; the chlorine apart from the ash.
        {"moisture_apart_and_chlorine",
         {"--prox", "AR:0.4419,0.3499,0.1112,0.0970", "--ult",
          "AR:0.6375,0.0702,0.0450,0.0125,0.0251,0.0970", "--ult-moisture", "0.1112", "--cl",
          "0.0015"},
         0,
         {"Carbon                  0.6375", "Oxygen                  0.0702    0.0887",
          "Hydrogen                0.0450    0.0568    0.0636    0.0506    0.0574",
          "Chlorine                0.0015    0.0019    0.0017    0.0017    0.0015",
          "Ash                     0.0970    0.0000    0.0000    0.1091    0.0970",
          "Moisture apart          0.1112\n",
          "Total                   1.0000    1.0000    1.0000    1.0000    1.0000"},
         "Note: no heating value entered: the heating values, the rank, the heat of formation and "
         "the gasifier rest on correlation 2, an estimate"},
        // The ash and the chlorine as listed, also without a calculation.
        {"chlorine_only_on_dry",
         {"--no-calc", "--ult", "MF:0.755,0.0663,0.0483,0.0149,0.0219,0.0925", "--cl", "0.0011"},
         0,
         {"Hydrogen                0.0483\n", "Chlorine                0.0011\n",
          "Ash                     0.0925\n", "Total                   1.0000\n"},
         ""},
        {"moisture_apart_from_dry",
         {"--ult", "MF:0.72,0.09,0.045,0.027,0.018,0.10", "--ult-moisture", "0.05"},
         1,
         {},
         "Input error: Moisture listed apart from an ultimate analysis on MF"},
        {"without_ultimate",
         {"--cl", "0.001"},
         2,
         {},
         "tervalo-cli calc: --ult-moisture and --cl need --ult"},
        {"not_a_number",
         {"--ult", "AR:0.7,0.1,0.05,0.01,0.01,0.13", "--cl", "x"},
         2,
         {},
         "tervalo-cli calc: --cl: 'x' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<std::string> args{"calc"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome outcome = RunCli(args);
        EXPECT_EQ(outcome.code, c.code);
        for (const std::string& line : c.lines)
            EXPECT_NE(outcome.out.find("\n" + line), std::string::npos) << line << "\n"
                                                                        << outcome.out;
        EXPECT_EQ(FirstLine(outcome.err), c.err);
    }
}

// The parser is built once and parsed for every run: no option of one run may reach the next.
TEST_F(CommandLineTest, OptionsOfOneRunDoNotReachTheNext) {
    const std::vector<std::string> fuel{"--prox", "AR:0.48,0.32,0.10,0.10", "--ult",
                                        "MF:0.72,0.09,0.045,0.027,0.018,0.10"};
    for (const char* command : {"calc", "gasify"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> first{command, "--type", "Oil", "--lhv", "40000"};
        first.insert(first.end(), fuel.begin(), fuel.end());
        if (std::string(command) == "gasify")
            first.insert(first.end(), {"--oxygen", "0.8"});
        EXPECT_NE(RunCli(first).code, 2);
        std::vector<std::string> second{command, "--prox", "AR:0.5,0.3,0.1,0.1"};
        if (std::string(command) == "gasify")
            second.insert(second.end(), {"--oxygen", "0.8"});
        const Outcome outcome = RunCli(second);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(FirstLine(outcome.err), "Ultimate analysis: sum of massfractions =  0 <> 1.0");
    }
    // gasify's own options and the fuel options are emptied alike.
    EXPECT_EQ(RunCli({"gasify", "--temperature", "1300", "--adiabatic"}).code, 2);
    EXPECT_EQ(FirstLine(RunCli({"gasify", "--oxygen", "0.8"}).err),
              "Proximate analysis error: sum of massfractions =  0 <> 1.0");
    EXPECT_EQ(RunCli({"batch", "--jobs", "0", "no-such-table.csv"}).code, 2);
    EXPECT_EQ(FirstLine(RunCli({"batch", "no-such-table.csv"}).err),
              "tervalo-cli batch: cannot read no-such-table.csv");
}

// gasify takes the laboratory options of calc: the Illinois No. 6 sheet as it comes.
TEST_F(CommandLineTest, GasifyTakesTheLaboratoryOptions) {
    const Outcome outcome =
        RunCli({"gasify", "--prox", "AR:0.4419,0.3499,0.1112,0.0970", "--ult",
                "AR:0.6375,0.0702,0.0450,0.0125,0.0251,0.0970", "--ult-moisture", "0.1112", "--cl",
                "0.0015", "--hhv", "27113", "--hv-basis", "AR", "--oxygen", "0.8", "--json"});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out.rfind("{", 0), 0u);
}

const std::vector<std::string> kSampleFuel{"--prox=AR:0.48,0.32,0.10,0.10",
                                           "--ult=MF:0.72,0.09,0.045,0.027,0.018,0.10"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(CommandLineTest, PlusSignsAndTinyValuesAreReadAsBatchReadsThem) {
    struct Case {
        const char* lhv;
        int code;
        std::string entered; // the summary's line, empty for a usage error
    };
    const Case cases[] = {
        {"+30500", 0, "  Entered                              30500"},
        {"+0.5", 0, "  Entered                                  1"},
        {"1e-400", 0, "  Entered"}, // 0: none entered
        {"+-0.5", 2, ""},
        {"+-30000", 2, ""},
        {"-+1", 2, ""},
        {"1e400", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lhv);
        const Outcome run = RunCli(With({"calc", "--lhv", c.lhv}, kSampleFuel));
        EXPECT_EQ(run.code, c.code) << run.err;
        if (c.code == 2)
            EXPECT_EQ(FirstLine(run.err),
                      std::string("tervalo-cli calc: --lhv: '") + c.lhv + "' is not a number");
        else
            EXPECT_NE(run.out.find(c.entered + "\n"), std::string::npos) << run.out;
    }
}

TEST_F(CommandLineTest, TheSummaryShowsAWideNumberWhole) {
    const Outcome run = RunCli(With({"calc", "--lhv", "123456789"}, kSampleFuel));
    EXPECT_NE(run.out.find("  Entered                           123456789\n"), std::string::npos)
        << run.out;
    const Outcome given = RunCli({"calc", "--no-calc", "--prox=AR:100000,0,-99999,0"});
    EXPECT_NE(given.out.find("Fixed Carbon        100000.0000\n"), std::string::npos) << given.out;
}

// The window's pressure range holds on the command line too: 1e61 bar once gave an estimate
// (and 1e-5 bar printed "0.000"); at the range's ends every number is printed as text.
TEST_F(CommandLineTest, GasifyPressureStaysInTheWindowsRange) {
    for (const char* pressure : {"--pressure=1e61", "--pressure=0.00001", "--pressure=200.5"}) {
        const Outcome run =
            RunCli(With({"gasify", "--oxygen=0.8", "--steam=0.2", pressure, "--temperature=1500"},
                        kSampleFuel));
        EXPECT_EQ(run.code, 2) << pressure;
        EXPECT_EQ(FirstLine(run.err),
                  "tervalo-cli gasify: the pressure must lie between 0.01 and 200 bar");
    }
    for (const char* pressure : {"--pressure=0.01", "--pressure=200"}) {
        const Outcome run =
            RunCli(With({"gasify", "--oxygen=0.8", "--steam=0.2", pressure, "--temperature=1500"},
                        kSampleFuel));
        EXPECT_EQ(run.code, 0) << run.err;
        for (const char c : run.out + run.err)
            EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << static_cast<int>(c);
    }
    const Outcome cold = RunCli(With(
        {"gasify", "--oxygen=0.8", "--steam=0.2", "--temperature=400", "--json"}, kSampleFuel));
    EXPECT_EQ(cold.code, 0) << cold.err;
    EXPECT_TRUE(nlohmann::json::accept(cold.out)) << cold.out;
}

TEST_F(CommandLineTest, AgentTemperatureAlsoHeatsTheSteamWhenNoSteamTemperatureIsGiven) {
    const std::vector<std::string> base =
        With({"gasify", "--oxygen=0.6", "--steam=0.3", "--json"}, kSampleFuel);
    const Outcome agent = RunCli(With(base, {"--agent-t=600"}));
    const Outcome both = RunCli(With(base, {"--agent-t=600", "--steam-t=600"}));
    const Outcome neither = RunCli(base);
    EXPECT_EQ(agent.code, 0) << agent.err;
    EXPECT_EQ(agent.out, both.out);
    EXPECT_NE(agent.out, neither.out); // the agent's temperature counts at all
}

TEST_F(CommandLineTest, CalcJsonIsValidWhenTheResultIsNotFinite) {
    const Outcome run = RunCli({"calc", "--json", "--type", "Oil", "--prox", "MAF:0.9,0.1,0,0",
                                "--ult", "MAF:0.86,0.003,0.11,0.004,0.023,0", "--lhv", "1e308"});
    EXPECT_EQ(run.code, 1);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["status"], "Input data leads to a result that is not finite");
    EXPECT_TRUE(json["lhv_used"].is_null());
    EXPECT_EQ(run.err, "Input data leads to a result that is not finite\n");
}

// A stream that fails as a full disk does, on the first write that reaches it.
class FullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CommandLineTest, OutputThatCannotBeWrittenIsAFailure) {
    const std::vector<std::vector<std::string>> runs{
        {"--version"},
        {"--help"},
        {"calc", "--help"},
        With({"calc"}, kSampleFuel),
        With({"calc", "--json"}, kSampleFuel),
        With({"gasify", "--oxygen=0.6", "--steam=0.3", "--json"}, kSampleFuel),
        {"components"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(cli::RunCommandLine(args, out, err), 1);
        EXPECT_EQ(err.str().substr(err.str().rfind("tervalo-cli: ")),
                  "tervalo-cli: write error: the output could not be written\n");
    }
}

} // namespace
} // namespace tervalo

namespace tervalo {
namespace {

// Controls in what a message repeats of the input are shown escaped: a name holding an escape
// sequence must not drive the terminal, one holding a line break must not forge a line.
TEST_F(CommandLineTest, ControlCharactersInMessagesAreShownEscaped) {
    const Outcome open = RunCli({"calc", "--open",
                                 "a\x01"
                                 "b\x7f\xc2\x85"
                                 "c\n.cpf"});
    EXPECT_EQ(open.code, 1);
    EXPECT_EQ(open.err, "Cannot read fuel property file a\\x01b\\x7f\\u0085c\\x0a.cpf\n");
    const Outcome usage = RunCli({"calc", "--type", "\x1b[31mred"});
    EXPECT_EQ(FirstLine(usage.err), "tervalo-cli calc: --type is Coal or Oil, not '\\x1b[31mred'");
    const Outcome batch = RunCli({"batch", "no\tsuch\n.csv"});
    EXPECT_EQ(batch.code, 2);
    EXPECT_EQ(batch.err, "tervalo-cli batch: cannot read no\\x09such\\x0a.csv\n"
                         "  reason: No such file or directory\n");
}

const std::string kPublishedCoals =
    std::string(TERVALO_SOURCE_DIR) + "/examples/published-coals.csv";

// A result file that cannot be synced or put in place is a failure: the earlier file stays and
// nothing else is left in its folder.
TEST_F(CommandLineTest, BatchOutputWhoseCommitFailsKeepsTheEarlierFile) {
    const testing::ScratchFolder folder;
    const std::string output = folder / "results.csv";
    const struct {
        const char* what;
        IoFaults faults;
    } cases[] = {
        {"sync", {0, false, {}}},
        {"rename", {{}, true, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::WriteBytes(output, "earlier\n");
        SetIoFaults(c.faults);
        const Outcome run = RunCli({"batch", kPublishedCoals, "--percent", "--output", output});
        SetIoFaults({});
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err,
                  "tervalo-cli batch: cannot write " + output + "\n  reason: Input/output error\n");
        EXPECT_EQ(testing::ReadBytes(output), "earlier\n");
        EXPECT_EQ(testing::FolderNames(folder.path()), std::vector<std::string>{"results.csv"});
    }
}

// An input that fails after its header is an input that cannot be read, whatever the rows read
// before it gave; the result file is not written. The table is longer than the reader's first
// reads, so that the failure comes after rows have been calculated.
TEST_F(CommandLineTest, BatchInputThatFailsAfterTheHeaderCannotBeRead) {
    const testing::ScratchFolder folder;
    const std::string output = folder / "results.csv";
    const std::string table = folder / "table.csv";
    const std::string published = testing::ReadBytes(kPublishedCoals);
    const std::size_t rows = published.find("\nname,") + 1;
    std::string bytes = published;
    while (bytes.size() < 600'000)
        bytes += published.substr(published.find('\n', rows) + 1);
    testing::WriteBytes(table, bytes);
    for (const std::size_t after : {std::size_t{300'000}, bytes.size() - 1}) {
        for (const char* jobs : {"1", "3"}) {
            SCOPED_TRACE(std::to_string(after) + " bytes, " + jobs + " jobs");
            IoFaults faults;
            faults.failReadsAfter = after;
            SetIoFaults(faults);
            const Outcome run =
                RunCli({"batch", table, "--percent", "--jobs", jobs, "--output", output});
            SetIoFaults({});
            EXPECT_EQ(run.code, 2);
            EXPECT_EQ(run.err, "tervalo-cli batch: cannot read the input\n");
            EXPECT_EQ(testing::FolderNames(folder.path()), std::vector<std::string>{"table.csv"});
        }
    }
}

} // namespace
} // namespace tervalo
