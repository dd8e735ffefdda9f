#pragma once
// The uniform [0, 1) generator of the program, reseeded from the clock. Tests script
// the numbers it returns; scripted numbers are used before any generated one.

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace common {

class Random {
public:
    void reseed(std::uint32_t seed);
    // The next number, uniform in [0, 1), in single precision.
    float next();
    void script(std::initializer_list<float> numbers);
    void script(float number) { scripted_.push_back(number); }
    std::size_t scriptedLeft() const { return scripted_.size(); }

private:
    std::uint32_t state_ = 0x50000u;
    std::deque<float> scripted_;
};

}  // namespace common
