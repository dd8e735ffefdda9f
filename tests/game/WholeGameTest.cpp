// Whole games as a player plays them, on the virtual clock: search, magnify, aim, fire,
// watch the flight to its end, the explosion, Reset; the bonus shot and the Masters list.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/Numbers.h"
#include "common/Pi.h"
#include "game/frmMasters.h"
#include "tests/game/FlightFixture.h"

namespace {

using fixtures::Flight;

// The bar values that give a wanted ending for a target, found by firing on a second
// window at the same target: the same game decides, so the aim is exact.
class RangeFinder {
public:
    explicit RangeFinder(float rangeKm) {
        f_.start();
        f_.k.TargetRangeKm = rangeKm;
        f_.k.cmdMagnify->setEnabled(true);
        f_.k.cmdMagnify->userClick();
    }
    struct Aim {
        int elevationBar, velocity;
    };
    std::optional<Aim> find(const std::string& ending, const std::string& drag = "0") {
        for (int elevationBar = 290; elevationBar <= 340; elevationBar += 2) {
            // A hit lies near the drag-free range's velocity; the misses are found from the slowest.
            const double sin2 = std::sin(2 * (370 - elevationBar) * common::Pi / 180);
            const double estimate = std::sqrt(double(f_.k.TargetRangeKm) * 1000 * 9.8 / sin2);
            const int from = ending == "hit" ? std::max(250, int(estimate / 10) * 10 - 40) : 250;
            for (int velocity = from; velocity <= 750; velocity += 10)
                if (fire({elevationBar, velocity}, drag) == ending) return Aim{elevationBar, velocity};
        }
        return std::nullopt;
    }

private:
    std::string fire(Aim aim, const std::string& drag) {
        auto& k = f_.k;
        k.Label21->setCaption("1");  // never the game's last round
        k.Label25->setCaption("0");
        k.tmrExplode->setEnabled(false);
        k.Line28->setVisible(false);
        k.Line37->setVisible(false);
        k.Label15->setCaption(drag);
        // Fire reads the gauges' captions; the bars' pre-runs are not needed here.
        k.Label1->setCaption(common::str(370 - aim.elevationBar));
        k.Label6->setCaption(common::str(aim.velocity));
        k.Image7->setEnabled(true);
        k.Image7->userClick();
        for (int i = 0; i < 2000 && k.tmrShell->enabled(); ++i) f_.host.advance(17);
        return f_.outcome();
    }
    Flight f_;
};

class Player : public Flight {
public:
    Player() { start(); }

