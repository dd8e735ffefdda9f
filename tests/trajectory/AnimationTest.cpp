// Launch, animation, pause, the one-shot retune of the animation timer, and what the
// window keeps when it is closed and opened again.

#include <functional>

#include "common/Numbers.h"
#include "common/Single.h"
#include "tests/trajectory/TrajectoryFixture.h"

namespace {

using common::sng;
using fixtures::TrajectoryTest;

// Fire right after opening: 20 degrees, 100 m/s, no drag. The first tick (at height 0)
// neither shows nor hides the marker; the next one shows it, and the marker and drop
// lines follow the projectile in the plot's scale.
TEST_F(TrajectoryTest, FireAndTheFirstTicks) {
    fire();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(w.Label5->caption(), "20");
    EXPECT_EQ(w.Label6->caption(), "100");
    EXPECT_EQ(w.Label11->caption(), "0");
    EXPECT_TRUE(w.Shape1->visible());
    EXPECT_FALSE(w.cmdFire->enabled());
    EXPECT_TRUE(w.cmdStop->enabled());
    EXPECT_EQ(w.scaleWidth(), 90000);
    EXPECT_EQ(w.scaleHeight(), 70000);

    w.Shape1->setVisible(false);  // only a tick above the ground shows it again
    host.advance(99);
    EXPECT_EQ(w.FlightTime, 0);
    host.advance(1);
    EXPECT_EQ(w.FlightTime, 0.11f);
    EXPECT_FALSE(w.Shape1->visible());
    nextTick();
    EXPECT_TRUE(w.Shape1->visible());

    // The marker's centre on the path, in twips of the window.
    const double centreX = w.Shape1->leftTw() + w.Shape1->widthTw() / 2;
    EXPECT_NEAR(centreX, w.plotX(w.PosX) * 8895 / 90000, 1);
    // Drop lines: from the marker's lower edge to the distance axis, from the height
    // axis to its left edge; their ends on the axes never move. Across, the vertical one
    // stands half the marker's height (in plot units: 43 twips) right of its left edge.
    EXPECT_FLOAT_EQ(w.Line8->x1Tw(), w.Line8->x2Tw());
    EXPECT_NEAR(w.Line8->x1Tw(), w.Shape1->leftTw() + 43.1, 0.5);
    EXPECT_NEAR(w.Line8->y1Tw(), w.Shape1->topTw() + w.Shape1->heightTw(), 0.5);
    EXPECT_FLOAT_EQ(w.Line8->y2Tw(), 5160);
    EXPECT_FLOAT_EQ(w.Line9->x1Tw(), 1200);
    EXPECT_NEAR(w.Line9->x2Tw(), w.Shape1->leftTw(), 0.5);
    EXPECT_NEAR(w.Line9->y1Tw(), w.Shape1->topTw() + w.Shape1->heightTw() / 2, 0.5);
    EXPECT_FLOAT_EQ(w.Line9->y2Tw(), w.Line9->y1Tw());
    EXPECT_EQ(w.Label29->caption(), "0.22");
    EXPECT_EQ(readouts(), fields());
}

// The tick that finds the projectile below the launch level beeps once, stops, hides
// the marker and drop lines, and still shows one more step; the diagram stays.
TEST_F(TrajectoryTest, TheTickBelowGroundEndsTheFlight) {
    elevation(45);
    fire();
    // The velocity titles, which the preview emptied, are back.
    EXPECT_EQ(w.Label22->caption() + " " + w.Label24->caption(), "Velocity in x-dir (m/s): Velocity in y-dir (m/s):");
    ASSERT_TRUE(host.advanceUntil([&] { return w.PosY < 0; }, 1, 60000)) << "the flight stopped above the launch level";
    const float firstBelow = w.FlightTime;
    EXPECT_TRUE(w.Timer1->enabled());
    EXPECT_EQ(host.beeps, 1);
    nextTick();
    EXPECT_EQ(host.beeps, 2);
    EXPECT_FALSE(w.Timer1->enabled());
    EXPECT_EQ(w.FlightTime, sng(double(firstBelow) + double(0.11f)));
    EXPECT_EQ(w.Label29->caption(), common::format00(w.FlightTime));
    EXPECT_EQ(w.Label21->caption(), common::format00(w.PosY));
    EXPECT_FALSE(w.Shape1->visible());
    EXPECT_FALSE(w.Line8->visible());
    EXPECT_FALSE(w.Line9->visible());
    EXPECT_TRUE(w.picVector->visible());
    // Fire stays disabled until a bar moves.
    host.advance(3000);
    EXPECT_EQ(host.beeps, 2);
    EXPECT_FALSE(w.cmdFire->enabled());
    velocity(110);
    EXPECT_TRUE(w.cmdFire->enabled());
}

// A bar moved during the flight leaves the preview's end state, far below ground, with
// its smaller step: the next tick beeps, stops and shows one step more from there.
TEST_F(TrajectoryTest, ABarMovedInFlightEndsItAtTheNextTick) {
    fire();
    ticks(4);
    elevation(30);
    const float end = w.FlightTime;
    ASSERT_LT(w.PosY, 0);
    nextTick();
    EXPECT_EQ(host.beeps, 2);
    EXPECT_FALSE(w.Timer1->enabled());
    EXPECT_EQ(w.FlightTime, sng(double(end) + double(0.059f)));
    EXPECT_EQ(w.Label29->caption(), common::format00(w.FlightTime));
}

TEST_F(TrajectoryTest, StopAndGoPauseAndResumeFromTheSameState) {
    fire();
    ticks(3);
    stop();
    EXPECT_EQ(w.cmdStop->caption(), "Go");
    EXPECT_FALSE(w.Timer1->enabled());
    const float t = w.FlightTime, x = w.PosX;
    host.advance(2000);
    EXPECT_EQ(w.FlightTime, t);
    EXPECT_EQ(w.PosX, x);
    stop();
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    nextTick();
    EXPECT_EQ(w.FlightTime, sng(double(t) + double(0.11f)));
}

// One second after each launch the animation timer is retuned to VelX / PosX: about
// 91 ms after ten ticks; fewer ticks (a pause) give a longer interval.
TEST_F(TrajectoryTest, RetuneAfterTheFirstSecond) {
    struct Case {
        int pauseAfter;  // ticks before Stop; 0: no pause
        int interval;
    } cases[] = {{0, 91}, {9, 101}, {5, 182}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pauseAfter);
        w.unload();
        w.show();
        elevation(30);  // a preview: a window closed while paused is running again
        const double launched = host.now();
        fire();
        if (c.pauseAfter > 0) {
            ticks(c.pauseAfter);
            stop();
        }
        host.advance(launched + 1000 - host.now());
        EXPECT_EQ(w.Timer1->interval(), c.interval);
        EXPECT_FALSE(w.tmrEvent->enabled());
    }
    // The interval stays for the next launch, whose own retune follows a second later.
    stop();
    elevation(40);
    fire();
    EXPECT_EQ(w.Timer1->interval(), 182);
    host.advance(1000);
    EXPECT_EQ(w.Timer1->interval(), 182);  // ticks of 182 ms: five in the first second
}

