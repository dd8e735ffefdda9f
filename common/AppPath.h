#pragma once
// The program's folder and the names of the files it keeps there.

#include <string>
#include <string_view>

namespace common {

// The folder with exactly one trailing '/' added when it has none. An empty folder
// means the working folder and becomes "./" (never "/", the root).
std::string withTrailingSeparator(std::string folder);

// The full name of a file in the program's folder. `relative` may be written with
// backslashes ("Graphics\\Profile3.bmp"); they become '/', and the spelling and case
// of every name are kept. `appPath` gets its trailing separator if it lacks one.
std::string appFile(const std::string& appPath, std::string_view relative);

}  // namespace common
