#include "cli/cli_support.h"

#include "core/state.h"

#include <charconv>
#include <cmath>

namespace tervalo::cli {

void CliUserInterface::ShowMessage(const std::string& text, const std::string&) {
    err_ << text << '\n';
    ++messages_;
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

double ParsePointNumber(const std::string& text, const std::string& what) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+')
        ++begin; // from_chars takes no plus sign
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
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

std::string ArgumentCursor::Name() const {
    const std::string& arg = args_[pos_];
    return arg.rfind("--", 0) == 0 ? arg.substr(0, arg.find('=')) : arg;
}

std::string ArgumentCursor::Value() {
    const std::string& arg = args_[pos_++];
    const std::size_t equals = arg.find('=');
    if (arg.rfind("--", 0) == 0 && equals != std::string::npos)
        return arg.substr(equals + 1);
    if (pos_ >= args_.size())
        throw UsageError(arg + " needs a value");
    return args_[pos_++];
}

void ArgumentCursor::Flag() {
    const std::string& arg = args_[pos_++];
    if (arg.find('=') != std::string::npos)
        throw UsageError(arg.substr(0, arg.find('=')) + " takes no value");
}

std::string ArgumentCursor::Positional() {
    return args_[pos_++];
}

} // namespace tervalo::cli
