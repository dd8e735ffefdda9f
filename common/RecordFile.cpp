#include "common/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <stdexcept>

#include "common/FileDescriptor.h"
#include "common/FileError.h"

namespace common {
namespace {

off_t recordOffset(int recordNo, int len) {
    if (recordNo < 1 || len < 1)
        throw std::invalid_argument("bad record number " + std::to_string(recordNo) +
                                    " or record length " + std::to_string(len));
    return static_cast<off_t>(recordNo - 1) * len;
}

// Opens the record file for one transfer, creating it when missing; its size is in
// `size`. A pipe or device in the file's place would block the open, or the first read,
// for ever: it is refused before opening, and opening never blocks in case one took
// the file's place in between.
FileDescriptor openRecordFile(const std::string& path, int flags, off_t& size) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw FileError(path, "cannot open: not a regular file");
    FileDescriptor file = FileDescriptor::open(path, flags | O_CREAT | O_NONBLOCK);
    if (!file.isOpen()) file.fail("cannot open", file.error());
    // A folder opens read-only without an error; it is no record file all the same.
    size = file.requireRegular("cannot open").st_size;
    return file;
}

}  // namespace

std::string readRecord(const std::string& path, int recordNo, int len) {
    const off_t offset = recordOffset(recordNo, len);
    off_t size = 0;
    FileDescriptor file = openRecordFile(path, O_RDONLY, size);
    std::string bytes = file.readAt(std::size_t(len), offset);
    if (static_cast<int>(bytes.size()) < len)
        throw FileError(path, "record " + std::to_string(recordNo) + " lies beyond the end of the file (" +
                                  std::to_string(size) + " bytes)");
    return bytes;
}

void writeRecord(const std::string& path, int recordNo, std::string_view text, int len) {
    const off_t offset = recordOffset(recordNo, len);
    std::string record(text.substr(0, std::size_t(len)));
    record.resize(std::size_t(len), ' ');
    off_t size = 0;
    FileDescriptor file = openRecordFile(path, O_WRONLY, size);
    if (size < offset) file.writeAt(std::string(std::size_t(offset - size), ' '), size);
    file.writeAt(record, offset);
    file.close();
}

}  // namespace common
