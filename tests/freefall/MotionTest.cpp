// The three runs of the demonstrator against their figures: ball 1 along its track,
// ball 2 falling, ball 3 doing both, step by step on the virtual clock.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/Pi.h"
#include "tests/freefall/FreefallFixture.h"

namespace {

using fixtures::FreefallTest;

const std::vector<int> SecondBeeps{9, 29, 48, 67, 87, 106, 125};

TEST_F(FreefallTest, BallOneRollsAcrossTheScaleSecondBySecond) {
    open();
    struct Row {
        float left;
        int hand;             // dial number the hand points at
        int ticksShown;       // distance-scale ticks visible (the first ones)
        const char* lastText; // caption of the newest number, at its tick
        bool reset;
    };
    const std::map<int, Row> rows{
        {1, {537.5f, 0, 0, "", false}},
        {8, {800, 0, 0, "", false}},
        {9, {837.5f, 1, 1, "70", false}},
        {28, {1550, 1, 1, "70", false}},  // on a band's bound: nothing changes
        {29, {1587.5f, 2, 2, "140", false}},
        {86, {3725, 4, 4, "280", false}},
        {87, {3762.5f, 5, 5, "350", false}},
        {124, {5150, 6, 6, "420", false}},
        {125, {5187.5f, 7, 7, "490", true}},
        {145, {5937.5f, 7, 7, "490", true}},  // 5900 to 5940: no row applies
        {146, {5975, 0, 8, "560", true}},     // the end: the hand back at 0
    };
    int lastStep = 0;
    const std::vector<int> beeps = run(w.cmdBall1, [&](int step) {
        lastStep = step;
        if (step == 1) {
            EXPECT_EQ(w.Label1->left(), 597.5f);
            EXPECT_EQ(w.Label1->top(), 145);
            EXPECT_EQ(w.Shape1->top(), 105);
            EXPECT_EQ(w.Line6->x1(), 420);
            EXPECT_TRUE(w.Label12->visible() && w.Image2->visible() && w.Line10->visible() && w.Label9->visible());
            EXPECT_EQ(w.Label12->caption(), "= 70 m/s");
        }
        auto it = rows.find(step);
        if (it == rows.end()) return;
        const Row& r = it->second;
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(w.Shape1->left(), r.left);
        EXPECT_EQ(handNumber(), r.hand);
        int shown = 0;
        while (shown <= 7 && w.Line7[shown].visible() && w.Label8[shown].visible()) ++shown;
        EXPECT_EQ(shown, r.ticksShown);
        if (shown > 0) {
            const ui::Control& number = w.Label8[shown - 1];
            EXPECT_EQ(number.caption(), r.lastText);
            EXPECT_EQ(number.left(), w.Line7[shown - 1].x1() - 120);
            EXPECT_EQ(w.Line7[shown - 1].x1(), 1025 + 725 * (shown - 1));
        }
        EXPECT_EQ(w.cmdReset->enabled(), r.reset);
        EXPECT_EQ(w.Label7->visible(), r.reset);
    });
    EXPECT_EQ(lastStep, 146);
    std::vector<int> expected = SecondBeeps;
    expected.push_back(146);
    EXPECT_EQ(beeps, expected);
    EXPECT_NEAR(handLength(), 280, 0.01);
    // Nothing moves once the run has ended.
    ticks(20);
    EXPECT_EQ(w.Shape1->left(), 5975);
}

TEST_F(FreefallTest, BallTwoFallsThroughTheBandsOfWholeSeconds) {
    open();
    std::vector<int> bandStarts;  // steps at which the hand moved on
    int hand = 0;
    // Each statement worked in double precision and stored as single: the figures of
    // that rule, to the last bit (single-precision working drifts from them).
    struct Row {
        float velY, fallY, top;
        const char* readout;
        int ticksShown;  // height-scale ticks and numbers visible
    };
    const std::map<int, Row> rows{
        {1, {-0.49000001f, -0.03675f, 480.470398f, "= 0 m/s", 0}},
        {20, {-9.79999733f, -5.38999891f, 548.992004f, "= 0 m/s", 0}},  // still the first second
        {21, {-10.2899971f, -5.916749f, 555.734375f, "= -9.8 m/s", 2}},
        {80, {-39.2000122f, -80.359993f, 1508.60791f, "= -39.2 m/s", 5}},  // already the fifth
        {139, {-68.1100769f, -240.087921f, 3553.12549f, "= -58.8 m/s", 7}},
        {140, {-68.6000748f, -243.530182f, 3597.18628f, "= -58.8 m/s", 7}},  // no band
        {144, {-70.5600662f, -257.544189f, 3776.56567f, "= -58.8 m/s", 7}},
        {145, {-71.0500641f, -261.108948f, 3822.19458f, "= -68.6 m/s", 7}},  // the ground
    };
    int lastStep = 0;
    const std::vector<int> beeps = run(w.cmdBall2, [&](int step) {
        lastStep = step;
        if (handNumber() != hand) {
            hand = handNumber();
            bandStarts.push_back(step);
        }
        auto it = rows.find(step);
        if (it == rows.end()) return;
        const Row& r = it->second;
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(w.VelY, r.velY);
        EXPECT_EQ(w.FallY, r.fallY);
        EXPECT_EQ(w.Shape2->top(), r.top);
        EXPECT_EQ(w.Label2->top(), w.Shape2->top() + 40);
        EXPECT_EQ(w.Line1->y1(), w.Shape2->top() + 127.5f);  // the guide through the centre
        EXPECT_EQ(w.Line1->x2(), 6500);
        EXPECT_EQ(w.Label14->caption(), r.readout);
        int shown = 0;
        while (shown <= 7 && w.Line9[shown].visible() && w.Label4[shown].visible()) ++shown;
        EXPECT_EQ(shown, r.ticksShown);
        // The vertical vector grows with the drop, its readout travelling with its head.
        EXPECT_NEAR(w.Line12->y1(), 780 + 0.26 * (w.Shape2->top() - 480), 0.01);
        EXPECT_NEAR(w.Label14->top(), w.Line12->y1() + 90, 0.01);
        EXPECT_EQ(w.Line19->y1(), w.Line12->y1() + 60);
        EXPECT_EQ(w.Line20->x2(), 440);
    });
    EXPECT_EQ(lastStep, 145);
    EXPECT_EQ(bandStarts, (std::vector<int>{1, 21, 41, 61, 80, 100, 120, 145}));
    std::vector<int> expected = SecondBeeps;
    expected.push_back(142);
    EXPECT_EQ(beeps, expected);  // and none at the end
    // Each number stayed where the ball was at the end of its band's second.
    const struct {
        int i;
        const char* caption;
        float top;
    } numbers[] = {{0, "0", 588.99f}, {1, "4.9", 783.42f}, {6, "176.4", 3593.13f}};
    for (const auto& n : numbers) {
        EXPECT_EQ(w.Label4[n.i].caption(), n.caption);
        EXPECT_NEAR(w.Label4[n.i].top(), n.top, 0.05) << n.i;
        EXPECT_EQ(w.Line9[n.i].y1(), w.Label4[n.i].top() + 120) << n.i;
    }
    EXPECT_TRUE(w.Label9->visible());
    EXPECT_EQ(w.Line4->y1(), 960);  // the ledge hangs down
    EXPECT_FLOAT_EQ(w.ShownSpeedY, -68.6f);
}

TEST_F(FreefallTest, BallThreeCombinesBothMotions) {
    open();
    std::map<int, float> angles;
    int lastStep = 0;
    const std::vector<int> beeps = run(w.cmdBall3, [&](int step) {
        lastStep = step;
        angles[step] = w.ArrowAngle;
        SCOPED_TRACE("step " + std::to_string(step));
        // Ball 3 across with ball 1 (half a tick behind the horizontal clock), down with ball 2.
        EXPECT_EQ(w.Shape3->left(), 481.25f + 37.5f * float(step));
        EXPECT_EQ(w.OffsetX + 500, w.Shape3->left() + 18.75f);
        EXPECT_EQ(w.Shape1->left(), w.Shape3->left());
        EXPECT_EQ(w.Line2->x2(), w.Shape1->left() + 127.5f);  // the guide from ball 1's centre
        EXPECT_EQ(w.Shape3->top(), w.Shape2->top());
        EXPECT_EQ(w.Label3->top(), w.Label2->top());
        EXPECT_TRUE(w.Line2->visible());
        EXPECT_EQ(w.Line2->y2(), w.Shape3->top());
        EXPECT_EQ(w.Line1->x1(), w.Shape3->left() + 255);
        EXPECT_EQ(w.Line1->x2(), 255);
        // The arrowhead of the resultant: a point 60 beyond the head along the shaft,
        // barbs 60 to either side of the head, square to it.
        const double hx = w.Line11->x1(), hy = w.Line11->y1();
        const double ux = (hx - 500) / std::hypot(hx - 500, hy - 780), uy = (hy - 780) / std::hypot(hx - 500, hy - 780);
        for (const ui::Ref* barb : {&w.Line17, &w.Line18}) {
            EXPECT_NEAR((*barb)->x1(), hx + 60 * ux, 0.01);
            EXPECT_NEAR((*barb)->y1(), hy + 60 * uy, 0.01);
            EXPECT_NEAR(std::hypot((*barb)->x2() - hx, (*barb)->y2() - hy), 60, 0.01);
            EXPECT_NEAR(((*barb)->x2() - hx) * ux + ((*barb)->y2() - hy) * uy, 0, 0.01);
        }
        EXPECT_LT(w.Line17->y2(), hy);  // above the shaft, the other below
        EXPECT_GT(w.Line18->y2(), hy);
        EXPECT_EQ(w.Line21->y2(), w.Line17->y1());
        EXPECT_EQ(w.Line22->y1(), w.Line17->y1());
        // The scales are moved but never shown in this mode.
        for (int i = 0; i <= 7; ++i) {
            EXPECT_FALSE(w.Line7[i].visible() || w.Label8[i].visible() || w.Line9[i].visible() ||
                         w.Label4[i].visible());
        }
        EXPECT_FALSE(w.Label9->visible());
    });
    EXPECT_EQ(lastStep, 145);
    std::vector<int> expected = SecondBeeps;
    expected.push_back(142);
    EXPECT_EQ(beeps, expected);  // the free fall's beeps only
    EXPECT_NEAR(angles[1], 0.00014, 0.00001);
    EXPECT_NEAR(angles[60], 0.17, 0.01);
    EXPECT_NEAR(angles[120], 0.61, 0.01);
    EXPECT_NEAR(angles[145] * 180 / common::Pi, 45.3, 0.05);
    EXPECT_EQ(w.Label8[6].caption(), "490");  // captioned though hidden
    // The three balls' badges, one over another at the origin of the vectors.
    for (const auto& [disc, number] : {std::pair{&w.Shape10, &w.Label15}, std::pair{&w.Shape11, &w.Label16},
                                       std::pair{&w.Shape12, &w.Label17}}) {
        SCOPED_TRACE(disc->name());
        EXPECT_TRUE((*disc)->visible() && (*number)->visible());
        EXPECT_EQ((*disc)->left(), 370);
        EXPECT_EQ((*disc)->top(), 650);
        EXPECT_EQ((*number)->left(), 440);
        EXPECT_EQ((*number)->top(), 690);
    }
    EXPECT_EQ(w.Line5->x1(), 420);
    // One trail point per tick, the first under ball 3's start.
    const auto& trail = w.points();
    ASSERT_EQ(trail.size(), 145u);
    EXPECT_EQ(trail.front().x, 498.75f);
    EXPECT_NEAR(trail.front().y, 540.47, 0.01);
    EXPECT_EQ(trail.front().colour, ui::rgb(128, 128, 0));
    EXPECT_EQ(trail.front().width, 2);
}

}  // namespace
