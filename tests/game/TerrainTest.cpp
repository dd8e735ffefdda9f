// Magnify: the terrain view scaled to the range, the scales, the restored flight-time
// setting and the readout of its bar.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/Pi.h"
#include "tests/game/GameFixture.h"

namespace {

// Every test starts the game in SetUp. Tests that need different state before Magnify build a
// fresh host of their own instead.
class TerrainTest : public fixtures::GameTest {
protected:
    void SetUp() override { start(); }
    // Magnify on a target at `rangeKm`, as the radar leaves it.
    void magnify(float rangeKm) {
        // Magnify takes the range from TargetRangeKm. cmdMagnify is disabled after start-up, so
        // the helper enables it before clicking.
        k.TargetRangeKm = rangeKm;
        k.cmdMagnify->setEnabled(true);
        k.cmdMagnify->userClick();
    }
};

// At 10.7 km the mountain is 955 high. Its picture's top is 8640 - 955 = 7685, and Image1 is 20
// taller than the mountain.
TEST_F(TerrainTest, SmallestRangeGivesTheSmallestMountain) {
    magnify(10.7f);
    EXPECT_EQ(k.MountainHeight, 955);
    EXPECT_EQ(k.Picture11->top(), 7685);
    EXPECT_EQ(k.Picture11->height(), 955);
    EXPECT_EQ(k.Image1->height(), 975);
    EXPECT_EQ(k.Picture10->top(), 480);
    EXPECT_EQ(k.Picture10->height(), 2296);
    EXPECT_EQ(k.Image9->height(), 2296);
    // Image5 and Label11 stand 340 apart. Their fractional lefts are checked to within 0.01.
    EXPECT_NEAR(k.Image5->left(), 4382.2, 0.01);
    EXPECT_NEAR(k.Label11->left(), 4722.2, 0.01);
    EXPECT_TRUE(k.Image5->visible());

    // The outline: continuous in height, from the lower left corner to the lower right.
    struct Segment {
        // Each line's ends. Neighbouring lines share a y value so the height never jumps, though
        // the first two joins overlap by 30 in x.
        ui::Ref* line;
        float x1, y1, x2, y2;
    } outline[] = {
        {&k.Line27, 0, 975, 600, 668.5f},    {&k.Line31, 570, 668.5f, 1110, 191},
        {&k.Line32, 1080, 191, 1320, 114.6f}, {&k.Line33, 1320, 114.6f, 1560, 191},
        {&k.Line34, 1560, 191, 2760, 716.25f}, {&k.Line35, 2760, 716.25f, 3460, 975},
    };
    for (const auto& s : outline) {
        SCOPED_TRACE(s.line->name());
        EXPECT_FLOAT_EQ((*s.line)->x1(), s.x1);
        EXPECT_FLOAT_EQ((*s.line)->y1(), s.y1);
        EXPECT_FLOAT_EQ((*s.line)->x2(), s.x2);
        EXPECT_FLOAT_EQ((*s.line)->y2(), s.y2);
        // The outline lines are placed but stay hidden.
        EXPECT_FALSE((*s.line)->visible());
    }
}

TEST_F(TerrainTest, MountainHeightRoundsHalvesToEven) {
    // Ranges of j / 16 km with j an odd multiple of 17 put the height on a half.
    struct Case {
        float km;
        int height;
    } cases[] = {{10.8125f, 970}, {10.9375f, 988}, {34.0f, 4124}};
    for (const auto& c : cases) {
        // A fresh host per case keeps each Magnify free of the fixture's state.
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        w.show();
        w.TargetRangeKm = c.km;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        EXPECT_EQ(w.MountainHeight, c.height) << c.km;
        EXPECT_EQ(w.Picture11->top(), 8640 - c.height) << c.km;
    }
}

TEST_F(TerrainTest, OpensTheAimingPhase) {
    magnify(20.0f);
    EXPECT_FALSE(k.Image7->enabled());
    EXPECT_TRUE(k.Image11->visible());
    for (ui::Ref* c : {&k.Label12, &k.Label17, &k.Label22, &k.Label23, &k.Line19, &k.Label25, &k.Line20,
                       &k.Picture5, &k.Picture6, &k.Picture7, &k.Picture8, &k.cmdAdvanced, &k.Image6, &k.Label21})
        EXPECT_TRUE((*c)->visible()) << c->name();
    EXPECT_TRUE(k.cmdAdvanced->enabled());
    EXPECT_FALSE(k.cmdMagnify->enabled());
    EXPECT_FALSE(k.cmdSearch->enabled());
    // In round 1 the reachable maximum becomes 50, and both the search and Magnify are off while
    // aiming.
    EXPECT_EQ(k.Label23->caption(), "50");
    EXPECT_EQ(k.Label24->caption(), "Terrain Profile and Ballistic Simulator");
    // The normal title uses the inactive-title background with text colour 0x0080FFFF. BonusTitle
    // checks the two swapped.
    EXPECT_EQ(k.Label24->backColor(), ui::sys::InactiveTitle);
    EXPECT_EQ(k.Label24->foreColor(), 0x0080FFFFu);
    EXPECT_EQ(k.Label4->caption(),
              " Adjust Muzzle Elevation Angle       and Muzzle Velocity. If Drag is       desired, click the OFF "
              "button.        Then, click the red Fire button.");
    // The needle at the design elevation of 30 degrees.
    EXPECT_EQ(k.Label1->caption(), "30");
    // The needle tip is 300 twips out from the pivot (110, 530). The sine is subtracted because
    // screen y grows downward.
    EXPECT_NEAR(k.Line16->x2(), 110 + 300 * std::cos(30 * common::Pi / 180), 1e-3);
    EXPECT_NEAR(k.Line16->y2(), 530 - 300 * std::sin(30 * common::Pi / 180), 1e-3);
}

// Magnify reads the elevation from the bar wherever it stands: the caption and both
// ends of the needle round the pivot (110, 530), 100 and 300 twips out.
TEST_F(TerrainTest, NeedleFollowsTheElevationBar) {
    // Bar value 340 means 30 degrees, and each step down adds a degree: 320 gives 50, 290 gives 80
    // and 339 gives 31.
    struct Row {
        int bar;
        const char* caption;
        double degrees;
    } rows[] = {{340, "30", 30}, {320, "50", 50}, {290, "80", 80}, {339, "31", 31}};
    for (const Row& r : rows) {
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        w.show();
        w.VScroll1->setValue(r.bar);
        w.TargetRangeKm = 20;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        EXPECT_EQ(w.Label1->caption(), r.caption);
        // The angle passes through float, as a single-precision computation would, so the 1e-3
        // tolerance holds.
        const double a = double(float(r.degrees * common::Pi / 180));
        EXPECT_NEAR(w.Line16->x1(), 110 + 100 * std::cos(a), 1e-3) << r.bar;
        EXPECT_NEAR(w.Line16->y1(), 530 - 100 * std::sin(a), 1e-3) << r.bar;
        EXPECT_NEAR(w.Line16->x2(), 110 + 300 * std::cos(a), 1e-3) << r.bar;
        EXPECT_NEAR(w.Line16->y2(), 530 - 300 * std::sin(a), 1e-3) << r.bar;
    }
}

TEST_F(TerrainTest, ReachableMaximumByRound) {
    // Rows give the round, score, shots fired and the previous Label23 value. Round 1 gives 50.
    // Round 6 gives 25 with drag disabled. Rounds 4 and 7 keep what they had.
    struct Case {
        const char* round;
        const char* score;
        const char* fired;
        const char* before;
        const char* after;
        bool dragEnabled;
    } cases[] = {
        {"1", "0", "0", "30", "50", true},
        {"4", "10", "3", "30", "30", true},
        {"6", "20", "5", "0", "25", false},
        {"7", "20", "6", "12", "12", true},
    };
    for (const auto& c : cases) {
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        w.show();
        w.Label21->setCaption(c.round);
        w.Label17->setCaption(c.score);
        w.Label25->setCaption(c.fired);
        w.Label23->setCaption(c.before);
        w.TargetRangeKm = 15;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        EXPECT_EQ(w.Label23->caption(), c.after) << "round " << c.round;
        EXPECT_EQ(w.cmdAdvanced->enabled(), c.dragEnabled) << "round " << c.round;
    }
}

TEST_F(TerrainTest, BonusTitle) {
    // BonusMode 1 swaps the title colours and drops the drag sentence from the instructions.
    k.BonusMode = 1;
    magnify(12.0f);
    EXPECT_EQ(k.Label24->caption(), "Bonus Shot using Advanced Trajectory Simulator");
    EXPECT_EQ(k.Label24->backColor(), 0x0080FFFFu);
    EXPECT_EQ(k.Label24->foreColor(), ui::sys::InactiveTitle);
    EXPECT_EQ(k.Label4->caption(),
              " Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click     the red Fire button.");
}

// Copies 1 to 33 of the kilometre scale stand 438 apart. Label3[33] is at 438 * 33 + 240 = 14694,
// with its tick 110 further right at 14804. The 16 height copies climb 542 at a time: 9100 - 542 *
// 16 = 428, and the tick is at 528.
TEST_F(TerrainTest, ScaleCopiesStandAtTheirPlaces) {
    magnify(25.0f);
    EXPECT_EQ(k.Label3[0].left(), 280);
    EXPECT_EQ(k.Label7[0].top(), 9080);
    for (int i = 1; i <= 33; ++i) {
        EXPECT_EQ(k.Label3[i].left(), 438 * i + 240);
        EXPECT_EQ(k.Label3[i].caption(), std::to_string(i));
        EXPECT_EQ(k.Line10[i].x1(), 438 * i + 350);
        EXPECT_EQ(k.Line10[i].x2(), 438 * i + 350);
        EXPECT_TRUE(k.Label3[i].visible() && k.Line10[i].visible());
        EXPECT_EQ(k.Label3[i].top(), k.Label3[0].top());  // the rest from element 0
    }
    EXPECT_EQ(k.Label3[33].left(), 14694);
    EXPECT_EQ(k.Line10[33].x1(), 14804);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(k.Label7[i].top(), 9100 - 542 * i);
        EXPECT_EQ(k.Line11[i].y1(), 9200 - 542 * i);
        EXPECT_TRUE(k.Label7[i].visible() && k.Line11[i].visible());
    }
    EXPECT_EQ(k.Label7[16].top(), 428);
    EXPECT_EQ(k.Line11[16].y1(), 528);
    // Element 0 of each tick array stays visible alongside its copies.
    EXPECT_TRUE(k.Line10[0].visible() && k.Line11[0].visible());
}

