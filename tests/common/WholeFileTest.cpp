#include "common/WholeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/FileError.h"
#include "tests/common/FileFixture.h"
#include "tests/common/PrivateMount.h"
#include "tests/common/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public fixtures::FileTest {
protected:
    static std::size_t entriesIn(const fs::path& folder) {
        return std::size_t(std::distance(fs::directory_iterator(folder), {}));
    }
    std::size_t entries() const { return entriesIn(dir_); }
    static struct stat status(const std::string& file) {
        struct stat st {};
        EXPECT_EQ(::lstat(file.c_str(), &st), 0) << file;
        return st;
    }
    // For checks in a child: why a save of `bytes` failed; nothing when it was saved.
    static std::string saved(const std::string& file, std::string_view bytes) {
        try {
            common::replaceWholeFile(file, bytes);
            return "";
        } catch (const common::FileError& e) {
            return std::string("not saved: ") + e.what();
        }
    }
    // For checks in a child: what is wrong with a `save` of `file` that must fail with
    // `fault` and leave the file untouched or not; nothing when it did just that.
    static std::string failedSave(const std::string& file, const std::function<void()>& save,
                                  const std::string& fault, bool untouched) {
        try {
            save();
            return "saved, but should have failed with " + fault;
        } catch (const common::FileError& e) {
            if (e.path() == file && e.fault().find(fault) != std::string::npos && e.untouched() == untouched)
                return "";
            return std::string("unexpected fault: ") + e.what() + (e.untouched() ? " (untouched)" : " (touched)");
        }
    }
};

TEST_F(WholeFileTest, ReadsBytesOrNothingForAMissingFile) {
    const std::string bytes("a\r\nb\0c\r", 7);
    put(path("list.txt"), bytes);
    EXPECT_EQ(common::readWholeFile(path("list.txt")), bytes);
    EXPECT_EQ(common::readWholeFile(path("missing.txt")), std::nullopt);
}

// Faults root meets too: a folder in the file's place, a path through a regular file.
TEST_F(WholeFileTest, ReadFaultsNameTheFile) {
    fs::create_directory(path("list.txt"));
    put(path("plain"), "x");
    expectFault([&] { common::readWholeFile(path("list.txt")); }, path("list.txt"), "Is a directory");
    expectFault([&] { common::readWholeFile(path("plain") + "/list.txt"); }, path("plain") + "/list.txt",
                "Not a directory");
}

