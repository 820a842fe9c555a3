#pragma once

// Runs a piece of a test in a child process under a deadline, for what could hang.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tervalo::testing {

// Runs `body` in a child process and gives what it returned (0..255), or nothing when the child
// did not end within `deadline` and was killed, or did not exit normally: a test of something
// that could hang fails instead of waiting for the test runner's timeout.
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

} // namespace tervalo::testing
