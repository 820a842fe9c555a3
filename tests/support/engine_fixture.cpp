#include "tests/support/engine_fixture.h"

#include "core/state.h"
#include "thermo/initializing.h"

namespace tervalo::testing {

void RecordingUserInterface::ShowMessage(const std::string& text, const std::string& title) {
    shown.push_back({text, title, {}});
}

void RecordingUserInterface::ShowDetailedMessage(const std::string& text, const std::string& title,
                                                 const std::string& detail) {
    shown.push_back({text, title, detail});
}

bool RecordingUserInterface::AskYesNo(const std::string& text, const std::string& title) {
    shown.push_back({text, title, {}});
    return answer;
}

int RecordingUserInterface::ProxBasisPosition() {
    return proxPosition.value_or(ProxBasis - 1);
}
int RecordingUserInterface::UltBasisPosition() {
    return ultPosition.value_or(UltBasis - 1);
}

std::string FakePlatform::ProfileString(const std::string& section, const std::string& key,
                                        const std::string& fallback) {
    if (section == "intl" && key == "sDecimal" && decimal)
        return *decimal;
    if (section == "intl" && key == "sThousand" && thousand)
        return *thousand;
    if (section == "intl" && key == "sTime")
        return timeSep;
    return fallback;
}

std::string FakePlatform::MonthAbbreviation(int month) {
    return months.at(static_cast<std::size_t>(month - 1));
}

void EngineTest::SetUp() {
    SetPlatformServices(&platform);
    SetUserInterface(&ui);
    InitProgram();
}

void EngineTest::TearDown() {
    for (const auto& message : ui.shown)
        ADD_FAILURE() << "unexpected message: \"" << message.text << "\" (" << message.title << ")";
    SetUserInterface(nullptr);
    SetPlatformServices(nullptr);
}

void EngineTest::UseLocale(const std::string& decimal, const std::string& thousand) {
    platform.decimal = decimal;
    platform.thousand = thousand;
    InitProgram();
}

std::vector<std::string> EngineTest::TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& message : ui.shown)
        texts.push_back(message.text);
    ui.shown.clear();
    return texts;
}

std::vector<RecordingUserInterface::Shown> EngineTest::TakeShown() {
    std::vector<RecordingUserInterface::Shown> shown;
    shown.swap(ui.shown);
    return shown;
}

} // namespace tervalo::testing
