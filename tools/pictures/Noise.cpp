/*
 * Turns seeds into repeatable numbers. Rng steps a 64-bit counter and mixes it down to 32 bits.
 * latticeValue hashes integer grid points, and valueNoise blends the four grid corners around a
 * point. fbm and ridged add up several octaves of valueNoise at rising frequency.
 */
#include "pictures/Noise.h"

#include <cmath>

namespace pictures {

std::uint32_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Dividing by 2^32 maps every 32-bit output into [0, 1), so even the largest next() stays just
// below 1.
double Rng::uniform() { return next() / 4294967296.0; }

double latticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // Keeps the low 24 bits and divides by 2^24, so the result is exact in a double and lies in
    // [0, 1).
    return (h & 0xFFFFFF) / 16777216.0;
}

double valueNoise(double x, double y, std::uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // This quintic has zero slope and curvature at 0 and 1, so neighbouring cells join without
    // creases; fade(0.5) is 0.5.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    double u = fade(tx), v = fade(ty);
    double a = latticeValue(ix, iy, seed), b = latticeValue(ix + 1, iy, seed);
    double c = latticeValue(ix, iy + 1, seed), d = latticeValue(ix + 1, iy + 1, seed);
    // Blends along x on the top and bottom rows, then between the two rows along y.
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

double fbm(double x, double y, int octaves, std::uint32_t seed, double lacunarity, double gain) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + 101u * i);
        norm += amp;
        amp *= gain;
        // Each octave gets a shifted seed and offset coordinates, so octave grids do not line up
        // at the origin.
        x = x * lacunarity + 17.3;
        y = y * lacunarity - 9.1;
    }
    // Dividing by the sum of amplitudes keeps the result in range; 3 octaves at gain 0.5 give norm
    // 1.75.
    return sum / norm;
}

double ridged(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, amp = 1, norm = 0, weight = 1;
    for (int i = 0; i < octaves; ++i) {
        // Folds the noise about 0.5, so mid values become crests of 1 and the extremes fall to 0.
        double n = 1.0 - std::fabs(2.0 * valueNoise(x, y, seed + 57u * i) - 1.0);
        n = std::pow(n, 1.6) * weight;
        // A low value in this octave damps the next one, so fine detail gathers along the crests.
        weight = std::min(1.0, n * 1.4);
        sum += amp * n;
        norm += amp;
        amp *= 0.5;
        x = x * 2.03 + 5.1;
        y = y * 2.03 - 3.7;
    }
    return sum / norm;
}

}  // namespace pictures
