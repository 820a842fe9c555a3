#pragma once

// Helpers of the file tests: a fresh folder per test, whole-file reads and the feed most tests
// save, open and export.

#include "calc/coal_properties.h"
#include "core/initializing.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tervalo::testing {

// A folder of its own, removed with everything in it at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("tervalo-files-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs `body` in a child process and gives what it returned (0..255), or nothing when the child
// did not end within `deadline` and was killed: a test of something that could hang fails
// instead of waiting for the test runner's timeout.
inline std::optional<int> InChildWithin(std::chrono::milliseconds deadline,
                                        const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    if (child < 0)
        return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::filesystem::path(TERVALO_FILES_DATA) / name);
}

// A bituminous coal given as received (proximate) and moisture free (ultimate), with a measured
// heating value; the fuel type stays empty, as for every typed-in feed.
inline void EnterSampleCoal() {
    const int F = CurFeedNr;
    ProxBasis = BasisAR;
    UltBasis = BasisMF;
    const double prox[] = {0.48, 0.32, 0.10, 0.10};
    const double ult[] = {0.72, 0.09, 0.045, 0.027, 0.018, 0.10};
    for (int c = 1; c <= 4; ++c)
        ProxAnalysis(c, 0, F) = prox[c - 1];
    for (int c = 1; c <= 6; ++c)
        UltAnalysis(c, 0, F) = ult[c - 1];
    CoalLHV(1, F) = 32000;
    UpdateSums(CurFeedNr);
}

inline void CalculateSampleCoal() {
    EnterSampleCoal();
    CoalProperties(CurFeedNr);
    UpdateSums(CurFeedNr);
    ASSERT_TRUE(ResultsValid);
}

} // namespace tervalo::testing
