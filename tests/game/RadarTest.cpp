// The laser-radar sweep: spot motion, walls, thumbnails and the acquired target.

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>

#include "tests/common/Unprivileged.h"
#include "tests/game/GameFixture.h"

namespace {

struct Tick {
    float x, y;
    bool acquired;
};

class RadarTest : public fixtures::GameTest {
protected:
    void SetUp() override { start(); }

    // A random number that makes the spot stop at `depth` (1..6000).
    static float stopAt(int depth) { return (float(depth) - 0.5f) / 6000.0f; }

    void search(int stopDepth) {
        host.scriptRandom({stopAt(stopDepth)});
        k.cmdSearch->userClick();
        ASSERT_EQ(k.StopDepth, stopDepth);
    }
    bool acquired() const { return k.cmdMagnify->enabled(); }

    // Sweeps until acquisition (or `limit` ticks), recording each tick.
    std::vector<Tick> sweep(int limit = 400) {
        std::vector<Tick> ticks;
        for (int i = 0; i < limit && !acquired(); ++i) {
            host.advance(50);
            ticks.push_back({g.PosX, g.PosY, acquired()});
        }
        return ticks;
    }
};

TEST_F(RadarTest, FirstTickMovesTheSpotAndShowsTheFirstProfile) {
    search(6000);
    host.advance(50);
    EXPECT_EQ(k.SweepSpeed, 9000);
    EXPECT_EQ(k.Shape2->left(), 450);
    EXPECT_EQ(k.Shape2->top(), 2025);
    EXPECT_NEAR(k.Shape2->width(), 193.8, 0.05);
    EXPECT_FLOAT_EQ(k.Shape2->height(), k.Shape2->width() / 2);
    EXPECT_FLOAT_EQ(k.Line2->x1(), k.Shape2->left() + k.Shape2->width() / 2);
    EXPECT_EQ(k.Picture4->picture().path, host.path("Graphics/Profile1.bmp"));
    EXPECT_EQ(k.Label4->caption(), "  Target aquisition in progress");
    EXPECT_FALSE(k.cmdSearch->enabled());
    EXPECT_FALSE(acquired());
}

TEST_F(RadarTest, ASmallStopDepthAcquiresInTheFirstTickAtTheRangeFloor) {
    search(24);
    host.advance(50);
    ASSERT_TRUE(acquired());
    EXPECT_EQ(g.PosX, 450);
    EXPECT_EQ(g.PosY, 25);
    EXPECT_EQ(k.TargetRangeKm, 10.7f);
    EXPECT_EQ(k.Label5->caption(), " Target at 10.7 km");
    EXPECT_TRUE(k.Label5->visible());
    EXPECT_EQ(k.Line2->borderColor(), 255u);
    EXPECT_FALSE(k.Shape2->visible());
    EXPECT_TRUE(k.Shape3->visible());
    EXPECT_FLOAT_EQ(k.Shape3->left() + k.Shape3->width() / 2, 450);
    EXPECT_FLOAT_EQ(k.Shape3->top() + k.Shape3->height() / 2, 2025);
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());  // the sweep has ended
    EXPECT_EQ(k.Label4->caption(),
              " Click Magnify (M) to display the     Terrain Profile and start the           Ballistic Simulator");
    EXPECT_EQ(host.beeps, 1);
}

// The depth grows by 25 per tick; the target lies at the first multiple above the stop
// depth, and the caption shows the range's text cut (not rounded) to four characters.
TEST_F(RadarTest, TargetDepthAndTheCaptionCutToFourCharacters) {
    search(3210);
    const auto ticks = sweep();
    ASSERT_TRUE(acquired());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].y, 25.0f * float(i + 1));
    EXPECT_EQ(ticks.back().y, 3225);  // unless the spot was by the left wall
    ASSERT_GT(k.TargetRangeKm, 10.7f);
    std::smatch m;
    const std::string caption = k.Label5->caption();
    ASSERT_TRUE(std::regex_match(caption, m, std::regex(R"( Target at (\d+\.\d) km)"))) << caption;
    EXPECT_NEAR(std::stod(m[1]), std::floor(double(k.TargetRangeKm) * 10) / 10, 1e-9) << k.TargetRangeKm;
    const double d = std::hypot(k.Line3->x1() - 1810.0, k.Line3->y1() - 1320.0);
    EXPECT_NEAR(k.TargetRangeKm, d * 0.00182 + 7.45, 1e-4);
}

