#pragma once
// The program's pi.

namespace common {

// Pi as the program writes it, to four decimals. Every angle it turns into radians, and
// every figure that follows from one (the dial, the arrowheads, the flights, the radar's
// bearing), rests on this value, so it must not become the exact pi.
constexpr double Pi = 3.1416;

}  // namespace common
