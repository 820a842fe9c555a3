#include "cli/cli_support.h"

#include "core/state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

namespace tervalo::cli {

void CliUserInterface::ShowMessage(const std::string& text, const std::string&) {
    err_ << text << '\n';
    messages_.push_back(text);
}

bool CliUserInterface::AskYesNo(const std::string& text, const std::string& title) {
    ShowMessage(text, title);
    return false;
}

int CliUserInterface::ProxBasisPosition() {
    return ProxBasis - 1;
}
int CliUserInterface::UltBasisPosition() {
    return UltBasis - 1;
}

namespace {

// Whether a decimal text that from_chars finds out of range is too small rather than too large:
// the power of ten of its first significant digit, plus the exponent, is negative.
bool IsTooSmall(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.remove_prefix(1);
        const auto [stop, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range)
            return negative; // far beyond any double either way
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return true;
    const long long power = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return power + exponent < 0;
}

} // namespace

double ParsePointNumber(const std::string& text, const std::string& what) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+')
        ++begin; // from_chars takes no plus sign
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // A value too small to represent reads as 0, as the engine reads it.
    if (error == std::errc::result_out_of_range && stop == end &&
        IsTooSmall(std::string_view(begin, end)))
        return 0.0;
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        throw UsageError(what + ": '" + text + "' is not a number");
    return value;
}

std::vector<double> ParseNumberList(const std::string& text, std::size_t count,
                                    const std::string& what) {
    std::vector<double> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        values.push_back(ParsePointNumber(text.substr(start, comma - start), what));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (values.size() != count)
        throw UsageError(what + " needs " + std::to_string(count) + " numbers separated by ','");
    return values;
}

int ParseBasisLabel(const std::string& text, const std::string& what) {
    static const char* const labels[] = {"", "MAF", "AF", "MF", "AR"};
    for (int code = 0; code <= 4; ++code)
        if (text == labels[code])
            return code;
    throw UsageError(what + ": unknown basis '" + text + "' (MAF, AF, MF, AR or empty)");
}

namespace {

// Help that prints a command's own text instead of a generated one.
class FixedHelp : public CLI::FormatterBase {
public:
    explicit FixedHelp(std::string text) : text_(std::move(text)) {}
    std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
        return text_;
    }

private:
    std::string text_;
};

} // namespace

void AddReset(CLI::App& app, std::function<void()> reset) {
    // CLI11 keeps one pre-parse callback per app: it runs every reset added to that app.
    using Resets = std::vector<std::function<void()>>;
    thread_local std::map<const CLI::App*, std::shared_ptr<Resets>> resetsOfApp;
    std::shared_ptr<Resets>& resets = resetsOfApp[&app];
    if (!resets) {
        resets = std::make_shared<Resets>();
        app.preparse_callback([resets = resets](std::size_t) {
            for (const auto& run : *resets)
                run();
        });
    }
    resets->push_back(std::move(reset));
}

CLI::App* AddCommandApp(CLI::App& program, const std::string& name, const std::string& synopsis,
                        const std::string& usage) {
    CLI::App* app = program.add_subcommand(name, synopsis);
    app->formatter(std::make_shared<FixedHelp>(usage));
    app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return app;
}

CLI::Option* AddTextOption(CLI::App& app, const std::string& name,
                           std::optional<std::string>& target) {
    return app.add_option_function<std::string>(
        name, [&target](const std::string& value) { target = value; });
}

CLI::Option* AddFlag(CLI::App& app, const std::string& name, bool& target) {
    return app.add_flag(name, target);
}

} // namespace tervalo::cli
