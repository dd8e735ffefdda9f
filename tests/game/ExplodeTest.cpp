// The explosion after a hit: the five debris arcs and the end-of-turn prompt.

#include <cmath>

#include "tests/game/FlightFixture.h"

namespace {

class ExplodeTest : public fixtures::FlightTest {
protected:
    ui::Ref* shapes[5] = {&k.shpExplode1, &k.shpExplode2, &k.shpExplode3, &k.shpExplode4, &k.shpExplode5};
    void explode(const char* fired) {
        magnify(12.0f);
        k.Label25->setCaption(fired);
        k.DebrisBaseX = {5000, 5100, 5200, 5300, 5400};
        k.tmrExplode->setEnabled(true);
    }
};

// The arcs against their figures: the sine is handed 160 and 80 as radians. Each shape
// rises to a fifth of half its peak and comes below its line at a fixed tick, shifted
// sideways by its factor.
TEST_F(ExplodeTest, DebrisArcs) {
    explode("2");
    struct Arc {
        double rise;
        int firstTickBelow;
        double shift;
    } arcs[] = {{341, 31, 155}, {454, 41, 205}, {395, 36, -180}, {424, 38, -190}, {367, 33, -82.5}};
    float highest[5] = {9040, 9040, 9040, 9040, 9040};
    int below[5] = {0, 0, 0, 0, 0};
    for (int tick = 1; tick <= 45; ++tick) {
        host.advance(100);
        EXPECT_EQ(g.MuzzleVelocity, 270);
        EXPECT_EQ(g.ElevationScroll, 80);
        for (int i = 0; i < 5; ++i) {
            const ui::Control& s = **shapes[i];
            ASSERT_TRUE(s.visible());
            highest[i] = std::min(highest[i], s.top());
            if (below[i] == 0 && s.top() > 9040) {
                below[i] = tick;
                EXPECT_NEAR(s.left() - k.DebrisBaseX[std::size_t(i)], arcs[i].shift, 1e-3) << "shape " << i + 1;
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "shape " << i + 1);
        EXPECT_NEAR(9040 - highest[i], arcs[i].rise, 1);
        EXPECT_EQ(below[i], arcs[i].firstTickBelow);
    }
}

TEST_F(ExplodeTest, PromptFromTheThirtyThirdTick) {
    for (const char* fired : {"3", "5", "6"}) {
        SCOPED_TRACE(fired);
        fixtures::Flight f;
        f.start();
        f.k.TargetRangeKm = 12;
        f.k.cmdMagnify->setEnabled(true);
        f.k.cmdMagnify->userClick();
        f.k.Label25->setCaption(fired);
        f.k.Image7->setEnabled(true);
        f.k.Label4->setCaption("during the explosion");
        f.k.tmrExplode->setEnabled(true);
        f.host.advance(3200);
        // Tick 32: the fifth shape still 28.5 twips above its line, nothing locked.
        EXPECT_NEAR(f.k.shpExplode5->top(), 9011.5, 0.05);
        EXPECT_EQ(f.k.Label4->caption(), "during the explosion");
        EXPECT_FALSE(f.k.cmdReset->enabled());
        EXPECT_TRUE(f.k.Image7->enabled() && f.k.VScroll1->enabled() && f.k.cmdAdvanced->enabled());
        f.host.advance(100);
        EXPECT_EQ(f.k.Label4->caption(), std::string(fired) == "6" ? " Click Reset to start a new game"
                                                                   : " Click Reset to continue the game");
        EXPECT_TRUE(f.k.cmdReset->enabled());
        for (ui::Ref* c : {&f.k.Image7, &f.k.VScroll1, &f.k.VScroll2, &f.k.cmdAdvanced})
            EXPECT_FALSE((*c)->enabled()) << c->name();
        // The timer runs on, and the shapes sink on out of the view.
        EXPECT_TRUE(f.k.tmrExplode->enabled());
        f.host.advance(5000);
        EXPECT_GT(f.k.shpExplode5->top(), 9250);
    }
}

}  // namespace