    void search(float r) {
        host.scriptRandom({r});
        k.cmdSearch->userClick();
        for (int i = 0; i < 2000 && !k.cmdMagnify->enabled(); ++i) host.advance(50);
        ASSERT_TRUE(k.cmdMagnify->enabled());
        k.cmdMagnify->userClick();
    }
    // Aims for the ending on this target and fires; returns after the flight.
    void shoot(const std::string& ending, std::optional<float> dragR = std::nullopt) {
        std::string drag = "0";
        if (dragR) drag = common::str(common::sng(std::floor(*dragR * 10 + 1) / 1000));
        const auto aim = RangeFinder(k.TargetRangeKm).find(ending, drag);
        ASSERT_TRUE(aim) << "no aim gives " << ending << " at " << k.TargetRangeKm << " km";
        k.VScroll1->userSetValue(aim->elevationBar);
        k.VScroll2->userSetValue(aim->velocity);
        if (dragR) {
            host.scriptRandom({*dragR});
            k.cmdAdvanced->userClick();
            ASSERT_EQ(k.Label15->caption(), drag);
        }
        ASSERT_TRUE(k.Image7->enabled());
        k.Image7->userClick();
        for (int i = 0; i < 2000 && k.tmrShell->enabled(); ++i) host.advance(17);
        ASSERT_EQ(outcome(), ending);
    }
    void waitForPrompt() {
        for (int i = 0; i < 40 && !k.cmdReset->enabled(); ++i) host.advance(100);
        ASSERT_TRUE(k.cmdReset->enabled());
    }
    struct Board {
        std::string round, fired, reachable, score;
        bool operator==(const Board&) const = default;
    };
    Board board() {
        return {k.Label21->caption(), k.Label25->caption(), k.Label23->caption(), k.Label17->caption()};
    }
};

void PrintTo(const Player::Board& b, std::ostream* os) {
    *os << "round " << b.round << ", fired " << b.fired << ", max " << b.reachable << ", score " << b.score;
}

constexpr const char* BonusTitle = "Bonus Shot using Advanced Trajectory Simulator";
constexpr const char* NormalTitle = "Terrain Profile and Ballistic Simulator";

// Two games: the first misses every way, hits with and without drag and misses the bonus
// shot; the second hits with drag five times and the bonus shot, and enters a name.
TEST(WholeGameTest, ScriptedGames) {
    Player p;
    auto& k = p.k;
    using B = Player::Board;

    p.search(0.1f);
    EXPECT_EQ(p.board(), (B{"1", "0", "50", "0"}));
    p.shoot("ground");
    EXPECT_EQ(p.board(), (B{"2", "1", "40", "0"}));
    p.shoot("mountain");
    EXPECT_EQ(p.board(), (B{"3", "2", "30", "0"}));
    p.shoot("overshoot");
    EXPECT_EQ(p.board(), (B{"4", "3", "20", "0"}));
    EXPECT_EQ(k.Label24->caption(), NormalTitle);
    p.shoot("hit", 0.45f);  // drag 0.005: the maximum rises by 5, the hit scores 10
    EXPECT_EQ(p.board(), (B{"5", "4", "25", "10"}));
    EXPECT_FALSE(k.Label23->visible());
    p.waitForPrompt();
    EXPECT_EQ(k.Label4->caption(), " Click Reset to continue the game");
    k.cmdReset->userClick();
    EXPECT_EQ(k.Label4->caption(), " To start Laser Radar Target          Aquisition, click Search (S)");

    p.search(0.3f);
    EXPECT_EQ(p.board(), (B{"5", "4", "20", "10"}));
    p.shoot("hit");
    EXPECT_EQ(p.board(), (B{"6", "5", "20", "15"}));
    EXPECT_EQ(k.Label24->caption(), BonusTitle);
    EXPECT_FALSE(k.cmdAdvanced->enabled());
    p.waitForPrompt();
    k.cmdReset->userClick();
    EXPECT_EQ(k.BonusMode, 1);

    p.search(0.6f);
    EXPECT_EQ(k.Label24->caption(), BonusTitle);
    EXPECT_EQ(p.board(), (B{"6", "5", "20", "15"}));
    p.shoot("mountain");
    EXPECT_EQ(p.board(), (B{"6", "6", "15", "15"}));
    EXPECT_FALSE(k.Label21->visible());
    EXPECT_EQ(k.Label4->caption(), " Click Reset to start a new game");
    EXPECT_TRUE(k.cmdReset->enabled());
    EXPECT_EQ(p.host.app().existing<game::frmMasters>(), nullptr);
    k.cmdReset->userClick();
    EXPECT_EQ(p.board(), (B{"1", "0", "30", "0"}));
    EXPECT_FALSE(k.Label17->visible());
    // Reset moved the bars back while the bonus mode still stood: their pre-runs
    // plotted a path, which no view of the new game shows.
    ASSERT_FALSE(k.Picture5->points().empty());

    // The second game: five drag hits, each on its own target, then the bonus shot.
    const float stops[] = {0.15f, 0.35f, 0.55f, 0.75f, 0.95f};
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        p.search(stops[round - 1]);
        EXPECT_TRUE(k.Picture5->points().empty() && k.Picture11->points().empty());
        p.shoot("hit", 0.05f * float(round));
        EXPECT_EQ(k.Label17->caption(), std::to_string(10 * round));
        p.waitForPrompt();
        k.cmdReset->userClick();
    }
    p.search(0.5f);
    EXPECT_EQ(k.Label23->caption(), "55");
    p.shoot("hit");
    EXPECT_EQ(p.board(), (B{"6", "6", "55", "55"}));
    auto* masters = p.host.app().existing<game::frmMasters>();
    ASSERT_NE(masters, nullptr);
    ASSERT_TRUE(masters->isLoaded() && masters->visible() && masters->Text1->visible());
    EXPECT_EQ(p.host.focused, &*masters->Text1);
    masters->Text1->setText("Ada");
    masters->Text1->userKeyPress(13);
    std::ifstream in(p.host.path("Masters.txt"), std::ios::binary);
    const std::string list{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(list.find("Ada - Grand Master of Korvane\r\n"), std::string::npos) << list;
    EXPECT_EQ(p.host.sounds.back(), p.host.path("gong.wav"));
    p.waitForPrompt();
    EXPECT_EQ(k.Label4->caption(), " Click Reset to start a new game");
    k.cmdReset->userClick();
    EXPECT_EQ(p.board(), (B{"1", "0", "30", "0"}));
}

}  // namespace