// With no distance covered when the retune comes (a launch paused before its first
// tick), the ratio is undefined and the animation keeps its interval.
TEST_F(TrajectoryTest, RetuneWithNoDistanceKeepsTheInterval) {
    fire();
    stop();
    host.advance(1000);
    EXPECT_EQ(w.PosX, 0);
    EXPECT_EQ(w.Timer1->interval(), 100);
    EXPECT_FALSE(w.tmrEvent->enabled());
    stop();
    nextTick();  // and it still runs
}

// A bar moved or the slider scrubbed within the first second puts a run of its own in the
// fields. The retune then keeps the pace and the factor the last flight left: a preview's
// end, far downrange, would give about 3 ms at 45 degrees and 100 m/s, and the flights
// after it would play in under a second; a scrub to 0 would give about 1.7 s.
TEST_F(TrajectoryTest, RetuneAfterAPreviewOrScrubKeepsThePace) {
    const struct {
        const char* what;
        std::function<void()> move;
    } cases[] = {
        {"elevation bar", [this] { elevation(46); }},
        {"velocity bar", [this] { velocity(110); }},
        {"drag bar", [this] { drag(1); }},
        {"slider", [this] { slide(5); }},
        {"slider back to 0", [this] {
             stop();
             slide(3);
             slide(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.unload();
        w.show();
        elevation(45);
        fire();
        host.advance(1000);
        ASSERT_EQ(w.Timer1->interval(), 91);  // a flight of its own retunes
        const float factor = w.RateFactor;
        elevation(44);
        elevation(45);
        const double launched = host.now();
        fire();
        host.advance(500);
        c.move();
        host.advance(launched + 1000 - host.now());
        EXPECT_FALSE(w.tmrEvent->enabled());
        EXPECT_EQ(w.Timer1->interval(), 91);
        EXPECT_EQ(w.RateFactor, factor);
    }
}

// With drag, a bar moved within the first second leaves a ratio that rounds to 0 ms,
// which would stop the animation for good: the interval stays as it was.
TEST_F(TrajectoryTest, RetuneBelowOneMillisecondKeepsTheInterval) {
    elevation(80);
    velocity(300);
    drag(10);
    const double launched = host.now();
    fire();
    host.advance(500);
    elevation(79);
    ASSERT_LT(100 * w.VelX / w.PosX, 0.5);
    host.advance(launched + 1000 - host.now());
    EXPECT_EQ(w.Timer1->interval(), 100);
    // The next launch animates.
    fire();
    ticks(3);
    EXPECT_GT(w.PosX, 0);
}

// Cancel while animating closes the window at once; opened again, its controls are
// back at their design values while the fields are as they were left.
TEST_F(TrajectoryTest, CancelWhileAnimatingAndReopen) {
    elevation(45);
    fire();
    ticks(3);
    stop();
    stop();
    stop();  // paused
    const float t = w.FlightTime;
    w.cmdCancel->userClick();
    EXPECT_FALSE(w.isLoaded());
    host.advance(3000);
    EXPECT_EQ(w.FlightTime, t);

    w.show();
    EXPECT_FALSE(w.Shape1->visible());
    EXPECT_FLOAT_EQ(w.Shape1->leftTw(), 1150);
    EXPECT_FLOAT_EQ(w.Shape1->topTw(), 5110);
    EXPECT_FALSE(w.Timer1->enabled());
    EXPECT_EQ(w.Timer1->interval(), 100);
    EXPECT_FALSE(w.tmrEvent->enabled());
    EXPECT_FALSE(w.cmdStop->enabled());
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    EXPECT_TRUE(w.cmdFire->enabled());
    EXPECT_FALSE(w.picVector->visible());
    EXPECT_FALSE(w.hasUserScale());
    EXPECT_TRUE(w.points().empty());
    EXPECT_EQ(w.Label5->caption(), "20");
    // The axes' ticks and kilometre labels, made again.
    EXPECT_FLOAT_EQ(w.Line3[10].y1Tw(), 760);
    EXPECT_FLOAT_EQ(w.Line4[20].x2Tw(), 8660);
    EXPECT_EQ(w.Label2[5].caption(), "5");
    EXPECT_FLOAT_EQ(w.Label2[5].topTw(), 680);
    EXPECT_EQ(w.Label1[10].caption(), "10");
    EXPECT_FLOAT_EQ(w.Label1[10].leftTw(), 8570);
    // The fields as they were left, Paused included: after the next Fire the first
    // Stop only puts the caption right, the second one pauses.
    EXPECT_EQ(w.FlightTime, t);
    EXPECT_EQ(w.Paused, 1);
    fire();
    stop();
    EXPECT_EQ(w.cmdStop->caption(), "Stop");
    EXPECT_TRUE(w.Timer1->enabled());
    stop();
    EXPECT_EQ(w.cmdStop->caption(), "Go");
    EXPECT_FALSE(w.Timer1->enabled());
}

}  // namespace
