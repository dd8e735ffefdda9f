// The main window at start-up and shutdown, and the settings record it writes.

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/game/GameFixture.h"

namespace {

using fixtures::GameTest;
namespace fs = std::filesystem;

// Queues five random numbers, runs start-up and checks the state it leaves: the counters, the
// flight-time bar at 15, the state of each control, that no timer is running and no sound has
// played, and the debris widths.
TEST_F(GameTest, StartsInTheStateOfANewGame) {
    // The debris widths checked at the end are drawn from these numbers in the order they were
    // queued.
    host.scriptRandom({0.0f, 0.5f, 0.9999f, 0.25f, 0.1f});
    start();
    EXPECT_EQ(k.Label21->caption(), "1");
    EXPECT_EQ(k.Label25->caption(), "0");
    EXPECT_EQ(k.ShotFired, 0);
    EXPECT_EQ(k.HScroll1->value(), 15);
    // The expected path ends in a slash, so a file name can be appended to AppPath without adding
    // a separator.
    EXPECT_EQ(shared.AppPath, host.folder() + "/");

    // Each row gives the visibility and the enabled state that start-up must leave. Only
    // cmdMagnify and cmdReset start disabled. Picture5 to Picture8, which Magnify shows later,
    // start hidden.
    struct Seen {
        ui::Ref* control;
        bool visible, enabled;
    } expected[] = {
        {&k.Picture2, true, true},   {&k.Picture5, false, true},  {&k.Picture6, false, true},
        {&k.Picture7, false, true},  {&k.Picture8, false, true},  {&k.Image6, true, true},
        {&k.cmdSearch, true, true},  {&k.cmdMagnify, true, false}, {&k.cmdReset, true, false},
        {&k.cmdAdvanced, false, true}, {&k.Label12, false, true}, {&k.Label22, false, true},
        {&k.Label17, false, true},   {&k.Label23, false, true},   {&k.Label25, false, true},
        {&k.Line19, false, true},    {&k.Line20, false, true},
    };
    for (const auto& e : expected) {
        EXPECT_EQ((*e.control)->visible(), e.visible) << e.control->name();
        EXPECT_EQ((*e.control)->enabled(), e.enabled) << e.control->name();
    }
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(k.Shape6[i].visible()) << i;
    EXPECT_TRUE(k.Picture4->picture().empty());
    // An empty scheduler means start-up started no timer. A search does start one, as
    // ClosingTheWindowStopsItsTimers shows.
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());  // no timer runs
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.beeps, 0);

    // The debris widths come from five successive numbers, in order.
    const float widths[] = {30, 55, 79, 42, 35};
    ui::Ref* debris[] = {&k.shpExplode1, &k.shpExplode2, &k.shpExplode3, &k.shpExplode4, &k.shpExplode5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*debris[i])->width(), widths[i]) << i;
    // Start-up passes exactly one seed, however many numbers it draws.
    EXPECT_EQ(host.seedsGiven.size(), 1u);
}

// Five horizontal grid lines stand 90 twips apart from y 60, and seven vertical ones 90 apart from
// x 80. For example, Line7[6] is at 80 + 90 * 6 = 620.
TEST_F(GameTest, GridAndMarkerCopiesStandAtTheirPlaces) {
    start();
    const float gridY[] = {60, 150, 240, 330, 420};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(k.Line1[i].visible());
        EXPECT_EQ(k.Line1[i].y1(), gridY[i]);
        EXPECT_EQ(k.Line1[i].y2(), gridY[i]);
    }
    for (int i = 0; i <= 6; ++i) {
        EXPECT_TRUE(k.Line7[i].visible());
        EXPECT_EQ(k.Line7[i].x1(), 80 + 90 * i);
        EXPECT_EQ(k.Line7[i].x2(), 80 + 90 * i);
    }
    // The marker tops are not evenly spaced: the first two are 100 apart and the rest 135 apart.
    // All five share the left edge 2720.
    const float markerTop[] = {700, 600, 465, 330, 195};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(k.Shape6[i].top(), markerTop[i]);
        EXPECT_EQ(k.Shape6[i].left(), 2720);
    }
}

