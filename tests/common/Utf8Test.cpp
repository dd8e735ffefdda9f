#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each length of the encoding at its edges, and numbers that are no character.
TEST(Utf8Test, CharactersAndTheirBytes) {
    struct Case {
        char32_t ch;
        std::string bytes;
    } cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},    // a surrogate
        {0x110000, "\xEF\xBF\xBD"},  // beyond Unicode
    };
    for (const Case& c : cases) {
        std::string out = "x";
        common::appendUtf8(out, c.ch);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << unsigned(c.ch);
        if (c.bytes == "\xEF\xBF\xBD") continue;
        std::size_t i = 0;
        EXPECT_EQ(common::readUtf8(c.bytes, i), c.ch) << std::hex << unsigned(c.ch);
        EXPECT_EQ(i, c.bytes.size());
    }
}

// A sequence that is no character gives nothing and moves on by one byte only, so the
// bytes after a broken lead are read on their own.
TEST(Utf8Test, MalformedSequencesGiveNothingAndSkipOneByte) {
    constexpr char32_t None = 0xFFFFFFFF;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> read;
    } cases[] = {
        {"stray continuation", "\x80" "a", {None, 'a'}},
        {"truncated at the end", "a\xE2\x82", {'a', None, None}},
        {"lead before a plain byte", "\xC3(", {None, '('}},
        {"overlong", "\xC0\xAF", {None, None}},
        {"encoded surrogate", "\xED\xA0\x80", {None, None, None}},
        {"beyond Unicode", "\xF4\x90\x80\x80", {None, None, None, None}},
        {"no lead byte", "\xFF\xF8", {None, None}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> read;
        for (std::size_t i = 0; i < c.bytes.size();) read.push_back(common::readUtf8(c.bytes, i).value_or(None));
        EXPECT_EQ(read, c.read) << c.what;
    }
}

TEST(Utf8Test, CountsAndFindsCharactersNotBytes) {
    const std::string s = "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a, u-umlaut, euro, emoji, z
    EXPECT_EQ(common::utf8Length(s), 5);
    EXPECT_EQ(common::utf8Length(""), 0);
    const std::size_t offsets[] = {0, 1, 3, 6, 10, 11, 11};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(common::utf8Offset(s, n), offsets[n]) << n;
}

}  // namespace
