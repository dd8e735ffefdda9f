#include "common/Ballistics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/Numbers.h"
#include "common/Pi.h"
#include "common/Single.h"

namespace {

using common::sng;

// The nine flight values, as a window or the game holds them.
struct Flight {
    float vx = 0, vy = 0, x = 0, y = 0, t = 0, drag = 0, ax = 0, ay = 0, speed = 0;
    common::BallisticState state() { return {vx, vy, x, y, t, drag, ax, ay, speed}; }
};

// The launch state the callers set: elevation in radians with the program's pi, stored as
// a single; each velocity component from the double cosine or sine of that single.
Flight launch(double degrees, float v0) {
    Flight f;
    const float theta = sng(degrees * common::Pi / 180.0);
    f.vx = sng(double(v0) * std::cos(double(theta)));
    f.vy = sng(double(v0) * std::sin(double(theta)));
    return f;
}

// The game's pre-run: a 16-bit step counter from 1 while it stays below 5 * v0 (as a
// single), one step each, the whole seconds of t kept after every step above ground.
struct PreRun {
    int lastAbove = 0;  // number of the last step that ended with y > 0
    Flight atLastAbove;
    Flight afterIt;     // the step after that one
    int steps = 0;
    std::int16_t stepCount = 0;
    int readout = 0;
};

PreRun preRun(double degrees, float v0, float dt, const std::string& k) {
    PreRun r;
    Flight f = launch(degrees, v0);
    r.stepCount = 1;
    while (float(r.stepCount) < sng(5.0 * v0)) {
        ++r.stepCount;
        common::ballisticStep(f.state(), dt, k);
        ++r.steps;
        if (f.y > 0) {
            r.readout = int(common::floorInt(f.t));
            r.lastAbove = r.steps;
            r.atLastAbove = f;
        } else if (r.steps == r.lastAbove + 1) {
            r.afterIt = f;
        }
    }
    return r;
}

// A quoted figure, or NaN where none is quoted.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

void expectAbout(float actual, double quoted, double tolerance, const char* what) {
    if (!std::isnan(quoted)) {
        EXPECT_NEAR(actual, quoted, tolerance) << what;
    }
}

TEST(BallisticStep, PreRunGivesTheQuotedFlights) {
    const float barAt15 = sng(15 * 0.059);
    const float barAt1 = sng(1 * 0.059);
    struct Case {
        double degrees;
        float v0;
        float dt;
        const char* k;
        int steps;
        int lastAbove;  // 0: not quoted
        int readout;
        double t, x, y, yNext;  // at the last step above ground, and y one step later
    };
    const Case cases[] = {
        {30, 250, barAt15, "0", 1249, 26, 23, 23.01, 4982, 82.3, -18.1},
        {30, 250, barAt1, "0", 1249, 430, 25, 25.37, kNone, kNone, kNone},
        {80, 750, barAt1, "0", 3749, 0, 150, kNone, kNone, kNone, kNone},
        {45, 500, barAt15, "0", 2499, 0, 69, kNone, kNone, kNone, kNone},
        {45, 500, barAt15, "0.01", 2499, 0, 61, kNone, kNone, kNone, kNone},
        {30, 250, 0.059f, "0.001", 1249, 0, 25, kNone, kNone, kNone, kNone},  // drag button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " deg, " << c.v0 << " m/s, dt " << c.dt
                                        << ", k " << c.k);
        const PreRun r = preRun(c.degrees, c.v0, c.dt, c.k);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(r.stepCount, c.steps + 1);
        if (c.lastAbove) {
            EXPECT_EQ(r.lastAbove, c.lastAbove);
        }
        EXPECT_EQ(r.readout, c.readout);
        expectAbout(r.atLastAbove.t, c.t, 0.005, "t");
        expectAbout(r.atLastAbove.x, c.x, 0.5, "x");
        expectAbout(r.atLastAbove.y, c.y, 0.05, "y");
        expectAbout(r.afterIt.y, c.yNext, 0.05, "y after");
    }
}

// Whole flights, compared bit for bit with end states computed independently (double
// arithmetic with a rounding to single at every store, written from the rule alone).
// Over thousands of steps any product or sum formed in single precision, or any other
// grouping of the terms, shows in the last bits.
TEST(BallisticStep, WholeFlightsMatchTheDoubleThenSingleRuleBitForBit) {
    struct Case {
        double degrees;
        float v0;
        const char* k;
        int steps;
        std::uint32_t vx, vy, x, y, t, drag, ax, ay, speed;
    };
    const Case cases[] = {
        {80, 750, "0", 3749, 0x43023bd4, 0xc4b2a238, 0x46e10bd5, 0xc7956350, 0x435d326e,
         0x00000000, 0x80000000, 0xc11ccccd, 0x44b35fb9},
        {30, 250, "0.001", 1249, 0x4352da91, 0xc416b4bd, 0x4676af96, 0xc6898d54, 0x4293611d,
         0x3e09c6e7, 0xbe09c6e7, 0xc11ef3e8, 0x441fa8b7},
        {45, 300, "0.1", 1499, 0x40a5509d, 0xc457638b, 0x45ed368e, 0xc6f08647, 0x42b0e0df,
         0x3ee4e442, 0xbee4e442, 0xc123f3ef, 0x44576489},
    };
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " deg, " << c.v0 << " m/s, k " << c.k);
        Flight f = launch(c.degrees, c.v0);
        for (int i = 0; i < c.steps; ++i) common::ballisticStep(f.state(), sng(0.059), c.k);
        EXPECT_EQ(bits(f.vx), c.vx);
        EXPECT_EQ(bits(f.vy), c.vy);
        EXPECT_EQ(bits(f.x), c.x);
        EXPECT_EQ(bits(f.y), c.y);
        EXPECT_EQ(bits(f.t), c.t);
        EXPECT_EQ(bits(f.drag), c.drag);
        EXPECT_EQ(bits(f.ax), c.ax);
        EXPECT_EQ(bits(f.ay), c.ay);
        EXPECT_EQ(bits(f.speed), c.speed);
    }
}

