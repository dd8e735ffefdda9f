#pragma once
// Text files read and written whole. A rewrite never leaves a half-written file: the new
// contents go to a temporary file in the same folder, which then takes the old file's
// place in one step. Only where that cannot be (see replaceWholeFile) is a file written
// in place.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The bytes of the file, or nothing when there is no such file. A file of more than
// `limit` bytes is refused unread, so that no file can hold the program up. Any other
// fault (a folder or a device in its place, a path through a regular file, no
// permission, a read error) throws FileError naming the path and the fault.
std::optional<std::string> readWholeFile(const std::string& path,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// Replaces the file with `bytes`, creating it when missing, and only when the file
// itself may be written. A symbolic link stays a link: the file it leads to is
// replaced. A file that is replaced keeps its owner and permissions. On failure the old
// file (or whatever stands at the path) is left as it was, save for a write in place
// (below), no temporary file remains, and FileError names the path and the fault.
// Temporary files that a killed program left beside the file are removed.
//
// A writable file is written in place only where the folder refuses a new file (no
// permission, a read-only file system) or where the new file could not be given the
// old one's owner (a file of another user). Any other fault in making the new file (too
// many open files, no room, a name too long) is reported with the file untouched. A
// longer file first claims its room where the file system can, so that a full disk
// leaves it untouched too (elsewhere a full disk cuts the write short). Once the write
// in place has begun, a failure or a kill leaves the old contents partly overwritten by
// the new, never other bytes, and the FileError says the file was touched.
void replaceWholeFile(const std::string& path, std::string_view bytes);

// The text of a size for messages: "1 MiB", "8 MiB", "512 KiB" or "100 bytes".
std::string sizeText(std::size_t bytes);

}  // namespace common
