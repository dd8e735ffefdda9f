// The shell's flight: drawing, the decision of each tick at its strict bounds, the
// last tick after the shell has gone below the gun's level, and the target hit.

#include <cmath>

#include "tests/game/FlightFixture.h"

namespace {

using fixtures::FlightTest;

TEST_F(FlightTest, MountainOutlineIsStruckOnlyStrictlyInside) {
    magnify(10.7f);  // a mountain 955 high: Line31 ends at x 1110, Line35 starts at 2760 and ends at y 975
    // Where the falling Line34 crosses the height y: a centre there lies on the line.
    const ui::Control& l34 = *k.Line34;
    auto onLine34 = [&](float y) {
        return common::sng(double(l34.x2()) +
                           (y - double(l34.y2())) * (double(l34.x2()) - l34.x1()) / (double(l34.y2()) - l34.y1()));
    };
    // A shell's centre can only stand where a single-precision position puts it, so each
    // case keeps the coordinate it tests and moves the other (`free`) until reachable.
    struct Case {
        const char* what;
        float cx, cy;
        char free;  // 'x' or 'y'; 'l': cy moves and cx = the point on Line34 + cx
        const char* struck;  // segment struck, or "" for none
    } cases[] = {
        {"right end of the rising Line31", 1110, 400, 'y', ""},
        {"just left of it", 1109.99f, 400, 'y', "Line31"},
        {"left end of the falling Line35", 2760, 800, 'y', ""},
        {"just right of it", 2760.01f, 800, 'y', "Line35"},
        {"left of the summit: Line32", 1319.98f, 150, 'y', "Line32"},
        {"right of the summit: Line33", 1320.02f, 150, 'y', "Line33"},
        {"foot of Line35", 3000, 975, 'x', ""},
        {"just above it", 3000, 974.99f, 'x', "Line35"},
        {"lower end of Line31", 800, 668.5f, 'x', ""},
        {"just above it", 800, 668.49f, 'x', "Line31"},
        {"on Line34", 0, 500, 'l', ""},
        {"inside Line34", -0.01f, 500, 'l', "Line34"},
        {"outside Line34", 0.01f, 500, 'l', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k.Line28->setVisible(false);  // the mark of the case before
        float cx = c.cx, cy = c.cy;
        bool aimed = false;
        for (int shift = 0; shift < 40 && !aimed; ++shift) {
            if (c.free == 'x') cx = c.cx + 0.37f * float(shift);
            if (c.free != 'x') cy = c.cy + float(shift);
            if (c.free == 'l') cx = onLine34(cy) + c.cx;
            aimed = aimInMountain(cx, cy);
        }
        ASSERT_TRUE(aimed) << "no float position gives " << c.cx << ", " << c.cy << ": " << aimFault;
        tick();
        const ui::Control& shell = k.Shape1[1];
        ASSERT_EQ(common::sng(double(shell.left()) + 37.5), cx);
        ASSERT_EQ(common::sng(double(shell.top()) + 37.5), cy);
        if (*c.struck == 0) {
            EXPECT_EQ(outcome(), "flying");
            continue;
        }
        EXPECT_EQ(outcome(), "mountain");
        const ui::Control& seg = k.control(c.struck);
        EXPECT_FLOAT_EQ(k.SlopeAngle, float(std::atan((double(seg.y1()) - seg.y2()) / (double(seg.x2()) - seg.x1()))));
    }
}

TEST_F(FlightTest, NearGroundBandBoundsAreExclusive) {
    magnify(10.7f);
    // Terrain-view centre and bottom of the shell; the band runs from x 825 to 3460 (the
    // mountain window's right edge taken unshifted) below y 8655.
    struct Case {
        float cx, bottom;
        const char* outcome;
    } cases[] = {
        {825, 8700, "flying"},   {825.01f, 8700, "ground"}, {3460, 8700, "flying"},
        {3459.99f, 8700, "ground"}, {1999.99f, 8655, "flying"}, {1999.99f, 8655.01f, "ground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << ", " << c.bottom);
        k.Line37->setVisible(false);
        ASSERT_TRUE(aimInView(c.cx, c.bottom)) << aimFault;
        tick();
        const ui::Control& shell = k.Shape1[0];
        ASSERT_EQ(common::sng(double(shell.left()) + 37.5), c.cx);
        ASSERT_EQ(common::sng(double(shell.top()) + 75), c.bottom);
        EXPECT_EQ(outcome(), c.outcome);
    }
}

// Below the gun's level: the target window (bounds excluded, in metres), the overshoot
// beyond 10 km, and a shell that stands just above the gun's level.
TEST_F(FlightTest, TargetWindowAndOvershootBounds) {
    magnify(10.7f);
    const float low = common::sng(double(k.TargetRangeKm) * 1000 - 400);
    const float high = common::sng(double(k.TargetRangeKm) * 1000 + 200);
    // The lowest start from which the step stays above the gun's level, and the one below.
    const float above = solve([&](float y) { return stepY(y) > 0 ? 1.0f : 0.0f; }, 1, 0, 100);
    const float below = std::nextafter(above, 0.0f);
    ASSERT_GT(stepY(above), 0);
    ASSERT_LT(stepY(below), 0);
    struct Case {
        float x, y0;
        const char* outcome;
    } cases[] = {
        {low, below, "overshoot"},  // on the bound: past 10 km and not a hit
        {std::nextafter(low, 2e4f), below, "hit"},
        {std::nextafter(high, 0.0f), below, "hit"},
        {high, below, "overshoot"},
        {10600, above, "flying"},  // in the window, but still above the gun's level
        {10000, below, "flying"},  // not beyond 10 km: the next tick is the last
        {std::nextafter(10000.0f, 2e4f), below, "overshoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y0);
        k.tmrExplode->setEnabled(false);  // what the case before left
        k.Line37->setVisible(false);
        launch(c.x, c.y0, 0, 0);
        tick();
        EXPECT_EQ(outcome(), c.outcome);
    }
}

// The tick after the shell went below the gun's level stops the timer but still steps
// and tests once more: a shell just short of the window or of 10 km can still hit or
// overshoot; otherwise the flight ends quietly.
TEST_F(FlightTest, LastTickBelowTheGunStillHitsOrOvershoots) {
    struct Case {
        float rangeKm, vx;
        const char* outcome;
    } cases[] = {{10.7f, 500, "hit"}, {20.0f, 500, "overshoot"}, {20.0f, 50, "ended"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        auto& state = h.app().global<game::Module1>();
        w.show();
        w.TargetRangeKm = c.rangeKm;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        state.PosX = 9500;
        state.PosY = 5;
        state.VelocityX = c.vx;
        state.VelocityY = -10;
        w.ShotFired = 1;
        w.tmrShell->setInterval(17);
        w.tmrShell->setEnabled(true);
        h.advance(17);  // below the gun's level, short of 10 km: the flight goes on
        ASSERT_LT(state.PosY, 0);
        ASSERT_LT(state.PosX, 10000);
        ASSERT_TRUE(w.tmrShell->enabled());
        h.advance(17);
        EXPECT_FALSE(w.tmrShell->enabled());
        EXPECT_EQ(w.tmrShell->interval(), 0);
        EXPECT_EQ(w.tmrExplode->enabled(), std::string(c.outcome) == "hit");
        EXPECT_EQ(w.Line37->visible(), std::string(c.outcome) == "overshoot");
        if (std::string(c.outcome) == "ended") {
            // No miss procedure: the shells stay drawn, nothing is heard or scored.
            EXPECT_TRUE(w.Shape1[0].visible());
            EXPECT_TRUE(w.Shape1[1].visible());
            EXPECT_TRUE(h.sounds.empty());
            EXPECT_EQ(w.Label23->caption(), "50");
            EXPECT_EQ(w.Label17->caption(), "0");
            const float time = state.FlightTime;
            h.advance(1000);
            EXPECT_EQ(state.FlightTime, time);
        }
    }
}

// A whole flight drawn: both shells and the distance marker follow the shell; the
// height marker only while it climbs; the flight-time bar applies from the next tick.
TEST_F(FlightTest, ShellsAndMarkersFollowTheFlight) {
    magnify(30.0f);
    launch(0, 0, common::sng(400 * std::cos(1.0)), common::sng(400 * std::sin(1.0)));
    float apexMarker = 0;
    int ticks = 0;
    while (k.tmrShell->enabled() && ticks < 400) {
        const float before = g.FlightTime;
        if (ticks == 5) k.HScroll1->setValue(1);
        tick();
        ++ticks;
        if (!k.tmrShell->enabled()) break;
        EXPECT_FLOAT_EQ(g.FlightTime - before, ticks <= 5 ? 0.885f : 0.059f);
        const ui::Control& shell = k.Shape1[0];
        ASSERT_EQ(shell.left(), common::sng(0.438 * g.PosX));
        ASSERT_EQ(shell.top(), common::sng(9250 - 0.55 * g.PosY));
        ASSERT_EQ(k.Shape1[1].left(), common::sng(0.438 * g.PosX - 790));
        ASSERT_EQ(k.Shape1[1].top(), common::sng(k.MountainHeight + 640 - 0.55 * g.PosY));
        ASSERT_EQ(k.Line8->x1(), common::sng(double(shell.left()) + 380));
        ASSERT_TRUE(shell.visible() && k.Shape1[1].visible() && k.Line8->visible() && k.Line9->visible());
        if (g.VelocityY > 0) {
            ASSERT_EQ(k.Line9->y2(), shell.top());
            apexMarker = shell.top();
        } else {
            ASSERT_EQ(k.Line9->y2(), apexMarker);  // stays at the apex
        }
    }
    EXPECT_LT(apexMarker, 9250);
    EXPECT_NE(outcome(), "flying");
}

TEST_F(FlightTest, NothingFliesWithoutAShotOrWithoutElevation) {
    magnify(12.0f);
    for (const char* elevation : {"30", "0", "x"}) {
        launch(100, 100, 300, 300);
        k.ShotFired = std::string(elevation) == "30" ? 0 : 1;
        k.Label1->setCaption(elevation);
        tick();
        EXPECT_EQ(g.PosX, 100) << elevation;
        EXPECT_FALSE(k.Shape1[0].visible()) << elevation;
    }
}

}  // namespace
