// A seeded random player: hundreds of whole games of random bar moves, drag clicks,
// flight-time changes and Fire clicks, in flight or not, with Reset as soon as it is
// enabled. After every event the game's invariants must hold.

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <optional>
#include <random>


#include "common/Numbers.h"
#include "common/Pi.h"
#include "game/frmMasters.h"
#include "tests/game/FlightFixture.h"

namespace {

class RandomPlayer : public fixtures::Flight {
public:
    explicit RandomPlayer(unsigned seed) : rng_(seed) {
        start();
        settingsStart_ = readFile(settingsPath_).value_or("").substr(0, 40);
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
        // Mostly firing: each bar move or drag click runs a whole pre-run of the flight.
        const int choice = usable(*k.Picture8) && !watching ? pick(0, 31) : 31;
        switch (choice) {
        case 10: {
            // A fair try at the target: a steep shell at the drag-free range's velocity.
            if (!usable(*k.VScroll1) || !usable(*k.VScroll2)) break;
            const int elevation = pick(60, 80);
            const double velocity = std::sqrt(double(k.TargetRangeKm) * 1000 * 9.8 / std::sin(2 * elevation * common::Pi / 180));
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
            // Mostly a brisk animation; now and then the slow end, where a flight takes
            // thousands of ticks.
            k.HScroll1->userSetValue(pick(0, 5) == 0 ? pick(1, 15) : pick(10, 15));
            return "flight-time bar";
        case 3:
            if (!usable(*k.cmdAdvanced)) break;
            k.cmdAdvanced->userClick();
            return "drag";
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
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

    // Read after every event, so without a stream's buffers: at most `limit` bytes from
    // `from` (negative: from the end), or nullopt when the file does not open.
    static std::optional<std::string> readFile(const std::string& path, long from = 0, std::size_t limit = 64) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return std::nullopt;
        std::string bytes(limit, '\0');
        std::fseek(f, from, from < 0 ? SEEK_END : SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, limit, f));
        std::fclose(f);
        return bytes;
    }

    void check(const std::string& what) {
        const std::string broken = brokenInvariant();
        ASSERT_EQ(broken, "") << "after event " << events << " (" << what << ")";
    }

    // The first invariant that does not hold, in words; empty when all hold.
    std::string brokenInvariant() {
        const std::string& fired = k.Label25->caption();
        const int n = int(common::val(fired));
        if (!(n >= 0 && n <= 6 && fired == std::to_string(n))) return "rounds fired " + fired;
        if (k.Label21->caption() != std::to_string(std::min(n + 1, 6))) return "round " + k.Label21->caption();
        int markers = 0;
        for (int i = 0; i <= 4; ++i) markers += k.Shape6[i].visible();
        if (markers != 5 - std::min(n, 5)) return std::to_string(markers) + " round markers";
        // The score: whole hits of 5 or 10, at most one per round fired.
        const double score = common::val(k.Label17->caption());
        if (k.Label17->caption() != common::str(score) || score < 0 || score > 10 * n || std::fmod(score, 5) != 0)
            return "score " + k.Label17->caption();
        if (std::fmod(common::val(k.Label23->caption()), 5) != 0) return "reachable " + k.Label23->caption();
        if (k.BonusMode != 0 && k.BonusMode != 1) return "bonus mode";
        // Drag scores only while the drag the player sees is on.
        if (k.DragShot == 1 && k.Label15->caption() == "0") return "drag on behind a drag coefficient of 0";
        // The phases: the search buttons and the terrain view never show together.
        if ((k.cmdSearch->enabled() || k.cmdMagnify->enabled()) && k.Picture5->visible())
            return "search and terrain view together";
        // The settings file: 50 bytes, only the flight-time record ever changes, and it
        // holds the setting of the last Reset.
        std::string record = std::to_string(record_);
        record.resize(10, ' ');
        if (readFile(settingsPath_) != settingsStart_ + record) return "settings file " + *readFile(settingsPath_);
        // The Masters list is whole lines or absent; never half written.
        const auto mastersEnd = readFile(mastersPath_, -2, 2);
        if (mastersEnd && !mastersEnd->empty() && *mastersEnd != "\r\n") return "Masters list ends in " + *mastersEnd;
        if (!host.messageBoxes.empty()) return "message box " + host.messageBoxes.front().prompt;
        if (host.ended) return "the program ended";
        return "";
    }

    std::mt19937 rng_;
    std::string settingsPath_ = host.path("extra.txt");
    std::string mastersPath_ = host.path("Masters.txt");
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
