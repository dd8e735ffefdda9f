#pragma once
// Text to number, number to text, and the program's integer rounding.
//
// Numbers live in captions and files as text, so they are parsed leniently (a leading
// number, else 0) and written without a leading blank or exponent. The formatting
// helpers round on the decimal form of a value, halves away from zero, the way a
// formatting routine does; integer conversion rounds halves to even.

#include <concepts>
#include <string>
#include <string_view>

namespace common {

// The leading number of `text`, else 0; never throws. Blanks, tabs and line feeds are
// ignored wherever they stand ("  1 5" is 15). Accepted: an optional sign, digits with
// at most one decimal point, an optional exponent (E or D, optional sign, digits).
// "&H" and "&O" introduce hexadecimal and octal whole numbers, read as 16-bit signed
// values when they fit in 16 bits, as 32-bit signed values when they fit in 32 bits,
// else as the plain value ("&HFFFF" is -1, "&H10000" is 65536). Scanning stops at the
// first character that cannot continue the number. A decimal exponent too large gives
// an infinity (which the integer rounding then refuses as an overflow).
double val(std::string_view text);

// A single as text: at most 7 significant digits (rounded halves away from zero), no
// trailing zeros or point, no exponent, "-" for negatives, "0." before values below 1
// ("0.01"). Negative zero and values that round to zero show as "0".
std::string str(float v);
// A double as text: as above with at most 15 significant digits.
std::string str(double v);
template <std::integral I>
    requires(!std::same_as<I, bool>)
std::string str(I v) {
    return std::to_string(v);
}

// The "0" and "0.00" patterns: whole units, or exactly two decimals, rounded halves
// away from zero. The rounding applies to the value's decimal form, 7 significant
// digits for a single and 15 for a double, so 2.675 shows as "2.68" although its
// binary value lies just below. No "-0": a negative value that rounds to zero shows
// as "0" or "0.00".
std::string format0(float v);
std::string format0(double v);
std::string format00(float v);
std::string format00(double v);
template <std::integral I>
    requires(!std::same_as<I, bool>)
std::string format0(I v) {
    return format0(static_cast<double>(v));
}
template <std::integral I>
    requires(!std::same_as<I, bool>)
std::string format00(I v) {
    return format00(static_cast<double>(v));
}

// Nearest 16-bit integer, halves to even (7.5 -> 8, 8.5 -> 8, -2.5 -> -2). Throws
// std::overflow_error when the rounded value lies outside -32768..32767 or v is NaN.
int roundHalfEven(double v);

// The largest whole number not above v (floor(-2.5) is -3), kept as a double.
double floorInt(double v);

}  // namespace common
