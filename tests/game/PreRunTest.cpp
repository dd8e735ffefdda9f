// The main window's flight pre-run: its length depends on the muzzle velocity alone,
// and the last step above the gun's level gives the real time to impact.

#include <cmath>

#include "common/Pi.h"
#include "common/Single.h"
#include "tests/game/GameFixture.h"

namespace {

using common::sng;
using fixtures::GameTest;

TEST_F(GameTest, PreRunLengthAndReadout) {
    start();
    struct Case {
        float degrees, velocity, dt;
        const char* k;
        int steps;
        int readout;
    } cases[] = {
        {30, 250, sng(15 * 0.059), "0", 1249, 23},
        {30, 250, 0.059f, "0", 1249, 25},
        {80, 750, 0.059f, "0", 3749, 150},
        {45, 500, sng(15 * 0.059), "0", 2499, 69},
        {45, 500, sng(15 * 0.059), "0.01", 2499, 61},
    };
    for (const auto& c : cases) {
        k.Label15->setCaption(c.k);
        g.MuzzleVelocity = c.velocity;
        g.ElevationRad = sng(c.degrees * common::Pi / 180);
        g.VelocityX = sng(double(g.MuzzleVelocity) * std::cos(double(g.ElevationRad)));
        g.VelocityY = sng(double(g.MuzzleVelocity) * std::sin(double(g.ElevationRad)));
        g.PosX = g.PosY = g.FlightTime = 0;
        g.TimeStep = c.dt;
        int steps = 0;
        float lastAbove = -1;
        k.PreRunFlight([&] {
            ++steps;
            if (g.PosY > 0) lastAbove = float(std::floor(g.FlightTime));
        });
        EXPECT_EQ(steps, c.steps) << c.degrees << " " << c.velocity;
        EXPECT_EQ(g.StepCount, c.steps + 1);
        EXPECT_EQ(lastAbove, c.readout) << c.degrees << " " << c.velocity << " k " << c.k;
        EXPECT_LT(g.PosY, 0);  // the loop runs on past the impact
    }
}

}  // namespace