TEST_F(WholeFileTest, ReplacesWholeKeepingPermissionsAndLeavesNothingBeside) {
    const std::string p = path("list.txt");
    common::replaceWholeFile(p, "first\r\n");
    EXPECT_EQ(contents(p), "first\r\n");
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    common::replaceWholeFile(p, "");
    EXPECT_EQ(contents(p), "");
    EXPECT_EQ(fs::file_size(p), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WholeFileTest, AFailedReplaceLeavesWhatStoodThere) {
    // A folder with contents where the file should be: the rename cannot replace it.
    const std::string p = path("list.txt");
    fs::create_directory(p);
    put(p + "/inside", "keep");
    expectFault([&] { common::replaceWholeFile(p, "new\r\n"); }, p, "cannot replace");
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_EQ(contents(p + "/inside"), "keep");
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind
    // A folder that is a regular file: nothing can be created in it.
    put(path("plain"), "x");
    expectFault([&] { common::replaceWholeFile(path("plain") + "/list.txt", "new"); }, path("plain") + "/list.txt",
                "Not a directory");
    EXPECT_EQ(contents(path("plain")), "x");
}

TEST_F(WholeFileTest, RefusesAFileAboveTheLimitUnread) {
    put(path("at"), std::string(1024, 'x'));
    EXPECT_EQ(common::readWholeFile(path("at"), 1024), std::string(1024, 'x'));
    put(path("above"), std::string(1025, 'x'));
    expectFault([&] { common::readWholeFile(path("above"), 1024); }, path("above"), "too large: more than 1 KiB");
    EXPECT_EQ(common::sizeText(std::size_t(1) << 20), "1 MiB");
    EXPECT_EQ(common::sizeText(1000), "1000 bytes");
}

// A link stays a link, relative or absolute, in a chain, or leading to no file yet: the
// file it leads to is replaced, and keeps its permissions; the temporary went beside it.
TEST_F(WholeFileTest, ALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
    fs::create_directory(path("real"));
    put(path("real/list.txt"), "old\r\n");
    ASSERT_EQ(::chmod(path("real/list.txt").c_str(), 0640), 0);
    fs::create_symlink("real/list.txt", path("relative"));
    fs::create_symlink(path("relative"), path("chain"));
    fs::create_symlink(path("real/later.txt"), path("dangling"));
    const struct {
        const char* link;
        const char* target;
    } cases[] = {{"relative", "real/list.txt"}, {"chain", "real/list.txt"}, {"dangling", "real/later.txt"}};
    for (const auto& c : cases) {
        const std::string bytes = std::string("through ") + c.link + "\r\n";
        common::replaceWholeFile(path(c.link), bytes);
        EXPECT_TRUE(fs::is_symlink(path(c.link))) << c.link;
        EXPECT_EQ(contents(path(c.target)), bytes) << c.link;
    }
    EXPECT_EQ(status(path("real/list.txt")).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 4u);
    EXPECT_EQ(entriesIn(path("real")), 2u);
}

// As an ordinary user the file itself decides: a read-only file is refused and left as
// it was; where the folder takes no new file, a writable file is written in place (the
// shared list); a file of another user keeps its owner, so it too is written in place.
TEST_F(WholeFileTest, AnOrdinaryUserWritesWhatTheFileAllows) {
    const std::string longer = "Ann - Master of Korvane\r\nBo - Grand Master of Korvane\r\n";
    const struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;  // 0: no file
        uid_t owner;
        const char* before;
        const char* fault;  // null: saved
    } cases[] = {
        {"read-only file", 0777, 0444, fixtures::Nobody, "old\r\n", "cannot write: Permission denied"},
        {"read-only file, read-only folder", 0555, 0444, fixtures::Nobody, "old\r\n", "Permission denied"},
        {"read-only folder, no file", 0555, 0, fixtures::Nobody, "", "cannot create: Permission denied"},
        {"read-only folder, writable file grows", 0555, 0644, fixtures::Nobody, "old\r\n", nullptr},
        {"another user's file shrinks", 0777, 0666, 0,
         "an old list that is longer than the new list written over it\r\n", nullptr},
    };
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files their owners";
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);  // the ordinary user passes through
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = path("case" + std::to_string(++n));
        const std::string file = folder + "/list.txt";
        fs::create_directory(folder);
        if (c.fileMode != 0) {
            put(file, c.before);
            ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
            ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        fixtures::expectAsOrdinaryUser([&]() -> std::string {
            try {
                common::replaceWholeFile(file, longer);
                return c.fault ? std::string("saved, but should have failed with ") + c.fault : "";
            } catch (const common::FileError& e) {
                if (c.fault && e.path() == file && e.fault().find(c.fault) != std::string::npos && e.untouched())
                    return "";
                return std::string("unexpected fault: ") + e.what();
            }
        });
        EXPECT_EQ(contents(file), c.fault ? c.before : longer) << c.what;
        if (c.fileMode != 0) {
            const struct stat st = status(file);
            EXPECT_EQ(st.st_uid, c.owner) << c.what;
            EXPECT_EQ(st.st_mode & 07777, c.fileMode) << c.what;
        }
        EXPECT_EQ(entriesIn(folder), c.fileMode != 0 ? 1u : 0u) << c.what;
        ::chmod(folder.c_str(), 0755);
    }
}

// A link may give a size less than its text: a link in /proc gives 64 whatever it holds
// (/dev/stdout leads through one). It is followed to the whole of its text all the same.
TEST_F(WholeFileTest, FollowsALinkInFull) {
    const std::string p = path(std::string(100, 'm') + ".txt");
    put(p, "old\r\n");
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const off_t size = status(link).st_size;
    if (size <= 0 || std::size_t(size) >= p.size()) {
        ::close(fd);
        GTEST_SKIP() << "this kernel gives its /proc links no size shorter than their text";
    }
    common::replaceWholeFile(link, "new\r\n");
    ::close(fd);
    EXPECT_EQ(contents(p), "new\r\n");
    EXPECT_EQ(entries(), 1u);
}

