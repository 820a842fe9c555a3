#include "files/safe_file.h"

#include "files/file_descriptor.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tervalo {

namespace {

// Enough to name entries of a folder; unlike reading it, needs no read permission on it.
#ifdef O_PATH
constexpr int kFolderAccess = O_PATH;
#else
constexpr int kFolderAccess = O_RDONLY;
#endif

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

// A temporary is ".tervalo-", twelve letters or digits and ".tmp": the same short name whatever
// the target's name, so that a target of any length the file system takes can be saved.
constexpr std::string_view kTemporaryPrefix = ".tervalo-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryLetters = 12;
constexpr std::string_view kTemporaryAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
// A temporary carries its own name in this attribute, set while its writer holds the lock.
constexpr const char kMarkerAttribute[] = "user.tervalo.temporary";

// An entry of a folder: the open folder and the name in it.
struct Place {
    FileDescriptor folder;
    std::string name;
};

// A temporary being written: open, locked, and named in the target's folder.
struct Temporary {
    FileDescriptor file;
    std::string name;
};

// The permissions a replacement takes: those of the file it replaces, or none for a new file,
// which gets the umask's as a plain create would.
struct Replaced {
    std::optional<mode_t> permissions;
};

// Opens the folder of `path` (a relative path taken from the folder `base`) and names its last
// part. Nothing when the path ends in a folder ("/", "." or "..") or its folder cannot be opened.
std::optional<Place> OpenPlace(int base, const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    FileDescriptor fd(::openat(base, folder.c_str(), kFolderAccess | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return std::nullopt;
    return Place{std::move(fd), std::move(name)};
}

std::optional<std::string> ReadLink(const Place& place) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length =
        ::readlinkat(place.folder.get(), place.name.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// Follows symbolic links to the entry that is none, which need not exist yet: a save through a
// link replaces or creates the file it names. A relative link is taken from the folder that
// holds it. Nothing on a loop or a link that cannot be followed.
std::optional<Place> FollowLinks(Place place) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::fstatat(place.folder.get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? std::optional<Place>(std::move(place)) : std::nullopt;
        if (!S_ISLNK(info.st_mode))
            return place;
        const std::optional<std::string> target = ReadLink(place);
        if (!target)
            return std::nullopt;
        std::optional<Place> next = OpenPlace(place.folder.get(), *target);
        if (!next)
            return std::nullopt;
        place = std::move(*next);
    }
    return std::nullopt;
}

// Whether the target may be replaced, and with which permissions: only a regular file its user
// may write, or no file yet. The check writes nothing; a pipe or a device is not waited for.
std::optional<Replaced> CheckTarget(const Place& target) {
    const FileDescriptor probe(::openat(target.folder.get(), target.name.c_str(),
                                        O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!probe)
        return errno == ENOENT ? std::optional<Replaced>(Replaced{}) : std::nullopt;
    struct stat info {};
    if (::fstat(probe.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Replaced{info.st_mode & 07777};
}

std::string TemporaryName(std::mt19937& random) {
    std::string name(kTemporaryPrefix);
    std::uniform_int_distribution<std::size_t> letter(0, kTemporaryAlphabet.size() - 1);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
        name += kTemporaryAlphabet[letter(random)];
    name += kTemporarySuffix;
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kTemporaryLetters + kTemporarySuffix.size() &&
           name.substr(0, kTemporaryPrefix.size()) == kTemporaryPrefix &&
           name.substr(name.size() - kTemporarySuffix.size()) == kTemporarySuffix &&
           name.substr(kTemporaryPrefix.size(), kTemporaryLetters)
                   .find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

std::mt19937 SeededRandom() {
    std::random_device device;
    std::seed_seq seed{
        device(), device(),
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return std::mt19937(seed);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Marks a locked temporary as this program's, with the name it has or is about to get. Where
// the file system keeps no attributes it stays unmarked, and is never taken for a stale one.
void Mark(const Temporary& temporary) {
    ::fsetxattr(temporary.file.get(), kMarkerAttribute, temporary.name.data(),
                temporary.name.size(), 0);
}

enum class Opened { Yes, Failed, Unsupported };

// Opens the temporary as a file without a name (O_TMPFILE), named only once it is complete, so
// that a save killed before that leaves nothing behind. Unsupported where the file system or the
// system has no such files.
Opened OpenUnnamedTemporary(int folder, std::optional<Temporary>& opened) {
#ifdef O_TMPFILE
    Temporary temporary{
        FileDescriptor(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)), {}};
    if (!temporary.file)
        return errno == ENOSPC || errno == EDQUOT ? Opened::Failed : Opened::Unsupported;
    if (::flock(temporary.file.get(), LOCK_EX | LOCK_NB) != 0)
        return Opened::Unsupported;
    opened = std::move(temporary);
    return Opened::Yes;
#else
    (void)folder;
    (void)opened;
    return Opened::Unsupported;
#endif
}

// Opens the temporary under a new name from the start: locked at once and only then marked, so
// that a temporary with the mark and without the lock is one whose writer has gone.
Opened OpenNamedTemporary(int folder, std::optional<Temporary>& opened) {
    std::mt19937 random = SeededRandom();
    for (int attempt = 0; attempt < 16; ++attempt) {
        Temporary temporary{{}, TemporaryName(random)};
        temporary.file =
            FileDescriptor(::openat(folder, temporary.name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!temporary.file && errno == EEXIST)
            continue;
        if (!temporary.file)
            return Opened::Failed;
        if (::flock(temporary.file.get(), LOCK_EX | LOCK_NB) == 0) {
            Mark(temporary);
            opened = std::move(temporary);
            return Opened::Yes;
        }
        // Not locked: another save's clean-up is looking at it this moment; take another name.
        ::unlinkat(folder, temporary.name.c_str(), 0);
    }
    return Opened::Failed;
}

// An open, locked temporary beside the target, or nothing when none could be made.
std::optional<Temporary> OpenTemporary(int folder) {
    std::optional<Temporary> temporary;
    if (OpenUnnamedTemporary(folder, temporary) == Opened::Unsupported)
        OpenNamedTemporary(folder, temporary);
    return temporary;
}

// Gives a complete unnamed temporary its name (through /proc), marked before it appears.
bool NameTemporary(int folder, Temporary& temporary) {
    const std::string self = "/proc/self/fd/" + std::to_string(temporary.file.get());
    std::mt19937 random = SeededRandom();
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary.name = TemporaryName(random);
        Mark(temporary);
        if (::linkat(AT_FDCWD, self.c_str(), folder, temporary.name.c_str(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary.name.clear();
    return false;
}

// The rename is only durable once the folder's entry is on disk too. The file is already in
// place when this runs, so a folder that cannot be synced does not undo the save.
void SyncFolder(int folder) {
    const FileDescriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

// Whether a temporary of this program is marked with the name it has.
bool HasMarker(int fd, const std::string& name) {
    std::string marker(name.size() + 1, '\0');
    const ssize_t length = ::fgetxattr(fd, kMarkerAttribute, marker.data(), marker.size());
    return length >= 0 && marker.substr(0, static_cast<std::size_t>(length)) == name;
}

// Removes the temporary `name` if a save of this program left it behind when it was killed: a
// regular file with the mark, no longer locked by its writer, and still the file of that name.
void RemoveIfStale(int folder, const std::string& name) {
    const FileDescriptor file(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!file || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || !HasMarker(file.get(), name))
        return; // still being written, or not ours
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlinkat(folder, name.c_str(), 0);
}

std::vector<std::string> TemporaryNamesIn(int folder) {
    std::vector<std::string> names;
    FileDescriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* dir = listing ? ::fdopendir(listing.get()) : nullptr;
    if (!dir)
        return names;
    listing.Release(); // the directory stream owns it now
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryName(entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// Removes the temporaries that saves killed while writing left in the folder. A temporary of a
// save running at this moment is locked, and any other file is not marked: both stay.
void RemoveStaleTemporaries(int folder) {
    for (const std::string& name : TemporaryNamesIn(folder))
        RemoveIfStale(folder, name);
}

// Puts the filled temporary in the target's place, durably; on failure removes it.
bool MoveIntoPlace(Temporary& temporary, const Place& target) {
    const int folder = target.folder.get();
    if (::renameat(folder, temporary.name.c_str(), folder, target.name.c_str()) != 0) {
        ::unlinkat(folder, temporary.name.c_str(), 0);
        temporary.name.clear();
        return false;
    }
    SyncFolder(folder);
    // The file is no temporary any more; the mark would only be a stray attribute on it.
    ::fremovexattr(temporary.file.get(), kMarkerAttribute);
    temporary.file.Close();
    return true;
}

} // namespace

// What Open found out about the target and made for it.
struct SafeFileWriter::Pending {
    Place target;
    Replaced replaced;
    Temporary temporary;
    bool ok = true;
};

SafeFileWriter::SafeFileWriter() = default;

SafeFileWriter::~SafeFileWriter() {
    Discard();
}

// An unnamed temporary vanishes when it is closed; a named one is removed.
void SafeFileWriter::Discard() {
    if (!pending_)
        return;
    if (!pending_->temporary.name.empty())
        ::unlinkat(pending_->target.folder.get(), pending_->temporary.name.c_str(), 0);
    pending_.reset();
}

bool SafeFileWriter::Open(const std::string& name) {
    Discard();
    std::optional<Place> named = OpenPlace(AT_FDCWD, name);
    std::optional<Place> target = named ? FollowLinks(std::move(*named)) : std::nullopt;
    const std::optional<Replaced> replaced = target ? CheckTarget(*target) : std::nullopt;
    if (!replaced)
        return false;
    std::optional<Temporary> temporary = OpenTemporary(target->folder.get());
    if (!temporary)
        return false;
    pending_ = std::make_unique<Pending>(
        Pending{std::move(*target), *replaced, std::move(*temporary), true});
    const int fd = pending_->temporary.file.get();
    pending_->ok = !replaced->permissions || ::fchmod(fd, *replaced->permissions) == 0;
    return pending_->ok;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (!pending_)
        return false;
    pending_->ok = pending_->ok && WriteAll(pending_->temporary.file.get(), bytes);
    return pending_->ok;
}

bool SafeFileWriter::Commit() {
    if (!pending_)
        return false;
    Pending& p = *pending_;
    const int folder = p.target.folder.get();
    bool ok = p.ok && ::fsync(p.temporary.file.get()) == 0;
    ok = ok && (!p.temporary.name.empty() || NameTemporary(folder, p.temporary));
    ok = ok && MoveIntoPlace(p.temporary, p.target);
    if (ok) {
        p.temporary.name.clear(); // it is the target now
        RemoveStaleTemporaries(folder);
    }
    Discard();
    return ok;
}

bool ReplaceFile(const std::string& name, std::string_view bytes) {
    SafeFileWriter writer;
    return writer.Open(name) && writer.Write(bytes) && writer.Commit();
}

} // namespace tervalo
