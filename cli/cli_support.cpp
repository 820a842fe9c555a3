#include "cli/cli_support.h"

#include "core/number_text.h"
#include "core/state.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string_view>

#include <unistd.h>

namespace tervalo::cli {

void CliUserInterface::ShowMessage(const std::string& text, const std::string&) {
    err_ << text << '\n';
    messages_.push_back(text);
}

void CliUserInterface::ShowDetailedMessage(const std::string& text, const std::string&,
                                           const std::string& detail) {
    err_ << text << '\n';
    if (!detail.empty())
        err_ << "  reason: " << detail << '\n';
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

double ParsePointNumber(const std::string& text, const std::string& what) {
    const std::optional<double> value = PlainNumber(text, ".");
    if (!value)
        throw UsageError(what + ": '" + text + "' is not a number");
    return *value;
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

namespace tervalo::cli {

DescriptorOutput::DescriptorOutput(int fd, bool closed) : fd_(fd), error_(closed ? EBADF : 0) {
    setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorOutput::~DescriptorOutput() {
    sync();
}

bool DescriptorOutput::WriteAll(const char* data, std::size_t size) {
    if (error_ != 0)
        return false;
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (sync() != 0)
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorOutput::sync() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    return pending == 0 || WriteAll(buffer_, pending) ? (error_ == 0 ? 0 : -1) : -1;
}

std::string OutputErrorReason(std::ostream& out) {
    if (const auto* descriptor = dynamic_cast<DescriptorOutput*>(out.rdbuf());
        descriptor && descriptor->error() != 0)
        return std::strerror(descriptor->error());
    return "the output could not be written";
}

} // namespace tervalo::cli