TEST_F(GameTest, PlacedCentredAndHigherEvenOnASmallScreen) {
    struct Case {
        float screenW, screenH;
    } cases[] = {{19200, 15360}, {12000, 9000}};
    for (const auto& c : cases) {
        // Each case gets its own host, so the screen size is set before the window is first shown.
        testhost::TestHost h;
        h.setScreenTw(c.screenW, c.screenH);
        auto& w = h.app().form<game::Korvane>();
        w.show();
        EXPECT_FLOAT_EQ(w.left(), (c.screenW - w.width()) / 2);
        // The window is centred across, and its top is 200 twips above centre. On 12000 by 9000
        // that gives (9000 - height) / 2 - 200.
        EXPECT_FLOAT_EQ(w.top(), (c.screenH - w.height()) / 2 - 200);
    }
}

TEST_F(GameTest, StartUpWritesFifteenIntoRecordFiveLeavingOtherBytes) {
    std::string before;
    // The letters A to Z repeat over 64 bytes, so a change to any byte outside the record would
    // show.
    for (int i = 0; i < 64; ++i) before += char('A' + i % 26);
    writeFile(settingsPath(), before);
    start();
    std::string after = readFile(settingsPath());
    // The file already covers the record, so writing it must not change the file's length.
    ASSERT_EQ(after.size(), before.size());
    // Record five is bytes 40 to 49: the value 15, left-aligned and padded with blanks to ten
    // bytes.
    EXPECT_EQ(after.substr(40, 10), "15        ");
    EXPECT_EQ(after.substr(0, 40), before.substr(0, 40));
    EXPECT_EQ(after.substr(50), before.substr(50));
}

TEST_F(GameTest, StartUpCreatesOrExtendsTheSettingsFile) {
    // This runs once with no file and once with a 5-byte file. Both must end up exactly 50 bytes
    // long, with the earlier bytes kept.
    for (const std::string& existing : {std::string(), std::string("12345")}) {
        testhost::TestHost h;
        const std::string path = h.path("extra.txt");
        if (!existing.empty()) writeFile(path, existing);
        h.app().form<game::Korvane>().show();
        const std::string bytes = readFile(path);
        ASSERT_EQ(bytes.size(), 50u) << "from '" << existing << "'";
        EXPECT_EQ(bytes.substr(0, existing.size()), existing);
        EXPECT_EQ(bytes.substr(40), "15        ");
    }
}

