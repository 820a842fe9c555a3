#include <tervalo/files/export_file.h>
#include <tervalo/files/fuel_file.h>
#include <tervalo/files/io_faults.h>
#include <tervalo/files/safe_file.h>

#include "tests/support/engine_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/in_child.h"
#include "tests/support/sample_coal.h"
#include "tests/support/scratch_folder.h"

#include <climits>
#include <filesystem>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tervalo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

class SafeFileTest : public testing::EngineTest {
protected:
    // The names in the folder, to see that no temporary file stays behind.
    std::vector<std::string> Names() const { return testing::FolderNames(folder.path()); }
    ScratchFolder folder;
};

TEST_F(SafeFileTest, ReplacesAnEarlierLongerFileCompletely) {
    const std::string name = folder / "a.cpf";
    WriteBytes(name, std::string(5000, 'x'));
    ASSERT_TRUE(ReplaceFile(name, "short\r\n"));
    EXPECT_EQ(ReadBytes(name), "short\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.cpf"});
}

TEST_F(SafeFileTest, PiecewiseWriterReplacesOnlyOnCommit) {
    const std::string name = folder / "results.csv";
    WriteBytes(name, "earlier");
    {
        SafeFileWriter abandoned; // a run that stopped half way
        ASSERT_TRUE(abandoned.Open(name));
        ASSERT_TRUE(abandoned.Write("half of it"));
        EXPECT_EQ(ReadBytes(name), "earlier");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"results.csv"});
    EXPECT_EQ(ReadBytes(name), "earlier");

    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(name));
    ASSERT_TRUE(writer.Write("a,b\n") && writer.Write("1,2\n"));
    EXPECT_EQ(ReadBytes(name), "earlier");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadBytes(name), "a,b\n1,2\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"results.csv"});
}

TEST_F(SafeFileTest, SymbolicLinkKeepsPointingAtTheReplacedFile) {
    const std::string real = folder / "real.cpf";
    WriteBytes(real, "old");
    fs::create_symlink(real, folder.path() / "link.cpf");
    ASSERT_TRUE(ReplaceFile(folder / "link.cpf", "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.cpf"));
    EXPECT_EQ(ReadBytes(real), "new");
}

// A save through a link that names no file yet creates that file, a relative link taken from the
// link's own folder (not the current one); the links stay links.
TEST_F(SafeFileTest, SaveThroughADanglingLinkCreatesWhatItNames) {
    fs::create_directories(folder.path() / "links");
    fs::create_directories(folder.path() / "other");
    const struct {
        const char* link;   // in folder/links
        std::string target; // what it points to
        const char* file;   // the file the save must create, in the scratch folder
    } cases[] = {
        {"relative.cpf", "../other/relative.cpf", "other/relative.cpf"},
        {"absolute.cpf", folder / "other/absolute.cpf", "other/absolute.cpf"},
        {"beside.cpf", "beside-target.cpf", "links/beside-target.cpf"},
        {"chain.cpf", "relative.cpf", "other/relative.cpf"}, // a link to a dangling link
    };
    for (const auto& c : cases) {
        fs::create_symlink(c.target, folder.path() / "links" / c.link);
        fs::remove(folder.path() / c.file);
        const std::string bytes = std::string("through ") + c.link;
        ASSERT_TRUE(ReplaceFile(folder / (std::string("links/") + c.link), bytes)) << c.link;
        EXPECT_TRUE(fs::is_symlink(folder.path() / "links" / c.link)) << c.link;
        EXPECT_EQ(ReadBytes(folder.path() / c.file), bytes) << c.link;
    }
    // A loop, or a link into a folder that does not exist, cannot be saved through.
    fs::create_symlink("loop-b.cpf", folder.path() / "loop-a.cpf");
    fs::create_symlink("loop-a.cpf", folder.path() / "loop-b.cpf");
    fs::create_symlink("missing/t.cpf", folder.path() / "nowhere.cpf");
    EXPECT_FALSE(ReplaceFile(folder / "loop-a.cpf", "x"));
    EXPECT_FALSE(ReplaceFile(folder / "nowhere.cpf", "x"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "nowhere.cpf"));
}

