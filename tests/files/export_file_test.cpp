#include <tervalo/files/export_file.h>

#include "tests/support/engine_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_coal.h"
#include "tests/support/scratch_folder.h"
#include <tervalo/calc/calculate.h>
#include <tervalo/calc/fuel_state.h>
#include <tervalo/core/indexes.h>
#include <tervalo/thermo/component_table.h>

#include <cmath>

namespace tervalo {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

class ExportTest : public testing::EngineTest {
protected:
    ScratchFolder folder;
};

TEST_F(ExportTest, ExportMatchesByteForByte) {
    const std::string name = folder / "coal.csv";
    ASSERT_TRUE(ExportCoalFile(name, testing::CalculatedSampleCoal(), "."));
    EXPECT_EQ(ReadBytes(name), Fixture("coal_point.csv"));
}

TEST_F(ExportTest, CommaLocaleKeepsSemicolonsBetweenCells) {
    const std::string name = folder / "coal.csv";
    ASSERT_TRUE(ExportCoalFile(name, testing::CalculatedSampleCoal(), ","));
    std::string bytes = ReadBytes(name);
    EXPECT_NE(bytes.find("\r\nFixed Carbon;    0,4800;    0,6000;    0,5333;    0,5333;    "
                         "0,4800\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\nCorrelation 2; 33438,22;(kJ/kg);   100,00;%\r\n"), std::string::npos);
    bytes.erase(bytes.find("kmol.K"), 6); // the one point of the texts
    EXPECT_EQ(bytes.find('.'), std::string::npos);
}

TEST_F(ExportTest, RefusedWithoutValidResultsAndEarlierFileKept) {
    const std::string name = folder / "coal.csv";
    WriteBytes(name, "earlier export\r\n");

    // A calculation that fails half-way: its heating values are not results.
    FuelInput refused = testing::SampleCoalInput();
    refused.prox[0] = 0.9;
    const FuelResult failed = Calculate(refused);
    ASSERT_FALSE(failed.ok());
    TakeMessages();
    EXPECT_FALSE(ExportCoalFile(name, failed, "."));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"No valid results to export"});
    EXPECT_EQ(ReadBytes(name), "earlier export\r\n");

    // Nor is a fuel that was never calculated exported, so no file appears.
    EXPECT_FALSE(ExportCoalFile(folder / "new.csv", FuelResult{}, "."));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"No valid results to export"});
    EXPECT_FALSE(std::filesystem::exists(folder / "new.csv"));
}

TEST_F(ExportTest, ResultThatIsNotFiniteIsNotExportedAndEarlierFileKept) {
    const std::string name = folder / "coal.csv";
    WriteBytes(name, "earlier export\r\n");
    FuelResult coal = testing::CalculatedSampleCoal();
    coal.calculated.fuel.data(PropHo) = HUGE_VAL; // would be an empty cell
    EXPECT_FALSE(ExportCoalFile(name, coal, "."));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Cannot write file " + name});
    EXPECT_EQ(ReadBytes(name), "earlier export\r\n");
}

} // namespace
} // namespace tervalo

namespace tervalo {
namespace {

TEST_F(ExportTest, AValueTooWideForItsFieldIsNotExportedAndEarlierFileKept) {
    const std::string name = folder / "coal.csv";
    for (const double given : {1000000.0, 123456789.0}) { // "####0.00" holds six integer digits
        FuelResult coal = testing::CalculatedSampleCoal();
        WriteBytes(name, "earlier");
        coal.calculated.lhv(LhvEntered) = given;
        EXPECT_FALSE(ExportCoalFile(name, coal, ".")) << given;
        const auto shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Cannot write file " + name);
        EXPECT_EQ(shown[0].detail, "a value is too wide for its field");
        EXPECT_EQ(ReadBytes(name), "earlier");
    }
}

TEST_F(ExportTest, MachinesWithoutAPointOrCommaExportWithAPoint) {
    for (const std::string decimal : {"\xD9\xAB", "xx"}) {
        const std::string name = folder / "coal.csv";
        ASSERT_TRUE(ExportCoalFile(name, testing::CalculatedSampleCoal(), decimal));
        EXPECT_EQ(ReadBytes(name), Fixture("coal_point.csv")) << decimal;
    }
}

} // namespace
} // namespace tervalo
