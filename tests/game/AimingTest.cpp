// The aiming bars: gauge, barrel guide, shell picture, launch state and readout; the
// bonus shot's dotted path; and the drag button.

#include <cmath>

#include "common/Pi.h"
#include "common/Single.h"
#include "tests/game/AimingFixture.h"

namespace {

using common::Pi;
using common::sng;
using fixtures::AimingTest;

TEST_F(AimingTest, ElevationArrowTurnsGaugeAndUsesTheVelocityCaption) {
    ASSERT_FALSE(k.Image7->enabled());  // Magnify disarms Fire until a bar moves
    k.Label6->setCaption("500");        // the readout takes the velocity from the caption
    k.Line8->setVisible(true);
    k.Line9->setVisible(true);
    const float shellHeight = k.Image6->height();
    arrowUp(k.VScroll1);

    EXPECT_EQ(k.VScroll1->value(), 339);
    EXPECT_EQ(k.Label1->caption(), "31");
    EXPECT_TRUE(k.Image7->enabled());
    EXPECT_FALSE(k.Line8->visible());
    EXPECT_FALSE(k.Line9->visible());
    const double a = sng(31 * Pi / 180);
    EXPECT_FLOAT_EQ(g.BarrelAngleRad, float(a));
    EXPECT_FLOAT_EQ(k.Line16->x1(), sng(110 + 100 * std::cos(a)));
    EXPECT_FLOAT_EQ(k.Line16->y1(), sng(530 - 100 * std::sin(a)));
    EXPECT_FLOAT_EQ(k.Line16->x2(), sng(110 + 300 * std::cos(a)));
    EXPECT_FLOAT_EQ(k.Line16->y2(), sng(530 - 300 * std::sin(a)));
    // The flash runs from 400 twips out to the needle's tip.
    EXPECT_FLOAT_EQ(k.Line12->x1(), sng(110 + 400 * std::cos(a)));
    EXPECT_FLOAT_EQ(k.Line12->y1(), sng(530 - 400 * std::sin(a)));
    EXPECT_EQ(k.Line12->x2(), k.Line16->x2());
    EXPECT_EQ(k.Line12->y2(), k.Line16->y2());
    EXPECT_FALSE(k.Line12->visible());
    // The barrel guide: near end fixed, far end along the elevation, shown.
    EXPECT_EQ(k.Line24->x1(), 0);
    EXPECT_EQ(k.Line24->y1(), 9195);
    EXPECT_FLOAT_EQ(k.Line24->x2(), sng(1000 * std::cos(a)));
    EXPECT_FLOAT_EQ(k.Line24->y2(), sng(9200 - 1000 * std::sin(a)));
    EXPECT_TRUE(k.Line24->visible());
    // The elevation bar leaves the velocity caption and the shell picture alone.
    EXPECT_EQ(k.Label6->caption(), "500");
    EXPECT_EQ(k.Image6->height(), shellHeight);
    // 31 degrees at 500 m/s, flight-time bar at 15: 50 s (250 m/s would give 23).
    EXPECT_EQ(readout(), 50);
    EXPECT_EQ(k.ImpactSeconds, 50);
    EXPECT_EQ(g.MuzzleVelocity, 500);
    EXPECT_EQ(g.StepCount, 2500);
    EXPECT_LT(g.PosY, 0);  // the pre-run's end state, far below the gun
}

TEST_F(AimingTest, VelocityBarGrowsTheShellAndLengthensThePreRun) {
    // The readout shows whole seconds cut, not rounded: at 260 m/s the last step above
    // the gun is at 23.895 s.
    struct Case {
        int value;
        float height, top;
        int steps;
        int readout;
    } cases[] = {{750, 830, 40, 3749, 74}, {260, 340, 530, 1299, 23}, {500, 580, 290, 2499, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        k.VScroll2->setValue(c.value);
        EXPECT_EQ(readout(), c.readout);
        EXPECT_EQ(k.Label6->caption(), std::to_string(c.value));
        EXPECT_EQ(k.VelocityValue, c.value);
        EXPECT_EQ(k.Image6->height(), c.height);
        EXPECT_EQ(k.Image6->top(), c.top);
        EXPECT_EQ(g.StepCount - 1, c.steps);
        EXPECT_EQ(g.MuzzleVelocity, c.value);
        EXPECT_EQ(g.TimeStep, sng(15 * 0.059));
    }
}

TEST_F(AimingTest, ReadoutFromTheBarsAndFromTheDragButton) {
    // Bars back at 30 degrees and 250 m/s, flight-time bar at 15: 23 s.
    k.VScroll2->setValue(260);
    k.VScroll2->setValue(250);
    EXPECT_EQ(readout(), 23);
    EXPECT_EQ(k.ImpactSeconds, 23);
    const std::string maximum = k.Label23->caption();

    // Drag with k = 0.001 reruns with dt 0.059 whatever the flight-time bar shows.
    host.scriptRandom({0.0f});
    k.cmdAdvanced->userClick();
    EXPECT_EQ(k.Label15->caption(), "0.001");
    EXPECT_EQ(k.DragShot, 1);
    EXPECT_EQ(k.cmdAdvanced->caption(), "ON");
    EXPECT_FALSE(k.cmdAdvanced->enabled());
    EXPECT_EQ(std::stoi(k.Label23->caption()), std::stoi(maximum) + 5);
    EXPECT_EQ(g.TimeStep, sng(0.059));
    EXPECT_EQ(k.HScroll1->value(), 15);
    EXPECT_EQ(readout(), 25);
    EXPECT_EQ(k.ImpactSeconds, 23);  // the bars' figure stays
    k.cmdAdvanced->userClick();      // disabled: a second click does nothing
    EXPECT_EQ(std::stoi(k.Label23->caption()), std::stoi(maximum) + 5);

    // The flight-time bar shows the bars' figure again.
    k.HScroll1->setValue(14);
    EXPECT_EQ(readout(), 23);
}

TEST_F(AimingTest, DragButtonUsesTheLastLaunchNotTheGauges) {
    struct Case {
        const char* what;
        float velocity;  // MuzzleVelocity as the click finds it
        float r;         // the random number that gives the drag coefficient
        int readout;     // -1: no step runs and the readout keeps its text
        int stepCount;
        bool inFlight = false;  // a shell flies when the button is clicked
    } cases[] = {
        {"no bar change since start-up", 0, 0.0f, -1, 1},
        {"after an explosion, 270 m/s behind a caption of 250", 270, 0.0f, 27, 1350},
        // Without drag this shot would read 50 s.
        {"500 m/s with the strongest drag", 500, 0.95f, 43, 2500},
        // The pre-run takes the flying shell's state: it ends below the gun, so the next
        // tick is the flight's last.
        {"during a flight", 270, 0.0f, 27, 1350, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        k.Label31->setCaption("Real time to impact:");
        k.cmdAdvanced->setEnabled(true);
        if (c.inFlight) {
            k.Image7->setEnabled(true);
            k.Image7->userClick();
            host.advance(3 * 17);
            ASSERT_TRUE(k.tmrShell->enabled());
        }
        g.MuzzleVelocity = c.velocity;
        g.ElevationRad = sng(30 * Pi / 180);
        host.scriptRandom({c.r});
        k.cmdAdvanced->userClick();
        EXPECT_EQ(k.DragShot, 1);
        EXPECT_EQ(g.StepCount, c.stepCount);
        if (c.readout < 0) {
            EXPECT_EQ(k.Label31->caption(), "Real time to impact:");
        } else {
            EXPECT_EQ(readout(), c.readout);
        }
        EXPECT_EQ(k.Label6->caption(), "250");
        if (c.inFlight) {
            host.advance(17);
            EXPECT_FALSE(k.tmrShell->enabled());
        }
    }
}

TEST_F(AimingTest, DragCoefficientFromTheRandomNumber) {
    struct Case {
        float r;
        const char* k;
    } cases[] = {{0.0f, "0.001"}, {0.1f, "0.002"}, {0.55f, "0.006"}, {0.9f, "0.009"}, {0.95f, "0.01"}, {std::nextafter(1.0f, 0.0f), "0.01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        k.cmdAdvanced->setEnabled(true);
        host.scriptRandom({c.r});
        const auto seeds = host.seedsGiven.size();
        k.cmdAdvanced->userClick();
        EXPECT_EQ(k.Label15->caption(), c.k);
        EXPECT_EQ(host.seedsGiven.size(), seeds + 1);  // reseeded from the clock
    }
}

class BonusAimingTest : public AimingTest {
protected:
    void SetUp() override {
        AimingTest::SetUp();
        k.PrepareBonusShot();
    }
};

TEST_F(BonusAimingTest, EveryChangeDrawsTheWholePredictedPath) {
    k.Line24->setVisible(false);
    k.VScroll2->setValue(300);

    // Both views carry one dot per pre-run step, the last at the pre-run's end state.
    const auto& view = k.Picture5->points();
    const auto& mountain = k.Picture11->points();
    ASSERT_EQ(view.size(), 1499u);
    ASSERT_EQ(mountain.size(), 1499u);
    EXPECT_FLOAT_EQ(view.back().x, sng(0.438 * g.PosX));
    EXPECT_FLOAT_EQ(view.back().y, sng(9250 - 0.55 * g.PosY));
    EXPECT_FLOAT_EQ(mountain.back().x, sng(0.438 * g.PosX - 790));
    EXPECT_FLOAT_EQ(mountain.back().y, sng(k.MountainHeight + 640 - 0.55 * g.PosY));
    EXPECT_GT(view.back().y, 9250);  // the dots go on below the gun's level
    for (const auto* dot : {&view.front(), &mountain.front(), &view.back()}) {
        EXPECT_EQ(dot->colour, 0x008080u);
        EXPECT_EQ(dot->width, 2);
    }
    // The first dot is the first step from the gun: up and to the right of the muzzle.
    EXPECT_GT(view.front().x, 0);
    EXPECT_LT(view.front().y, 9250);
    EXPECT_EQ(readout(), 28);

    EXPECT_EQ(k.Label4->caption(),
              " Adjust Muzzle Elevation Angle       and Muzzle Velocity, then click      the red FIRE button. "
              "Be sure that   the trajectory clears the mountain");
    EXPECT_EQ(k.Label4->caption().size(), 144u);
    EXPECT_EQ(k.Picture10->top(), 0);
    EXPECT_FALSE(k.Label8->visible());
    EXPECT_FALSE(k.Label26->visible());
    for (int i = 1; i <= 33; ++i) EXPECT_FALSE(k.Label3[i].visible() || k.Line10[i].visible()) << i;
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(k.Label7[i].visible() || k.Line11[i].visible()) << i;
    EXPECT_FALSE(k.Line24->visible());  // neither shown nor hidden on the bonus shot

    // The window's own scale: 15225 x 11100 units over its 15225 x 10695 twips.
    EXPECT_EQ(k.scaleWidth(), 15225);
    EXPECT_EQ(k.scaleHeight(), 11100);
    EXPECT_FLOAT_EQ(k.toTwX(15225), 15225);
    EXPECT_FLOAT_EQ(k.toTwY(11100), 10695);
    EXPECT_FLOAT_EQ(k.Picture1->top(), float(k.Picture1->topTw() * 11100.0 / 10695));

    // The next change starts from cleared pictures.
    k.Line24->setVisible(true);
    arrowUp(k.VScroll1);
    EXPECT_EQ(view.size(), 1499u);
    EXPECT_EQ(mountain.size(), 1499u);
    EXPECT_FLOAT_EQ(view.back().x, sng(0.438 * g.PosX));
    EXPECT_TRUE(k.Line24->visible());

    // The drag button's pre-run draws no path.
    k.cmdAdvanced->setEnabled(true);
    k.cmdAdvanced->userClick();
    EXPECT_EQ(view.size() + mountain.size(), 2 * 1499u);
}

TEST_F(AimingTest, OutsideBonusModeNoDotsAndTheInstructionStays) {
    const std::string instruction = k.Label4->caption();
    k.VScroll2->setValue(300);
    EXPECT_TRUE(k.Picture5->points().empty());
    EXPECT_TRUE(k.Picture11->points().empty());
    EXPECT_EQ(k.Label4->caption(), instruction);
    EXPECT_EQ(k.Picture10->top(), 480);
    EXPECT_TRUE(k.Label3[1].visible());
    EXPECT_FALSE(k.hasUserScale());
}

}  // namespace
