// The main window on the real view: screenshots of its start, a sweep in progress and
// the terrain view, saved for a person to look at.

#include "tests/view/GameViewFixture.h"

namespace {

using MainWindowTest = viewtest::GameViewTest;

TEST_F(MainWindowTest, StartSweepAndTerrainView) {
    host.dispatch([&] { korvane().show(); });
    QImage start = shot("main-window.png");
    EXPECT_EQ(start.width() / start.devicePixelRatio(), 15225 / 15);
    EXPECT_EQ(start.height() / start.devicePixelRatio(), 10695 / 15);

    // A sweep: the spot and the beam over the map, the profile thumbnail in the strip.
    app->random().script(0.9f);
    host.dispatch([&] { korvane().cmdSearch->userClick(); });
    for (int i = 0; i < 24; ++i) host.dispatch([&] { korvane().tmrBounce_Timer(); });
    ASSERT_FALSE(korvane().cmdMagnify->enabled());
    QImage sweep = shot("main-window-sweep.png");
    EXPECT_NE(sweep, start);

    // Acquire at once and open the terrain view.
    korvane().StopDepth = 1;
    host.dispatch([&] {
        korvane().tmrBounce_Timer();
        korvane().tmrBounce2_Timer();
    });
    ASSERT_TRUE(korvane().cmdMagnify->enabled());
    host.dispatch([&] { korvane().cmdMagnify->userClick(); });
    QImage terrain = shot("main-window-terrain.png");
    // The title bar of the view in the inactive-title colour, at the view's top left.
    const QColor title = at(terrain, 400 + 60, 60);
    EXPECT_EQ(title, QColor(128, 128, 128)) << title.name().toStdString();
}

}  // namespace
