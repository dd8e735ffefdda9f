#pragma once
// The 16 colours of the old text console, as &H00BBGGRR values.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace common {

// Entry n (0 to 15) of the console palette: black, blue, green, cyan, red, magenta,
// dark yellow, light grey, then the bright forms. Throws std::out_of_range otherwise.
inline std::uint32_t consoleColour(int n) {
    static constexpr std::array<std::uint32_t, 16> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (n < 0 || n > 15) throw std::out_of_range("console colour " + std::to_string(n));
    return palette[std::size_t(n)];
}

}  // namespace common
