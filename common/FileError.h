#pragma once

#include <stdexcept>
#include <string>

namespace common {

// A file the program needs that cannot be read or written (missing, a folder in its
// place, a path through a regular file). Names the file and the fault, and tells
// whether the file is still as it was (a write in place that fails may leave it part
// written).
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& fault, bool untouched = true)
        : std::runtime_error("'" + path + "': " + fault), path_(path), fault_(fault), untouched_(untouched) {}
    const std::string& path() const { return path_; }
    const std::string& fault() const { return fault_; }
    bool untouched() const { return untouched_; }

private:
    std::string path_;
    std::string fault_;
    bool untouched_;
};

}  // namespace common
