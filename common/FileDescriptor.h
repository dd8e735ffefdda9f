#pragma once
// An open POSIX file descriptor for the program's own files. It is closed on every way
// out, every call is retried when a signal interrupts it, and every fault throws
// FileError naming the file and the fault.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace common {

class FileDescriptor {
public:
    // Opens `path`; `name` is the file the faults name (the path itself when empty). A
    // failed open leaves the descriptor closed, and error() says why.
    static FileDescriptor open(const std::string& path, int flags, mode_t mode = 0666, std::string name = {});

    FileDescriptor() = default;
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // The errno of a failed open; 0 after one that succeeded.
    int error() const { return error_; }
    const std::string& name() const { return name_; }

    // Throws FileError for the named file: "<what>: <the system's text for err>".
    [[noreturn]] void fail(const std::string& what, int err) const;

    struct stat status() const;
    // The status of a regular file; a folder or anything else throws "<what>: ...".
    struct stat requireRegular(const std::string& what) const;

    // Reads from the current position to the end of the file, or until `atMost` bytes.
    std::string readToEnd(std::size_t atMost);
    // Up to `count` bytes at `offset`; fewer only at the end of the file.
    std::string readAt(std::size_t count, off_t offset);
    // All of `bytes`, through partial writes.
    void writeAll(std::string_view bytes);
    void writeAt(std::string_view bytes, off_t offset);
    void truncate(off_t size);
    void sync();
    // Closes now, so that a write error reported only at close is not lost.
    void close();

private:
    int fd_ = -1;
    int error_ = 0;
    std::string name_;
};

}  // namespace common
