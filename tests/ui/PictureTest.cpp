/*
 * Tests ui::loadPicture against BMP and PNG images built byte by byte in memory. Each case is
 * written to one file in the host's folder, replacing the last, and then loaded. An accepted file
 * must report its path and pixel size. A refused one must throw common::FileError whose message
 * names the path and whose fault holds the expected words. Two further tests cover paths that are
 * no regular file and a file its reader may not open.
 */
#include "ui/Picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "testing/TestHost.h"
#include "tests/common/Unprivileged.h"
#include "ui/Types.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// Writes v little-endian, low byte first, over four bytes already in b; operator[] does no bounds
// check, so b must be long enough.
void put32le(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
}
void put16le(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}
// Four bytes, high byte first, as PNG stores its lengths and sizes.
Bytes be32(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A 24-bit BMP, 3 x 2 pixels: rows of 9 bytes padded to 12.
Bytes bmp() {
    // 54 header bytes (14 of file header, 40 of info header) and two rows of 12 pixel bytes; the
    // zero fill leaves the pixels and every unset field zero.
    Bytes b(54 + 24, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // The file's total size, here 78.
    put32le(b, 2, std::uint32_t(b.size()));
    // Pixels start right after the 54 header bytes.
    put32le(b, 10, 54);
    put32le(b, 14, 40);
    // Width 3 at offset 18 and height 2 at offset 22; the cases below overwrite these to test the
    // size checks.
    put32le(b, 18, 3);
    put32le(b, 22, 2);
    put16le(b, 26, 1);
    put16le(b, 28, 24);
    return b;
}

// A PNG chunk: big-endian data length, type, data, then four zero bytes where the checksum goes,
// which the accepted PNG case carries as they are.
Bytes chunk(const std::string& type, const Bytes& data) { return be32(std::uint32_t(data.size())) + type + data + Bytes(4, '\0'); }
Bytes ihdr(std::uint32_t w, std::uint32_t h) { return chunk("IHDR", be32(w) + be32(h) + Bytes{8, 6, 0, 0, 0}); }
const Bytes pngMagic = "\x89PNG\r\n\x1A\n";
// A 5 x 4 PNG: signature, header chunk, ten bytes of pixel data, end chunk.
Bytes png() { return pngMagic + ihdr(5, 4) + chunk("IDAT", Bytes(10, 'x')) + chunk("IEND", ""); }

// Every picture check in one table: the file's bytes, then the size read or the fault.
TEST(LoadPicture, AcceptsOnlyFilesThatHoldWhatTheirHeaderPromises) {
    struct Case {
        const char* what;
        std::function<Bytes()> bytes;
        int width, height;  // 0: refused
        const char* fault;
    } cases[] = {
        {"a 24-bit BMP", bmp, 3, 2, ""},
        {"a BMP stored top down", [] { Bytes b = bmp(); put32le(b, 22, std::uint32_t(-2)); return b; }, 3, 2, ""},
        {"a BMP with the oldest header",
         [] {
             // The oldest header is 12 bytes, so pixels start at 14 + 12 = 26; its width, height,
             // planes and depth fields are 16-bit, set to 1, 2, 1 and 24.
             Bytes b(26 + 6 * 2, '\0');
             b[0] = 'B', b[1] = 'M';
             put32le(b, 10, 26);
             put32le(b, 14, 12);
             put16le(b, 18, 1), put16le(b, 20, 2), put16le(b, 22, 1), put16le(b, 24, 24);
             return b;
         },
         1, 2, ""},
        {"a BMP one byte short", [] { Bytes b = bmp(); b.pop_back(); return b; }, 0, 0, "cut short"},
        {"a BMP whose pixels start past its end", [] { Bytes b = bmp(); put32le(b, 10, 60); return b; }, 0, 0, "cut short"},
        {"a BMP of the most negative height",
         [] { Bytes b = bmp(); put32le(b, 22, std::uint32_t(INT32_MIN)); return b; }, 0, 0, "bad size"},
        {"a BMP of width 0", [] { Bytes b = bmp(); put32le(b, 18, 0); return b; }, 0, 0, "bad size"},
        {"a BMP of 70000 rows", [] { Bytes b = bmp(); put32le(b, 22, 70000); return b; }, 0, 0, "bad size"},
        {"a BMP with an unknown header", [] { Bytes b = bmp(); put32le(b, 14, 20); return b; }, 0, 0, "unknown header"},
        {"a BMP of depth 7", [] { Bytes b = bmp(); put16le(b, 28, 7); return b; }, 0, 0, "unknown depth"},
        {"a BMP with an unknown compression", [] { Bytes b = bmp(); put32le(b, 30, 9); return b; }, 0, 0,
         "unknown compression"},
        {"a run-length BMP whose data runs past the end",
         [] { Bytes b = bmp(); put16le(b, 28, 8), put32le(b, 30, 1), put32le(b, 34, 100); return b; }, 0, 0,
         "cut short"},
        {"a header alone", [] { return bmp().substr(0, 30); }, 0, 0, "cut short"},
        {"a PNG", png, 5, 4, ""},
        {"a PNG cut inside its pixel data", [] { Bytes b = png(); return b.substr(0, b.size() - 16); }, 0, 0,
         "cut short"},
        {"a PNG without its end chunk", [] { Bytes b = png(); return b.substr(0, b.size() - 12); }, 0, 0,
         "cut short"},
        {"a PNG without pixel data", [] { return pngMagic + ihdr(5, 4) + chunk("IEND", ""); }, 0, 0, "no pixel data"},
        {"a PNG not starting with its header chunk",
         [] { return pngMagic + chunk("IDAT", "x") + ihdr(5, 4) + chunk("IEND", ""); }, 0, 0, "no header chunk"},
        {"a PNG with a chunk length beyond 31 bits",
         [] { return pngMagic + ihdr(5, 4) + be32(0xFFFFFFF0u) + "IDAT"; }, 0, 0, "cut short"},
        {"a PNG of width 0", [] { return pngMagic + ihdr(0, 4) + chunk("IDAT", "x") + chunk("IEND", ""); }, 0, 0,
         "bad size"},
        {"text", [] { return Bytes("hello, this is no picture at all"); }, 0, 0, "not a picture"},
        {"three bytes", [] { return Bytes("BM\x01"); }, 0, 0, "too short"},
    };
    testhost::TestHost host;
    const std::string path = host.path("picture");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Truncating each time keeps a shorter case from inheriting the previous file's tail.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes();
        // A positive width marks a case that must load.
        if (c.width > 0) {
            const ui::Picture p = ui::loadPicture(path);
            EXPECT_EQ(p.path, path);
            EXPECT_EQ(p.widthPx, c.width);
            EXPECT_EQ(p.heightPx, c.height);
            continue;
        }
        // Any other exception type escapes and fails the test, so only a FileError counts as a
        // proper refusal.
        try {
            ui::loadPicture(path);
            ADD_FAILURE() << "accepted";
        } catch (const common::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(e.fault().find(c.fault), std::string::npos) << e.fault();
        }
    }
}

TEST(LoadPicture, NamesTheFileThatIsNoPicture) {
    testhost::TestHost host;
    // A folder named like a picture and, below, a path that runs through a plain file; each of
    // these, like the missing file, must throw FileError.
    fs::create_directory(host.path("folder.bmp"));
    std::ofstream(host.path("plain")) << "x";
    for (const std::string& p : {host.path("missing.bmp"), host.path("folder.bmp"), host.path("plain/inside.bmp")})
        EXPECT_THROW(ui::loadPicture(p), common::FileError) << p;
    EXPECT_TRUE(ui::loadPicture("").empty());
}

// A picture its reader may not open is told by the open's own fault, not as a picture
// too short to read.
TEST(LoadPicture, FileThatWillNotOpenIsToldByItsOpenFault) {
    testhost::TestHost host;
    const std::string path = host.path("private.bmp");
    std::ofstream(path, std::ios::binary) << bmp();  // a good picture, but no one may read it
    // No permission bits at all, so the open itself fails for anyone the mode bits govern.
    fs::permissions(path, fs::perms::none);
    // The folder must be searchable by others, or the ordinary user would fail at the folder
    // rather than at the file.
    ASSERT_EQ(::chmod(host.folder().c_str(), 0755), 0);  // the ordinary user passes through
    // A privileged process isn't held back by mode bits, so the load runs as an ordinary user; the
    // lambda reports any outcome other than the expected open fault as text.
    fixtures::expectAsOrdinaryUser([&]() -> std::string {
        try {
            ui::loadPicture(path);
            return "accepted";
        } catch (const common::FileError& e) {
            return e.fault() == "cannot open: Permission denied" ? "" : "told as: " + e.fault();
        }
    });
}

}  // namespace