// Where the folder takes no new file, the list is written in place (as uid 65534 in a
// folder of root's). On a file system that cannot claim disk room (ramfs) it still
// grows; where it can (tmpfs), a disk too full for the longer list leaves it untouched.
TEST_F(WholeFileTest, AWriteInPlaceGrowsWithoutClaimingRoomAndMeetsAFullDiskUntouched) {
    const struct Case {
        const char* type;
        const char* options;
        std::size_t after;
        const char* fault;  // null: saved
    } cases[] = {
        {"ramfs", "mode=0555", 6500, nullptr},
        {"tmpfs", "mode=0555,size=16k", 20000, "cannot write: No space left on device"},
    };
    const std::string folder = path("mount");
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);  // the ordinary user passes through
    for (const Case& c : cases) {
        const bool mounted = fixtures::checkInChild([&]() -> std::string {
            fixtures::mountPrivately(c.type, folder, c.options);
            const std::string file = folder + "/Masters.txt";
            const std::string before(6200, 'o'), after(c.after, 'n');
            put(file, before);
            if (::chmod(file.c_str(), 0666) != 0 || !fixtures::becomeOrdinaryUser())
                return std::string("cannot arrange the case: ") + std::strerror(errno);
            std::string fault = c.fault ? failedSave(file, [&] { common::replaceWholeFile(file, after); }, c.fault, true) : saved(file, after);
            if (fault.empty() && contents(file) != (c.fault ? before : after)) fault = "the file holds other bytes";
            if (fault.empty() && entriesIn(folder) != 1) fault = "a file was left beside the list";
            return fault.empty() ? fault : std::string(c.type) + ": " + fault;
        });
        if (!mounted) GTEST_SKIP() << "the machine refuses the mount (the reason is above)";
    }
}

// A write in place cut short, as a kill cuts it, leaves the old list partly overwritten
// by the new one, never a file grown with bytes that are in neither. The cut here is
// the end of what the system can read of the new bytes: 3000 bytes of 12000.
TEST_F(WholeFileTest, AWriteInPlaceCutShortHoldsOnlyOldAndNewBytes) {
    const std::string folder = path("shared");
    const std::string file = folder + "/Masters.txt";
    const std::string before(5000, 'o');
    fs::create_directory(folder);
    put(file, before);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    fixtures::expectAsOrdinaryUser([&]() -> std::string {
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        void* const pages = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED || ::mprotect(static_cast<char*>(pages) + page, page, PROT_NONE) != 0)
            return std::string("cannot map the new bytes: ") + std::strerror(errno);
        std::memset(pages, 'n', page);
        const std::string_view cut(static_cast<char*>(pages) + page - 3000, 12000);
        const std::string fault = failedSave(file, [&] { common::replaceWholeFile(file, cut); }, "cannot write", false);
        if (!fault.empty()) return fault;
        const std::string now = contents(file);
        const std::size_t written = std::min(now.find_first_not_of('n'), now.size());
        if (written > 3000 || now != std::string(written, 'n') + before.substr(std::min(written, before.size())))
            return "the file holds " + std::to_string(now.size()) + " bytes, " +
                   std::to_string(std::count(now.begin(), now.end(), '\0')) + " of them NUL";
        return "";
    });
    ::chmod(folder.c_str(), 0755);
}

// An immutable folder refuses new files even to root, with EPERM rather than EACCES:
// the list in it is written in place all the same. The folder stands in a tmpfs of the
// test's own, so that no immutable folder can outlive the test.
TEST_F(WholeFileTest, AnImmutableFolderTakesTheListInPlace) {
    const std::string mount = path("mount");
    fs::create_directory(mount);
    const bool mounted = fixtures::checkInChild([&]() -> std::string {
        fixtures::mountPrivately("tmpfs", mount);
        const std::string folder = mount + "/shared", file = folder + "/Masters.txt";
        fs::create_directory(folder);
        put(file, "old\r\n");
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) throw fixtures::Refused{"no file flags here"};
        flags |= FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) throw fixtures::Refused{"no immutable folders here"};
        ::close(fd);
        std::string fault = saved(file, "new and longer\r\n");
        if (fault.empty() && contents(file) != "new and longer\r\n") fault = "the file holds other bytes";
        if (fault.empty() && entriesIn(folder) != 1) fault = "a file was left beside the list";
        return fault;
    });
    if (!mounted) GTEST_SKIP() << "the machine refuses the mount or the flag (the reason is above)";
}

// While it lives, nothing opens past the lowest free descriptor: the list opens, and
// then its temporary meets EMFILE. The undefined-behaviour sanitizer checks the type of
// an object it has not met before through a pipe of its own, which could not open
// then: so a FileError is met first, and the limit goes back before the fault is read.
class OnlyOneMoreFile {
public:
    OnlyOneMoreFile() {
        {
            [[maybe_unused]] const common::FileError met("", "");  // made and gone before the limit falls
        }
        ::getrlimit(RLIMIT_NOFILE, &before_);
        const int lowest = ::dup(0);
        ::close(lowest);
        const rlimit few{rlim_t(lowest) + 1, before_.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &few);
    }
    ~OnlyOneMoreFile() { ::setrlimit(RLIMIT_NOFILE, &before_); }
    OnlyOneMoreFile(const OnlyOneMoreFile&) = delete;
    OnlyOneMoreFile& operator=(const OnlyOneMoreFile&) = delete;

private:
    rlimit before_{};
};

