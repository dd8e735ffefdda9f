/*
 * Encodes and decodes UTF-8 and counts its characters. appendUtf8 writes one to four bytes and
 * puts U+FFFD in place of any number that is no character. readUtf8 accepts only the shortest form
 * of a real character; on any fault it moves one byte, so the caller can go on from the next. The
 * two counting functions look only at whether a byte continues a sequence and do not check the
 * text.
 */
#include "common/Utf8.h"

namespace common {
namespace {

using Byte = unsigned char;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool isContinuation(Byte b) { return (b & 0xC0) == 0x80; }

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (isSurrogate(c) || c > 0x10FFFF) c = ReplacementChar;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::optional<char32_t> readUtf8(std::string_view s, std::size_t& i) {
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};  // by length: no overlongs
    const Byte lead = Byte(s[i]);
    const std::size_t len = lead < 0x80   ? 1
                            : lead < 0xC0 ? 0
                            : lead < 0xE0 ? 2
                            : lead < 0xF0 ? 3
                            : lead < 0xF8 ? 4
                                          : 0;
    // A stray continuation byte, a lead above 0xF7, or a sequence cut off by the end of the text
    // all fail here.
    if (len == 0 || s.size() - i < len) return ++i, std::nullopt;
    // The lead byte keeps 7 - len bits: for len 3, 0x7F >> 3 = 0x0F.
    char32_t c = len == 1 ? lead : lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const Byte b = Byte(s[i + k]);
        if (!isContinuation(b)) return ++i, std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // C0 80 decodes to 0, below Least[2], so it fails as overlong.
    if (c < Least[len] || c > 0x10FFFF || isSurrogate(c)) return ++i, std::nullopt;
    i += len;
    return c;
}

int utf8Length(std::string_view s) {
    int n = 0;
    for (const char c : s)
        if (!isContinuation(Byte(c))) ++n;
    return n;
}

std::size_t utf8Offset(std::string_view s, int chars) {
    std::size_t i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && isContinuation(Byte(s[i]))) ++i;
    }
    return i;
}

}  // namespace common