// Near the left wall (x <= 200) nothing is acquired though the depth is passed; the spot
// moves on, unresized, until a tick with x > 200 acquires it.
TEST_F(RadarTest, NoAcquisitionByTheLeftWall) {
    search(6000);
    const auto free = sweep(200);
    std::size_t near = 0;
    while (near < free.size() && !(free[near].x <= 200 && free[near].x > -1000 && near > 0)) ++near;
    ASSERT_LT(near, free.size()) << "the sweep never came back to the left wall";

    testhost::TestHost h;
    auto& w = h.app().form<game::Korvane>();
    auto& gg = h.app().global<game::Module1>();
    w.show();
    h.scriptRandom({stopAt(int(free[near].y) - 1)});
    w.cmdSearch->userClick();
    for (std::size_t i = 0; i < near; ++i) h.advance(50);
    const float widthBefore = w.Shape2->width();
    h.advance(50);  // the tick by the wall: past the depth, not acquired
    EXPECT_EQ(gg.PosX, free[near].x);
    EXPECT_FALSE(w.cmdMagnify->enabled());
    EXPECT_EQ(w.Shape2->left(), gg.PosX);
    EXPECT_EQ(w.Shape2->width(), widthBefore);
    std::size_t next = near + 1;
    while (next < free.size() && free[next].x <= 200) {
        h.advance(50);
        EXPECT_FALSE(w.cmdMagnify->enabled());
        ++next;
    }
    ASSERT_LT(next, free.size()) << "the sweep never left the left wall";
    h.advance(50);
    EXPECT_TRUE(w.cmdMagnify->enabled());
    EXPECT_EQ(w.Line3->x1(), free[next].x);
    EXPECT_EQ(w.Line3->y1(), free[next].y + 2000);
}

// The tick that passes the right wall hands over and, past the depth, also acquires;
// the wall beep sounds with the sound off, the acquisition beep does not.
TEST_F(RadarTest, RightWallTickThatAcquiresWithTheSoundOff) {
    search(6000);
    const auto free = sweep(200);
    std::size_t wall = 0;
    while (wall < free.size() && free[wall].x <= 14500) ++wall;
    ASSERT_LT(wall, free.size());

    testhost::TestHost h;
    auto& w = h.app().form<game::Korvane>();
    w.show();
    h.app().global<common::SharedState>().SoundOff = 1;
    h.scriptRandom({stopAt(int(free[wall].y) - 1)});
    w.cmdSearch->userClick();
    for (std::size_t i = 0; i <= wall; ++i) h.advance(50);
    EXPECT_TRUE(w.cmdMagnify->enabled());
    EXPECT_EQ(h.beeps, 1);
    EXPECT_EQ(w.Line3->x1(), free[wall].x);
    EXPECT_FALSE(w.tmrBounce->enabled());
    EXPECT_FALSE(w.tmrBounce2->enabled());
    h.advance(500);
    EXPECT_EQ(w.Line3->x1(), free[wall].x);  // no tick ran after the acquisition
}

TEST_F(RadarTest, WallsHandOverAndBeepWhateverTheSoundSwitch) {
    shared.SoundOff = 1;
    search(6000);
    const auto ticks = sweep(60);
    int walls = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        if ((ticks[i].x < ticks[i - 1].x) != (i >= 2 && ticks[i - 1].x < ticks[i - 2].x)) ++walls;
    EXPECT_GE(walls, 2);
    EXPECT_EQ(host.beeps, walls);
    for (const auto& t : ticks) {
        EXPECT_LT(t.x, 14720);
        EXPECT_GT(t.x, -460);
    }
}

// Driving single ticks from a chosen state: the speed kept at exactly 7360, and the
// thumbnail kept on a band bound and left of the map.
TEST_F(RadarTest, SpeedAndThumbnailEdgeCases) {
    search(6000);
    host.advance(50);

    g.PosX = 7360;
    k.SweepSpeed = 1234;
    k.tmrBounce_Timer();
    EXPECT_EQ(k.SweepSpeed, 1234);
    EXPECT_EQ(g.PosX, 7360 + 0.05f * 1234);

    struct Case {
        float from;
        int direction;
        float to;
    } cases[] = {{1281.25f, +1, 2500}, {100, -1, -410}};
    for (const auto& c : cases) {
        k.Picture4->setPicture(ui::loadPicture(host.path("Graphics/Profile7.bmp")));
        g.PosX = c.from;
        c.direction > 0 ? k.tmrBounce_Timer() : k.tmrBounce2_Timer();
        EXPECT_EQ(g.PosX, c.to);
        EXPECT_EQ(k.Picture4->picture().path, host.path("Graphics/Profile7.bmp")) << c.to;
    }
}

