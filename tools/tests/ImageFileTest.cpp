// The BMP and PNG writers: the game opens these files by name, so their
// headers, row layout and compressed data must be exactly right.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <set>

#include "raster/ImageFile.h"

using raster::Pixels8;

namespace {

// Little-endian read. The top byte is widened to 32 bits first, so shifting it by 24 cannot
// overflow a signed int.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// The big-endian counterpart, used for PNG chunk lengths, IHDR fields and CRCs.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Picks the neighbour closest to p = a + b - c, with ties going to a and then to b. For a=10, b=20
// and c=15, p is 15 and the distances are 5, 5 and 0, so the result is c.
int paethPredict(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

// Rows built so that each of the five PNG row filters is the best choice
// for some row (row y suits filter y % 5), so a round trip exercises them all.
Pixels8 pattern(int w, int h, int channels) {
    Pixels8 px{w, h, channels, {}};
    const std::size_t stride = static_cast<std::size_t>(w) * channels;
    px.data.assign(stride * h, 0);
    std::uint32_t seed = 12345;
    auto rnd = [&] { return static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) & 0xFF; };
    for (int y = 0; y < h; ++y)
        for (std::size_t i = 0; i < stride; ++i) {
            std::uint8_t* row = &px.data[y * stride];
            const std::uint8_t* up = y > 0 ? &px.data[(y - 1) * stride] : nullptr;
            // a, b and c are the left, upper and upper-left bytes as PNG defines them, each 0 past
            // the image's edge.
            int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
            int b = up ? up[i] : 0;
            int c = (up && i >= static_cast<std::size_t>(channels)) ? up[i - channels] : 0;
            int v = 0;
            // Each case makes its filter's residual trivial: none leaves 0, sub leaves 3 per pixel
            // step (mod 256), up leaves 1 and average leaves 0. Paeth leaves 0 except where noise
            // replaces a byte, which happens when rnd() < 40, about 16% of the time. The up,
            // average and Paeth rows never fall on row 0, so they always have a row above.
            switch (y % 5) {
                case 0: v = 0; break;                                                    // none
                case 1: v = static_cast<int>(i / channels) * 3 + static_cast<int>(i % channels) * 50; break;  // sub
                case 2: v = b + 1; break;                                                // up
                case 3: v = (a + b) / 2; break;                                          // average
                case 4: v = rnd() < 40 ? rnd() : paethPredict(a, b, c); break;  // paeth
            }
            row[i] = static_cast<std::uint8_t>(v);
        }
    return px;
}

// A minimal PNG reader for 8-bit truecolour files: checks every chunk's CRC
// and undoes the row filters.
Pixels8 decodePng(const std::vector<std::uint8_t>& png, std::set<int>* filtersSeen = nullptr) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(sig, sig + 8, png.begin()));
    Pixels8 px;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    // Each chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC over the type and
    // body, hence the step of 12 + len.
    for (std::size_t at = 8; at < png.size();) {
        std::uint32_t len = be32(png, at);
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        uLong crc = crc32(0L, png.data() + at + 4, len + 4);
        EXPECT_EQ(crc, be32(png, at + 8 + len)) << type;
        const std::uint8_t* body = png.data() + at + 8;
        if (type == "IHDR") {
            px.width = static_cast<int>(be32(png, at + 8));
            px.height = static_cast<int>(be32(png, at + 12));
            EXPECT_EQ(body[8], 8);  // bit depth
            // Colour type 6 is RGBA and 2 is RGB; any other type leaves 0 channels.
            px.channels = body[9] == 6 ? 4 : body[9] == 2 ? 3 : 0;
            EXPECT_EQ(body[12], 0);  // not interlaced
        } else if (type == "IDAT") {
            // The zlib stream may be split across several IDAT chunks, so their bodies are joined
            // before inflating.
            idat.insert(idat.end(), body, body + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    EXPECT_TRUE(ended);
    const std::size_t stride = static_cast<std::size_t>(px.width) * px.channels;
    // A filter byte precedes each row, so the inflated size must be exactly (stride + 1)·height;
    // for 37 RGB pixels that is 112 bytes a row.
    std::vector<std::uint8_t> raw((stride + 1) * px.height);
    uLongf rawLen = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &rawLen, idat.data(), idat.size()), Z_OK);
    EXPECT_EQ(rawLen, raw.size());
    px.data.assign(stride * px.height, 0);
    for (int y = 0; y < px.height; ++y) {
        int filter = raw[y * (stride + 1)];
        if (filtersSeen) filtersSeen->insert(filter);
        for (std::size_t i = 0; i < stride; ++i) {
            // The neighbours come from the output already rebuilt, as unfiltering requires, so
            // rows and bytes must be undone in order.
            int a = i >= static_cast<std::size_t>(px.channels) ? px.data[y * stride + i - px.channels] : 0;
            int b = y > 0 ? px.data[(y - 1) * stride + i] : 0;
            int c = (y > 0 && i >= static_cast<std::size_t>(px.channels)) ? px.data[(y - 1) * stride + i - px.channels] : 0;
            int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            int paeth = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            // Average floors (a + b) / 2. Any filter byte above 4 falls through to Paeth, and the
            // check below flags it.
            int pred = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : paeth;
            EXPECT_LE(filter, 4);
            // The uint8 cast wraps the sum modulo 256, matching the byte arithmetic of the
            // filters.
            px.data[y * stride + i] = static_cast<std::uint8_t>(raw[y * (stride + 1) + 1 + i] + pred);
        }
    }
    return px;
}

}  // namespace

