#pragma once
// The Windows-1252 code page, in which the program's own text files are kept on disk.
// The program holds text as UTF-8; these convert at the file's edge.

#include <string>
#include <string_view>

namespace common {

// The Windows-1252 byte for a Unicode character, or -1 when the code page lacks it.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// the control characters of the same number, so every byte reads back as itself.
int cp1252Byte(char32_t ch);

// UTF-8 text as Windows-1252 bytes; a character the code page lacks (and every byte of
// malformed UTF-8) becomes "?".
std::string toCp1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text. Every byte has a character, so
// toCp1252(fromCp1252(b)) == b for all bytes b.
std::string fromCp1252(std::string_view bytes);

}  // namespace common
