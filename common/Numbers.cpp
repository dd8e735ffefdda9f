#include "common/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

namespace common {
namespace {

// ---- lenient parsing ----------------------------------------------------------------

// Walks the text, stepping over the blanks, tabs and line feeds that lenient parsing
// ignores anywhere in a number.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    char peek() {
        while (pos_ < text_.size() && isIgnored(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }
    // Appends the run of decimal digits that follows; returns how many there were.
    int takeDigits(std::string& out) {
        int count = 0;
        for (char c = peek(); c >= '0' && c <= '9'; c = peek()) {
            out += c;
            take();
            ++count;
        }
        return count;
    }

private:
    static bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// A whole number after "&H" or "&O". Up to 16 bits it is a 16-bit signed value, up to
// 32 bits a 32-bit signed one, as such literals are in the classic dialects; beyond
// that, the plain value.
double radixNumber(Scanner& in, int radix) {
    double value = 0.0;  // exact up to 2^53, far past the 32 bits that matter
    for (int d = digitValue(in.peek()); d < radix; d = digitValue(in.peek())) {
        in.take();
        value = value * radix + d;
    }
    if (value > 4294967295.0) return value;
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits > 0xFFFFu) return static_cast<std::int32_t>(bits);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

// The power of ten of the leading significant digit of "digits[.digits][e[-]digits]"
// text, or nullopt for a zero mantissa. The exponent saturates, so any length of it
// is safe.
std::optional<long long> leadingPower(const std::string& number) {
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const bool minus = number[e + 1] == '-';
        for (std::size_t i = e + (minus ? 2 : 1); i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        if (minus) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_of("123456789");
    if (lead == std::string::npos) return std::nullopt;
    const long long power = lead < point ? static_cast<long long>(point - lead) - 1
                                         : -static_cast<long long>(lead - point);
    return power + exponent;
}

// Parses a decimal number already reduced to "digits[.digits][e[-]digits]" text,
// independent of the C locale's decimal point. A number beyond double's range is
// infinite when it is large and 0 when it is tiny, whatever its exponent's sign.
double decimalNumber(const std::string& number) {
    double value = 0.0;
    const std::from_chars_result r =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        const std::optional<long long> power = leadingPower(number);
        value = power && *power >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// ---- decimal digits of a value --------------------------------------------------------

// |v| = 0.d1 d2 d3 ... x 10^point; no digits at all for zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

// Keeps the first `keep` digits (keep may be 0 or negative: nothing is kept), rounding
// halves away from zero on the digit that follows.
void roundTo(Decimal& d, int keep) {
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

void dropTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The decimal form of |v| to `significant` digits. The expansion written first is long
// enough to be exact in the digit that decides the rounding, so ties are real ties.
// to_chars, unlike printf, ignores the C locale, whose decimal point may not be '.'.
Decimal decimalOf(double v, int significant) {
    Decimal d;
    if (v == 0.0) return d;
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v),
                                   std::chars_format::scientific, 80);
    *res.ptr = '\0';
    d.digits += buf[0];
    int i = 2;  // past the first digit and the point
    while (buf[i] != 'e') d.digits += buf[i++];
    d.point = std::atoi(buf + i + 1) + 1;
    roundTo(d, significant);
    dropTrailingZeros(d);
    return d;
}

std::string nonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Inf" : "Inf";
}

// Fixed notation with at least `decimals` places after the point (none when 0); the
// digits beyond them, if any, are shown as they are.
std::string fixedText(const Decimal& d, bool negative, int decimals) {
    if (d.digits.empty()) return decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    // Built by appending: GCC 12 at -O3 takes the operator+ and assign forms of this for
    // overlapping copies (-Wrestrict).
    std::string text = negative ? "-" : "";
    if (d.point <= 0) text += '0';
    for (int i = 0; i < d.point; ++i)
        text += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    std::string fraction;
    for (int i = std::min(d.point, 0); i < 0; ++i) fraction += '0';
    if (d.point < static_cast<int>(d.digits.size()))
        fraction += d.digits.substr(std::max(d.point, 0));
    while (static_cast<int>(fraction.size()) < decimals) fraction += '0';
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

std::string numberText(double v, int significant) {
    if (!std::isfinite(v)) return nonFinite(v);
    return fixedText(decimalOf(v, significant), v < 0, 0);
}

std::string patternText(double v, int significant, int decimals) {
    if (!std::isfinite(v)) return nonFinite(v);
    Decimal d = decimalOf(v, significant);
    roundTo(d, d.point + decimals);
    dropTrailingZeros(d);
    return fixedText(d, v < 0, decimals);
}

}  // namespace

double val(std::string_view text) {
    Scanner in(text);
    if (in.peek() == '&') {
        in.take();
        const char letter = in.peek();
        const int radix = (letter == 'H' || letter == 'h') ? 16
                          : (letter == 'O' || letter == 'o') ? 8 : 0;
        if (radix == 0) return 0.0;
        in.take();
        return radixNumber(in, radix);
    }
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.take();
    }
    std::string number;
    int digits = in.takeDigits(number);
    if (in.peek() == '.') {
        in.take();
        number += '.';
        digits += in.takeDigits(number);
    }
    if (digits == 0) return 0.0;
    if (const char e = in.peek(); e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        in.take();
        std::string exponent = "e";
        if (in.peek() == '+' || in.peek() == '-') {
            if (in.peek() == '-') exponent += '-';
            in.take();
        }
        if (in.takeDigits(exponent) > 0) number += exponent;  // "1E" alone is just 1
    }
    const double value = decimalNumber(number);
    return negative && value != 0.0 ? -value : value;
}

std::string str(float v) { return numberText(v, 7); }
std::string str(double v) { return numberText(v, 15); }

std::string format0(float v) { return patternText(v, 7, 0); }
std::string format0(double v) { return patternText(v, 15, 0); }
std::string format00(float v) { return patternText(v, 7, 2); }
std::string format00(double v) { return patternText(v, 15, 2); }

int roundHalfEven(double v) {
    double r = std::floor(v);
    const double rest = v - r;  // exact: v and its floor share their leading bits
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (!(r >= -32768.0 && r <= 32767.0))
        throw std::overflow_error("Overflow: " + str(v) +
                                  " lies outside the 16-bit integer range -32768..32767");
    return static_cast<int>(r);
}

double floorInt(double v) { return std::floor(v); }

}  // namespace common
