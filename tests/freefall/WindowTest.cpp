// The demonstrator window itself: its opening scene and stopwatch, the run states with
// Stop/Go and Reset, closing and reopening with the fields kept.

#include <cmath>
#include <string>

#include "game/Korvane.h"
#include "tests/freefall/FreefallFixture.h"

namespace {

using fixtures::FreefallTest;

TEST_F(FreefallTest, OpensOnTheDesignSceneWithTheStopwatchDial) {
    open();
    EXPECT_EQ(w.caption(), "Linear Motion and Free Fall");
    EXPECT_EQ(w.left(), 5000);
    EXPECT_EQ(w.top(), 4000);
    EXPECT_FALSE(w.maxButton());
    EXPECT_FALSE(running());
    EXPECT_FLOAT_EQ(w.DialStep, 0.7854f);
    EXPECT_TRUE(w.Picture1->visible());
    EXPECT_TRUE(w.Line8->visible());
    // The numbers 0 to 7 clockwise from the top, 45 degrees apart, on radius 400 (the 0
    // a little lower); the hand at rest points at the 0.
    const float places[8][2] = {{420, 40},  {700, 135}, {818, 418}, {700, 700},
                                {418, 818}, {135, 700}, {18, 418},  {135, 135}};
    for (int k = 0; k <= 7; ++k) {
        const ui::Control& n = w.Label6[k];
        EXPECT_TRUE(n.visible()) << k;
        EXPECT_EQ(n.caption(), std::to_string(k));
        EXPECT_NEAR(n.left(), places[k][0], 0.6) << k;
        EXPECT_NEAR(n.top(), places[k][1], 0.6) << k;
    }
    EXPECT_EQ(handNumber(), 0);
    EXPECT_EQ(handLength(), 270);
    // The copies of the scales exist and stay hidden.
    for (int k = 1; k <= 7; ++k)
        for (const char* scale : {"Label4", "Line7", "Line9", "Label8"}) {
            EXPECT_FALSE(w.element(scale, k).visible()) << scale << k;
            EXPECT_EQ(w.element(scale, k).left(), w.element(scale, 0).left()) << scale << k;
        }
    EXPECT_TRUE(w.cmdBall1->enabled() && w.cmdBall2->enabled() && w.cmdBall3->enabled());
    EXPECT_FALSE(w.cmdReset->enabled());
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    EXPECT_FALSE(w.Line10->visible() || w.Label12->visible() || w.Label7->visible());
    EXPECT_EQ(w.Picture2->backColor(), ui::sys::ButtonFace);  // the button bar, as a dialog's
    EXPECT_FALSE(w.Image1->picture().empty());
    EXPECT_FALSE(w.cmdBall3->picture().empty());
    EXPECT_FALSE(w.icon().empty());
}

TEST_F(FreefallTest, EveryHandPositionPointsAtItsNumber) {
    open();
    // The hand follows the seconds of a fall: 1 to 7, then the 0 again at the end.
    std::vector<int> seen;
    run(w.cmdBall2, [&](int) {
        if (seen.empty() || seen.back() != handNumber()) seen.push_back(handNumber());
        EXPECT_NEAR(handLength(), 280, 0.01);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(FreefallTest, ABallButtonStartsTheRunAndLocksTheOthers) {
    open();
    press(w.cmdBall2);
    EXPECT_EQ(w.BallMode, 2);
    EXPECT_FALSE(w.cmdBall1->enabled() || w.cmdBall2->enabled() || w.cmdBall3->enabled());
    EXPECT_EQ(w.tmrStart->interval(), 50);
    ticks(3);
    EXPECT_FLOAT_EQ(w.VelY, -1.47f);
    EXPECT_EQ(w.Shape1->left(), 480);  // ball 1 stays
}

// Reset during the last second stops the run before its end and puts everything back.
TEST_F(FreefallTest, ResetInTheLastSecondReturnsToTheStart) {
    open();
    for (ui::Ref* ball : {&w.cmdBall1, &w.cmdBall2, &w.cmdBall3}) {
        SCOPED_TRACE(ball->name());
        press(*ball);
        ticks(130);
        ASSERT_TRUE(w.cmdReset->enabled());
        const int beeps = host.beeps;
        press(w.cmdReset);
        EXPECT_FALSE(running());
        ticks(40);
        EXPECT_EQ(host.beeps, beeps);  // no end beep
        EXPECT_EQ(w.BallMode, 0);
        EXPECT_EQ(w.OffsetX, 0);
        EXPECT_EQ(w.FallY, 0);
        EXPECT_EQ(w.VelY, 0);
        const struct {
            ui::Ref* c;
            float left, top;
        } places[] = {{&w.Shape1, 480, 120}, {&w.Label1, 540, 160}, {&w.Shape2, 0, 480},
                      {&w.Label2, 60, 520},  {&w.Shape3, 480, 480}, {&w.Label3, 540, 520}};
        for (const auto& p : places) {
            EXPECT_EQ((*p.c)->left(), p.left) << p.c->name();
            EXPECT_EQ((*p.c)->top(), p.top) << p.c->name();
        }
        EXPECT_TRUE(w.Shape1->visible());
        EXPECT_EQ(w.Line1->x1(), 0);
        EXPECT_EQ(w.Line1->x2(), 480);
        EXPECT_EQ(w.Line1->y1(), 607.5f);
        EXPECT_EQ(w.Line2->x1(), 607.5f);
        EXPECT_EQ(w.Line2->y1(), 375);
        EXPECT_EQ(w.Line2->y2(), 480);
        EXPECT_EQ(w.Line4->y1(), 720);
        EXPECT_EQ(w.Line5->x2(), 440);
        EXPECT_EQ(w.Line6->x1(), 360);
        EXPECT_EQ(handNumber(), 0);
        EXPECT_EQ(handLength(), 270);
        EXPECT_EQ(w.Line11->y1(), 780);
        EXPECT_EQ(w.Line12->y1(), 780);
        for (int i = 0; i <= 7; ++i)
            EXPECT_FALSE(w.Line7[i].visible() || w.Line9[i].visible() || w.Label8[i].visible() ||
                         w.Label4[i].visible());
        for (ui::Ref* c : {&w.Line2, &w.Line10, &w.Line11, &w.Line12, &w.Line15, &w.Line22, &w.Label9, &w.Label12,
                           &w.Label14, &w.Label16, &w.Image2, &w.Image3, &w.Label7, &w.Shape10, &w.Shape11,
                           &w.Shape12, &w.Label17})
            EXPECT_FALSE((*c)->visible()) << c->name();
        EXPECT_TRUE(w.points().empty());  // the trail is cleared
        EXPECT_FALSE(w.cmdReset->enabled());
        EXPECT_TRUE(w.cmdBall1->enabled() && w.cmdBall2->enabled() && w.cmdBall3->enabled());
    }
}

TEST_F(FreefallTest, StopAndGoPauseAndResumeWhereTheRunStood) {
    open();
    press(w.cmdBall2);
    ticks(50);
    press(w.cmdStop);
    EXPECT_EQ(w.cmdStop->caption(), "Go");
    EXPECT_EQ(w.Paused, 1);
    const float top = w.Shape2->top();
    ticks(100);
    EXPECT_EQ(w.Shape2->top(), top);
    press(w.cmdStop);
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    EXPECT_EQ(w.Paused, 0);
    ticks(1);
    EXPECT_NEAR(w.VelY, -0.49 * 51, 1e-4);  // step 51, as if never paused
    EXPECT_NEAR(w.FallY, -0.01225 * 51 * 53, 0.01);
}

TEST_F(FreefallTest, StopWhileIdleRunsATimerThatMovesNothing) {
    open();
    press(w.cmdStop);
    EXPECT_EQ(w.cmdStop->caption(), "Go");
    EXPECT_FALSE(running());
    press(w.cmdStop);
    EXPECT_TRUE(running());
    ticks(30);
    EXPECT_EQ(w.Shape1->left(), 480);
    EXPECT_EQ(w.Shape2->top(), 480);
    EXPECT_EQ(w.OffsetX, 0);
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(FreefallTest, ResetWhilePausedKeepsGoAndTheNextGoOnlyTurnsItBack) {
    open();
    press(w.cmdBall1);
    ticks(130);  // Reset is open in the last second
    press(w.cmdStop);
    press(w.cmdReset);
    EXPECT_EQ(w.Shape1->left(), 480);
    EXPECT_EQ(w.cmdStop->caption(), "Go");
    EXPECT_EQ(w.Paused, 1);
    press(w.cmdBall1);  // starts although the button reads Go
    ticks(2);
    EXPECT_EQ(w.Shape1->left(), 575);
    press(w.cmdStop);  // the timer already runs: only the caption changes
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    ticks(2);
    EXPECT_EQ(w.Shape1->left(), 650);
    press(w.cmdStop);  // and now it pauses
    ticks(2);
    EXPECT_EQ(w.Shape1->left(), 650);
}

// After the end, Stop then Go runs one more step, which meets the end again.
TEST_F(FreefallTest, GoAfterTheEndRunsOneMoreStep) {
    const struct {
        ui::Ref* ball;
        int beepsOnTheStep;
        float ballOneMoves;
        bool ballTwoFalls;
    } cases[] = {{&w.cmdBall1, 1, 37.5f, false}, {&w.cmdBall2, 0, 0, true}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ball->name());
        press(*c.ball);
        ticks(200);
        ASSERT_FALSE(running());
        const float left = w.Shape1->left(), top = w.Shape2->top();
        const int beeps = host.beeps;
        press(w.cmdStop);
        press(w.cmdStop);
        ticks(1);
        EXPECT_FALSE(running());
        EXPECT_EQ(host.beeps - beeps, c.beepsOnTheStep);
        EXPECT_EQ(w.Shape1->left(), left + c.ballOneMoves);
        EXPECT_EQ(w.Shape2->top() > top + 40, c.ballTwoFalls);
        EXPECT_EQ(handNumber(), 0);
        ticks(10);
        EXPECT_EQ(host.beeps - beeps, c.beepsOnTheStep);
        press(w.cmdReset);
    }
}

// Closing keeps the fields: a run after reopening goes on from the stored offsets. A
// run that then ends at its first step still leaves Reset to get back to the start.
TEST_F(FreefallTest, ReopeningAfterAFinishedRunStartsFromTheStoredOffsets) {
    open();
    press(w.cmdBall1);
    ticks(200);
    press(w.cmdCancel);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.OffsetX, 5475);
    EXPECT_EQ(w.BallMode, 1);

    open();
    EXPECT_EQ(w.Shape1->left(), 480);  // the design scene
    EXPECT_TRUE(w.cmdBall1->enabled());
    EXPECT_FALSE(w.cmdReset->enabled());
    press(w.cmdBall1);
    ticks(1);
    EXPECT_EQ(w.Shape1->left(), 6012.5f);  // straight to the end of the track
    EXPECT_FALSE(running());
    EXPECT_EQ(handNumber(), 0);
    ASSERT_TRUE(w.cmdReset->enabled());
    EXPECT_TRUE(w.Label7->visible());
    press(w.cmdReset);
    press(w.cmdBall1);
    ticks(1);
    EXPECT_EQ(w.Shape1->left(), 537.5f);  // a normal run again
}

TEST_F(FreefallTest, ReopeningAfterAPauseResumesAtTheFirstPress) {
    open();
    press(w.cmdBall3);
    ticks(10);
    press(w.cmdStop);
    w.unload();
    open();
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    EXPECT_EQ(w.Paused, 1);
    EXPECT_FLOAT_EQ(w.DialStep, 0.7854f);
    press(w.cmdStop);
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    EXPECT_EQ(w.Paused, 0);
    EXPECT_TRUE(running());
    // The scene is the design one, but the run goes on from the stored step 10.
    press(w.cmdBall3);
    ticks(1);
    EXPECT_EQ(w.Shape3->left(), 481.25f + 37.5f * 11);
    EXPECT_NEAR(w.VelY, -0.49 * 11, 1e-5);
}

TEST_F(FreefallTest, ClosingTheMainWindowClosesTheDemonstrator) {
    game::Korvane& k = host.app().form<game::Korvane>();
    k.show();
    k.unload();
    EXPECT_EQ(host.app().existing<freefall::projectile>(), &w);  // the fixture made it
    EXPECT_FALSE(w.isLoaded());

    k.show();
    open();
    press(w.cmdBall2);
    ticks(5);
    k.unload(ui::UnloadMode::FormControlMenu);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());
    ticks(5);
    EXPECT_NEAR(w.VelY, -0.49 * 5, 1e-5);  // the fields stay, nothing ticks on
}

}  // namespace
