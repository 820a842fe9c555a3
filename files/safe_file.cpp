#include "files/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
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

// What Open found out about the target and made for it.
struct SafeFileWriter::Pending {
    fs::path target;
    fs::path temporary;
#ifdef TERVALO_POSIX_FILES
    int fd = -1;
#else
    std::FILE* file = nullptr;
#endif
    bool ok = true;
};

SafeFileWriter::SafeFileWriter() = default;

SafeFileWriter::~SafeFileWriter() {
    Discard();
}

void SafeFileWriter::Discard() {
    if (!pending_)
        return;
    std::error_code ignored;
#ifdef TERVALO_POSIX_FILES
    if (pending_->fd >= 0)
        ::close(pending_->fd);
#else
    if (pending_->file)
        std::fclose(pending_->file);
#endif
    fs::remove(pending_->temporary, ignored);
    pending_.reset();
}

bool SafeFileWriter::Open(const std::string& name) {
    Discard();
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
    auto pending = std::make_unique<Pending>();
    pending->target = target;

#ifdef TERVALO_POSIX_FILES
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
    for (int attempt = 0; attempt < 16 && pending->fd < 0; ++attempt) {
        pending->temporary = TemporaryName(target, random);
        pending->fd =
            ::open(pending->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (pending->fd < 0 && errno != EEXIST)
            return false;
    }
    if (pending->fd < 0)
        return false;
    pending_ = std::move(pending);
    // The replacement keeps the permissions of the file it replaces; a new file gets those of
    // the umask, as a plain create would.
    pending_->ok = !mode || ::fchmod(pending_->fd, *mode) == 0;
#else
    if (exists) {
        std::FILE* probe = std::fopen(target.string().c_str(), "ab");
        if (!probe)
            return false;
        std::fclose(probe);
    }
    for (int attempt = 0; attempt < 16 && !pending->file; ++attempt) {
        pending->temporary = TemporaryName(target, random);
        pending->file = std::fopen(pending->temporary.string().c_str(), "wbx");
    }
    if (!pending->file)
        return false;
    pending_ = std::move(pending);
#endif
    return true;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (!pending_)
        return false;
#ifdef TERVALO_POSIX_FILES
    pending_->ok = pending_->ok && WriteAll(pending_->fd, bytes);
#else
    pending_->ok =
        pending_->ok && std::fwrite(bytes.data(), 1, bytes.size(), pending_->file) == bytes.size();
#endif
    return pending_->ok;
}

bool SafeFileWriter::Commit() {
    if (!pending_)
        return false;
    Pending& p = *pending_;
#ifdef TERVALO_POSIX_FILES
    bool ok = p.ok && ::fsync(p.fd) == 0;
    ok = (::close(p.fd) == 0) && ok;
    p.fd = -1;
    ok = ok && ::rename(p.temporary.c_str(), p.target.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
    fs::path folder = p.target.parent_path();
    if (folder.empty())
        folder = ".";
    SyncFolder(folder);
#else
    bool ok = p.ok && std::fflush(p.file) == 0;
    ok = (std::fclose(p.file) == 0) && ok;
    p.file = nullptr;
    std::error_code error;
    if (ok)
        fs::rename(p.temporary, p.target, error);
    if (!ok || error) {
        Discard();
        return false;
    }
#endif
    const fs::path target = p.target;
    pending_.reset();
    RemoveStaleTemporaries(target);
    return true;
}

bool ReplaceFile(const std::string& name, std::string_view bytes) {
    SafeFileWriter writer;
    return writer.Open(name) && writer.Write(bytes) && writer.Commit();
}

} // namespace tervalo