// The temporary's name does not grow with the target's, so every name and path the file system
// takes can be saved: a name of 255 bytes and a path of PATH_MAX - 1 bytes.
TEST_F(SafeFileTest, NamesAndPathsUpToTheSystemLimitsSave) {
    const FuelResult coal = testing::CalculatedSampleCoal();
    const std::string longName = std::string(251, 'n') + ".cpf";
    std::string deep = folder.path().string();
    while (deep.size() + 1 + 200 + 1 + longName.size() < PATH_MAX - 1)
        deep.append("/").append(200, 'd');
    const std::size_t last = PATH_MAX - 1 - deep.size() - 2 - longName.size();
    deep.append("/").append(last, 'd');
    fs::create_directories(deep);
    fs::create_directory(folder.path() / "short");
    const std::string longest = deep + "/" + longName;
    ASSERT_EQ(longest.size(), std::size_t{PATH_MAX - 1});
    for (const std::string& name : {folder / ("short/" + longName), longest}) {
        SCOPED_TRACE(name.size());
        ASSERT_TRUE(SaveCoalFile(name, coal));
        ASSERT_TRUE(ReadCoalFile(name).has_value()); // the header line holds the whole name
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(name).parent_path()), {}), 1);
    }
    const std::string tooLong = folder / (longName + "x");
    EXPECT_FALSE(SaveCoalFile(tooLong, coal));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Cannot write file " + tooLong});
}

#if __has_include(<unistd.h>)
// The user is told which file could not be written and why, in the system's words where the
// system refused, in the program's where it refused a target itself.
TEST_F(SafeFileTest, UnwritablePlacesAreToldWithTheReasonAndLeftAlone) {
    WriteBytes(folder.path() / "plain", "a regular file");
    fs::create_directory(folder.path() / "sub.cpf");
    fs::create_symlink("loop-b.cpf", folder.path() / "loop-a.cpf");
    fs::create_symlink("loop-a.cpf", folder.path() / "loop-b.cpf");
    ASSERT_EQ(::mkfifo((folder / "pipe.cpf").c_str(), 0666), 0);
    const struct {
        const char* what;
        std::string name;
        const char* reason;
    } cases[] = {
        {"parent is a regular file", folder / "plain/coal.cpf", "Not a directory"},
        {"folder as target", folder / "sub.cpf", "Is a directory"},
        {"name ending in a slash", folder / "sub.cpf/", "Is a directory"},
        {"file name ending in a slash", folder / "plain/", "Not a directory"},
        {"missing folder", folder / "none/coal.cpf", "No such file or directory"},
        {"link loop", folder / "loop-a.cpf", "Too many levels of symbolic links"},
        {"pipe as target", folder / "pipe.cpf", "Not a regular file"},
        {"name too long", folder / std::string(NAME_MAX + 1, 'n'), "File name too long"},
        {"empty name", "", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code reason;
        EXPECT_FALSE(ReplaceFile(c.name, "x", &reason));
        EXPECT_EQ(reason.message(), c.reason);
        using Writer = bool (*)(const std::string&, const FuelResult&, std::string_view);
        const FuelResult coal = testing::CalculatedSampleCoal();
        for (const Writer write : {Writer{&SaveCoalFile}, Writer{&ExportCoalFile}}) {
            EXPECT_FALSE(write(c.name, coal, "."));
            const std::vector<testing::RecordingUserInterface::Shown> shown = TakeShown();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "Cannot write file " + c.name);
            EXPECT_EQ(shown[0].title, "Tervalo");
            EXPECT_EQ(shown[0].detail, c.reason);
        }
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "sub.cpf"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "sub.cpf"));
    EXPECT_EQ(ReadBytes(folder.path() / "plain"), "a regular file");
    EXPECT_EQ(Names(), (std::vector<std::string>{"loop-a.cpf", "loop-b.cpf", "pipe.cpf", "plain",
                                                 "sub.cpf"}));
}

// A writer keeps the reason of its first failure: the calls that fail only because of it (the
// batch writes on, then commits) do not replace it with one of their own.
TEST_F(SafeFileTest, WriterKeepsTheFirstReason) {
    fs::create_directory(folder.path() / "sub.cpf");
    SafeFileWriter writer;
    EXPECT_FALSE(writer.Open(folder / "sub.cpf"));
    EXPECT_FALSE(writer.Write("more"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(writer.LastError(), std::errc::is_a_directory);

    ASSERT_TRUE(writer.Open(folder / "coal.cpf")); // a new Open starts afresh
    EXPECT_FALSE(writer.LastError());
    ASSERT_TRUE(writer.Write("x") && writer.Commit());
    EXPECT_FALSE(writer.LastError());
    EXPECT_FALSE(writer.Commit()); // nothing open any more
    EXPECT_EQ(writer.LastError(), std::errc::bad_file_descriptor);
}

mode_t ModeOf(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info.st_mode & 07777;
}

// The replacement is a new file under the old name: it must be given the old file's permissions,
// or a private file becomes readable by everyone at its first save. A new file gets the umask's.
TEST_F(SafeFileTest, ReplacedFileKeepsItsPermissions) {
    const mode_t umaskBefore = ::umask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}}) {
        const std::string name = folder / "kept.cpf";
        WriteBytes(name, "earlier");
        ASSERT_EQ(::chmod(name.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFile(name, "new")) << std::oct << mode;
        EXPECT_EQ(ModeOf(name), mode) << std::oct << mode;
        EXPECT_EQ(ReadBytes(name), "new");
    }
    const std::string fresh = folder / "fresh.cpf";
    ASSERT_TRUE(ReplaceFile(fresh, "new"));
    EXPECT_EQ(ModeOf(fresh), mode_t{0644});
    ::umask(umaskBefore);
}