// A target straight below the gun point: the split point lies at r / (1 + r) along the
// gun-to-target line instead of dividing by zero.
TEST_F(RadarTest, TargetStraightBelowTheGunPoint) {
    search(1);
    g.PosX = 850;  // one step to the right ends at x 1810, the gun's x
    g.PosY = 975;
    k.tmrBounce_Timer();
    ASSERT_TRUE(acquired());
    ASSERT_EQ(k.Line3->x1(), 1810);
    const double r = k.SplitRatio;
    const double expectedY = 1320 + (3000 - 1320) * r / (1 + r);
    EXPECT_EQ(k.Line5->x1(), 1810);
    EXPECT_NEAR(k.Line5->y1(), expectedY, 0.01);
    EXPECT_EQ(k.Line3->x2(), k.Line5->x1());
    EXPECT_EQ(k.Line3->y2(), k.Line5->y1());
}

// One tick moving right from x < 7360 ends at 1.6 x + 450, from x > 7360 at 0.4 x + 8832:
// the start that ends the tick at `to`.
float startFor(float to) { return to < 12000 ? (to - 450) / 1.6f : (to - 8832) / 0.4f; }

// The thumbnail band at each band bound and one twip either side: strictly inside a
// band loads its picture; exactly on a bound keeps the picture shown.
TEST_F(RadarTest, SweepTickLoadsTheBandOfItsPosition) {
    search(6000);
    const std::string shown = host.path("pictures/target.png");
    const float bounds[] = {2500, 3250, 4750, 6250, 7750, 9250, 10750, 12250, 13750};
    for (int i = 0; i < 9; ++i) {
        struct Row {
            float to;
            std::string picture;
        } rows[] = {
            {bounds[i] - 1, host.path("Graphics/Profile" + std::to_string(i + 1) + ".bmp")},
            {bounds[i], shown},
            {bounds[i] + 1, host.path("Graphics/Profile" + std::to_string(i + 2) + ".bmp")},
        };
        for (const Row& r : rows) {
            k.Picture4->setPicture(ui::loadPicture(shown));
            g.PosX = startFor(r.to);
            g.PosY = 100;
            k.tmrBounce_Timer();
            ASSERT_NEAR(g.PosX, r.to, 0.01f);
            EXPECT_EQ(k.Picture4->picture().path, r.picture) << "tick ending at " << g.PosX;
            EXPECT_FALSE(acquired());
        }
    }
}