TEST(BallisticStep, NoDragLeavesVxAloneAndGravityAlone) {
    for (const char* k : {"0", "", "abc", " x1"}) {
        SCOPED_TRACE(k);
        Flight f = launch(45, 500);
        const float vx0 = f.vx;
        float vyBefore = f.vy;
        for (int i = 0; i < 200; ++i) {
            common::ballisticStep(f.state(), 0.059f, k);
            ASSERT_EQ(f.drag, 0.0f);
            ASSERT_EQ(f.ax, 0.0f);
            ASSERT_EQ(f.ay, -9.8f);
            ASSERT_EQ(f.vx, vx0);
            ASSERT_EQ(f.vy, sng(double(vyBefore) + double(-9.8f) * double(0.059f)));
            vyBefore = f.vy;
        }
    }
}

TEST(BallisticStep, DragIsBuiltOnVxAndEntersBothAccelerations) {
    // A steep shot: vx is small and vy large, so a term built on vy would dwarf it.
    Flight f;
    f.vx = 30;
    f.vy = 400;
    common::ballisticStep(f.state(), 0.1f, "0.01");
    const double d = 0.01 * 0.001 * std::sqrt(30.0 * 30 + 400.0 * 400) * 30;
    EXPECT_FLOAT_EQ(f.drag, float(d));
    EXPECT_EQ(f.ax, -f.drag);
    EXPECT_FLOAT_EQ(f.ay, float(-9.8 - d));
    // Positions use the new velocities: x = vx_new * dt + ax * dt^2 / 2.
    EXPECT_FLOAT_EQ(f.x, float(f.vx * 0.1 + 0.5 * f.ax * 0.01));
    EXPECT_FLOAT_EQ(f.y, float(f.vy * 0.1 + 0.5 * f.ay * 0.01));
    EXPECT_FLOAT_EQ(f.speed, float(std::hypot(double(f.vx), double(f.vy))));
    EXPECT_FLOAT_EQ(f.t, 0.1f);
}

TEST(BallisticStep, CaptionIsReadAgainAtEveryStep) {
    Flight f = launch(45, 300);
    std::string k = "0";
    common::ballisticStep(f.state(), 0.059f, k);
    EXPECT_EQ(f.drag, 0.0f);
    k = "0.1";
    common::ballisticStep(f.state(), 0.059f, k);
    EXPECT_GT(f.drag, 0.0f);
}

TEST(BallisticStep, SplitHalvesMakeTheWholeStep) {
    Flight whole = launch(60, 200), split = whole;
    for (int i = 0; i < 300; ++i) {
        common::ballisticStep(whole.state(), 0.059f, "0.05");
        common::ballisticStepThroughX(split.state(), 0.059f, "0.05");
        const float yBefore = split.y, tBefore = split.t;
        EXPECT_EQ(split.x, whole.x);
        EXPECT_EQ(split.y, yBefore);  // not yet advanced
        common::ballisticStepRest(split.state(), 0.059f);
        ASSERT_EQ(split.y, whole.y);
        ASSERT_EQ(split.t, whole.t);
        ASSERT_NE(split.t, tBefore);
    }
}

// The simulator's preview: 5 * v0 > StepIndex, dt 0.059, readouts kept at every step
// above a threshold (-20 m after an elevation or speed change, +20 m after a drag
// change), the apex height while the shell still rises faster than 0.01 m/s.
TEST(BallisticStep, SimulatorPreviewReadouts) {
    struct Case {
        double degrees;
        float v0;
        const char* k;
        float threshold;
        int lastPlotted;  // 0: not checked
        const char* range;
        const char* height;
        const char* impactSpeed;
        const char* time;
    };
    const Case cases[] = {
        {45, 100, "0", -20, 247, "1030", "251", "100.99", "15"},
        {45, 100, "0", 20, 237, "989", "251", "96.95", "14"},
        {45, 300, "0", -20, 0, "9174", nullptr, nullptr, nullptr},
        {45, 300, "0.1", -20, 0, "4937", nullptr, nullptr, nullptr},
        {45, 300, "0.1", 20, 0, "4910", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " deg, " << c.v0 << " m/s, k " << c.k
                                        << ", above " << c.threshold);
        Flight f = launch(c.degrees, c.v0);
        std::string range, height, speed, time;
        int last = 0;
        for (int i = 1; sng(5.0 * c.v0) > float(i);) {
            ++i;
            common::ballisticStep(f.state(), 0.059f, c.k);
            if (f.y > c.threshold) {
                last = i - 1;
                range = common::format0(f.x);
                time = common::format0(f.t);
                speed = common::format00(f.speed);
            }
            if (f.vy > 0.01f) height = common::format0(f.y);
        }
        if (c.lastPlotted) {
            EXPECT_EQ(last, c.lastPlotted);
        }
        EXPECT_EQ(range, c.range);
        if (c.height) {
            EXPECT_EQ(height, c.height);
        }
        if (c.impactSpeed) {
            EXPECT_EQ(speed, c.impactSpeed);
        }
        if (c.time) {
            EXPECT_EQ(time, c.time);
        }
    }
}

}  // namespace
