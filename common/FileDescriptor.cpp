/*
 * Owns one POSIX descriptor, which can be moved but never copied. open stores a failure's errno
 * instead of throwing, and every later method throws FileError through fail, naming name_ and the
 * system's text for the error. Each system call runs through retried, so EINTR never counts as a
 * failure, and reads and writes loop over partial transfers. readAt and writeAt track their own
 * offset and leave the file position alone.
 */
#include "common/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/FileError.h"

namespace common {
namespace {

// Runs a system call again for as long as a signal interrupts it.
template <class Call>
auto retried(Call call) {
    for (;;) {
        const auto r = call();
        if (!(r < 0 && errno == EINTR)) return r;
    }
}

}  // namespace

FileDescriptor FileDescriptor::open(const std::string& path, int flags, mode_t mode, std::string name) {
    FileDescriptor f;
    f.name_ = name.empty() ? path : std::move(name);
    // O_CLOEXEC is always added, so a program this one starts does not inherit the descriptor.
    f.fd_ = retried([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    f.error_ = f.fd_ < 0 ? errno : 0;
    return f;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), name_(std::move(other.name_)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed before the other's is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        name_ = std::move(other.name_);
    }
    return *this;
}

void FileDescriptor::fail(const std::string& what, int err) const {
    throw FileError(name_, what + ": " + std::strerror(err));
}

struct stat FileDescriptor::status() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail("cannot examine", errno);
    return st;
}

struct stat FileDescriptor::requireRegular(const std::string& what) const {
    const struct stat st = status();
    // A folder is reported with the system's own text for EISDIR, and any other non-regular kind
    // gets a fixed message.
    if (S_ISDIR(st.st_mode)) fail(what, EISDIR);
    if (!S_ISREG(st.st_mode)) throw FileError(name_, what + ": not a regular file");
    return st;
}

std::string FileDescriptor::readToEnd(std::size_t atMost) {
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < atMost) {
        // Asks for no more than the buffer holds or than atMost still allows. For example, atMost
        // 100000 after 65536 bytes read asks for 34464.
        const std::size_t want = std::min(sizeof buffer, atMost - bytes.size());
        const ssize_t n = retried([&] { return ::read(fd_, buffer, want); });
        if (n < 0) fail("cannot read", errno);
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
    }
    return bytes;
}

std::string FileDescriptor::readAt(std::size_t count, off_t offset) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = retried([&] { return ::pread(fd_, bytes.data() + got, count - got, offset + off_t(got)); });
        if (n < 0) fail("cannot read", errno);
        // A return of 0 means end of file, and the string is then shrunk to the bytes actually
        // read.
        if (n == 0) break;
        got += std::size_t(n);
    }
    bytes.resize(got);
    return bytes;
}

void FileDescriptor::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = retried([&] { return ::write(fd_, bytes.data(), bytes.size()); });
        // A write that takes nothing would loop for ever: the device has no room.
        if (n <= 0) fail("cannot write", n == 0 ? EIO : errno);
        bytes.remove_prefix(std::size_t(n));
    }
}

void FileDescriptor::writeAt(std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = retried([&] { return ::pwrite(fd_, bytes.data(), bytes.size(), offset); });
        if (n <= 0) fail("cannot write", n == 0 ? EIO : errno);
        bytes.remove_prefix(std::size_t(n));
        // The offset moves with each partial write, so the next pwrite continues where this one
        // stopped.
        offset += n;
    }
}

void FileDescriptor::truncate(off_t size) {
    if (retried([&] { return ::ftruncate(fd_, size); }) != 0) fail("cannot write", errno);
}

void FileDescriptor::sync() {
    if (retried([&] { return ::fsync(fd_); }) != 0) fail("cannot write", errno);
}

void FileDescriptor::close() {
    // Exchanged first, so the descriptor counts as closed even when close fails and throws, and
    // the destructor does not close it again.
    const int fd = std::exchange(fd_, -1);
    // Linux closes the descriptor even when a signal interrupts close: never retried.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) fail("cannot write", errno);
}

}  // namespace common
