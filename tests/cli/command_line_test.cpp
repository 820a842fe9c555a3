// The command line's argument handling, run in the process: which arguments are values, which
// are options, and the exit code and first message line of each.

#include "cli/command_line.h"
#include "tests/support/engine_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tervalo {
namespace {

using CommandLineTest = testing::EngineTest;

struct Outcome {
    int code;
    std::string out, err;
};

Outcome RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = cli::RunCommandLine(args, out, err);
    return Outcome{code, out.str(), err.str()};
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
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
        {"repeated_option_keeps_the_last",
         {"calc", "--no-calc", "--type", "x", "--type", "Oil"},
         0,
         "Proximate analysis",
         ""},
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

} // namespace
} // namespace tervalo
