#include "files/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define TERVALO_POSIX_FILES 1
#endif

namespace tervalo {

namespace fs = std::filesystem;

namespace {

fs::path PathFromUtf8(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

constexpr const char kTemporaryMark[] = ".tmp";
constexpr std::size_t kTemporaryDigits = 8;
constexpr const char kTemporaryAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// A fresh name beside the target (its name, ".tmp" and eight random letters or digits); the
// exclusive create below makes sure it is ours.
fs::path TemporaryName(const fs::path& target, std::mt19937& random) {
    std::string suffix = kTemporaryMark;
    for (std::size_t i = 0; i < kTemporaryDigits; ++i)
        suffix += kTemporaryAlphabet[random() % 36];
    fs::path name = target;
    name += PathFromUtf8(suffix);
    return name;
}

// Removes the temporaries of earlier saves of `target` that never got to replace it (a process
// killed while saving leaves its temporary behind). Only names of exactly our own pattern are
// touched; a save of the same file running at this moment in another process then fails and says
// so, which is the honest outcome of two programs saving one file at once.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + kTemporaryMark;
    const std::size_t length = prefix.size() + kTemporaryDigits;
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error, ignored;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == length && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of(kTemporaryAlphabet, prefix.size()) == std::string::npos &&
            it->is_regular_file(ignored)) {
            fs::remove(it->path(), ignored);
        }
    }
}

std::mt19937 SeededRandom() {
    std::random_device device;
    std::seed_seq seed{
        device(), device(),
        static_cast<unsigned>(fs::file_time_type::clock::now().time_since_epoch().count())};
    return std::mt19937(seed);
}

#ifdef TERVALO_POSIX_FILES

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too. The file is already in
// place when this runs, so a folder that cannot be synced does not undo the save.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

} // namespace

bool ReplaceFile(const std::string& name, std::string_view bytes) {
    if (name.empty())
        return false;
    std::error_code error;
    fs::path target = PathFromUtf8(name);
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        target = fs::weakly_canonical(target, error);
        if (error)
            return false;
    }
    const fs::file_status status = fs::status(target, error);
    const bool exists = fs::exists(status);
    if (error && !exists && error != std::errc::no_such_file_or_directory)
        return false;
    if (exists && !fs::is_regular_file(status))
        return false; // a folder, a device or a pipe is never replaced by a file

    std::mt19937 random = SeededRandom();

#ifdef TERVALO_POSIX_FILES
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::optional<mode_t> mode;
    if (exists) {
        // A file its owner made read-only stays as it is; the check writes nothing.
        const int probe = ::open(target.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0)
            return false;
        struct stat info {};
        if (::fstat(probe, &info) == 0)
            mode = info.st_mode & 07777;
        ::close(probe);
    }

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryName(target, random);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    // The replacement keeps the permissions of the file it replaces; a new file gets those of
    // the umask, as a plain create would.
    bool ok = !mode || ::fchmod(fd, *mode) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    RemoveStaleTemporaries(target);
    return true;
#else
    if (exists) {
        std::FILE* probe = std::fopen(target.string().c_str(), "ab");
        if (!probe)
            return false;
        std::fclose(probe);
    }
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temporary = TemporaryName(target, random);
        file = std::fopen(temporary.string().c_str(), "wbx");
    }
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = (std::fflush(file) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (ok)
        fs::rename(temporary, target, error);
    if (!ok || error) {
        fs::remove(temporary, error);
        return false;
    }
    RemoveStaleTemporaries(target);
    return true;
#endif
}

} // namespace tervalo
