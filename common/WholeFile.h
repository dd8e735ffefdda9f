#pragma once
// Text files read and written whole. A rewrite never leaves a half-written file: the new
// contents go to a temporary file in the same folder, which then takes the old file's
// place in one step.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The bytes of the file, or nothing when there is no such file. Any other fault (a
// folder or a device in its place, a path through a regular file, no permission, a
// read error) throws FileError naming the path and the fault.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the file with `bytes`, creating it when missing. A file that is replaced
// keeps its permissions. On failure the old file (or whatever stands at the path) is
// left exactly as it was, no temporary file remains, and FileError names the path and
// the fault.
void replaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace common