TEST(BmpWriter, HeaderAndBottomUpPaddedRows) {
    // 3 pixels wide: 9 bytes of pixels per row, padded to 12.
    Pixels8 px{3, 2, 3, {10, 20, 30, 40, 50, 60, 70, 80, 90,            // top row
                         110, 120, 130, 140, 150, 160, 170, 180, 190}};  // bottom row
    std::vector<std::uint8_t> b = raster::encodeBmp(px);
    // 54 header bytes (a 14-byte file header and a 40-byte info header) plus two 12-byte rows.
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 10), 54u);  // pixel data offset
    EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(le32(b, 18), 3u);
    EXPECT_EQ(le32(b, 22), 2u);   // positive height: bottom-up
    // Planes must be 1 and bits per pixel must be 24.
    EXPECT_EQ(b[26] | b[27] << 8, 1);
    EXPECT_EQ(b[28] | b[29] << 8, 24);
    EXPECT_EQ(le32(b, 30), 0u);   // uncompressed
    EXPECT_EQ(le32(b, 34), 24u);  // image size
    // The first stored row is the bottom row, in BGR order, then three zero pad bytes.
    const std::vector<std::uint8_t> firstRow = {130, 120, 110, 160, 150, 140, 190, 180, 170, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 54, b.begin() + 66), firstRow);
    // The second stored row starts at byte 66: blue 30, green 20 at 67 and red 10 at 68.
    EXPECT_EQ(b[66], 30);  // top row's first pixel, blue first
    EXPECT_EQ(b[68], 10);
}

TEST(PngWriter, RoundTripsRgbAndRgba) {
    for (int channels : {3, 4}) {
        // A width of 37 makes rows that are not word-aligned, and 20 rows hold each of the five
        // row kinds four times.
        Pixels8 px = pattern(37, 20, channels);
        std::set<int> filters;
        Pixels8 back = decodePng(raster::encodePng(px), &filters);
        // The filters seen are the ones the encoder chose, so this holds only if it picks each one
        // at least once.
        EXPECT_EQ(filters, (std::set<int>{0, 1, 2, 3, 4})) << "the pattern should exercise every row filter";
        EXPECT_EQ(back.width, 37);
        EXPECT_EQ(back.height, 20);
        EXPECT_EQ(back.channels, channels);
        EXPECT_EQ(back.data, px.data) << channels << " channels";
    }
}

TEST(PngWriter, KeepsAlphaOnlyWhenThePictureHasTransparency) {
    raster::Image opaque(4, 4, raster::hex(0x336699));
    raster::Image holed = opaque;
    holed.at(2, 1).a = 0;
    EXPECT_EQ(raster::toPixels8(opaque, false).channels, 3);
    const std::string dir = ::testing::TempDir();
    ASSERT_TRUE(raster::savePng(dir + "/opaque.png", opaque));
    ASSERT_TRUE(raster::savePng(dir + "/holed.png", holed));
    auto read = [](const std::string& path) {
        FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<std::uint8_t> bytes;
        // A missing file gives an empty vector rather than an error.
        for (int ch; f && (ch = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(ch));
        if (f) std::fclose(f);
        return bytes;
    };
    EXPECT_EQ(decodePng(read(dir + "/opaque.png")).channels, 3);
    Pixels8 h = decodePng(read(dir + "/holed.png"));
    ASSERT_EQ(h.channels, 4);
    // In a 4-wide RGBA image, pixel at(2, 1) has its alpha at index (1·4 + 2)·4 + 3 = 27.
    EXPECT_EQ(h.data[(1 * 4 + 2) * 4 + 3], 0);
    // Byte 3 is the alpha of pixel (0, 0) and byte 0 is its red, 0x33 from 0x336699.
    EXPECT_EQ(h.data[3], 255);
    EXPECT_EQ(h.data[0], 0x33);
}