// Ticks that acquire: the bearing from the radar point, the split ratio and point, the
// range and its caption, and where the caption stands. The expected figures were
// worked out apart from the program, each formula in double precision stored as single.
TEST_F(RadarTest, AcquiringTickFindsTheTargetsGeometry) {
    struct Row {
        const char* what;
        float fromX, fromY;
        int direction;
        float x, bearing, ratio, splitX, splitY, range;
        const char* caption;
        float labelLeft, labelTop;
        int beeps;
    } rows[] = {
        {"moving right", 5000, 975, +1, 8450, 81.6513138f, 0.399588555f, 3705.74854f, 1799.64722f, 19.9156055f,
         " Target at 19.9 km", 8175, 3080, 1},
        {"passing the right wall", 14300, 975, +1, 14552, 85.9494019f, 0.40896076f, 5508.45508f, 1807.63184f,
         30.8411388f, " Target at 30.8 km", 14277, 3080, 2},
        {"left of the radar: a negative bearing", 500, 475, +1, 1250, -77.4911041f, 0.052570641f, 1782.03076f,
         1378.93518f, 10.7f, " Target at 10.7 km", 975, 2580, 1},
        {"moving left", 10000, 2975, -1, 7168, 57.2528152f, 0.346386433f, 3188.45898f, 2266.75806f, 19.2800789f,
         " Target at 19.2 km", 6893, 5080, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        auto& m = h.app().global<game::Module1>();
        w.show();
        h.scriptRandom({stopAt(int(r.fromY))});  // stops within this tick
        w.cmdSearch->userClick();
        m.PosX = r.fromX;
        m.PosY = r.fromY;
        r.direction > 0 ? w.tmrBounce_Timer() : w.tmrBounce2_Timer();
        ASSERT_TRUE(w.cmdMagnify->enabled());
        EXPECT_EQ(m.PosX, r.x);
        EXPECT_FLOAT_EQ(w.TargetBearing, r.bearing);
        EXPECT_FLOAT_EQ(w.SplitRatio, r.ratio);
        EXPECT_FLOAT_EQ(w.Line5->x1(), r.splitX);
        EXPECT_FLOAT_EQ(w.Line5->y1(), r.splitY);
        EXPECT_EQ(w.Line3->x2(), w.Line5->x1());
        EXPECT_EQ(w.Line3->y2(), w.Line5->y1());
        EXPECT_FLOAT_EQ(w.TargetRangeKm, r.range);
        EXPECT_EQ(w.Label5->caption(), r.caption);
        EXPECT_EQ(w.Label5->left(), r.labelLeft);
        EXPECT_EQ(w.Label5->top(), r.labelTop);
        EXPECT_EQ(h.beeps, r.beeps);
        EXPECT_FALSE(w.tmrBounce->enabled());
        EXPECT_FALSE(w.tmrBounce2->enabled());
        EXPECT_FALSE(h.app().scheduler().nextDue().has_value());
    }
}

// Every Search reseeds the random numbers from the clock, so no two games share a depth.
TEST_F(RadarTest, SearchReseedsFromTheClock) {
    const std::size_t before = host.seedsGiven.size();
    search(3000);
    EXPECT_EQ(host.seedsGiven.size(), before + 1);
}

// Profile pictures that cannot be read: the thumbnail keeps its picture, the player is
// told once in the run (naming the first file and its fault), and the sweep goes on.
TEST_F(RadarTest, UnreadableProfilesAreToldOnceAndTheSweepGoesOn) {
    struct Case {
        const char* what;
        std::function<void(testhost::TestHost&)> spoil;
        std::string told;       // the first file and its fault, as the message gives them
        bool unprivileged = false;  // swept as user 65534, for whom the file is closed
    } cases[] = {
        {"a missing file, then a folder in a file's place",
         [](testhost::TestHost& h) {
             std::filesystem::remove(h.path("Graphics/Profile1.bmp"));
             std::filesystem::remove(h.path("Graphics/Profile3.bmp"));
             std::filesystem::create_directory(h.path("Graphics/Profile3.bmp"));
         },
         "Graphics/Profile1.bmp: file not found"},
        {"a file cut short", [](testhost::TestHost& h) { std::filesystem::resize_file(h.path("Graphics/Profile1.bmp"), 200); },
         "Graphics/Profile1.bmp: not a picture (cut short)"},
        {"no Graphics folder at all", [](testhost::TestHost& h) { std::filesystem::remove_all(h.path("Graphics")); },
         "Graphics/Profile1.bmp: file not found"},
        {"a file no one may read",
         [](testhost::TestHost& h) {
             std::filesystem::permissions(h.path("Graphics/Profile1.bmp"), std::filesystem::perms::none);
         },
         "Graphics/Profile1.bmp: cannot open: Permission denied", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhost::TestHost h;
        auto& w = h.app().form<game::Korvane>();
        w.show();
        c.spoil(h);
        // One message, naming the file and its fault, and the sweep runs on.
        auto check = [&h, &w, &c]() -> std::string {
            h.scriptRandom({stopAt(6000)});
            w.cmdSearch->userClick();
            for (int i = 0; i < 40; ++i) h.advance(50);
            std::string seen = std::to_string(h.messageBoxes.size()) + " message" +
                               (h.app().scheduler().nextDue().has_value() ? ", sweeping" : ", stopped");
            for (const auto& box : h.messageBoxes) seen += "\n" + box.prompt;
            return seen.rfind("1 message, sweeping\n", 0) == 0 && seen.find(h.path(c.told)) != std::string::npos
                       ? ""
                       : seen;
        };
        if (c.unprivileged) {
            ASSERT_EQ(::chmod(h.folder().c_str(), 0755), 0);  // the ordinary user passes through
            fixtures::expectAsOrdinaryUser(check);
        } else {
            EXPECT_EQ(check(), "");
        }
    }
}

}  // namespace
