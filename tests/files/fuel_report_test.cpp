#include <tervalo/files/fuel_report.h>

#include "tests/support/engine_fixture.h"
#include <tervalo/calc/fuel_state.h>
#include <tervalo/core/indexes.h>

#include <cmath>

namespace tervalo {
namespace {

using ReportTest = testing::EngineTest;

// Line LineNr (1..17, 30..38) of the fixed-width report, and of the semicolon report (1..38).
std::string Line(const FuelState& fuel, int LineNr) {
    const std::vector<std::string> lines = FuelReport(fuel, ".").lines;
    return lines.at(static_cast<std::size_t>(LineNr <= 17 ? LineNr - 1 : 17 + LineNr - 30));
}
std::string CsvLine(const FuelState& fuel, int LineNr) {
    return FuelReportCsv(fuel, ".").lines.at(static_cast<std::size_t>(LineNr - 1));
}

TEST_F(ReportTest, HeaderNamesTheGivenBasisInBothLayouts) {
    struct Case {
        int16_t basis;
        const char* fixed;
        const char* csv;
    } cases[] = {
        {BasisMAF, "MAF       ", "MAF"}, {BasisAF, "AF        ", "AF"},
        {BasisMF, "MF        ", "MF"},   {BasisAR, "AR        ", "AR"},
        {BasisNone, "          ", ""},   {7, "          ", ""},
    };
    for (const Case& c : cases) {
        FuelState fuel;
        fuel.proxBasis = c.basis;
        fuel.ultBasis = c.basis;
        EXPECT_EQ(Line(fuel, 1), std::string("Proximate Analysis:     ") + c.fixed +
                                     "MAF       AF        MF        AR");
        EXPECT_EQ(Line(fuel, 9), std::string("Ultimate Analysis:      ") + c.fixed +
                                     "MAF       AF        MF        AR");
        EXPECT_EQ(Line(fuel, 1).size(), 66u);
        EXPECT_EQ(CsvLine(fuel, 1), std::string("Proximate Analysis;") + c.csv + ";MAF;AF;MF;AR");
        EXPECT_EQ(CsvLine(fuel, 9), std::string("Ultimate Analysis;") + c.csv + ";MAF;AF;MF;AR");
    }
}

TEST_F(ReportTest, NumberFieldsGrowLeftAndAreNeverCut) {
    FuelState fuel;
    fuel.prox(ProxFixedCarbon, ColGiven) = 12.5;    // two integer digits: characters 24 to 30
    fuel.prox(ProxFixedCarbon, ColMAF) = -0.25;     // sign inside the field
    fuel.prox(ProxFixedCarbon, ColAF) = 12345.6789; // five integer digits fill the field
    EXPECT_TRUE(FuelReport(fuel, ".").fits);
    EXPECT_EQ(Line(fuel, 2), "Fixed Carbon           12.5000   -0.250012345.6789    0.0000"
                             "    0.0000");
    fuel.prox(ProxFixedCarbon, ColMF) = 123456.5; // six: whole, and the report refused
    EXPECT_EQ(Line(fuel, 2), "Fixed Carbon           12.5000   -0.250012345.6789123456.5000"
                             "    0.0000");
    EXPECT_EQ(CsvLine(fuel, 2), "Fixed Carbon;   12.5000;   -0.2500;12345.6789;123456.5000;"
                                "    0.0000");
    EXPECT_FALSE(FuelReport(fuel, ".").fits);
    EXPECT_FALSE(FuelReportCsv(fuel, ".").fits);
    EXPECT_TRUE(FuelReport(fuel, ".").finite);
    fuel.prox(ProxFixedCarbon, ColMF) = 0;
    EXPECT_TRUE(FuelReport(fuel, ".").fits);
    fuel.lhv(LhvEntered) = 123456789; // the heating value's field holds seven digits
    EXPECT_EQ(Line(fuel, 31), "MAF LHV (kJ/kg):     123456789");
    EXPECT_FALSE(FuelReport(fuel, ".").fits);
    fuel.lhv(LhvEntered) = -10000000;
    EXPECT_FALSE(FuelReport(fuel, ".").fits);
    fuel.lhv(LhvEntered) = -9999999;
    EXPECT_TRUE(FuelReport(fuel, ".").fits);
    fuel.lhv(LhvEntered) = HUGE_VAL;
    EXPECT_FALSE(FuelReport(fuel, ".").finite);
}

TEST_F(ReportTest, EmptyFeedShowsZerosEverywhere) {
    FuelState fuel;
    EXPECT_EQ(Line(fuel, 12), "Hydrogen                0.0000    0.0000    0.0000    0.0000"
                              "    0.0000");
    EXPECT_EQ(Line(fuel, 17).size(), 70u);
    EXPECT_EQ(Line(fuel, 31), "MAF LHV (kJ/kg):            0");
    fuel.lhv(LhvEntered) = 31234.6;
    EXPECT_EQ(Line(fuel, 31), "MAF LHV (kJ/kg):        31235");
}

// The separator is the caller's, any text; a file writes "." for one that is neither "." nor ",".
TEST_F(ReportTest, NumbersTakeTheSeparatorGiven) {
    FuelState fuel;
    fuel.prox(ProxFixedCarbon, ColGiven) = 0.48;
    EXPECT_EQ(FuelReport(fuel, ",").lines[1].substr(20, 10), "    0,4800");
    EXPECT_EQ(FuelReport(fuel, "\xD9\xAB").lines[1].substr(20, 11), "    0\xD9\xAB"
                                                                    "4800");
    EXPECT_EQ(FileDecimalSeparator(","), ",");
    EXPECT_EQ(FileDecimalSeparator("."), ".");
    EXPECT_EQ(FileDecimalSeparator("xx"), ".");
    EXPECT_EQ(FileDecimalSeparator("\xD9\xAB"), ".");
}

} // namespace
} // namespace tervalo
