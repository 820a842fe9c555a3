#include <tervalo/batch/fuel_table.h>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace tervalo {
namespace {

TEST(TableNumberTest, FieldsThatAreNumbersAndFieldsThatAreNot) {
    struct Case {
        const char* field;
        bool decimalComma;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"", false, true, 0},
        {"0.4417", false, true, 0.4417},
        {"+0.5", false, true, 0.5},
        {"-.5", false, true, -0.5},
        {"5.", false, true, 5},
        {"1e-3", false, true, 0.001},
        {"31250,5", true, true, 31250.5},
        {"0.45", true, true, 0.45},
        {"0,45", false, false, 0},
        {"1,234.5", true, false, 0},
        {"1.0.0", false, false, 0},
        {"+-5", false, false, 0},
        {"++5", false, false, 0},
        {".", false, false, 0},
        {"-", false, false, 0},
        {"abc", false, false, 0},
        {"1e999", false, false, 0},
        {"inf", false, false, 0},
        {"nan", false, false, 0},
        {"0x10", false, false, 0},
        {"1 2", false, false, 0},
        {"1e5x", false, false, 0},
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(ReadTableNumber(c.field, FieldRules{c.decimalComma, false}, value), c.number)
            << c.field;
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.field;
        }
    }
}

// Short decimals take a quicker way than from_chars; the doubles must be the same bits.
TEST(TableNumberTest, EveryDecimalReadsAsTheDoubleFromCharsGives) {
    std::mt19937_64 random(4417);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 4 == 0 ? "-" : "";
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0, value = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(ReadTableNumber(text, FieldRules{}, value)) << text;
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
        ASSERT_EQ(value, expected) << text;
    }
}

// The given values of one fuel as bits, so that -0 and 0 (and NaN) count as different.
std::vector<std::uint64_t> BitsOf(const GivenFuel& fuel) {
    std::vector<std::uint64_t> bits;
    const auto add = [&bits](double value) { bits.push_back(std::bit_cast<std::uint64_t>(value)); };
    for (double value : fuel.prox)
        add(value);
    for (double value : fuel.ult)
        add(value);
    const GasifierInput& g = fuel.gasifier;
    for (double value :
         {fuel.ultMoisture, fuel.chlorine, fuel.totalMoisture, fuel.lhv, fuel.hhv, g.oxygen,
          g.oxygenPurity, g.air, g.steam, g.water, g.pressure, g.heatLoss, g.carbonConversion,
          g.shiftApproach, g.methaneApproach, g.temperature.value_or(-1.5)})
        add(value);
    for (bool flag : {fuel.ultMoistureGiven, fuel.totalMoistureGiven, fuel.lhvGiven, fuel.hhvGiven,
                      g.temperature.has_value()})
        bits.push_back(flag);
    return bits;
}

// A record held in columns gives every column's number to the fuel as its shortest text would:
// the same bits, the same refusals and messages, the same empty fields, for every number column
// and every kind of double (zeros of both signs, subnormals, infinities, NaN as an empty field).
TEST(RecordFieldTest, ANumberReadsAsItsShortestText) {
    std::vector<std::string_view> header;
    for (const InputColumn& column : InputColumns())
        header.push_back(column.header);
    const TableLayout layout(header);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.4417,
                                  -12.5,
                                  1e-310,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    std::mt19937_64 random(29);
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    for (bool percent : {false, true}) {
        const FieldRules rules{false, percent};
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (!InputColumns()[c].take)
                continue;
            for (double value : values) {
                std::vector<std::string_view> texts(header.size());
                std::vector<RecordField> fields(header.size());
                texts[2] = "AR", texts[7] = "MF"; // the bases
                fields[2].text = "AR", fields[7].text = "MF";
                char buffer[32];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
                texts[c] = std::isnan(value) ? std::string_view()
                                             : std::string_view(buffer, std::size_t(end - buffer));
                fields[c].number = value;
                fields[c].isNumber = true;
                GivenFuel fromText, fromNumber;
                std::string textErrors, numberErrors;
                const bool textRead = layout.Read(texts, rules, fromText, textErrors);
                const bool numberRead = layout.Read(fields, rules, fromNumber, numberErrors);
                SCOPED_TRACE(std::string(header[c]) + " = " + std::string(texts[c]));
                EXPECT_EQ(numberRead, textRead);
                EXPECT_EQ(numberErrors, textErrors);
                EXPECT_EQ(BitsOf(fromNumber), BitsOf(fromText));
                for (bool ultimate : {false, true})
                    EXPECT_EQ(layout.EmptyAnalysisFields(fields, ultimate),
                              layout.EmptyAnalysisFields(texts, ultimate));
            }
        }
    }
}

// A heating value that is not a number still counts as given beside the other one.
TEST(RecordFieldTest, BothHeatingValuesAreRefusedWhateverTheirFields) {
    const std::vector<std::string_view> header{"prox_basis", "fc",      "vm",  "moisture", "ash",
                                               "ult_basis",  "c",       "o",   "h",        "n",
                                               "s",          "ult_ash", "lhv", "hhv"};
    const TableLayout layout(header);
    std::vector<RecordField> fields(header.size());
    fields[0].text = "MAF", fields[5].text = "MAF";
    fields[12].text = "x";
    fields[13].number = 30000, fields[13].isNumber = true;
    GivenFuel fuel;
    std::string errors;
    EXPECT_FALSE(layout.Read(fields, FieldRules{}, fuel, errors));
    EXPECT_EQ(errors, "Value of lhv is not a number: x; Give lhv or hhv, not both");
}

} // namespace
} // namespace tervalo