// The stored flight-time setting goes back into its bar, rounded halves to even; the
// bar's change rewrites the readout only when the value differs.
TEST_F(TerrainTest, RestoresTheFlightTimeSetting) {
    // record is the text at byte 40. changed says whether the bar moves away from 15; only then
    // does the change handler rewrite Label31.
    struct Case {
        const char* record;
        int bar;
        bool changed;
    } cases[] = {{"15", 15, false}, {"7.5", 8, true}, {"8.5", 8, true}, {"1", 1, true}, {" 12abc", 12, true}};
    for (const auto& c : cases) {
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        w.show();
        // A blank 50-byte file with the record placed at byte 40, so the cases differ only in the
        // record.
        std::string bytes(50, ' ');
        bytes.replace(40, std::string(c.record).size(), c.record);
        writeFile(h.path("extra.txt"), bytes);
        // 37.9 seconds appears below as 37: the readout drops the fraction instead of rounding.
        w.ImpactSeconds = 37.9f;
        w.TargetRangeKm = 15;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        EXPECT_EQ(w.HScroll1->value(), c.bar) << c.record;
        EXPECT_EQ(w.Label31->caption(),
                  c.changed ? "Real time to impact            37 (sec)" : "Real time to impact:")
            << c.record;
        EXPECT_TRUE(h.messageBoxes.empty()) << c.record;
    }
}

