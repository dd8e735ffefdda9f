#pragma once
// Single-precision storage of the program's arithmetic.
//
// The program holds its quantities as 32-bit floats, but every statement is worked out
// in double precision and only its result is rounded to single when stored. Writing
// `x = sng(double(x) + double(v) * dt)` keeps that rule visible at each store; letting
// float operands meet directly would compute in single precision and drift from the
// expected figures in the last bits.

namespace common {

// Rounds a double-precision result to the nearest single (ties to even), as a store
// into a single-precision variable does.
inline float sng(double v) { return static_cast<float>(v); }

}  // namespace common
