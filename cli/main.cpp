#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "platform/qt_platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// A standard descriptor that was not open is taken by /dev/null, so that no file the program
// opens becomes its standard output by accident; true when it was not open.
bool OccupyWhenClosed(int fd) {
    if (::fcntl(fd, F_GETFD) != -1)
        return false;
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    OccupyWhenClosed(STDIN_FILENO);
    const bool stdoutClosed = OccupyWhenClosed(STDOUT_FILENO);
    OccupyWhenClosed(STDERR_FILENO);
    tervalo::InstallQtPlatform();
    tervalo::cli::DescriptorOutput output(STDOUT_FILENO, stdoutClosed);
    std::ostream out(&output);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tervalo::cli::RunCommandLine(args, out, std::cerr);
}
