// A seeded random player: hundreds of whole games of random bar moves, drag clicks,
// flight-time changes and Fire clicks, in flight or not, with Reset as soon as it is
// enabled. After every event the game's invariants must hold.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>


#include "common/Numbers.h"
#include "game/frmMasters.h"
#include "tests/game/FlightFixture.h"

namespace {

class RandomPlayer : public fixtures::Flight {
public:
    explicit RandomPlayer(unsigned seed) : rng_(seed) {
        start();
        settingsStart_ = readFile(host.path("extra.txt")).substr(0, 40);
        check("start-up");
    }

    int gamesFinished = 0;
    int hits = 0;
    int events = 0;

    // One thing a player does, then the invariants.
    void act() {
        ++events;
        std::string what;
        auto* masters = host.app().existing<game::frmMasters>();
        if (masters && masters->isLoaded() && masters->visible() && masters->Picture1->visible()) {
            what = "name";
            masters->Text1->setText(std::string("Player") + char('A' + pick(0, 25)));
            int enter = 13;
            masters->Text1->userKeyPress(enter);
            masters->hide();
        } else if (usable(*k.cmdReset)) {
            what = "Reset";
            if (k.Label25->caption() == "6") ++gamesFinished;
            k.cmdReset->userClick();
            record_ = k.HScroll1->value();
        } else if (usable(*k.cmdSearch)) {
            what = "Search";
            host.scriptRandom({float(pick(0, 300)) / 1000});  // a stop within a few seconds
            k.cmdSearch->userClick();
        } else if (usable(*k.cmdMagnify)) {
            what = "Magnify";
            k.cmdMagnify->userClick();
        } else {
            what = aim();
        }
        check(what);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    static bool usable(const ui::Control& c) {
        for (const ui::Control* p = &c; p; p = p->parent())
            if (!p->visible() || !p->enabled()) return false;
        return true;
    }

    // On the gun panel, or waiting: the panel's controls work while the shell flies.
    std::string aim() {
        // While a shell flies the player mostly watches it.
        const bool watching = k.tmrShell->enabled() && pick(0, 4) > 0;
        const int choice = usable(*k.Picture8) && !watching ? pick(0, 10) : 9;
        switch (choice) {
        case 10: {
            // A fair try at the target: a steep shell at the drag-free range's velocity.
            if (!usable(*k.VScroll1) || !usable(*k.VScroll2)) break;
            const int elevation = pick(60, 80);
            const double velocity = std::sqrt(double(k.TargetRangeKm) * 1000 * 9.8 / std::sin(2 * elevation * 3.1416 / 180));
            k.VScroll1->userSetValue(370 - elevation);
            k.VScroll2->userSetValue(int(velocity) + pick(-1, 4));
            if (usable(*k.Image7)) k.Image7->userClick();
            return "aim at the target and fire";
        }
        case 0:
            if (!usable(*k.VScroll1)) break;
            k.VScroll1->userStep(pick(-1, 1), pick(0, 1) == 1);
            return "elevation bar";
        case 1:
            if (!usable(*k.VScroll2)) break;
            k.VScroll2->userSetValue(pick(250, 750));
            return "velocity bar";
        case 2:
            if (!usable(*k.HScroll1)) break;
            k.HScroll1->userSetValue(pick(1, 15));
            return "flight-time bar";
        case 3:
            if (!usable(*k.cmdAdvanced)) break;
            k.cmdAdvanced->userClick();
            return "drag";
        case 4:
        case 5:
        case 6:
            if (!usable(*k.Image7)) break;
            k.Image7->userClick();
            if (k.tmrExplode->enabled()) return "Fire during the explosion";
            return "Fire";
        default: break;
        }
        const bool wasExploding = k.tmrExplode->enabled();
        host.advance(pick(17, 400));
        if (!wasExploding && k.tmrExplode->enabled()) ++hits;
        return "wait";
    }

    std::string readFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void check(const std::string& what) {
        SCOPED_TRACE(testing::Message() << "event " << events << " (" << what << ")");
        const std::string& fired = k.Label25->caption();
        const int n = int(common::val(fired));
        ASSERT_TRUE(n >= 0 && n <= 6 && fired == std::to_string(n)) << fired;
        ASSERT_EQ(k.Label21->caption(), std::to_string(std::min(n + 1, 6)));
        int markers = 0;
        for (int i = 0; i <= 4; ++i) markers += k.Shape6[i].visible();
        ASSERT_EQ(markers, 5 - std::min(n, 5));
        // The score: whole hits of 5 or 10, at most one per round fired.
        const double score = common::val(k.Label17->caption());
        ASSERT_EQ(k.Label17->caption(), common::str(score));
        ASSERT_TRUE(score >= 0 && score <= 10 * n && std::fmod(score, 5) == 0) << score;
        ASSERT_EQ(std::fmod(common::val(k.Label23->caption()), 5), 0) << k.Label23->caption();
        ASSERT_TRUE(k.BonusMode == 0 || k.BonusMode == 1);
        // Drag scores only while the drag the player sees is on.
        if (k.DragShot == 1) ASSERT_NE(k.Label15->caption(), "0");
        // The phases: the search buttons and the terrain view never show together.
        if (k.cmdSearch->enabled() || k.cmdMagnify->enabled()) ASSERT_FALSE(k.Picture5->visible());
        // The settings file: 50 bytes, only the flight-time record ever changes, and it
        // holds the setting of the last Reset.
        const std::string settings = readFile(host.path("extra.txt"));
        ASSERT_EQ(settings.size(), 50u);
        ASSERT_EQ(settings.substr(0, 40), settingsStart_);
        std::string record = std::to_string(record_);
        record.resize(10, ' ');
        ASSERT_EQ(settings.substr(40), record);
        // The Masters list is whole lines or absent; never half written.
        const std::string masters = readFile(host.path("Masters.txt"));
        ASSERT_TRUE(masters.empty() || masters.ends_with("\r\n")) << masters;
        ASSERT_TRUE(host.messageBoxes.empty()) << host.messageBoxes.front().prompt;
        ASSERT_FALSE(host.ended);
    }

    std::mt19937 rng_;
    std::string settingsStart_;
    int record_ = 15;
};

TEST(RandomPlayerTest, TwoHundredGamesKeepTheGameConsistent) {
    RandomPlayer player(20261213);
    while (player.gamesFinished < 200 && !testing::Test::HasFatalFailure()) {
        player.act();
        ASSERT_LT(player.events, 400000) << "the games do not end";
    }
    // The games were really played: targets hit, not just shells fired.
    EXPECT_GT(player.hits, 0);
    RecordProperty("events", player.events);
    RecordProperty("hits", player.hits);
}

}  // namespace
