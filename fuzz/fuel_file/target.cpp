// The fuel property file reader on raw bytes, and the save of what it accepted.
//
// Input: the file's bytes, read under a point, a comma, a French, an Arabic and an "xx" machine.
// Invariants: the reader never throws and never gives a value that is not finite; it accepts only
// files whose first 23 lines each end with a line feed and hold at most 8192 bytes before their CR
// LF or LF; every machine accepts or refuses a file alike and gives the same values (the file's
// separator decides, not the machine's); a file it accepts, saved on any machine, is either refused
// by the save (a value too wide for its field) or read back on a point and a comma machine with the
// same fuel type and bases and every given value as written (to the file's four decimals, the
// heating value to a whole number); saving and reading what was read back gives the same values
// again.

#include "fuzz/support/fuzz_support.h"
#include <tervalo/calc/calculate.h>
#include <tervalo/core/number_text.h>
#include <tervalo/files/fuel_file.h>

#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

using namespace tervalo;
using tervalo::fuzz::Printable;

namespace {

constexpr const char* kName = "fuzz.cpf";
constexpr const char* kAnalysisPattern = "###0.0000";
constexpr const char* kHeatPattern = "######0";
constexpr std::size_t kLinesRead = 23;
constexpr std::size_t kMaxLineBytes = 8192;

// Whether the first lines the reader takes are all whole (a line feed after each) and short.
bool LinesWholeAndShort(std::string_view bytes) {
    for (std::size_t n = 0; n < kLinesRead; ++n) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            return false;
        const bool cr = end > 0 && bytes[end - 1] == '\r';
        if (end - (cr ? 1 : 0) > kMaxLineBytes)
            return false;
        bytes.remove_prefix(end + 1);
    }
    return true;
}

// What the reader gives of a file.
struct Feed {
    std::string feedType;
    int16_t proxBasis = 0, ultBasis = 0;
    std::array<double, 4> prox{};
    std::array<double, 6> ult{};
    double lhv = 0;

    static Feed Of(const FuelFile& file) {
        Feed feed;
        feed.feedType = file.input.type ? file.input.type : "";
        feed.proxBasis = file.input.proxBasis;
        feed.ultBasis = file.input.ultBasis;
        feed.prox = file.input.prox;
        feed.ult = file.input.ult;
        feed.lhv = file.input.lhv;
        return feed;
    }
    bool Finite() const {
        for (double v : prox)
            if (!std::isfinite(v))
                return false;
        for (double v : ult)
            if (!std::isfinite(v))
                return false;
        return std::isfinite(lhv);
    }
    bool operator==(const Feed&) const = default;
};

// Reads the bytes; the reader must not throw.
std::optional<Feed> Read(std::string_view bytes, const std::string& where) {
    std::optional<FuelFile> file;
    try {
        file = ReadCoalFileBytes(kName, bytes);
    } catch (const std::exception& error) {
        fuzz::Fail("ReadCoalFileBytes threw", __FILE__, __LINE__, where + ": " + error.what());
    }
    if (!file)
        return std::nullopt;
    FUZZ_REQUIRE(LinesWholeAndShort(bytes),
                 where + ": a file cut inside a line or with a line too long was accepted");
    const Feed feed = Feed::Of(*file);
    FUZZ_REQUIRE(feed.Finite(), where + ": a value that is not finite was read");
    return feed;
}

// The given values of a feed as a fuel that is not calculated, as an opened file is saved.
FuelResult GivenFuel(const Feed& feed) {
    FuelInput input;
    input.type = feed.feedType == "Oil" ? kOil : kCoal;
    input.proxBasis = static_cast<Basis>(feed.proxBasis);
    input.prox = feed.prox;
    input.ultBasis = static_cast<Basis>(feed.ultBasis);
    input.ult = feed.ult;
    input.lhv = feed.lhv;
    input.lhvGiven = feed.lhv != 0;
    return GivenValuesResult(input);
}