// Permissions bind only a user other than root: the save runs in a child under the unprivileged
// "nobody" when the test runs as root. A read-only file is refused; a writable file in a folder
// that takes no new file is written in place, and the folder gets nothing new.
TEST_F(SafeFileTest, ReadOnlyFileIsRefusedAndWritableFileInLockedFolderIsSavedInPlace) {
    const FuelResult coal = testing::CalculatedSampleCoal();
    fs::create_directory(folder.path() / "locked");
    fs::create_directory(folder.path() / "open");
    const std::string inLocked = folder / "locked/coal.cpf"; // writable file, locked folder
    const std::string readOnly = folder / "open/coal.cpf";   // read-only file, open folder
    WriteBytes(inLocked, "earlier");
    WriteBytes(readOnly, "earlier");
    ::chmod(inLocked.c_str(), 0666);
    ::chmod(readOnly.c_str(), 0444);
    ::chmod((folder / "locked").c_str(), 0555);
    ::chmod((folder / "open").c_str(), 0777);
    ::chmod(folder.path().c_str(), 0755);
    const std::string expected = CoalFileBytes(inLocked, coal);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(77);
        const bool asExpected = SaveCoalFile(inLocked, coal) && !SaveCoalFile(readOnly, coal) &&
                                ui.shown.size() == 1 &&
                                ui.shown[0].text == "Cannot write file " + readOnly &&
                                ui.shown[0].detail == "Permission denied";
        ui.shown.clear();
        ::_exit(asExpected ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod((folder / "locked").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot change to an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string saved = ReadBytes(inLocked);
    EXPECT_EQ(saved.substr(saved.find("\r\n")), expected.substr(expected.find("\r\n")));
    EXPECT_EQ(ModeOf(inLocked), mode_t{0666});
    EXPECT_EQ(ReadBytes(readOnly), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "locked"), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "open"), {}), 1);
}

struct stat StatOf(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::lstat(name.c_str(), &info), 0) << name;
    return info;
}

constexpr uid_t kNobody = 65534;

// Saving as root over another user's file keeps its owner, group and permissions, so that its
// owner can still read it; a file with a second name is written in place, so both names show
// the new content.
TEST_F(SafeFileTest, SaveKeepsOwnerGroupModeAndHardLinks) {
    const std::string owned = folder / "owned.cpf";
    WriteBytes(owned, "earlier");
    if (::geteuid() != 0 || ::chown(owned.c_str(), kNobody, kNobody) != 0)
        GTEST_SKIP() << "the test cannot give a file to another user";
    ::chmod(owned.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(owned, "new"));
    EXPECT_EQ(ReadBytes(owned), "new");
    EXPECT_EQ(StatOf(owned).st_uid, kNobody);
    EXPECT_EQ(StatOf(owned).st_gid, kNobody);
    EXPECT_EQ(ModeOf(owned), mode_t{0640});

    const std::string linked = folder / "linked.cpf";
    fs::create_hard_link(owned, linked);
    const ino_t inode = StatOf(owned).st_ino;
    ASSERT_TRUE(ReplaceFile(linked, "through the second name, and longer"));
    EXPECT_EQ(ReadBytes(owned), "through the second name, and longer");
    ASSERT_TRUE(ReplaceFile(owned, "short"));
    EXPECT_EQ(ReadBytes(linked), "short");
    EXPECT_EQ(StatOf(linked).st_ino, inode);
    EXPECT_EQ(StatOf(linked).st_uid, kNobody);
    EXPECT_EQ(Names(), (std::vector<std::string>{"linked.cpf", "owned.cpf"}));
}

