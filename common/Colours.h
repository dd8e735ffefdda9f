#pragma once
// The plain colours that more than one window's design uses, as &H00BBGGRR values
// (red in the low byte).

#include <cstdint>

namespace common::colours {

constexpr std::uint32_t Black = 0x00000000;
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Blue = 0x00FF0000;
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr std::uint32_t Grey = 0x00808080;
constexpr std::uint32_t LightGrey = 0x00E0E0E0;

}  // namespace common::colours
