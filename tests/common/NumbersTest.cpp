#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using common::format0;
using common::format00;
using common::str;
using common::val;

TEST(Val, ReadsTheLeadingNumberAndIgnoresTheRest) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"15", 15},
        {"15        ", 15},    // a blank-padded record
        {"  \t-7.25xyz", -7.25},
        {"+3", 3},
        {"1 5", 15},           // blanks inside the digits are ignored
        {"- 4 . 5", -4.5},
        {"0.001", 0.001},
        {".5", 0.5},
        {"5.", 5},
        {"1.5.3", 1.5},        // a second point ends the number
        {"1,5", 1},
        {"2e3", 2000},
        {"2.5D-1", 0.25},
        {"1e", 1},             // an exponent letter without digits is not part of it
        {"1e+", 1},
        {"3 E 2", 300},
        {"&HFF", 255},
        {"&hFFFF", -1},        // hexadecimal reads as a 16-bit value when it fits
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&H", 0},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"--5", 0},
        {"e5", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.expected) << '"' << c.text << '"';
}

// Out of double's range, the number's size decides: a huge one is infinite and a tiny
// one 0, whatever the sign of its exponent and however long the exponent is.
TEST(Val, NumbersBeyondRangeGiveInfinityOrZeroBySize) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::string zeros400(400, '0');
    struct Case {
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0.0},
        {"0." + zeros400 + "1", 0.0},          // tiny, no exponent at all
        {"-0." + zeros400 + "1", 0.0},
        {"1" + zeros400 + "e-10", inf},        // huge although the exponent is negative
        {"1" + zeros400 + "e-390", 1e10},      // cancels back into range
        {"0." + zeros400 + "1e420", 1e19},
        {"000" + zeros400 + "5e-300", 5e-300}, // leading zeros count for nothing
        {"1e0000000000000000000000001", 10},   // a long exponent with a small value
        {"1e9999999999999999999999999", inf},
        {"1e-9999999999999999999999999", 0.0},
        {"0e9999999999999999999999999", 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.expected) << c.text.substr(0, 40);
    EXPECT_FALSE(std::signbit(val("-0")));
}

TEST(Str, ShowsSinglesWithSevenDigitsAndNoDecoration) {
    struct Case {
        float v;
        const char* expected;
    };
    const Case cases[] = {
        {50.0f, "50"},
        {10.7f, "10.7"},           // not the binary expansion 10.69999981
        {23.456789f, "23.45679"},
        {-23.456789f, "-23.45679"},
        {0.5f, "0.5"},
        {0.01f, "0.01"},           // 0.0099999998 in binary: the carry moves the point
        {0.001f, "0.001"},
        {0.0001234f, "0.0001234"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345680"}, // beyond seven digits: rounded, filled with zeros
        {0.0f, "0"},
        {-0.0f, "0"},
        {float(0.1 + 0.2), "0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(str(c.v), c.expected) << c.v;
}

TEST(Str, ShowsDoublesWithFifteenDigitsAndIntegersAsTheyAre) {
    EXPECT_EQ(str(0.1 + 0.2), "0.3");
    EXPECT_EQ(str(23.456789), "23.456789");
    EXPECT_EQ(str(double(10.7f)), "10.6999998092651");
    EXPECT_EQ(str(-1.0 / 3.0), "-0.333333333333333");
    EXPECT_EQ(str(1e15), "1000000000000000");
    EXPECT_EQ(str(15), "15");
    EXPECT_EQ(str(short(-32768)), "-32768");
}

TEST(Format, RoundsHalvesAwayFromZeroOnTheDecimalForm) {
    struct Case {
        double v;
        const char* zero;
        const char* twoPlaces;
    };
    const Case cases[] = {
        {0.0, "0", "0.00"},
        {2.5, "3", "2.50"},
        {3.5, "4", "3.50"},
        {-2.5, "-3", "-2.50"},
        {0.125, "0", "0.13"},      // an exact binary tie still rounds away
        {1.005, "1", "1.01"},      // binary value lies just below 1.005
        {-0.004, "0", "0.00"},     // no "-0"
        {-0.4, "0", "-0.40"},
        {0.995, "1", "1.00"},
        {99.999, "100", "100.00"},
        {1030.4, "1030", "1030.40"},
        {0.0004, "0", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format0(c.v), c.zero) << c.v;
        EXPECT_EQ(format00(c.v), c.twoPlaces) << c.v;
    }
}

TEST(Format, SinglesRoundOnTheirSevenDigitForm) {
    // 2.675f is 2.67499995... in binary; shown with seven digits it is 2.675.
    EXPECT_EQ(format00(2.675f), "2.68");
    EXPECT_EQ(format00(double(2.675f)), "2.67");
    EXPECT_EQ(format0(-0.5f), "-1");
    EXPECT_EQ(format00(100.985f), "100.99");
    EXPECT_EQ(format0(7), "7");
    EXPECT_EQ(format00(7), "7.00");
}

TEST(RoundHalfEven, RoundsHalvesToEvenWithinSixteenBits) {
    struct Case {
        double v;
        int expected;
    };
    const Case cases[] = {
        {7.5, 8},   {8.5, 8},   {-2.5, -2}, {-3.5, -4},   {2.4999, 2},  {2.5001, 3},
        {-0.5, 0},  {0.5, 0},   {1.5, 2},   {32767.4, 32767}, {-32768.5, -32768},
        {15.0, 15},
    };
    for (const Case& c : cases) EXPECT_EQ(common::roundHalfEven(c.v), c.expected) << c.v;
}

TEST(RoundHalfEven, RefusesValuesBeyondSixteenBits) {
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e300,
                     std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(common::roundHalfEven(v), std::overflow_error) << v;
    }
    try {
        common::roundHalfEven(40000);
        FAIL() << "no overflow";
    } catch (const std::overflow_error& e) {
        EXPECT_NE(std::string(e.what()).find("40000"), std::string::npos) << e.what();
    }
}

TEST(FloorInt, GoesDownForNegativesToo) {
    EXPECT_EQ(common::floorInt(23.99), 23.0);
    EXPECT_EQ(common::floorInt(-2.5), -3.0);
    EXPECT_EQ(common::floorInt(-3.0), -3.0);
}

}  // namespace
