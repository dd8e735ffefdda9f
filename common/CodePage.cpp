#include "common/CodePage.h"

#include <array>

#include "common/Utf8.h"

namespace common {
namespace {

// Characters of bytes 0x80..0x9F; the rest of the code page is the same as Latin-1.
// Zero marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

bool inHigh(char32_t ch) { return ch >= 0x80 && ch < 0xA0; }

}  // namespace

char32_t cp1252Char(unsigned char b, Cp1252Undefined undefined) {
    if (!inHigh(b)) return b;
    if (const char16_t c = High[b - 0x80]) return c;
    return undefined == Cp1252Undefined::Keep ? char32_t(b) : ReplacementChar;
}

int cp1252Byte(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return int(ch);
    if (inHigh(ch) && High[ch - 0x80] == 0) return int(ch);  // an undefined byte, kept
    for (std::size_t b = 0; b < High.size(); ++b)
        if (High[b] == ch) return int(0x80 + b);
    return -1;
}

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto ch = readUtf8(utf8, i);
        const int b = ch ? cp1252Byte(*ch) : -1;
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) appendUtf8(out, cp1252Char(static_cast<unsigned char>(c), Cp1252Undefined::Keep));
    return out;
}

}  // namespace common
