// Deterministic random numbers and value noise. Everything here depends only
// on its seed, never on the standard library's distributions, so the
// pictures come out the same on every machine.
#pragma once

#include <cstdint>

namespace pictures {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next();
    double uniform();                                     // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::uint64_t state_;
};

// Hash of a lattice point to [0, 1).
double latticeValue(int x, int y, std::uint32_t seed);
// Smoothly interpolated value noise in [0, 1], one feature per unit.
double valueNoise(double x, double y, std::uint32_t seed);
// Fractal sum of value noise in about [0, 1].
double fbm(double x, double y, int octaves, std::uint32_t seed, double lacunarity = 2.0, double gain = 0.5);
// Ridged fractal noise (sharp crests), about [0, 1].
double ridged(double x, double y, int octaves, std::uint32_t seed);

}  // namespace pictures
