// The Fire image: launch state, timers, sound and the count of rounds up to the end of
// the game; Timer1 hiding flash, burst and marks; the ring round the Fire image.

#include <cmath>

#include "common/Pi.h"
#include "common/Single.h"
#include "tests/game/AimingFixture.h"

namespace {

using common::sng;

class FiringTest : public fixtures::AimingTest {
protected:
    void SetUp() override {
        AimingTest::SetUp();
        arrowUp(k.VScroll2);  // 260 m/s: Fire is armed
    }
    void fire() { k.Image7->userClick(); }
    std::vector<int> visibleMarkers() {
        std::vector<int> shown;
        for (int i = 0; i <= 4; ++i)
            if (k.Shape6[i].visible()) shown.push_back(i);
        return shown;
    }
};

TEST_F(FiringTest, FireLaunchesFromTheGaugesWhateverFlies) {
    struct Case {
        int flightTime;
        float dt;
    } cases[] = {{1, 0.059f}, {15, sng(15 * 0.059)}, {7, sng(7 * 0.059)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flightTime);
        k.HScroll1->setValue(c.flightTime);
        k.Line24->setVisible(true);
        k.Shape5->setBorderColor(0xFFFFFF);
        // A shell in flight, or a pre-run's end state: replaced by the new launch.
        g.PosX = 1234;
        g.PosY = -56;
        g.FlightTime = 78;
        fire();
        EXPECT_EQ(k.ShotFired, 1);
        EXPECT_EQ(k.Shape5->borderColor(), 0x808080u);
        EXPECT_FALSE(k.Line24->visible());
        const float elevation = sng(30 * common::Pi / 180);
        EXPECT_EQ(g.ElevationRad, elevation);
        EXPECT_EQ(g.MuzzleVelocity, 260);
        EXPECT_EQ(g.VelocityX, sng(260 * std::cos(double(elevation))));
        EXPECT_EQ(g.VelocityY, sng(260 * std::sin(double(elevation))));
        EXPECT_EQ(g.PosX, 0);
        EXPECT_EQ(g.PosY, 0);
        EXPECT_EQ(g.FlightTime, 0);
        EXPECT_EQ(g.TimeStep, c.dt);
        EXPECT_TRUE(k.tmrShell->enabled());
        EXPECT_EQ(k.tmrShell->interval(), 17);
        EXPECT_TRUE(k.Line12->visible());
        EXPECT_TRUE(k.Timer1->enabled());
        EXPECT_EQ(k.Timer1->interval(), 400);
    }
    EXPECT_EQ(host.sounds, std::vector<std::string>(3, shared.AppPath + "biggun.wav"));
}

TEST_F(FiringTest, SixRoundsThenTheGameIsOver) {
    struct Round {
        const char* roundAfter;
        const char* firedAfter;
        std::vector<int> markers;
    } rounds[] = {
        {"2", "1", {0, 1, 2, 3}}, {"3", "2", {0, 1, 2}}, {"4", "3", {0, 1}}, {"5", "4", {0}}, {"6", "5", {}},
    };
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.firedAfter);
        EXPECT_EQ(k.BonusMode, 0);
        fire();
        EXPECT_EQ(k.Label21->caption(), r.roundAfter);
        EXPECT_EQ(k.Label25->caption(), r.firedAfter);
        EXPECT_EQ(visibleMarkers(), r.markers);
        // Rounds 1 to 5 leave the aiming open while the shell flies.
        for (ui::Ref* c : {&k.Image7, &k.VScroll1, &k.VScroll2, &k.cmdAdvanced}) EXPECT_TRUE((*c)->enabled());
        EXPECT_TRUE(k.Image6->visible());
        EXPECT_FALSE(k.cmdReset->enabled());
    }
    // The fifth round prepared the bonus shot; a bar change now draws its path.
    EXPECT_EQ(k.BonusMode, 1);
    arrowUp(k.VScroll2);
    ASSERT_FALSE(k.Picture5->points().empty());
    ASSERT_FALSE(k.Picture11->points().empty());

    k.BonusMode = 0;  // shows whether the sixth round prepares a bonus shot again
    fire();
    EXPECT_EQ(k.BonusMode, 0);
    EXPECT_FALSE(k.Label21->visible());
    EXPECT_EQ(k.Label25->caption(), "6");
    EXPECT_FALSE(k.Image6->visible());
    EXPECT_TRUE(k.Picture5->points().empty());
    EXPECT_TRUE(k.Picture11->points().empty());
    EXPECT_TRUE(k.cmdReset->enabled());
    EXPECT_EQ(k.Label4->caption(), " Click Reset to start a new game");
    for (ui::Ref* c : {&k.Image7, &k.VScroll1, &k.VScroll2, &k.cmdAdvanced}) EXPECT_FALSE((*c)->enabled());
    EXPECT_TRUE(k.tmrShell->enabled());  // the sixth shell still flies
    EXPECT_EQ(host.sounds.size(), 6u);

    // Everything is locked: a further click is not taken.
    fire();
    EXPECT_EQ(host.sounds.size(), 6u);
    EXPECT_EQ(k.Label25->caption(), "6");
}

TEST_F(FiringTest, SoundOffPlaysNothingAndCountsAsUsual) {
    shared.SoundOff = 1;
    fire();
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(k.Label21->caption(), "2");
    EXPECT_TRUE(k.tmrShell->enabled());
    EXPECT_TRUE(k.Line12->visible());
}

TEST_F(FiringTest, Timer1HidesFlashBurstAndMarksOnce) {
    fire();
    // No flight: a miss on the way would start Timer1 anew.
    k.tmrShell->setEnabled(false);
    // The burst and both impact marks, as a hit or a miss shows them.
    ui::Ref* shown[] = {&k.Line12, &k.Image8, &k.Line28, &k.Line29, &k.Line30, &k.Line37, &k.Line36, &k.Line38};
    for (ui::Ref* c : shown) (*c)->setVisible(true);
    host.advance(399);
    for (ui::Ref* c : shown) EXPECT_TRUE((*c)->visible()) << c->name();
    host.advance(1);
    for (ui::Ref* c : shown) EXPECT_FALSE((*c)->visible()) << c->name();
    EXPECT_FALSE(k.Timer1->enabled());
    EXPECT_EQ(k.Timer1->interval(), 400);
    // A one-shot: later flashes stay until Timer1 is started again.
    k.Line12->setVisible(true);
    host.advance(1000);
    EXPECT_TRUE(k.Line12->visible());
}

TEST_F(FiringTest, RingLightsOnlyOverTheFireImage) {
    struct Move {
        ui::Ref* over;
        ui::Colour ring;
    } moves[] = {{&k.Image7, 0xFFFFFF}, {&k.Picture8, 0x808080}, {&k.Image7, 0xFFFFFF}, {&k.cmdReset, 0x808080}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.over->name());
        ASSERT_TRUE((*m.over)->onMouseMove);
        (*m.over)->onMouseMove(0, 0, 10, 10);
        EXPECT_EQ(k.Shape5->borderColor(), m.ring);
    }
    k.Image7->onMouseMove(1, 0, 10, 10);
    fire();
    EXPECT_EQ(k.Shape5->borderColor(), 0x808080u);
}

}  // namespace
