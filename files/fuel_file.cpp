#include "files/fuel_file.h"

#include "calc/coal_properties.h"
#include "core/number_text.h"
#include "core/platform_services.h"
#include "core/state.h"
#include "core/user_interface.h"
#include "files/codepage.h"
#include "files/fuel_report.h"
#include "files/safe_file.h"
#include "thermo/component_table.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace tervalo {

namespace {

constexpr const char* kMagic = "BRENOX.CPF";
constexpr const char* kMagicAndVersion = "BRENOX.CPF 0.1b";
constexpr const char* kLineEnd = "\r\n";
// The reader needs the lines up to the heating value, file line 23.
constexpr std::size_t kLinesRead = 23;

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// "dd.mmm.yyyy hh:nn:ss" with the locale's month abbreviation and time separator.
std::string DateText() {
    const LocalTime now = Platform().Now();
    const std::string timeSep = Platform().ProfileString("intl", "sTime", ":");
    char year[16];
    std::snprintf(year, sizeof year, "%04d", now.year);
    return TwoDigits(now.day) + "." + Platform().MonthAbbreviation(now.month) + "." + year + " " +
           TwoDigits(now.hour) + timeSep + TwoDigits(now.minute) + timeSep + TwoDigits(now.second);
}

// An integer as a number field: a blank for the sign of a value that is not negative, the
// digits, one trailing blank.
std::string IntegerField(int value) {
    return (value < 0 ? "-" + std::to_string(-static_cast<long>(value))
                      : " " + std::to_string(value)) +
           " ";
}

// The characters from position `start` (counted from 1) on, at most `count`, as far as the line
// has them.
std::string Mid(const std::string& line, std::size_t start, std::size_t count) {
    return start - 1 < line.size() ? line.substr(start - 1, count) : std::string();
}

struct FileContents {
    std::string feedType;
    int16_t proxBasis = 0;
    int16_t ultBasis = 0;
    std::array<double, 4> prox{};
    std::array<double, 6> ult{};
    double lhv = 0;
};

// The first lines of a file's bytes, without their CR LF or LF.
std::vector<std::string> SplitLines(std::string_view bytes, std::size_t count) {
    std::vector<std::string> lines;
    while (lines.size() < count && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string line(bytes.substr(0, end));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

// The bytes of the file's first `count` lines (a large file is not read to its end); nothing
// when it cannot be read.
std::optional<std::string> ReadFirstLines(const std::string& name, std::size_t count) {
    std::ifstream in(std::filesystem::path(std::u8string(name.begin(), name.end())),
                     std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    std::string line;
    for (std::size_t n = 0; n < count && std::getline(in, line); ++n) {
        bytes += line;
        if (!in.eof())
            bytes += '\n';
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

int16_t ParseBasis(const std::string& text) {
    if (text == "MAF")
        return BasisMAF;
    if (text == "AF ")
        return BasisAF;
    if (text == "MF ")
        return BasisMF;
    if (text == "AR ")
        return BasisAR;
    MsgBox("Analysis basis error");
    return BasisNone;
}

void ResetCoal() {
    for (int f = 0; f <= 2; ++f) {
        for (int b = 1; b <= 4; ++b) {
            for (int c = 1; c <= 4; ++c)
                ProxAnalysis(c, b, f) = 0;
            for (int c = 1; c <= 6; ++c)
                UltAnalysis(c, b, f) = 0;
        }
        for (int k = 1; k <= 3; ++k)
            CoalLHV(k, f) = 0;
    }
    for (int e = ElemC; e <= ElemS; ++e)
        ElemMatrix(kFuelSlot, e) = 0;
    for (int row = 1; row <= 12; ++row)
        CompData(kFuelSlot, row) = 0;
    CompData(kFuelSlot, PropMW) = 100;
    CompFormula(kFuelSlot) = "Coal";
    ClearWrittenCells();
}

std::string CoalFileBytes(const std::string& FileName) {
    const int16_t F = CurFeedNr;
    // The calculation takes every fuel type but "Oil" for coal; writing it so keeps the file
    // readable (a typed-in feed has no fuel type at all).
    const std::string feedType = FeedType(F) == "Oil" ? "Oil" : "Coal";

    std::string lines;
    const auto add = [&lines](const std::string& utf8) {
        lines += Utf8ToWindows1252(utf8);
        lines += kLineEnd;
    };
    add(std::string(kMagic) + " " + Version + "  " + FileName + ": " + DateText());
    add("Decimal =" + FormatRight(1, "0.0"));
    add("Stream = " + IntegerField(CurFeedNr));
    add("Feed Type = " + (feedType + "        ").substr(0, 7));
    for (const std::string& line : FuelReportLines())
        add(line);
    add("");
    return lines;
}

bool SaveCoalFile(const std::string& FileName) {
    if (!ReplaceFile(FileName, CoalFileBytes(FileName))) {
        MsgBox("Cannot write file " + FileName);
        return false;
    }
    return true;
}

bool ReadCoalFile(int16_t FeedNr, const std::string& FileName) {
    ProxAnalysis(0, 0, FeedNr); // an unknown feed stops here, before anything is read
    const std::optional<std::string> bytes = ReadFirstLines(FileName, kLinesRead);
    if (!bytes) {
        MsgBox("Cannot read fuel property file " + FileName);
        return false;
    }
    return ReadCoalFileBytes(FeedNr, FileName, *bytes);
}

bool ReadCoalFileBytes(int16_t FeedNr, const std::string& FileName, std::string_view bytes) {
    ProxAnalysis(0, 0, FeedNr); // an unknown feed stops here, before anything is read
    const std::string cannotRead = "Cannot read fuel property file " + FileName;

    const std::vector<std::string> lines = SplitLines(bytes, kLinesRead);
    if (lines.empty()) {
        MsgBox(cannotRead);
        return false;
    }
    if (Mid(lines[0], 1, 10) != kMagic) {
        MsgBox("File is not Brenox.cpf format");
        return false;
    }
    if (Mid(lines[0], 1, 15) != kMagicAndVersion) {
        MsgBox("This Brenox.cpf file is not 0.1b format");
        return false;
    }
    if (lines.size() < kLinesRead) {
        MsgBox(cannotRead);
        return false;
    }
    // Every field is taken by its byte positions in the file's code page; only the texts taken
    // are turned into the engine's UTF-8.
    const auto field = [&lines](std::size_t lineNr, std::size_t start, std::size_t count) {
        return Windows1252ToUtf8(Mid(lines[lineNr - 1], start, count));
    };

    FileContents file;
    const std::string fileSep = field(2, 12, 1);
    file.feedType = field(4, 13, 4);
    if (file.feedType == "Oil ")
        file.feedType = "Oil";
    if (file.feedType != "Coal" && file.feedType != "Oil") {
        MsgBox("Fuel type not 'Coal' or 'Oil'");
        return false;
    }

    // The whole number field of a line: characters 21 to 30 of an analysis line, 22 to 29 of
    // the heating-value line.
    bool numbersRead = true;
    const auto number = [&](std::size_t lineNr, std::size_t start, std::size_t count) {
        std::string text = field(lineNr, start, count);
        const std::optional<double> value = ReadNumber(fileSep, text);
        // An overflowing exponent reads as an infinite value, which no analysis can hold.
        numbersRead = numbersRead && value.has_value() && std::isfinite(*value);
        return value.value_or(0);
    };
    file.proxBasis = ParseBasis(field(5, 25, 3));
    for (std::size_t c = 0; c < 4 && numbersRead; ++c)
        file.prox[c] = number(6 + c, 21, 10);
    if (numbersRead)
        file.ultBasis = ParseBasis(field(13, 25, 3));
    for (std::size_t c = 0; c < 6 && numbersRead; ++c)
        file.ult[c] = number(14 + c, 21, 10);
    if (numbersRead)
        file.lhv = number(23, 22, 8);
    if (!numbersRead) {
        MsgBox(cannotRead);
        return false;
    }

    ResultsValid = false;
    ResetCoal();
    FeedType(FeedNr) = file.feedType;
    ProxBasis = file.proxBasis;
    UltBasis = file.ultBasis;
    for (int c = 1; c <= 4; ++c)
        ProxAnalysis(c, 0, FeedNr) = file.prox[static_cast<std::size_t>(c - 1)];
    for (int c = 1; c <= 6; ++c)
        UltAnalysis(c, 0, FeedNr) = file.ult[static_cast<std::size_t>(c - 1)];
    CoalLHV(1, FeedNr) = file.lhv;
    return true;
}

} // namespace tervalo