// Only a folder that refuses new files sends the save in place: any other fault in
// making the new file is reported, with the list untouched and nothing left beside it.
// Root meets each of these faults too.
TEST_F(WholeFileTest, AFaultInMakingTheNewFileLeavesTheListUntouched) {
    const struct Case {
        const char* what;
        std::size_t nameLength;
        int fault;
        void (*arrange)(const std::string& folder);  // before the list is written
        bool fewFiles;                                // while it is saved
    } cases[] = {
        {"too many open files", 11, EMFILE, [](const std::string&) {}, true},
        {"no free inode", 11, ENOSPC,
         [](const std::string& folder) { fixtures::mountPrivately("tmpfs", folder, "nr_inodes=2"); }, false},
        // Without /proc an unnamed file cannot be given its name, so the named one is
        // made, and its name is longer than a name may be.
        {"a name too long, no /proc", 250, ENAMETOOLONG,
         [](const std::string&) { fixtures::mountPrivately("tmpfs", "/proc"); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = path("case" + std::to_string(++n));
        fs::create_directory(folder);
        const bool mounted = fixtures::checkInChild([&]() -> std::string {
            c.arrange(folder);
            const std::string file = folder + "/" + std::string(c.nameLength - 4, 'M') + ".txt";
            put(file, "old\r\n");
            const auto save = [&] {
                std::optional<OnlyOneMoreFile> limit;
                if (c.fewFiles) limit.emplace();
                common::replaceWholeFile(file, "new and longer\r\n");
            };
            std::string fault = failedSave(file, save, std::string("cannot create: ") + std::strerror(c.fault), true);
            if (fault.empty() && contents(file) != "old\r\n") fault = "the file holds other bytes";
            if (fault.empty() && entriesIn(folder) != 1) fault = "a file was left beside the list";
            return fault.empty() ? fault : std::string(c.what) + ": " + fault;
        });
        if (!mounted) GTEST_SKIP() << "the machine refuses the mount (the reason is above)";
    }
}

// Root may write any file: the list keeps its owner and permissions, so its owner can
// still read it, and it is replaced whole (a new file took its place).
TEST_F(WholeFileTest, APrivilegedRewriteKeepsOwnerAndPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    const std::string p = path("list.txt");
    put(p, "old\r\n");
    ASSERT_EQ(::chown(p.c_str(), fixtures::Nobody, fixtures::Nobody), 0);
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    const ino_t before = status(p).st_ino;
    common::replaceWholeFile(p, "new\r\n");
    const struct stat st = status(p);
    EXPECT_EQ(contents(p), "new\r\n");
    EXPECT_EQ(st.st_uid, fixtures::Nobody);
    EXPECT_EQ(st.st_gid, fixtures::Nobody);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(st.st_ino, before);
    EXPECT_EQ(entries(), 1u);
}

// A save killed while it writes (here by the file size limit) leaves no file behind
// where the file system has unnamed files.
TEST_F(WholeFileTest, ASaveKilledWhileWritingLeavesNothingBeside) {
    const int probe = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files";
    ::close(probe);
    const std::string p = path("list.txt");
    put(p, "old\r\n");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit noCore{0, 0}, small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_DFL);
        try {
            common::replaceWholeFile(p, std::string(65536, 'x'));
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed: " << status;
    EXPECT_EQ(contents(p), "old\r\n");
    EXPECT_EQ(entries(), 1u);
}

// The temporaries that killed saves left beside the file go at the next save: only the
// program's own names, only when their process is gone, and only when a minute old.
TEST_F(WholeFileTest, ASaveRemovesTheTemporariesOfKilledSaves) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const struct {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {"list.txt.new-" + dead + "-3", true, true},
        {"list.txt.new-" + dead + "-4", false, false},  // may still be written elsewhere
        {"list.txt.new-1-5", true, false},              // its process lives
        // Beyond pid_t: cut down to fit, the number would name the process that is gone.
        {"list.txt.new-" + std::to_string((std::uint64_t(1) << 32) + std::uint64_t(gone)) + "-6", true, false},
        {"list.txt.new-" + dead + "-x", true, false},   // not a name of the program's
        {"list.txt.new-" + dead, true, false},
        {"other.txt.new-" + dead + "-1", true, false},
    };
    for (const auto& c : cases) {
        put(path(c.name), "left over");
        if (c.old)
            fs::last_write_time(path(c.name), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    common::replaceWholeFile(path("list.txt"), "new\r\n");
    for (const auto& c : cases) EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << c.name;
    EXPECT_EQ(contents(path("list.txt")), "new\r\n");
}

}  // namespace