// A record that does not give 1 to 15, or a file that cannot be read, leaves the bar at
// 15; the player is told which file, and the game goes on.
TEST_F(TerrainTest, BadSettingsRecordGivesFifteen) {
    struct Case {
        const char* what;
        std::function<void(testhost::TestHost&)> spoil;
    } cases[] = {
        {"blanks", [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(50, ' ')); }},
        {"text", [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(40, ' ') + "fast      "); }},
        {"zero", [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(40, ' ') + "0         "); }},
        {"sixteen", [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(40, ' ') + "16        "); }},
        {"beyond 16 bits",
         [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(40, ' ') + "99999     "); }},
        {"a half that rounds beyond 16 bits",
         [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(40, ' ') + "32767.5   "); }},
        {"cut short", [this](testhost::TestHost& h) { writeFile(h.path("extra.txt"), std::string(20, ' ')); }},
        {"a folder in its place",
         [](testhost::TestHost& h) {
             std::filesystem::remove(h.path("extra.txt"));
             std::filesystem::create_directory(h.path("extra.txt"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        w.show();
        // The bar is moved to 4 first, so a return to 15 can be seen.
        w.HScroll1->setValue(4);
        c.spoil(h);
        w.TargetRangeKm = 15;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        EXPECT_EQ(w.HScroll1->value(), 15);
        // Exactly one prompt per case, and it names the settings path.
        ASSERT_EQ(h.messageBoxes.size(), 1u);
        EXPECT_NE(h.messageBoxes[0].prompt.find(h.path("extra.txt")), std::string::npos);
        EXPECT_TRUE(w.Picture5->visible());  // the view opened all the same
        // At 15 km the mountain is 1540 high, whatever the record held.
        EXPECT_EQ(w.MountainHeight, 1540);
    }
}

// A change of the bar's value runs its handler, which writes the whole seconds into Label31 and
// zeroes g.StepCount.
TEST_F(TerrainTest, ReadoutShowsWholeSecondsAndResetsTheStepCount) {
    struct Case {
        float seconds;
        const char* caption;
    } cases[] = {{0, "Real time to impact            0 (sec)"}, {37.9f, "Real time to impact            37 (sec)"}};
    for (const auto& c : cases) {
        k.ImpactSeconds = c.seconds;
        g.StepCount = 99;
        // Switching between 3 and 4 makes sure every pass is a real change.
        k.HScroll1->setValue(k.HScroll1->value() == 3 ? 4 : 3);
        EXPECT_EQ(k.Label31->caption(), c.caption);
        EXPECT_EQ(g.StepCount, 0);
    }
}

// The "Target" caption is drawn over the kilometre ticks, so that none runs through it.
TEST_F(TerrainTest, TargetCaptionLiesAboveTheKilometreTicks) {
    // The order in Picture6's child list is the drawing order. Each tick must come before Label11
    // so that the caption is drawn over it.
    magnify(21.3f);
    const auto& strip = k.Picture6->children();
    auto place = [&](const ui::Control& c) {
        // The index of a control in the strip. A control that is not found gets the list's size.
        return std::find_if(strip.begin(), strip.end(), [&](const auto& p) { return p.get() == &c; }) - strip.begin();
    };
    const auto caption = place(*k.Label11);
    for (int i = 0; i <= 33; ++i) EXPECT_LT(place(k.Line10[i]), caption) << "tick " << i;
}

}  // namespace