// A settings file that cannot be written does not stop the game: the player is told
// which file and why, and the game starts with the bar at 15.
TEST_F(GameTest, UnwritableSettingsFileIsReportedAndTheGameStarts) {
    struct Case {
        const char* what;
        std::function<void(testhost::TestHost&)> spoil;
    } cases[] = {
        {"a folder in its place", [](testhost::TestHost& h) { fs::create_directory(h.path("extra.txt")); }},
        {"a folder path through a regular file",
         [](testhost::TestHost& h) {
             // This removes the pictures as well, so the case also raises picture faults. That is
             // why only prompts naming extra.txt are counted below.
             fs::remove_all(h.folder());
             std::ofstream(h.folder()) << "not a folder";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhost::TestHost h;
        c.spoil(h);
        auto& w = h.app().form<game::Korvane>();
        w.show();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.HScroll1->value(), 15);
        // (Without its folder the window's pictures are missing too, and told apart.)
        int settings = 0;
        for (const auto& box : h.messageBoxes)
            settings += box.prompt.find(h.folder() + "/extra.txt") != std::string::npos;
        // Exactly one prompt names the settings file.
        EXPECT_EQ(settings, 1);
        EXPECT_TRUE(w.cmdSearch->enabled());
    }
}

// Pictures of the windows that cannot be loaded: the player is told once in the run,
// naming the first picture and its fault, and the game goes on without them.
TEST_F(GameTest, PicturesThatCannotBeLoadedAreToldOnceAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(testhost::TestHost&)> spoil;
        // firstFile is the picture the single prompt must name: the icon when the folder is
        // unusable, the map when only the map is truncated.
        const char* firstFile;
    } cases[] = {
        {"no pictures folder", [](testhost::TestHost& h) { fs::remove_all(h.path("pictures")); },
         "pictures/icon-32.png"},
        {"a file in the folder's place",
         [](testhost::TestHost& h) {
             fs::remove_all(h.path("pictures"));
             // A regular file named pictures makes every picture path beneath it fail, just as a
             // missing folder does.
             std::ofstream(h.path("pictures")) << "not a folder";
         },
         "pictures/icon-32.png"},
        {"the map cut short", [](testhost::TestHost& h) { fs::resize_file(h.path("pictures/terrain-map.bmp"), 100); },
         "pictures/terrain-map.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhost::TestHost h;
        c.spoil(h);
        auto pictureFaults = [&h] {
            int n = 0;
            for (const auto& box : h.messageBoxes) n += box.prompt.find(h.path("pictures/")) != std::string::npos;
            return n;
        };
        auto& w = h.app().form<game::Korvane>();
        w.show();
        ASSERT_TRUE(w.isLoaded());
        // Only one message appears, even where several pictures fail to load.
        ASSERT_EQ(h.messageBoxes.size(), 1u);
        EXPECT_NE(h.messageBoxes[0].prompt.find(h.path(c.firstFile) + ": "), std::string::npos)
            << h.messageBoxes[0].prompt;
        EXPECT_EQ(h.messageBoxes[0].title, "Korvane");
        EXPECT_TRUE(w.Picture2->picture().empty());
        // A search and the terrain view, and another window with pictures of its own.
        h.scriptRandom({0.5f});
        w.cmdSearch->userClick();
        // This polls in 50 ms steps, at most 2000 of them, until the search enables Magnify.
        for (int i = 0; i < 2000 && !w.cmdMagnify->enabled(); ++i) h.advance(50);
        ASSERT_TRUE(w.cmdMagnify->enabled());
        w.cmdMagnify->userClick();
        EXPECT_TRUE(w.Picture5->visible());
        // The masters window loads pictures of its own. The fault count staying at 1 shows that
        // those failures are not reported again.
        w.mnuMasters_Click();
        EXPECT_EQ(pictureFaults(), 1);
    }
}

// A pipe or a device in the settings file's place is refused at once, never waited on;
// the player hears of it once in the run, though Magnify meets it again.
TEST_F(GameTest, SettingsFileThatIsNoRegularFileIsRefusedOnce) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> spoil;
    } cases[] = {
        {"a named pipe", [](const std::string&) {}},
        {"a link to a device",
         [](const std::string& p) {
             fs::remove(p);
             fs::create_symlink("/dev/null", p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhost::TestHost h;
        // The fixture puts a named pipe at the settings path, and the link case then swaps it for
        // a link to /dev/null. Opening a pipe for reading or writing can block until its other end
        // is opened.
        fixtures::FifoInPlace pipe(h.path("extra.txt"));
        c.spoil(h.path("extra.txt"));
        auto& w = h.app().form<game::Korvane>();
        w.show();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.HScroll1->value(), 15);
        ASSERT_EQ(h.messageBoxes.size(), 1u);
        EXPECT_NE(h.messageBoxes[0].prompt.find("not a regular file"), std::string::npos)
            << h.messageBoxes[0].prompt;
        w.TargetRangeKm = 15;
        w.cmdMagnify->setEnabled(true);
        w.cmdMagnify->userClick();
        EXPECT_TRUE(w.Picture5->visible());
        EXPECT_EQ(w.HScroll1->value(), 15);
        // Magnify meets the same file again but adds no prompt, and the bar stays at 15.
        EXPECT_EQ(h.messageBoxes.size(), 1u);
    }
}

TEST_F(GameTest, CancelEndsAtOnceWithoutUnloading) {
    start();
    k.cmdCancel->userClick();
    EXPECT_TRUE(host.ended);
    // Cancel ends the run while the form is still loaded.
    EXPECT_TRUE(k.isLoaded());
}

TEST_F(GameTest, ClosingTheWindowStopsItsTimers) {
    start();
    k.cmdSearch->userClick();
    ASSERT_TRUE(host.app().scheduler().nextDue().has_value());
    // Unloading through the control menu returns true, drops the timer the search started and
    // leaves no form loaded.
    EXPECT_TRUE(k.unload(ui::UnloadMode::FormControlMenu));
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());
    EXPECT_TRUE(host.app().loadedForms().empty());
}

}  // namespace
