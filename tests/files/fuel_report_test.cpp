#include "files/fuel_report.h"

#include "core/indexes.h"
#include "core/state.h"
#include "tests/support/engine_fixture.h"

namespace tervalo {
namespace {

using ReportTest = testing::EngineTest;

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
        ProxBasis = c.basis;
        UltBasis = c.basis;
        EXPECT_EQ(WriteFuelReport(1), std::string("Proximate Analysis:     ") + c.fixed +
                                          "MAF       AF        MF        AR");
        EXPECT_EQ(WriteFuelReport(9), std::string("Ultimate Analysis:      ") + c.fixed +
                                          "MAF       AF        MF        AR");
        EXPECT_EQ(WriteFuelReport(1).size(), 66u);
        EXPECT_EQ(WriteFuelReportCsv(1),
                  std::string("Proximate Analysis;") + c.csv + ";MAF;AF;MF;AR");
        EXPECT_EQ(WriteFuelReportCsv(9),
                  std::string("Ultimate Analysis;") + c.csv + ";MAF;AF;MF;AR");
    }
}

TEST_F(ReportTest, NumberFieldsGrowLeftAndKeepTheirWidth) {
    const int F = CurFeedNr;
    ProxAnalysis(ProxFixedCarbon, ColGiven, F) = 12.5;    // two integer digits: characters 24 to 30
    ProxAnalysis(ProxFixedCarbon, ColMAF, F) = -0.25;     // sign inside the field
    ProxAnalysis(ProxFixedCarbon, ColAF, F) = 12345.6789; // five integer digits fill the field
    ProxAnalysis(ProxFixedCarbon, ColMF, F) = 123456.5;   // six lose the leftmost
    EXPECT_EQ(WriteFuelReport(2), "Fixed Carbon           12.5000   -0.250012345.678923456.5000"
                                  "    0.0000");
    EXPECT_EQ(WriteFuelReport(7), "                       12.5000   -0.250012345.678923456.5000"
                                  "    0.0000");
    EXPECT_EQ(WriteFuelReportCsv(2), "Fixed Carbon;   12.5000;   -0.2500;12345.6789;23456.5000;"
                                     "    0.0000");
    EXPECT_EQ(WriteFuelReportCsv(6), ";   12.5000;   -0.2500;12345.6789;23456.5000;    0.0000");
}

TEST_F(ReportTest, EmptyFeedShowsZerosEverywhere) {
    EXPECT_EQ(WriteFuelReport(12), "Hydrogen                0.0000    0.0000    0.0000    0.0000"
                                   "    0.0000");
    EXPECT_EQ(WriteFuelReport(17).size(), 70u);
    EXPECT_EQ(WriteFuelReport(31), "MAF LHV (kJ/kg):            0");
    CoalLHV(LhvEntered, CurFeedNr) = 31234.6;
    EXPECT_EQ(WriteFuelReport(31), "MAF LHV (kJ/kg):        31235");
}

} // namespace
} // namespace tervalo
