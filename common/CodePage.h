#pragma once
// The Windows-1252 code page, in which the program's own text files are kept on disk and
// old documents are written. The program holds text as UTF-8; these convert at the edge.

#include <string>
#include <string_view>

namespace common {

// What the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// read as. A file the program rewrites keeps them (every byte reads back as itself);
// text that is only shown has no character for them.
enum class Cp1252Undefined {
    Keep,     // the control character of the same number
    Replace,  // U+FFFD
};

// The character of a Windows-1252 byte.
char32_t cp1252Char(unsigned char byte, Cp1252Undefined undefined);

// The Windows-1252 byte for a Unicode character, or -1 when the code page lacks it.
// The control characters of the five undefined bytes' numbers give those bytes, as
// Cp1252Undefined::Keep reads them.
int cp1252Byte(char32_t ch);

// UTF-8 text as Windows-1252 bytes; a character the code page lacks (and every byte of
// malformed UTF-8) becomes "?".
std::string toCp1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text, keeping the undefined bytes, so
// toCp1252(fromCp1252(b)) == b for all bytes b.
std::string fromCp1252(std::string_view bytes);

}  // namespace common
