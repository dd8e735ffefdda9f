#include "ui/Picture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ui/Types.h"

namespace ui {

namespace {
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[3]) | std::uint32_t(p[2]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[0]) << 24;
}
}  // namespace

Picture loadPicture(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw FileError(path, "file not found");
    if (!std::filesystem::is_regular_file(status)) throw FileError(path, "not a file");
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 26> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) throw FileError(path, "not a picture (too short)");
    Picture p;
    p.path = path;
    if (h[0] == 'B' && h[1] == 'M') {
        p.widthPx = int(static_cast<std::int32_t>(le32(&h[18])));
        const auto height = static_cast<std::int32_t>(le32(&h[22]));
        p.heightPx = height < 0 ? -int(height) : int(height);
    } else if (h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G') {
        p.widthPx = int(be32(&h[16]));
        p.heightPx = int(be32(&h[20]));
    } else {
        throw FileError(path, "not a picture");
    }
    if (p.widthPx <= 0 || p.heightPx <= 0 || p.widthPx > 65535 || p.heightPx > 65535)
        throw FileError(path, "not a picture (bad size)");
    return p;
}

}  // namespace ui
