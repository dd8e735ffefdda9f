#include "common/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "common/FileError.h"

namespace common {
namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw FileError(path, what + ": " + std::strerror(errno));
}

off_t recordOffset(int recordNo, int len) {
    if (recordNo < 1 || len < 1)
        throw std::invalid_argument("bad record number " + std::to_string(recordNo) +
                                    " or record length " + std::to_string(len));
    return static_cast<off_t>(recordNo - 1) * len;
}

// Owns an open descriptor for the span of one transfer.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : path_(path) {
        // A pipe or device in the file's place would block the open, or the first
        // read, for ever: it is refused before opening, and opening never blocks in
        // case one took the file's place in between.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            throw FileError(path_, "cannot open: not a regular file");
        do fd_ = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) fail(path_, "cannot open");
        // A constructor that throws runs no destructor: close before every failure.
        if (::fstat(fd_, &st) != 0) closeAndFail("cannot examine", errno);
        // A folder opens read-only without an error; it is no record file all the same.
        if (S_ISDIR(st.st_mode)) closeAndFail("cannot open", EISDIR);
        if (!S_ISREG(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            throw FileError(path_, "cannot open: not a regular file");
        }
        size_ = st.st_size;
    }
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    off_t size() const { return size_; }

    // Writes all of `bytes` at `offset`, through interruptions and partial writes.
    void writeAt(std::string_view bytes, off_t offset) {
        while (!bytes.empty()) {
            const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), offset);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) errno = EIO;
                fail(path_, "cannot write");
            }
            bytes.remove_prefix(n);
            offset += n;
        }
    }

    // Reads up to `count` bytes at `offset`; fewer only at the end of the file.
    std::string readAt(std::size_t count, off_t offset) {
        std::string bytes(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::pread(fd_, bytes.data() + got, count - got, offset + got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail(path_, "cannot read");
            if (n == 0) break;
            got += n;
        }
        bytes.resize(got);
        return bytes;
    }

    // Closes now, so that a write error reported only at close is not lost.
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) fail(path_, "cannot write");
    }

private:
    [[noreturn]] void closeAndFail(const char* what, int error) {
        ::close(fd_);
        fd_ = -1;
        errno = error;
        fail(path_, what);
    }

    std::string path_;
    int fd_ = -1;
    off_t size_ = 0;
};

}  // namespace

std::string readRecord(const std::string& path, int recordNo, int len) {
    const off_t offset = recordOffset(recordNo, len);
    OpenFile file(path, O_RDONLY);
    std::string bytes = file.readAt(len, offset);
    if (static_cast<int>(bytes.size()) < len)
        throw FileError(path, "record " + std::to_string(recordNo) +
                                  " lies beyond the end of the file (" +
                                  std::to_string(file.size()) + " bytes)");
    return bytes;
}

void writeRecord(const std::string& path, int recordNo, std::string_view text, int len) {
    const off_t offset = recordOffset(recordNo, len);
    std::string record(text.substr(0, len));
    record.resize(len, ' ');
    OpenFile file(path, O_WRONLY);
    if (file.size() < offset)
        file.writeAt(std::string(offset - file.size(), ' '), file.size());
    file.writeAt(record, offset);
    file.close();
}

}  // namespace common
