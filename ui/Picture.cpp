/*
 * Reads just enough of a BMP or PNG file to learn its pixel size and to check that the file is
 * long enough for the pixel data its header describes. loadPicture checks that the path is an
 * existing regular file, opens it and reads an 8-byte signature. It then hands the stream and the
 * file size to a PictureFile, whose bmp or png method walks the header with bounds-checked reads.
 * Every refusal, whether from the filesystem or from a header check, is thrown as a FileError
 * naming the path; success gives a Picture holding the path and the dimensions.
 */
#include "ui/Picture.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ui/Types.h"

namespace ui {

namespace {

// These readers build unsigned values from raw bytes in a fixed byte order, so the result does not
// depend on the host's byte order.
std::uint32_t le16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[3]) | std::uint32_t(p[2]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[0]) << 24;
}

// The largest side accepted, in pixels; it also keeps width and height well within int when
// picture() converts them.
constexpr std::int64_t MaxSide = 65535;

// What a file's header says, checked against the file: a picture is accepted only when
// the file really holds the pixel data its header promises, so a file cut short or
// damaged is refused like any other unreadable picture instead of showing blank.
class PictureFile {
public:
    // Holds references to the caller's path and stream, so it is only usable while loadPicture's
    // locals live; size_ is the file length that every read and offset is checked against.
    PictureFile(const std::string& path, std::ifstream& in, std::uintmax_t size)
        : path_(path), in_(in), size_(size) {}

    Picture bmp() {
        std::array<unsigned char, 54> h{};
        // 26 bytes cover the 14-byte file header plus the 12-byte oldest info header, which is
        // enough to learn infoSize before reading more.
        read(0, h.data(), 26);
        const std::uint32_t pixelOffset = le32(&h[10]);
        const std::uint32_t infoSize = le32(&h[14]);
        std::int64_t width, height;
        std::uint32_t bits, compression = 0, imageSize = 0;
        if (infoSize == 12) {  // the oldest header: 16-bit sizes, no compression
            width = le16(&h[18]);
            height = le16(&h[20]);
            bits = le16(&h[24]);
        } else if (infoSize >= 40 && infoSize <= 124) {
            // Larger headers bring the bytes read to 54, the file header plus the 40-byte basic
            // info header; fields beyond that are not read.
            read(26, &h[26], 28);
            width = static_cast<std::int32_t>(le32(&h[18]));
            // Negative means stored top down; negated in 64 bits, so even the most
            // negative 32-bit height cannot overflow.
            height = static_cast<std::int32_t>(le32(&h[22]));
            if (height < 0) height = -height;
            bits = le16(&h[28]);
            compression = le32(&h[30]);
            imageSize = le32(&h[34]);
        } else {
            bad("unknown header");
        }
        checkSize(width, height);
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) bad("unknown depth");
        std::uint64_t pixelBytes;
        if (compression == 0 || compression == 3) {  // plain rows, padded to 4 bytes
            // Each row is rounded up to whole 32-bit words: a row of 3 pixels at 24 bits is 72
            // bits, (72 + 31) / 32 = 3 words, 12 bytes, times the height.
            pixelBytes = (std::uint64_t(width) * bits + 31) / 32 * 4 * std::uint64_t(height);
        } else if ((compression == 1 && bits == 8) || (compression == 2 && bits == 4)) {
            if (imageSize == 0) bad("no pixel data");
            pixelBytes = imageSize;  // run-length encoded: the header gives the size
        } else {
            bad("unknown compression");
        }
        // The pixel data must start after both headers and end within the file.
        if (pixelOffset < 14 + infoSize || std::uint64_t(pixelOffset) + pixelBytes > size_) bad("cut short");
        return picture(width, height);
    }

    Picture png() {
        std::array<unsigned char, 8> chunk{};
        // Chunks start after the 8-byte signature; each one is a 4-byte length, a 4-byte type, its
        // data and a 4-byte checksum, hence 12 + length.
        std::uint64_t at = 8;
        bool header = false, pixels = false;
        std::int64_t width = 0, height = 0;
        for (;;) {
            // Reaching the end of the file before IEND refuses the picture, so the walk always
            // stops.
            if (at + 12 > size_) bad("cut short");
            read(at, chunk.data(), 8);
            const std::uint32_t length = be32(&chunk[0]);
            const std::string type(reinterpret_cast<const char*>(&chunk[4]), 4);
            if (length > 0x7FFFFFFFu || at + 12 + length > size_) bad("cut short");
            if (!header) {
                // The first chunk must be a 13-byte IHDR; its first 8 data bytes are the width and
                // height, big-endian.
                if (type != "IHDR" || length != 13) bad("no header chunk");
                std::array<unsigned char, 8> size{};
                read(at + 8, size.data(), 8);
                width = be32(&size[0]);
                height = be32(&size[4]);
                checkSize(width, height);
                header = true;
            } else if (type == "IDAT") {
                pixels = true;
            } else if (type == "IEND") {
                break;
            }
            at += 12 + std::uint64_t(length);
        }
        if (!pixels) bad("no pixel data");
        return picture(width, height);
    }

private:
    // A read past the known file size is refused before seeking, so a short file is reported as
    // cut short rather than as a stream failure.
    void read(std::uint64_t at, unsigned char* to, std::size_t n) {
        if (at + n > size_) bad("cut short");
        in_.seekg(static_cast<std::streamoff>(at));
        if (!in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n))) bad("cannot be read");
    }
    void checkSize(std::int64_t width, std::int64_t height) {
        if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) bad("bad size");
    }
    Picture picture(std::int64_t width, std::int64_t height) const {
        return Picture{path_, int(width), int(height)};
    }
    [[noreturn]] void bad(const std::string& why) const { throw FileError(path_, "not a picture (" + why + ")"); }

    const std::string& path_;
    std::ifstream& in_;
    std::uintmax_t size_;
};

}  // namespace

Picture loadPicture(const std::string& path) {
    // An empty path means no picture: the empty Picture is returned without touching the
    // filesystem.
    if (path.empty()) return {};
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw FileError(path, "file not found");
    if (!std::filesystem::is_regular_file(status)) throw FileError(path, "not a file");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) throw FileError(path, "cannot examine: " + ec.message());
    // A file that is there but will not open (no permission, say) is told by its own
    // fault, not mistaken for a picture too short to read.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        throw FileError(path, errno != 0 ? "cannot open: " + std::string(std::strerror(errno)) : "cannot open");
    std::array<unsigned char, 8> magic{};
    // Fewer than 8 bytes cannot hold either signature.
    if (!in.read(reinterpret_cast<char*>(magic.data()), magic.size()))
        throw FileError(path, "not a picture (too short)");
    PictureFile file(path, in, size);
    static constexpr std::array<unsigned char, 8> pngMagic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // "BM" alone identifies a BMP, while a PNG must match all 8 signature bytes.
    if (magic[0] == 'B' && magic[1] == 'M') return file.bmp();
    if (magic == pngMagic) return file.png();
    throw FileError(path, "not a picture");
}

}  // namespace ui
