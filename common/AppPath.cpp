/*
 * Joins a name, its backslashes turned to '/', onto the program's folder, with exactly one
 * separator between them.
 */
#include "common/AppPath.h"

#include <algorithm>

namespace common {

std::string withTrailingSeparator(std::string folder) {
    if (folder.empty()) return "./";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string appFile(const std::string& appPath, std::string_view relative) {
    std::string name(relative);
    std::replace(name.begin(), name.end(), '\\', '/');
    return withTrailingSeparator(appPath) + name;
}

}  // namespace common
