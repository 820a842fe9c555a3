#include "files/printed_report.h"

#include "calc/coal_properties.h"
#include "core/state.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sample_coal.h"

#include <algorithm>

namespace tervalo {
namespace {

using PrintedReport = testing::EngineTest;

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The sample coal, proximate as received (moisture 0.10, ash 0.10), ultimate moisture free:
// fixed carbon 0.48 is 0.48 / 0.8 = 0.6000 MAF and 0.48 / 0.9 = 0.5333 AF and MF; carbon 0.72 MF
// is 0.72 / 0.9 = 0.8000 MAF, and the AF and AR columns of the ultimate analysis, which the
// calculation does not write, stay blank. 100 kg of MAF fuel hold 80 kg carbon: 80 / 12.011 =
// 6.66056 atoms.
TEST_F(PrintedReport, CarriesTheAnalysesOnEveryBasisAndTheMolecule) {
    testing::EnterSampleCoal();
    FeedType(CurFeedNr) = "Coal";
    CoalProperties(CurFeedNr);
    ASSERT_TRUE(ResultsValid);
    const std::vector<std::string> lines = PrintedReportLines(CurFeedNr, "coal.cpf");
    EXPECT_EQ(lines.at(0), "Fuel: coal.cpf");
    EXPECT_EQ(lines.at(1), "Fuel type: Coal");
    EXPECT_TRUE(Holds(lines, "Proximate (AR)             Given       MAF        AF        MF"
                             "        AR"));
    EXPECT_TRUE(Holds(lines, "Fixed carbon              0.4800    0.6000    0.5333    0.5333"
                             "    0.4800"));
    EXPECT_TRUE(Holds(lines, "Carbon                    0.7200    0.8000              0.7200"
                             "          "));
    EXPECT_TRUE(Holds(lines, "  Entered                  32000"));
    EXPECT_TRUE(Holds(lines, "Total                     1.0000    1.0000    1.0000    1.0000"
                             "    1.0000"));
    EXPECT_TRUE(Holds(lines, "Total                     1.0000    1.0000              1.0000"
                             "          "));
    EXPECT_TRUE(Holds(lines, "  Carbon atoms          6.66056       per molecule"));
    EXPECT_TRUE(Holds(lines, "  Mole weight           100.000       kg/kmol"));
    for (const char* row : {"  LHV used", "  Molar LHV", "  Heat of formation", "  Cp A", "  Cp C"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [row](const std::string& line) {
            return line.rfind(row, 0) == 0;
        })) << row;
}

// Without valid results nothing but the given values is printed, never a 0.0000 in their place.
TEST_F(PrintedReport, WithoutResultsOnlyTheGivenValues) {
    testing::EnterSampleCoal();
    ResultsValid = false;
    const std::vector<std::string> lines = PrintedReportLines(CurFeedNr, "(not saved)");
    EXPECT_TRUE(Holds(lines, "Fixed carbon              0.4800                              "
                             "          "));
    EXPECT_TRUE(Holds(lines, "  Correlation 1" + std::string(7 + 10, ' ')));
    EXPECT_EQ(lines.back(), "No valid results: the fuel molecule needs a calculation.");
}

} // namespace
} // namespace tervalo
