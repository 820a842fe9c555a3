// An input given air-dried, converted before the calculation: the conversion the window's
// laboratory dialog shows is the calculation's own.

#include "tests/support/engine_fixture.h"
#include <tervalo/calc/air_dried_input.h>
#include <tervalo/calc/calculate.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tervalo::testing {
namespace {

class AirDriedInputTest : public EngineTest {};

// The coal of the laboratory sheet: AD proximate analysis with total moisture 0.12, the AD
// ultimate analysis with the water's hydrogen and oxygen.
FuelInput AirDriedCoal() {
    FuelInput input;
    input.proxBasis = BasisAD;
    input.prox = {0.50, 0.35, 0.05, 0.10};
    input.totalMoisture = 0.12;
    input.totalMoistureGiven = true;
    input.ultBasis = BasisAD;
    input.ult = {0.72, 0.09, 0.055, 0.015, 0.02, 0.10};
    return input;
}

// Calculating the converted input gives the air-dried input's results bit for bit, and a
// conversion that fails says what the calculation says.
TEST_F(AirDriedInputTest, ConvertedInputCalculatesAsTheAirDriedOne) {
    const auto with = [](auto change) {
        FuelInput input = AirDriedCoal();
        change(input);
        return input;
    };
    const struct {
        const char* what;
        FuelInput input;
    } cases[] = {
        {"both analyses air-dried", AirDriedCoal()},
        {"the proximate analysis alone", with([](FuelInput& i) {
             i.ultBasis = BasisMF;
             i.ult = {0.76, 0.05, 0.05, 0.016, 0.021, 0.103};
         })},
        {"moisture listed apart and chlorine", with([](FuelInput& i) {
             i.ultMoisture = 0.05;
             i.ultMoistureGiven = true;
             i.ult = {0.7131, 0.05, 0.05, 0.015, 0.02, 0.10};
             i.chlorine = 0.0019;
         })},
        {"no total moisture", with([](FuelInput& i) { i.totalMoistureGiven = false; })},
        {"a dry share of 0", with([](FuelInput& i) { i.prox[2] = 1; })},
        {"an ultimate analysis without its moisture", with([](FuelInput& i) {
             i.proxBasis = BasisAR;
             i.prox = {0.48, 0.32, 0.10, 0.10};
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AirDriedInputConversion converted = ConvertAirDried(c.input);
        const FuelResult direct = Calculate(c.input);
        TakeMessages();
        if (!converted.error.empty()) {
            EXPECT_FALSE(direct.givenTaken);
            EXPECT_EQ(direct.messages, std::vector<std::string>{converted.error});
            continue;
        }
        EXPECT_NE(converted.input.proxBasis, BasisAD);
        EXPECT_NE(converted.input.ultBasis, BasisAD);
        const FuelResult viaConversion = Calculate(converted.input);
        TakeMessages();
        ASSERT_TRUE(direct.ok()) << direct.status();
        EXPECT_EQ(viaConversion.status(), direct.status());
        EXPECT_EQ(viaConversion.cells.written, direct.cells.written);
        EXPECT_EQ(viaConversion.cells.value, direct.cells.value);
    }
}

} // namespace
} // namespace tervalo::testing
