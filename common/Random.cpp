#include "common/Random.h"

namespace common {

void Random::reseed(std::uint32_t seed) { state_ = seed; }

float Random::next() {
    if (!scripted_.empty()) {
        const float r = scripted_.front();
        scripted_.pop_front();
        return r;
    }
    // A 32-bit linear congruential step; the top 24 bits give an exact single in [0, 1).
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) / 16777216.0f;
}

void Random::script(std::initializer_list<float> numbers) {
    for (float n : numbers) scripted_.push_back(n);
}

}  // namespace common
