#pragma once
// A picture loaded from a file. The model keeps the file's path and size; the view
// decodes the pixels.

#include <string>

namespace ui {

struct Picture {
    std::string path;  // empty: no picture
    int widthPx = 0;
    int heightPx = 0;
    bool empty() const { return path.empty(); }
    bool operator==(const Picture&) const = default;
};

// Reads the header of a BMP or PNG file. Throws FileError naming the file when it
// cannot be opened or is not a picture; never returns a half-valid picture.
Picture loadPicture(const std::string& path);

}  // namespace ui