// The value the file holds for `value` written with `pattern` in its field, when the written
// text fits the field; otherwise the field keeps only its rightmost characters and no value is
// promised.
bool Fits(double value, const char* pattern) {
    return FormatNumber(value, pattern, ".").size() <= std::strlen(pattern) + 1;
}

void ExpectSameValue(double read, double given, const char* pattern, double tolerance,
                     const std::string& where) {
    if (!Fits(given, pattern))
        return;
    FUZZ_REQUIRE(std::fabs(read - given) <= tolerance * 0.5000001 + 1e-12 * std::fabs(given),
                 where + ": " + std::to_string(given) + " read back as " + std::to_string(read));
}

// Saves the accepted feed on a point or comma machine and reads it back on both.
void CheckRoundTrip(const Feed& given, const fuzz::LocaleProfile& writer,
                    fuzz::ScopedEngine& engine, const std::string& where) {
    static const fuzz::LocaleProfile readers[] = {{".", ","}, {",", "."}};
    const std::optional<std::string> checked =
        CheckedCoalFileBytes(kName, GivenFuel(given), writer.decimal);
    if (!checked) { // a value does not fit its field: the save says so and writes nothing
        FUZZ_REQUIRE(!engine.ui.shown.empty(), where + ": a save was refused without a word");
        return;
    }
    const std::string saved = *checked;
    const std::string at = where + ", saved under " + Printable(writer.decimal);
    for (const fuzz::LocaleProfile& reader : readers) {
        engine.ui.shown.clear();
        const std::string readAt = at + ", read under " + Printable(reader.decimal);
        const std::optional<Feed> read = Read(saved, readAt);
        FUZZ_REQUIRE(read.has_value(), readAt + ": the saved file was refused");
        const Feed back = *read;
        FUZZ_REQUIRE(back.feedType == given.feedType,
                     readAt + ": fuel type " + Printable(back.feedType));
        FUZZ_REQUIRE(back.proxBasis == given.proxBasis && back.ultBasis == given.ultBasis,
                     readAt + ": bases changed");
        for (std::size_t c = 0; c < given.prox.size(); ++c)
            ExpectSameValue(back.prox[c], given.prox[c], kAnalysisPattern, 1e-4, readAt);
        for (std::size_t c = 0; c < given.ult.size(); ++c)
            ExpectSameValue(back.ult[c], given.ult[c], kAnalysisPattern, 1e-4, readAt);
        ExpectSameValue(back.lhv, given.lhv, kHeatPattern, 1, readAt);

        // What was read back is what the file says: saving and reading it again changes nothing.
        // (Once, on the writing machine: every save formats some sixty numbers exactly.)
        if (std::strcmp(reader.decimal, writer.decimal) != 0)
            continue;
        const std::optional<std::string> again =
            CheckedCoalFileBytes(kName, GivenFuel(back), reader.decimal);
        FUZZ_REQUIRE(again.has_value(), readAt + ": what was read back cannot be saved again");
        const std::optional<Feed> readAgain = Read(*again, readAt + ", saved again");
        FUZZ_REQUIRE(readAgain.has_value(), readAt + ": saved again, refused");
        FUZZ_REQUIRE(*readAgain == back, readAt + ": saved again, read back otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::LocaleProfile machines[] = {
        {".", ","}, {",", "."}, {",", "\u202F"}, {"\u066B", "\u066C"}, {"xx", ""}};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<Feed> first; // what the first machine read, when it accepted the file
    for (const fuzz::LocaleProfile& machine : machines) {
        fuzz::ScopedEngine engine(machine);
        const std::string where = std::string("read under ") + Printable(machine.decimal);
        const std::optional<Feed> read = Read(bytes, where);
        if (&machine == machines)
            first = read;
        else
            FUZZ_REQUIRE(read.has_value() == first.has_value() && (!read || *read == *first),
                         where + ": read otherwise than under the first machine");
        if (!read)
            continue;
        // The French machine writes what the comma machine writes.
        if (std::strcmp(machine.thousand, "\u202F") == 0)
            continue;
        CheckRoundTrip(*read, machine, engine, where);
    }
    return 0;
}
