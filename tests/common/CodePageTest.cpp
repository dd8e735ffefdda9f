/*
 * Checks the conversion between UTF-8 and code page 1252 bytes, both ways, including characters
 * the code page lacks and malformed input.
 */
#include "common/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePageTest, EveryByteReadsBackAsItself) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    // Each of the 256 bytes, upper half included, must survive the trip to UTF-8 and back.
    EXPECT_EQ(common::toCp1252(common::fromCp1252(all)), all);
}

TEST(CodePageTest, CharactersAndTheirBytes) {
    struct Case {
        const char* what;
        std::string utf8, bytes;
    } cases[] = {
        {"plain", "Ann Lee", "Ann Lee"},
        {"Latin-1 letters", "Zo\u00EB Ren\u00E9e", "Zo\xEB Ren\xE9" "e"},
        {"the code page's own upper half", "\u20AC \u0160 \u2019 \u0178", "\x80 \x8A \x92 \x9F"},
        {"outside the code page", "\u0141ukasz \u4E2D", "?ukasz ?"},
        {"one character beyond 16 bits", "a\U0001F600b", "a?b"},
        {"malformed UTF-8, byte by byte", "a\xC3(\xFF", "a?(?"},
        {"an encoded surrogate", "\xED\xA0\x80", "???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::toCp1252(c.utf8), c.bytes) << c.what;
        // A '?' may stand for a lost character, so only the cases without one are checked from
        // bytes back to UTF-8.
        if (c.bytes.find('?') == std::string::npos) {
            EXPECT_EQ(common::fromCp1252(c.bytes), c.utf8) << c.what;
        }
    }
}

}  // namespace
