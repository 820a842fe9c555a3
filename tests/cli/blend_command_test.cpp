// tervalo-cli blend run in the process: the saved blend reads back as the blend, and a blend that
// is refused for any reason writes nothing.

#include "tests/cli/run_in_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include <tervalo/calc/calculate.h>
#include <tervalo/files/fuel_file.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tervalo {
namespace {

using BlendCommandTest = testing::EngineTest;

using testing::Outcome;
using testing::RunCli;

std::string Example(const std::string& name) {
    return std::string(TERVALO_SOURCE_DIR) + "/examples/" + name;
}

// The notes go first on standard error: the line after them.
std::string MessageAfterNotes(const std::string& err) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Note: ", 0) != 0)
            return line;
    return {};
}

TEST_F(BlendCommandTest, SavedBlendReadsBackAsTheBlendPrinted) {
    const testing::ScratchFolder folder;
    const std::string saved = folder / "blend.cpf";
    const Outcome run =
        RunCli({"blend", "--table", Example("published-coals.csv"), "--percent",
                "Pittsburgh No. 8:0.6", "Wyodak-Anderson:0.4", "--save", saved, "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["name"], "60 % Pittsburgh No. 8 + 40 % Wyodak-Anderson");
    EXPECT_EQ(json["status"], "ok");
    EXPECT_NEAR(json["hhv_ar"].get<double>(), 26546.1728, 1e-6);
    ASSERT_GE(json["notes"].size(), 3u);
    EXPECT_EQ(json["notes"][0], "Note: a blend by mass as received of 0.6 Pittsburgh No. 8, 0.4 "
                                "Wyodak-Anderson");

    // The file holds the given values on AR to its four decimals and the measured heating value
    // as the MAF lower value the blend was calculated with.
    const std::optional<FuelFile> file = ReadCoalFile(saved);
    ASSERT_TRUE(file);
    const FuelInput& read = file->input;
    EXPECT_EQ(read.proxBasis, BasisAR);
    EXPECT_EQ(read.ultBasis, BasisAR);
    const double proximate[] = {0.44602, 0.35188, 0.12226, 0.07984};
    for (std::size_t c = 0; c < 4; ++c)
        EXPECT_NEAR(read.prox[c], proximate[c], 0.5e-4) << c;
    // C; ash with the chlorine, 0.079810278 + 0.000735402
    EXPECT_NEAR(read.ult[0], 0.642357552, 0.5e-4);
    EXPECT_NEAR(read.ult[5], 0.07981028 + 0.00073540, 0.5e-4);
    EXPECT_NEAR(read.lhv, json["lhv_entered"].get<double>(), 0.5);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

TEST_F(BlendCommandTest, NothingIsWrittenWhenTheBlendIsRefused) {
    const testing::ScratchFolder folder;
    const std::string coal = Example("bituminous-coal.cpf");
    const std::string table = folder / "coals.csv";
    testing::WriteBytes(table, "name,prox_basis,fc,vm,moisture,ash,ult_basis,c,o,h,n,s,ult_ash\n"
                               "A,AR,0.48,0.32,0.10,0.10,MF,0.72,0.09,0.045,0.027,0.018,0.10\n"
                               "A,AR,0.48,0.32,0.10,0.10,MF,0.72,0.09,0.045,0.027,0.018,0.10\n"
                               "B,AR,0.48,0.32,0.10,0.10,XX,0.72,0.09,0.045,0.027,0.018,0.10\n"
                               "C,AR,0.48,0.32,0.10,0.10,MF,0.72,0.09,0.045,0.027,0.018,0.10\n");
    struct Case {
        std::vector<std::string> parts;
        int code;
        std::string message;
    };
    const std::vector<Case> cases{
        {{coal + ":0.5", coal + ":0.6"}, 1, "The mass fractions of a blend sum to 1, these to 1.1"},
        {{coal + ":1.5", coal + ":-0.5"},
         1,
         "The fraction of 'bituminous-coal' is negative (-0.5)"},
        {{coal + ":0.5", Example("heavy-oil.cpf") + ":0.5"},
         1,
         "'heavy-oil' cannot be blended: its proximate analysis is not as received (AR, or AD "
         "with the total moisture), and a blend is weighed as received"},
        {{coal + ":0.5", folder / "missing.cpf:0.5"},
         1,
         "Cannot read fuel property file " + folder / "missing.cpf"},
        {{"--table", table, "A:0.5", "C:0.5"}, 1, "The table has more than one row named 'A'"},
        {{"--table", table, "C:0.5", "D:0.5"}, 1, "The table has no row named 'D'"},
        {{"--table", table, "C:0.5", "B:0.5"},
         1,
         "'B' cannot be blended: Value of ult_basis is not a basis (MAF, AF, MF, AR, AD or empty): "
         "XX"},
        {{"--table", folder / "none.csv", "C:0.5", "B:0.5"},
         1,
         "tervalo-cli blend: cannot read " + folder / "none.csv"},
        {{coal + ":0.5", coal + ":half"},
         2,
         "tervalo-cli blend: the fraction of '" + coal + "': 'half' is not a number"},
        {{coal + ":1"}, 2, "tervalo-cli blend: a blend needs at least two PART:FRACTION"},
    };
    const std::string target = folder / "blend.cpf";
    for (const Case& c : cases) {
        std::vector<std::string> args{"blend"};
        args.insert(args.end(), c.parts.begin(), c.parts.end());
        args.insert(args.end(), {"--save", target});
        const Outcome run = RunCli(args);
        EXPECT_EQ(run.code, c.code) << c.message;
        EXPECT_EQ(MessageAfterNotes(run.err), c.message);
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.message;
    }
    TakeMessages();
}

} // namespace
} // namespace tervalo
