#pragma once
// UTF-8, the form in which the program holds all its text: writing a character, reading
// one back, and counting characters rather than bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

constexpr char32_t ReplacementChar = 0xFFFD;

// Appends the UTF-8 form of `ch`. A number that is no character (a surrogate, or beyond
// U+10FFFF) appends U+FFFD instead, so the text stays valid UTF-8.
void appendUtf8(std::string& out, char32_t ch);

// Reads the character whose UTF-8 form starts at s[i] and moves i past it. A malformed
// or overlong sequence, an encoded surrogate or a number beyond U+10FFFF gives nothing
// and moves i by one byte: the caller decides what that byte stands for.
std::optional<char32_t> readUtf8(std::string_view s, std::size_t& i);

// The number of characters in UTF-8 text (a byte that does not continue a sequence
// starts a character).
int utf8Length(std::string_view s);

// The byte offset at which character `chars` starts; the end of the text when it has
// fewer characters.
std::size_t utf8Offset(std::string_view s, int chars);

}  // namespace common
