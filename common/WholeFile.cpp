#include "common/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/FileError.h"

namespace common {
namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what, int err) {
    throw FileError(path, what + ": " + std::strerror(err));
}

// Closes a descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new, empty file beside `path` whose name no other file has. Created with
// the ordinary permissions (0666 less the umask), as a new file of the program would be.
std::string createTemporary(const std::string& path, Descriptor& out) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        int fd;
        do fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            out.fd = fd;
            return name;
        }
        if (errno != EEXIST) fail(path, "cannot create a file beside it", errno);
    }
    fail(path, "cannot create a file beside it", EEXIST);
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(path, "cannot write", n == 0 ? EIO : errno);
        bytes.remove_prefix(std::size_t(n));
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

std::optional<std::string> readWholeFile(const std::string& path) {
    Descriptor d;
    // Non-blocking, so that a pipe standing in the file's place cannot stall the program.
    do d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (d.fd < 0 && errno == EINTR);
    if (d.fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        fail(path, "cannot open", errno);
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) fail(path, "cannot examine", errno);
    if (S_ISDIR(st.st_mode)) fail(path, "cannot read", EISDIR);
    if (!S_ISREG(st.st_mode)) throw FileError(path, "cannot read: not a regular file");
    std::string bytes;
    bytes.reserve(std::size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(d.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(path, "cannot read", errno);
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
    }
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) {
    Descriptor d;
    const std::string temporary = createTemporary(path, d);
    try {
        struct stat old {};
        if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(d.fd, old.st_mode & 07777) != 0)
            fail(path, "cannot keep its permissions", errno);
        writeAll(d.fd, bytes, path);
        if (::fsync(d.fd) != 0) fail(path, "cannot write", errno);
        // A write error can surface only at close.
        if (::close(d.release()) != 0) fail(path, "cannot write", errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) fail(path, "cannot replace", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(folderOf(path));
}

}  // namespace common
