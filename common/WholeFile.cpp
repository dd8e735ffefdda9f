#include "common/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <memory>

#include "common/FileDescriptor.h"
#include "common/FileError.h"

namespace common {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text of the link at `link`. The size lstat gave is only a hint: /proc reports 0
// or 64 whatever the text, and the link may have changed since. A text that fills the
// buffer may have been cut short, so it is read again into a larger one.
std::string linkText(const std::string& link, off_t hint, const std::string& path) {
    std::string text(std::size_t(hint > 0 ? hint : 255) + 1, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
        if (n < 0) throw FileError(path, std::string("cannot follow the link: ") + std::strerror(errno));
        if (std::size_t(n) < text.size()) {
            text.resize(std::size_t(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// The file a chain of symbolic links at `path` leads to (`path` itself when it is no
// link). The target need not exist: a rewrite creates it.
std::string followLinks(const std::string& path) {
    std::string p = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        const std::string link = linkText(p, st.st_size, path);
        p = link.starts_with('/') ? link : folderOf(p) + "/" + link;
    }
    throw FileError(path, std::string("cannot follow the link: ") + std::strerror(ELOOP));
}

// The names of the program's temporary files beside `target`: "<name>.new-<pid>-<n>".
std::string temporaryPrefix(const std::string& target) { return target + ".new-"; }
std::string temporaryName(const std::string& target) {
    static unsigned counter = 0;  // the program writes from one thread
    return temporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// A save that is killed leaves its temporary file behind, as large as the list. At the
// next save such files go: only names of the program's own pattern, only when the
// process that made one is gone, and only when it is a minute old, so that a save in
// progress elsewhere (another machine sharing the folder) keeps its file.
void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = baseOf(temporaryPrefix(target));
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(dir.get())) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size() ||
            rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
            continue;
        // A number beyond pid_t names no process of the program's: cut down to fit, it
        // would name some other process.
        pid_t pid = 0;
        if (std::from_chars(rest.data(), rest.data() + dash, pid).ec != std::errc() || pid <= 0 ||
            pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            now - st.st_mtime < 60)
            continue;
        ::unlinkat(::dirfd(dir.get()), name.c_str(), 0);
    }
}

// The new contents on their way: an unnamed file where the file system allows one (a
// save killed while writing then leaves nothing), else a named one.
struct Temporary {
    FileDescriptor file;
    std::string name;  // empty while the file has no name

    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() { discard(); }
    // Removes the file, whatever was written to it.
    void discard() {
        if (!name.empty()) ::unlink(name.c_str());
        name.clear();
        file = FileDescriptor{};
    }
};

// Creates the temporary beside `target`; false when no file can be made there, with
// the reason in `temporary.file.error()`. A file system without unnamed files refuses
// them in its own ways (EOPNOTSUPP, EISDIR, EINVAL), so whatever the unnamed file met,
// the named file decides.
bool createTemporary(const std::string& target, const std::string& path, Temporary& temporary) {
    // An unnamed file gets its name through /proc when it is complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        temporary.file = FileDescriptor::open(folderOf(target), O_TMPFILE | O_WRONLY, 0666, path);
        if (temporary.file.isOpen()) return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName(target);
        temporary.file = FileDescriptor::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK, 0666, path);
        if (temporary.file.isOpen()) {
            temporary.name = name;
            return true;
        }
        if (temporary.file.error() != EEXIST) return false;
    }
    return false;
}

// Whether `err` says the folder takes no new file at all: no permission, or a file
// system mounted read-only. Only then is a file written in place: any other fault (too
// many open files, no room, a name too long) says nothing against a new file, and is
// no reason to put the list at risk.
bool refusesNewFiles(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Gives the new file the old one's owner and permissions. False when the user may not
// give it that owner (a file of another user that this one may write).
bool takeOwnerAndMode(FileDescriptor& file, const struct stat& old) {
    const struct stat now = file.status();
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
        if (errno == EPERM) return false;
        file.fail("cannot keep its owner", errno);
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(file.get(), old.st_mode & 07777) != 0) file.fail("cannot keep its permissions", errno);
    return true;
}

// Gives the complete temporary the target's name in one step.
void publish(Temporary& temporary, const std::string& target) {
    if (temporary.name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(temporary.file.get());
        for (int attempt = 0; attempt < 100 && temporary.name.empty(); ++attempt) {
            const std::string name = temporaryName(target);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temporary.name = name;
            else if (errno != EEXIST)
                temporary.file.fail("cannot replace", errno);
        }
        if (temporary.name.empty()) temporary.file.fail("cannot replace", EEXIST);
    }
    // A write error can surface only at close.
    temporary.file.close();
    if (::rename(temporary.name.c_str(), target.c_str()) != 0) temporary.file.fail("cannot replace", errno);
    temporary.name.clear();
}

// Claims the disk room for `size` bytes without changing the file's size, so that a
// full disk shows before a byte of the old list is overwritten, and a save killed now
// leaves the file as it was. File systems that cannot claim room (ramfs, NFS v3, many
// FUSE mounts) go without: there the write itself meets a full disk.
void claimRoom(FileDescriptor& file, off_t size) {
    while (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        if (errno == EINTR) continue;
        if (errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) file.fail("cannot write", errno);
        return;
    }
}

// The shared list's way: the folder takes no new file, but the file may be written.
// The new bytes go over the old ones before the length is set, so that a save killed
// at any moment leaves the old list, part overwritten by the new, and nothing else.
void writeInPlace(FileDescriptor& file, const struct stat& old, std::string_view bytes) {
    if (off_t(bytes.size()) > old.st_size) claimRoom(file, off_t(bytes.size()));
    try {
        file.writeAt(bytes, 0);
        file.truncate(off_t(bytes.size()));
        file.sync();
        file.close();
    } catch (const FileError& e) {
        throw FileError(e.path(), e.fault() + " (writing it in place)", false);
    }
}

// Makes the rename itself durable. A folder that cannot be synced leaves the new file
// in place all the same, so this is best effort.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string sizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so that a pipe standing in the file's place cannot stall the program.
    FileDescriptor file = FileDescriptor::open(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen()) {
        if (file.error() == ENOENT) return std::nullopt;
        file.fail("cannot open", file.error());
    }
    const struct stat st = file.requireRegular("cannot read");
    const auto tooLarge = [&] {
        throw FileError(path, "too large: more than " + sizeText(limit));
    };
    if (std::size_t(st.st_size) > limit) tooLarge();
    // One byte over the limit tells a file that grew since it was examined.
    std::string bytes = file.readToEnd(limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1);
    if (bytes.size() > limit) tooLarge();
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = followLinks(path);
    // The file itself decides whether it may be written, as it would for a write in
    // place; opening it for writing changes nothing in it.
    FileDescriptor old = FileDescriptor::open(target, O_WRONLY | O_NONBLOCK, 0, path);
    struct stat oldStatus {};
    if (old.isOpen()) {
        oldStatus = old.requireRegular("cannot replace");
    } else if (old.error() == EISDIR) {
        old.fail("cannot replace", EISDIR);
    } else if (old.error() != ENOENT) {
        old.fail("cannot write", old.error());
    }

    removeStaleTemporaries(target);
    Temporary temporary;
    if (!createTemporary(target, path, temporary)) {
        const int err = temporary.file.error();
        if (!old.isOpen() || !refusesNewFiles(err)) temporary.file.fail("cannot create", err);
        writeInPlace(old, oldStatus, bytes);
        return;
    }
    if (old.isOpen() && !takeOwnerAndMode(temporary.file, oldStatus)) {
        temporary.discard();
        writeInPlace(old, oldStatus, bytes);
        return;
    }
    temporary.file.writeAll(bytes);
    temporary.file.sync();
    publish(temporary, target);
    syncFolder(folderOf(target));
}

}  // namespace common
