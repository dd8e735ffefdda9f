#include "common/CodePage.h"

#include <array>
#include <cstdint>

namespace common {
namespace {

// Characters of bytes 0x80..0x9F; the rest of the code page is the same as Latin-1.
// The undefined bytes keep their own number.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += char(ch);
    } else if (ch < 0x800) {
        out += char(0xC0 | (ch >> 6));
        out += char(0x80 | (ch & 0x3F));
    } else {
        out += char(0xE0 | (ch >> 12));
        out += char(0x80 | ((ch >> 6) & 0x3F));
        out += char(0x80 | (ch & 0x3F));
    }
}

// The next character of UTF-8 text at `i`, advancing `i`; -1 for a malformed sequence
// (one byte is consumed).
long nextChar(std::string_view s, std::size_t& i) {
    const auto lead = std::uint8_t(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t ch = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        ch = lead & 0x07;
    } else {
        return -1;
    }
    const std::size_t start = i;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (std::uint8_t(s[i]) & 0xC0) != 0x80) {
            i = start;
            return -1;
        }
        ch = (ch << 6) | (std::uint8_t(s[i++]) & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (ch < smallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        i = start;
        return -1;
    }
    return long(ch);
}

}  // namespace

int cp1252Byte(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return int(ch);
    for (std::size_t b = 0; b < High.size(); ++b)
        if (High[b] == ch) return int(0x80 + b);
    return -1;
}

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long ch = nextChar(utf8, i);
        const int b = ch < 0 ? -1 : cp1252Byte(char32_t(ch));
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = std::uint8_t(c);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? char32_t(High[b - 0x80]) : char32_t(b));
    }
    return out;
}

}  // namespace common