// A user who may write another user's file but not give a file away writes it in place: the
// owner stays.
TEST_F(SafeFileTest, UserWhoCannotSetTheOwnerWritesInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test needs root to run a save as another user";
    const std::string rootsFile = folder / "roots.cpf";
    WriteBytes(rootsFile, "earlier");
    ::chmod(rootsFile.c_str(), 0666);
    ::chmod(folder.path().c_str(), 0777);
    const std::optional<int> code = testing::InChildWithin(std::chrono::seconds(10), [&] {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            return 77;
        return ReplaceFile(rootsFile, "by nobody") ? 0 : 1;
    });
    ASSERT_TRUE(code);
    if (*code == 77)
        GTEST_SKIP() << "cannot change to an unprivileged user";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ReadBytes(rootsFile), "by nobody");
    EXPECT_EQ(StatOf(rootsFile).st_uid, uid_t{0});
    EXPECT_EQ(Names(), std::vector<std::string>{"roots.cpf"});
}

// In a sticky folder that everyone may write, a link is followed only when it is the saving
// user's or the folder owner's, as the kernel does for links there.
TEST_F(SafeFileTest, LinksInSharedFoldersAreFollowedOnlyForTheirOwners) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test needs root to give links to another user";
    const struct {
        const char* what;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another user's link", 0, kNobody, false},
        {"the saving user's link", 0, 0, true},
        {"the folder owner's link", kNobody, kNobody, true},
    };
    const std::string target = folder / "target.cpf";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(target, "earlier");
        const fs::path shared = folder.path() / "shared";
        fs::remove_all(shared);
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        const std::string link = (shared / "link.cpf").string();
        fs::create_symlink(target, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        std::error_code reason;
        EXPECT_EQ(ReplaceFile(link, "new", &reason), c.followed);
        EXPECT_EQ(ReadBytes(target), c.followed ? "new" : "earlier");
        if (!c.followed) {
            EXPECT_EQ(reason, std::errc::permission_denied);
        }
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

// A device, a pipe with a reader and this process's own descriptors (/dev/fd/N, /proc/self/fd/N,
// a link to one) are written as streams: what the descriptor has open gets the bytes where it
// stands, and no file behind it is replaced.
TEST_F(SafeFileTest, StreamsAreWrittenAndNeverReplaced) {
    const std::string log = folder / "log.txt";
    WriteBytes(log, "line 1\n");
    const int appended = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appended, 0);
    const ino_t inode = StatOf(log).st_ino;
    const std::string number = std::to_string(appended);
    fs::create_symlink("/proc/self/fd/" + number, folder.path() / "to-descriptor");
    std::string expected = "line 1\n";
    for (const std::string& name :
         {"/dev/fd/" + number, "/proc/self/fd/" + number, folder / "to-descriptor"}) {
        SCOPED_TRACE(name);
        SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(name));
        ASSERT_TRUE(writer.Write(name) && writer.Write("\n") && writer.Commit());
        expected += name + "\n";
        EXPECT_EQ(ReadBytes(log), expected);
        EXPECT_EQ(StatOf(log).st_ino, inode);
    }
    ::close(appended);
    std::error_code reason;
    EXPECT_FALSE(ReplaceFile("/dev/fd/" + number, "x", &reason)); // closed now
    EXPECT_EQ(reason, std::errc::bad_file_descriptor);

    EXPECT_TRUE(ReplaceFile("/dev/null", "nothing"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(ReplaceFile(pipe, "through the pipe"));
    char got[64] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 16);
    EXPECT_STREQ(got, "through the pipe");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Names(), (std::vector<std::string>{"log.txt", "pipe", "to-descriptor"}));
}

// A sync or a rename that fails leaves the earlier file as it was and no temporary behind; a
// file written in place whose overwrite fails gets its earlier content back.
TEST_F(SafeFileTest, FailedSyncOrRenameKeepsTheEarlierFile) {
    const std::string name = folder / "coal.cpf";
    const std::string second = folder / "second.cpf";
    const struct {
        const char* what;
        IoFaults faults;
        bool linked;
    } cases[] = {
        {"sync of the temporary", {0, false, {}}, false},
        {"rename", {{}, true, {}}, false},
        {"sync of the file written in place", {2, false, {}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(second);
        WriteBytes(name, "earlier");
        if (c.linked)
            fs::create_hard_link(name, second);
        SetIoFaults(c.faults);
        std::error_code reason;
        const bool replaced = ReplaceFile(name, "the new and longer content", &reason);
        SetIoFaults({});
        EXPECT_FALSE(replaced);
        EXPECT_EQ(reason.message(), "Input/output error");
        EXPECT_EQ(ReadBytes(name), "earlier");
        EXPECT_EQ(Names().size(), c.linked ? 2u : 1u);
    }
}
#endif

} // namespace
} // namespace tervalo
