#pragma once
// The main window with the terrain view open, and a shell put into flight directly:
// the launch state set as Fire leaves it, so that a tick's outcome can be steered.

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "common/Ballistics.h"
#include "common/Single.h"
#include <gtest/gtest.h>

#include "game/Korvane.h"
#include "testing/TestHost.h"

namespace fixtures {

// The game on its own test host; one per case where cases need fresh windows.
class Flight {
public:
    testhost::TestHost host;
    game::Korvane& k = host.app().form<game::Korvane>();
    game::Module1& g = host.app().global<game::Module1>();
    common::SharedState& shared = host.app().global<common::SharedState>();

    void start() { k.show(); }

    void magnify(float rangeKm) {
        k.TargetRangeKm = rangeKm;
        k.cmdMagnify->setEnabled(true);
        k.cmdMagnify->userClick();
    }
    // A shell in flight from (x, y) metres with velocity (vx, vy), as Fire starts one.
    void launch(float x, float y, float vx, float vy) {
        g.PosX = x;
        g.PosY = y;
        g.VelocityX = vx;
        g.VelocityY = vy;
        g.FlightTime = 0;
        k.ShotFired = 1;
        k.tmrShell->setInterval(17);
        k.tmrShell->setEnabled(true);
    }
    void tick() { host.advance(17); }

    // How the last tick ended, read from what it left on screen.
    std::string outcome() {
        if (k.Line28->visible()) return "mountain";
        if (k.Line37->visible()) return k.Line37->y2() == 9200 ? "overshoot" : "ground";
        if (k.tmrExplode->enabled()) return "hit";
        return k.tmrShell->enabled() ? "flying" : "ended";
    }

    // ---- steering a shell that hangs still (no velocity) to exact screen positions ----
    float dt() const { return common::sng(k.HScroll1->value() * 0.059); }
    // The height after one step from y0 with no velocity: the tick's own step.
    float stepY(float y0) const {
        float vx = 0, vy = 0, x = 0, y = y0, t = 0, d = 0, ax = 0, ay = 0, s = 0;
        common::ballisticStep({vx, vy, x, y, t, d, ax, ay, s}, dt(), "0");
        return y;
    }
    // Centres of the two shells (75 twips wide) for a shell at x, y metres.
    static float viewCx(float x) { return common::sng(double(common::sng(0.438 * x)) + 37.5); }
    static float viewBottom(float y) { return common::sng(double(common::sng(9250 - 0.55 * y)) + 75); }
    static float mountainCx(float x) { return common::sng(double(common::sng(0.438 * x - 790)) + 37.5); }
    float mountainCy(float y) const {
        return common::sng(double(common::sng(std::int16_t(k.MountainHeight + 640) - 0.55 * y)) + 37.5);
    }

    // The float in [lo, hi] at which the monotone f gives exactly `want`; NaN when no
    // float does (the test then picks another position).
    static float solve(const std::function<float(float)>& f, float want, float lo, float hi) {
        const bool rising = f(hi) > f(lo);
        for (int i = 0; i < 200; ++i) {
            const float mid = common::sng((double(lo) + hi) / 2);
            if (mid == lo || mid == hi) break;
            if (rising ? f(mid) < want : f(mid) > want) lo = mid;
            else hi = mid;
        }
        for (float v = lo; v <= hi; v = std::nextafter(v, hi + 1))
            if (f(v) == want) return v;
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Launch state whose next step puts the mountain-window shell's centre at (cx, cy).
    bool aimInMountain(float cx, float cy) {
        const float x = solve(mountainCx, cx, 0, 20000);
        const float y0 = solve([&](float v) { return mountainCy(stepY(v)); }, cy, -5000, 10000);
        if (std::isnan(x) || std::isnan(y0)) {
            aimFault = std::isnan(x) ? "across" : "down";
            return false;
        }
        launch(x, y0, 0, 0);
        return true;
    }
    std::string aimFault;  // which coordinate could not be reached
    // ... and the terrain-view shell's centre at cx and its bottom at `bottom`.
    bool aimInView(float cx, float bottom) {
        const float x = solve(viewCx, cx, 0, 20000);
        const float y0 = solve([&](float v) { return viewBottom(stepY(v)); }, bottom, -5000, 20000);
        if (std::isnan(x) || std::isnan(y0)) {
            aimFault = std::isnan(x) ? "across" : "down";
            return false;
        }
        launch(x, y0, 0, 0);
        return true;
    }
};

class FlightTest : public ::testing::Test, public Flight {
protected:
    void SetUp() override { start(); }
};

}  // namespace fixtures
