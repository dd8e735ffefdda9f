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
// replaced. A file that is replaced keeps its owner and permissions. Where no new file
// can be made beside it (a folder the user may not write to), a writable file is
// written in place. On failure the old file (or whatever stands at the path) is left as
// it was (except when a write in place fails), no temporary file remains, and FileError
// names the path and the fault. Temporary files that a killed program left beside the
// file are removed.
void replaceWholeFile(const std::string& path, std::string_view bytes);

// The text of a size for messages: "1 MiB", "8 MiB", "512 KiB" or "100 bytes".
std::string sizeText(std::size_t bytes);

}  // namespace common
