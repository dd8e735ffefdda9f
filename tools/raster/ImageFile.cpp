/*
 * Converts float Images into 8-bit pixel buffers, encodes those as 24-bit BMP or as PNG, and
 * writes the bytes to disk. toPixels8 quantises the image and can flatten it over a matte, and
 * both encoders take its output. savePng first scans for any pixel with alpha below 0.999 to
 * choose between RGB and RGBA. zlib's compress2 and crc32 provide PNG compression and chunk
 * checksums.
 */
#include "raster/ImageFile.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace raster {

namespace {

// Clamps to 0..1 and rounds half away from zero; for example, 0.5 becomes 127.5 and then 128.
std::uint8_t to8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The little-endian writers serve the BMP headers.
void put16le(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32le(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16le(out, v & 0xFFFF);
    put16le(out, v >> 16);
}
// Big-endian order serves the PNG lengths, sizes and CRCs.
void put32be(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back((v >> 24) & 0xFF);
    out.push_back((v >> 16) & 0xFF);
    out.push_back((v >> 8) & 0xFF);
    out.push_back(v & 0xFF);
}

// Lays out a PNG chunk as length, four type bytes, body and CRC. The CRC covers the type and body
// only, which is why it starts at the offset recorded after the length.
void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& body) {
    put32be(out, static_cast<std::uint32_t>(body.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32be(out, static_cast<std::uint32_t>(crc));
}

// Paeth predictor: returns whichever of left a, up b or upper-left c lies closest to a+b-c,
// preferring a and then b on ties. For example, a=10, b=20 and c=15 give p=15 and distances 5, 5
// and 0, so it returns c.
int paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

// Without alpha, each pixel is mixed from matte toward its own colour by its alpha. For example,
// half-transparent white over the default black matte gives 0.5, which is stored as 128.
Pixels8 toPixels8(const Image& img, bool keepAlpha, Rgba matte) {
    Pixels8 px;
    px.width = img.width();
    px.height = img.height();
    px.channels = keepAlpha ? 4 : 3;
    px.data.reserve(static_cast<std::size_t>(px.width) * px.height * px.channels);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgba c = img.at(x, y);
            if (!keepAlpha) c = mix(matte, {c.r, c.g, c.b, 1}, std::clamp(c.a, 0.0f, 1.0f));
            px.data.push_back(to8(c.r));
            px.data.push_back(to8(c.g));
            px.data.push_back(to8(c.b));
            if (keepAlpha) px.data.push_back(to8(c.a));
        }
    return px;
}

// Each row is width*3 bytes rounded up to a multiple of 4; for example, width 5 gives 16. The
// 54-byte header is the 14-byte file header plus the 40-byte info header, with the pixels straight
// after.
std::vector<std::uint8_t> encodeBmp(const Pixels8& px) {
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(px.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(px.height);
    std::vector<std::uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32le(out, 54 + imageBytes);  // file size
    put32le(out, 0);                // reserved
    put32le(out, 54);               // offset of the pixels
    put32le(out, 40);               // BITMAPINFOHEADER
    put32le(out, static_cast<std::uint32_t>(px.width));
    put32le(out, static_cast<std::uint32_t>(px.height));  // positive: bottom-up
    put16le(out, 1);                                       // planes
    put16le(out, 24);                                      // bits per pixel
    put32le(out, 0);                                       // BI_RGB
    put32le(out, imageBytes);
    put32le(out, 3780);  // 96 dpi
    put32le(out, 3780);
    put32le(out, 0);
    put32le(out, 0);
    // Rows go out last to first because the height is positive, with bytes reversed to BGR.
    // px.channels is the pixel stride, so a fourth channel is skipped.
    for (int y = px.height - 1; y >= 0; --y) {
        std::size_t start = out.size();
        for (int x = 0; x < px.width; ++x) {
            const std::uint8_t* p = &px.data[(static_cast<std::size_t>(y) * px.width + x) * px.channels];
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return out;
}

// For each row it tries all five PNG filters, scoring each by the sum of its residuals taken as
// distances from 0 modulo 256. It keeps the lowest score, taking the earlier filter on ties, and
// emits that filter byte followed by the filtered row. The whole stream is deflated at level 9
// into one IDAT chunk.
std::vector<std::uint8_t> encodePng(const Pixels8& px) {
    const int bpp = px.channels;
    const std::size_t stride = static_cast<std::size_t>(px.width) * bpp;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * px.height);
    std::vector<std::uint8_t> zero(stride, 0), candidate(stride), best(stride);
    for (int y = 0; y < px.height; ++y) {
        const std::uint8_t* cur = &px.data[y * stride];
        // The first row predicts from an all-zero previous row.
        const std::uint8_t* up = y > 0 ? &px.data[(y - 1) * stride] : zero.data();
        long bestScore = -1;
        int bestFilter = 0;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Bytes left of the first pixel count as zero. a, b and c are the same channel in
                // the left, upper and upper-left pixels, bpp bytes apart.
                int a = i >= static_cast<std::size_t>(bpp) ? cur[i - bpp] : 0;
                int b = up[i];
                int c = i >= static_cast<std::size_t>(bpp) ? up[i - bpp] : 0;
                int pred = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : paeth(a, b, c);
                // The uint8_t cast wraps the difference modulo 256.
                std::uint8_t v = static_cast<std::uint8_t>(cur[i] - pred);
                candidate[i] = v;
                // For example, a residual of 250 scores 6 and a residual of 3 scores 3, favouring
                // output that clusters near zero.
                score += v < 128 ? v : 256 - v;
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                // Swapping keeps the best row without a copy, and the next filter overwrites
                // candidate completely.
                best.swap(candidate);
            }
        }
        raw.push_back(static_cast<std::uint8_t>(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }

    // compressBound gives the worst-case size, and the buffer is then trimmed to the size
    // compress2 reports.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> idat(compressedSize);
    compress2(idat.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    idat.resize(compressedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32be(ihdr, static_cast<std::uint32_t>(px.width));
    put32be(ihdr, static_cast<std::uint32_t>(px.height));
    ihdr.push_back(8);                          // bit depth
    // Colour type 6 is RGBA and 2 is RGB, matching the channel count.
    ihdr.push_back(px.channels == 4 ? 6 : 2);  // colour type
    ihdr.push_back(0);                          // deflate
    ihdr.push_back(0);                          // adaptive filtering
    ihdr.push_back(0);                          // no interlace
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", idat);
    putChunk(out, "IEND", {});
    return out;
}

// Errors from creating parent folders go into ec and are not checked; a failure then shows when
// opening the file. The result is the stream state after the write.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// BMP has no alpha, so the image is flattened over opaque black.
bool saveBmp(const std::string& path, const Image& img) { return writeFile(path, encodeBmp(toPixels8(img, false))); }

// Stops scanning at the first pixel with alpha under 0.999. When it finds none, the image goes out
// as RGB, and flattening over black moves each channel by at most 0.001.
bool savePng(const std::string& path, const Image& img) {
    bool translucent = false;
    for (int y = 0; y < img.height() && !translucent; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.at(x, y).a < 0.999f) {
                translucent = true;
                break;
            }
    return writeFile(path, encodePng(toPixels8(img, translucent)));
}

}  // namespace raster
