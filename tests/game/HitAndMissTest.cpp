// What ends a flight: the target hit (score, bonus switch, burst, debris) and the three
// misses (title, reachable score, drag off, bonus adjustment, impact mark).

#include <cmath>

#include "common/Pi.h"
#include "game/frmMasters.h"
#include "tests/game/FlightFixture.h"

namespace {

constexpr const char* BonusTitle = "Bonus Shot using Advanced Trajectory Simulator";
constexpr const char* NormalTitle = "Terrain Profile and Ballistic Simulator";
constexpr const char* FirstWording =
    " Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click     the red Fire button.";
constexpr const char* SecondWording =
    " Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click    the red Fire button.";

class Round : public fixtures::Flight {
public:
    Round() { start(); }
    // The game at a given round: `fired` rounds fired, drag on or off for the shell in flight.
    void atRound(const std::string& fired, bool drag) {
        magnify(10.7f);
        k.Label25->setCaption(fired);
        k.Label21->setCaption(fired == "6" ? "6" : std::to_string(std::stoi(fired) + 1));
        k.Label23->setCaption("40");
        k.Label24->setCaption("title before");
        k.Label4->setCaption("instruction before");
        if (drag) {
            k.DragShot = 1;
            k.Label15->setCaption("0.004");
            k.cmdAdvanced->setCaption("ON");
            k.cmdAdvanced->setEnabled(false);
        }
        g.StepCount = 7;
    }
    // A shell whose next step ends the flight that way.
    void flyInto(const std::string& how) {
        if (how == "hit") launch(10600, 1, 0, 0);
        if (how == "overshoot") launch(12000, 1, 0, 0);
        if (how == "ground") launch(3000, 100, 0, 0);
        if (how == "mountain") launch((2000 + 790 - 37.5) / 0.438, (1595 - 600 + 37.5) / 0.55, 0, 0);  // inside Line34
        tick();
        EXPECT_EQ(outcome(), how);
    }
};

TEST(HitAndMissTest, MissesByVariantRoundAndDrag) {
    struct Case {
        const char* how;
        const char* fired;
        bool drag;
        const char* title;        // nullptr: left as it was
        const char* instruction;  // nullptr: left as it was
        const char* reachable;    // from 40
        bool dragEnabled;
    } cases[] = {
        {"mountain", "3", false, NormalTitle, nullptr, "30", true},
        {"mountain", "3", true, NormalTitle, nullptr, "25", true},
        {"ground", "1", false, NormalTitle, nullptr, "30", true},
        {"overshoot", "0", true, NormalTitle, nullptr, "25", true},
        // The fifth round missed: the bonus shot is next, worth 5, without drag.
        {"mountain", "5", false, BonusTitle, FirstWording, "35", false},
        {"overshoot", "5", true, BonusTitle, FirstWording, "30", false},
        {"ground", "5", true, BonusTitle, SecondWording, "30", false},
        // The sixth: only the ground miss sets the normal title.
        {"mountain", "6", false, nullptr, nullptr, "35", false},
        {"overshoot", "6", false, nullptr, nullptr, "35", false},
        {"ground", "6", true, NormalTitle, nullptr, "30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " after round " << c.fired << (c.drag ? " with drag" : ""));
        Round t;
        t.atRound(c.fired, c.drag);
        if (std::string(c.fired) == "6") t.k.cmdAdvanced->setEnabled(false);  // the sixth Fire disabled it
        t.flyInto(c.how);
        auto& w = t.k;
        EXPECT_EQ(w.Label24->caption(), c.title ? c.title : "title before");
        EXPECT_EQ(w.Label4->caption(), c.instruction ? c.instruction : "instruction before");
        if (c.title == BonusTitle) {
            EXPECT_EQ(w.Label24->backColor(), 0x0080FFFFu);
            EXPECT_EQ(w.Label24->foreColor(), ui::sys::InactiveTitle);
        } else if (c.title == NormalTitle) {
            EXPECT_EQ(w.Label24->backColor(), ui::sys::InactiveTitle);
            EXPECT_EQ(w.Label24->foreColor(), 0x0080FFFFu);
        }
        EXPECT_EQ(w.Label23->caption(), c.reachable);
        EXPECT_EQ(w.cmdAdvanced->enabled(), c.dragEnabled);
        EXPECT_EQ(w.DragShot, 0);
        EXPECT_EQ(w.Label15->caption(), "0");
        EXPECT_EQ(w.cmdAdvanced->caption(), "OFF");
        EXPECT_EQ(w.Label25->caption(), c.fired);
        // Only the shell in the view of the impact goes; the mark of that view shows.
        const bool mountain = std::string(c.how) == "mountain";
        EXPECT_EQ(w.Shape1[1].visible(), !mountain);
        EXPECT_EQ(w.Shape1[0].visible(), mountain);
        EXPECT_EQ(w.Line28->visible(), mountain);
        EXPECT_EQ(w.Line37->visible(), !mountain);
        EXPECT_EQ(t.host.sounds, std::vector<std::string>{t.host.path("bomb.wav")});
        EXPECT_TRUE(w.Timer1->enabled());
        EXPECT_EQ(w.Timer1->interval(), 400);
        EXPECT_FALSE(w.tmrShell->enabled());
        EXPECT_EQ(w.tmrShell->interval(), 0);
        EXPECT_EQ(t.g.StepCount, 0);
    }
}

TEST(HitAndMissTest, HitsScoreAndSwitchToTheBonusShot) {
    struct Case {
        const char* fired;
        bool drag;
        const char* before;
        const char* after;
        bool bonusNext;
    } cases[] = {
        {"2", false, "10", "15", false},
        {"2", true, "10", "20", false},
        {"5", true, "20", "30", true},
        {"5", false, "0", "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.fired << (c.drag ? " with drag" : ""));
        Round t;
        auto& w = t.k;
        t.atRound(c.fired, c.drag);
        w.Label17->setCaption(c.before);
        t.host.scriptRandom({0.5f, 0.0f, 0.99999994f, 0.25f, 0.75f});
        t.flyInto("hit");
        EXPECT_EQ(w.Label17->caption(), c.after);
        EXPECT_EQ(w.DragShot, 0);
        // The reachable maximum is hidden, not changed; the rounds are not counted here.
        EXPECT_FALSE(w.Label23->visible());
        EXPECT_EQ(w.Label23->caption(), "40");
        EXPECT_EQ(w.Label25->caption(), c.fired);
        EXPECT_EQ(w.BonusMode, c.bonusNext ? 1 : 0);
        EXPECT_EQ(w.Label24->caption(), c.bonusNext ? BonusTitle : NormalTitle);
        EXPECT_EQ(w.Label4->caption(), c.bonusNext ? FirstWording : "instruction before");
        if (c.bonusNext) {
            EXPECT_EQ(w.cmdAdvanced->caption(), "OFF");
            EXPECT_EQ(w.Label15->caption(), "0");
            EXPECT_FALSE(w.cmdAdvanced->enabled());
        } else {
            // A drag hit leaves the drag button and its coefficient as they were until Reset.
            EXPECT_EQ(w.cmdAdvanced->caption(), c.drag ? "ON" : "OFF");
            EXPECT_EQ(w.Label15->caption(), c.drag ? "0.004" : "0");
        }
        // The burst in place of the target; the debris starts within 300 twips of it.
        EXPECT_FALSE(w.Image5->visible() || w.Label11->visible() || w.Line8->visible() || w.Line9->visible());
        EXPECT_FALSE(w.Image7->enabled());
        EXPECT_TRUE(w.Image8->visible());
        EXPECT_EQ(w.Image8->left(), w.Image5->left());
        EXPECT_EQ(w.DebrisBaseX, (std::array<std::int16_t, 5>{4532, 4382, 4682, 4457, 4607}));
        EXPECT_EQ(t.host.sounds, std::vector<std::string>{t.host.path("bombex~2.wav")});
        EXPECT_TRUE(w.Timer1->enabled());
        EXPECT_EQ(w.Timer1->interval(), 400);
        EXPECT_FALSE(w.tmrShell->enabled());
        EXPECT_EQ(w.tmrShell->interval(), 0);
        EXPECT_TRUE(w.tmrExplode->enabled());
        EXPECT_EQ(w.tmrExplode->interval(), 100);
    }
}

TEST(HitAndMissTest, NothingIsHeardWithTheSoundOff) {
    for (const char* how : {"hit", "ground"}) {
        Round t;
        t.atRound("1", false);
        t.shared.SoundOff = 1;
        t.flyInto(how);
        EXPECT_TRUE(t.host.sounds.empty()) << how;
    }
}

// Three rays of 100 twips from the point of impact: along the surface's outward normal
// and 45 degrees either side of it.
TEST(HitAndMissTest, ImpactMarksStandOnTheSurfaceStruck) {
    auto ray = [](const ui::Control& line) {
        return std::array<double, 2>{double(line.x1()) - line.x2(), double(line.y1()) - line.y2()};
    };
    auto expectFan = [&](const ui::Control& normal, const ui::Control& a, const ui::Control& b) {
        for (const ui::Control* l : {&normal, &a, &b}) {
            EXPECT_NEAR(std::hypot(ray(*l)[0], ray(*l)[1]), 100, 1e-2) << l->name();
            EXPECT_EQ(l->x2(), normal.x2());
            EXPECT_EQ(l->y2(), normal.y2());
            EXPECT_TRUE(l->visible());
        }
        // a is the normal turned 45 degrees clockwise on the screen (y down), b the other way.
        const auto n = ray(normal), ra = ray(a), rb = ray(b);
        EXPECT_NEAR(n[0] * ra[0] + n[1] * ra[1], 100 * 100 * std::cos(common::Pi / 4), 1);
        EXPECT_NEAR(n[0] * rb[0] + n[1] * rb[1], 100 * 100 * std::cos(common::Pi / 4), 1);
        EXPECT_GT(n[0] * ra[1] - n[1] * ra[0], 0);
        EXPECT_LT(n[0] * rb[1] - n[1] * rb[0], 0);
    };
    // Mountain: the rising Line31 and the falling Line34; the normal leans away from the slope.
    struct Case {
        float cx, cy;
        bool rising;
    } flanks[] = {{900, 500, true}, {2000, 600, false}};
    for (const Case& c : flanks) {
        Round t;
        t.magnify(10.7f);
        t.launch((c.cx + 790 - 37.5f) / 0.438f, (1595 - c.cy + 37.5f) / 0.55f, 0, 0);
        t.tick();
        ASSERT_EQ(t.outcome(), "mountain");
        auto& w = t.k;
        EXPECT_EQ(w.SlopeAngle > 0, c.rising);
        const ui::Control& shell = w.Shape1[1];
        EXPECT_EQ(w.Line28->x2(), common::sng(double(shell.left()) + 37.5));
        EXPECT_EQ(w.Line28->y2(), common::sng(double(shell.top()) + 37.5));
        EXPECT_EQ(w.Line28->x1() < w.Line28->x2(), c.rising);  // up and to the left on a rising flank
        EXPECT_LT(w.Line28->y1(), w.Line28->y2());
        // Perpendicular to the slope.
        const auto n = ray(*w.Line28);
        EXPECT_NEAR(n[0] * std::cos(w.SlopeAngle) - n[1] * std::sin(w.SlopeAngle), 0, 0.05);
        expectFan(*w.Line28, *w.Line29, *w.Line30);
    }
    // Ground and overshoot: upright, at the shell's centre or on the ground line under it.
    for (const char* how : {"ground", "overshoot"}) {
        SCOPED_TRACE(how);
        Round t;
        t.atRound("1", false);
        t.flyInto(how);
        auto& w = t.k;
        const ui::Control& shell = w.Shape1[0];
        EXPECT_EQ(w.Line37->x2(), common::sng(double(shell.left()) + 37.5));
        EXPECT_EQ(w.Line37->y2(), std::string(how) == "ground" ? common::sng(double(shell.top()) + 37.5) : 9200);
        EXPECT_EQ(w.Line37->x1(), w.Line37->x2());
        EXPECT_EQ(w.Line37->y1(), w.Line37->y2() - 100);
        expectFan(*w.Line37, *w.Line36, *w.Line38);
    }
}

// A bonus hit opens the Masters list for a name once the score, the hit's points
// included, is 35 or more; the fifth round's hit never does.
TEST(HitAndMissTest, MastersOfferFromThirtyFive) {
    struct Case {
        const char* fired;
        const char* before;
        bool drag;
        bool offered;
    } cases[] = {
        {"6", "30", false, true}, {"6", "25", false, false}, {"6", "25", true, true},
        {"6", "24", true, false}, {"5", "40", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.fired << ", score " << c.before << (c.drag ? " +10" : " +5"));
        Round t;
        t.atRound(c.fired, c.drag);
        t.k.BonusMode = std::string(c.fired) == "6" ? 1 : 0;
        t.k.Label17->setCaption(c.before);
        t.flyInto("hit");
        auto* masters = t.host.app().existing<game::frmMasters>();
        ASSERT_EQ(masters != nullptr && masters->isLoaded(), c.offered);
        if (!c.offered) continue;
        EXPECT_TRUE(masters->visible());
        EXPECT_TRUE(masters->Picture1->visible());
        EXPECT_TRUE(masters->Text1->visible());
        EXPECT_EQ(t.host.focused, &*masters->Text1);
        // The burst and the debris follow as after any hit.
        EXPECT_TRUE(t.k.Image8->visible());
        EXPECT_TRUE(t.k.tmrExplode->enabled());
    }
}

}  // namespace
