// Reset: back to the search after a hit, the bonus shot after the fifth round, a new
// game after the sixth, and the flight-time setting saved on the way.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "tests/common/Unprivileged.h"
#include "tests/game/FlightFixture.h"

namespace {

class ResetTest : public fixtures::FlightTest {
protected:
    // The terrain view open with `fired` rounds fired and a score, Reset enabled.
    void turnAt(const char* fired, const char* round, const char* score = "10") {
        magnify(15.0f);
        k.Label25->setCaption(fired);
        k.Label21->setCaption(round);
        k.Label17->setCaption(score);
        k.cmdReset->setEnabled(true);
    }
    // A hit and its explosion up to the prompt.
    void hitAndExplode() {
        launch(14800, 1, 0, 0);
        tick();
        ASSERT_TRUE(k.tmrExplode->enabled());
        host.advance(3300);
        ASSERT_TRUE(k.cmdReset->enabled());
    }
    std::string readFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(ResetTest, AfterAHitTheGameGoesOnWithANewSearch) {
    turnAt("2", "3");
    k.cmdReset->setEnabled(false);
    hitAndExplode();
    k.HScroll1->setValue(9);
    // Bytes around the record are the player's business and stay as they are.
    std::string file = readFile(host.path("extra.txt"));
    file.replace(0, 40, std::string(40, 'a'));
    file += "tail";
    writeFile(host.path("extra.txt"), file);
    host.scriptRandom({0.0f, 0.5f, 0.99999994f, 0.2f, 0.7f});
    k.cmdReset->userClick();

    // The game's counters carry on; the score board stays without its divider.
    EXPECT_EQ(k.Label21->caption(), "3");
    EXPECT_EQ(k.Label25->caption(), "2");
    EXPECT_EQ(k.Label17->caption(), "15");
    EXPECT_EQ(k.BonusMode, 0);
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(k.Shape6[i].visible()) << i;  // untouched
    for (ui::Ref* c : {&k.Label12, &k.Label17, &k.Label22, &k.Label25, &k.Line20}) EXPECT_TRUE((*c)->visible());
    EXPECT_FALSE(k.Line19->visible());
    // Ready for a search.
    EXPECT_TRUE(k.cmdSearch->enabled());
    EXPECT_FALSE(k.cmdMagnify->enabled() || k.cmdReset->enabled() || k.tmrExplode->enabled());
    for (ui::Ref* c : {&k.Picture5, &k.Picture6, &k.Picture7, &k.Picture8, &k.cmdAdvanced, &k.Image11, &k.Label5,
                       &k.Line2, &k.Line3, &k.Line5, &k.Line6, &k.Shape3, &k.Line24})
        EXPECT_FALSE((*c)->visible()) << c->name();
    EXPECT_EQ(k.Label4->caption(), " To start Laser Radar Target          Aquisition, click Search (S)");
    EXPECT_EQ(k.Label31->caption(), "Real time to impact(sec) ");
    EXPECT_TRUE(k.Picture4->picture().empty());
    EXPECT_EQ(k.Line2->borderColor(), 0x00FFFFu);
    // The gun panel at 30 degrees and 250 m/s, drag off.
    EXPECT_EQ(k.Label1->caption(), "30");
    EXPECT_EQ(k.Label6->caption(), "250");
    EXPECT_EQ(k.Image6->height(), 330);
    EXPECT_EQ(k.Image6->top(), 540);
    EXPECT_EQ(k.Label15->caption(), "0");
    EXPECT_EQ(k.cmdAdvanced->caption(), "OFF");
    EXPECT_TRUE(k.cmdAdvanced->enabled() && k.Image7->enabled() && k.VScroll1->enabled() && k.VScroll2->enabled());
    // The shell and the markers at their start; the debris at the start of new arcs.
    EXPECT_EQ(k.Shape1[0].left(), 0);
    EXPECT_EQ(k.Shape1[0].top(), 9200);
    EXPECT_EQ(k.Line8->x1(), 500);
    EXPECT_EQ(k.Line9->y2(), 9150);
    EXPECT_EQ(k.ShotFired, 0);
    EXPECT_EQ(k.DebrisDist, (std::array<float, 5>{}));
    EXPECT_EQ(k.DebrisHeight, (std::array<float, 5>{}));
    EXPECT_EQ(k.shpExplode1->width(), 30);
    EXPECT_EQ(k.shpExplode2->width(), 55);
    EXPECT_EQ(k.shpExplode3->width(), 79);
    // The scale copies are gone, the thumbnail's grid at its places.
    EXPECT_FALSE(k.Label3.exists(1) || k.Line10.exists(33) || k.Label7.exists(16) || k.Line11.exists(1));
    EXPECT_EQ(k.Line1[4].y1(), 420);
    EXPECT_EQ(k.Line7[6].x2(), 620);
    // The setting in force is saved, and nothing else of the file changes.
    EXPECT_EQ(readFile(host.path("extra.txt")), std::string(40, 'a') + "9" + std::string(9, ' ') + "tail");
    // The next target's view opens as usual.
    magnify(20.0f);
    EXPECT_EQ(k.HScroll1->value(), 9);
    EXPECT_EQ(k.Label24->caption(), "Terrain Profile and Ballistic Simulator");
}

TEST_F(ResetTest, AfterTheFifthRoundTheBonusShotIsNext) {
    turnAt("5", "6", "20");
    k.cmdReset->userClick();
    EXPECT_EQ(k.BonusMode, 1);
    EXPECT_EQ(k.Label25->caption(), "5");
    magnify(20.0f);
    EXPECT_EQ(k.Label24->caption(), "Bonus Shot using Advanced Trajectory Simulator");
    EXPECT_EQ(k.Label23->caption(), "25");
    EXPECT_FALSE(k.cmdAdvanced->enabled());
}

// After the sixth round, hit, miss or still in flight, Reset starts a new game.
TEST_F(ResetTest, AfterTheSixthRoundANewGame) {
    for (const char* how : {"hit", "in flight"}) {
        SCOPED_TRACE(how);
        fixtures::Flight f;
        f.start();
        f.k.TargetRangeKm = 15;
        f.k.cmdMagnify->setEnabled(true);
        f.k.cmdMagnify->userClick();
        f.k.Label25->setCaption("6");
        f.k.Label21->setCaption("6");
        f.k.Label17->setCaption("25");
        f.k.BonusMode = 1;
        f.k.DragShot = 1;
        f.k.cmdSound->setVisible(false);
        for (int i = 0; i <= 4; ++i) f.k.Shape6[i].setVisible(false);
        if (std::string(how) == "hit") {
            f.launch(14800, 1, 0, 0);
            f.tick();
            f.host.advance(3300);
        } else {
            f.launch(100, 100, 300, 300);
            f.tick();
        }
        f.k.cmdReset->setEnabled(true);
        f.k.cmdReset->userClick();
        EXPECT_EQ(f.k.Label21->caption(), "1");
        EXPECT_EQ(f.k.Label25->caption(), "0");
        EXPECT_EQ(f.k.Label23->caption(), "30");
        EXPECT_EQ(f.k.Label17->caption(), "0");
        EXPECT_EQ(f.k.BonusMode, 0);
        EXPECT_EQ(f.k.DragShot, 0);
        for (int i = 0; i <= 4; ++i) EXPECT_TRUE(f.k.Shape6[i].visible()) << i;
        for (ui::Ref* c : {&f.k.Label12, &f.k.Label17, &f.k.Label22, &f.k.Label23, &f.k.Label25, &f.k.Line20})
            EXPECT_FALSE((*c)->visible()) << c->name();
        EXPECT_TRUE(f.k.cmdSound->visible());
        if (std::string(how) == "in flight") {
            // The timer ticks on, but with no shot fired nothing moves.
            EXPECT_TRUE(f.k.tmrShell->enabled());
            const float x = f.g.PosX;
            f.host.advance(500);
            EXPECT_EQ(f.g.PosX, x);
            EXPECT_TRUE(f.k.tmrShell->enabled());
        }
    }
}

// Reset puts the bars to 340 and 250: a bar elsewhere runs its change handler once, in
// the middle of Reset; a bar already there runs none.
TEST_F(ResetTest, BarsRunTheirChangeHandlersOnlyWhenMoved) {
    struct Case {
        int elevation, velocity;
        int elevationRuns, velocityRuns;
    } cases[] = {{340, 250, 0, 0}, {300, 250, 1, 0}, {300, 600, 1, 1}};
    for (const Case& c : cases) {
        fixtures::Flight f;
        f.start();
        f.k.TargetRangeKm = 15;
        f.k.cmdMagnify->setEnabled(true);
        f.k.cmdMagnify->userClick();
        f.k.VScroll1->setValue(c.elevation);
        f.k.VScroll2->setValue(c.velocity);
        int runs1 = 0, runs2 = 0;
        auto h1 = f.k.VScroll1->onChange, h2 = f.k.VScroll2->onChange;
        f.k.VScroll1->onChange = [&] { ++runs1; h1(); };
        f.k.VScroll2->onChange = [&] { ++runs2; h2(); };
        f.k.cmdReset->setEnabled(true);
        f.k.cmdReset->userClick();
        EXPECT_EQ(runs1, c.elevationRuns) << c.elevation;
        EXPECT_EQ(runs2, c.velocityRuns) << c.velocity;
        // What the handlers showed is overwritten by the later steps.
        EXPECT_EQ(f.k.Label4->caption(), " To start Laser Radar Target          Aquisition, click Search (S)");
        EXPECT_EQ(f.k.Label31->caption(), "Real time to impact(sec) ");
        EXPECT_FALSE(f.k.Line24->visible());
        EXPECT_EQ(f.k.Image6->height(), 330);
    }
}

// A settings file that cannot be written is told once per run, naming the file and
// the fault; Reset and the game go on. (The turn's Magnify finds the same file
// unreadable first; it is the same fault, told once.)
TEST_F(ResetTest, UnwritableSettingsFileIsReportedOnce) {
    auto settingsFaults = [&] {
        int n = 0;
        for (const auto& box : host.messageBoxes) n += box.prompt.find(host.path("extra.txt")) != std::string::npos;
        return n;
    };
    std::filesystem::remove(host.path("extra.txt"));
    std::filesystem::create_directory(host.path("extra.txt"));  // a folder where the file should be
    for (int turn = 0; turn < 3; ++turn) {
        turnAt("1", "2");
        k.cmdReset->userClick();
        EXPECT_TRUE(k.cmdSearch->enabled());
        EXPECT_FALSE(k.Picture5->visible());
        EXPECT_EQ(settingsFaults(), 1) << "turn " << turn;
    }
    EXPECT_TRUE(std::filesystem::is_directory(host.path("extra.txt")));
    EXPECT_FALSE(host.ended);
}

TEST(ResetFault, ResetThatCannotWriteTellsThePlayerWhenNothingElseDid) {
    fixtures::Flight f;
    f.start();
    f.k.TargetRangeKm = 15;
    f.k.cmdMagnify->setEnabled(true);
    f.k.cmdMagnify->userClick();
    ASSERT_TRUE(f.host.messageBoxes.empty());
    // The file becomes a folder while the terrain view is open.
    std::filesystem::remove(f.host.path("extra.txt"));
    std::filesystem::create_directory(f.host.path("extra.txt"));
    f.k.cmdReset->setEnabled(true);
    f.k.cmdReset->userClick();
    ASSERT_EQ(f.host.messageBoxes.size(), 1u);
    EXPECT_NE(f.host.messageBoxes[0].prompt.find(f.host.path("extra.txt") + " cannot be written"), std::string::npos)
        << f.host.messageBoxes[0].prompt;
    EXPECT_TRUE(f.k.cmdSearch->enabled());
}

// Once the flight-time record could not be written, the setting in force stays for the
// rest of the run: the next views do not read the file back, which would fail (a folder
// in its place) or bring an older record (a file that may be read but not written).
TEST(ResetFault, FlightTimeSettingStaysInForceWhenItCannotBeSaved) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        bool unprivileged;  // played as user 65534, for whom the file is read-only
        std::function<void(const std::string&)> spoil;
    } cases[] = {
        {"a folder in the file's place", false,
         [](const std::string& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
        {"a file that may be read but not written", true,
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(40, ' ') << "7         ";
             fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::Flight f;
        f.start();
        f.magnify(15);
        f.k.HScroll1->setValue(10);
        c.spoil(f.host.path("extra.txt"));
        // Two more targets; the bar and the player's messages must then show the setting
        // in force, told once, with what happens to it.
        auto check = [&f]() -> std::string {
            for (int turn = 0; turn < 2; ++turn) {
                f.k.cmdReset->setEnabled(true);
                f.k.cmdReset->userClick();
                f.magnify(15);
            }
            std::string seen = "bar " + std::to_string(f.k.HScroll1->value()) + ", messages " +
                               std::to_string(f.host.messageBoxes.size());
            for (const auto& box : f.host.messageBoxes) seen += "\n" + box.prompt;
            const bool told =
                seen.find(f.host.path("extra.txt") + " cannot be written: ") != std::string::npos &&
                seen.find("The game goes on with the flight-time setting 10. For the rest of this run the "
                          "flight-time bar keeps its setting, and the file is not read.") != std::string::npos;
            return seen.rfind("bar 10, messages 1\n", 0) == 0 && told ? "" : seen;
        };
        if (c.unprivileged) {
            ASSERT_EQ(::chmod(f.host.folder().c_str(), 0755), 0);  // the ordinary user passes through
            fixtures::expectAsOrdinaryUser(check);
        } else {
            EXPECT_EQ(check(), "");
        }
    }
}

// Drag switched on while the debris still flies is switched off by Reset with its
// button and coefficient: the next target's hit scores as the "OFF" button says.
TEST_F(ResetTest, DragSwitchedOnDuringTheExplosionIsOffAfterReset) {
    turnAt("1", "2", "5");
    k.cmdReset->setEnabled(false);
    launch(14800, 1, 0, 0);
    tick();
    ASSERT_TRUE(k.tmrExplode->enabled());
    ASSERT_TRUE(k.cmdAdvanced->enabled());
    k.cmdAdvanced->userClick();
    ASSERT_EQ(k.DragShot, 1);
    host.advance(3300);
    k.cmdReset->userClick();
    EXPECT_EQ(k.DragShot, 0);
    EXPECT_EQ(k.Label15->caption(), "0");
    magnify(15.0f);
    launch(14800, 1, 0, 0);
    tick();
    EXPECT_EQ(k.Label17->caption(), "15");
}

}  // namespace
