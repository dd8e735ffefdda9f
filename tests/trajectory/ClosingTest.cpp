// Closing the main window closes the simulator with it; a simulator never opened is not
// created by the closing.

#include "tests/game/GameFixture.h"
#include "trajectory/frmTrajectory.h"

namespace {

using fixtures::GameTest;
using trajectory::frmTrajectory;

TEST_F(GameTest, ClosingTheMainWindowClosesTheSimulator) {
    start();
    k.unload(ui::UnloadMode::FormControlMenu);
    EXPECT_EQ(host.app().existing<frmTrajectory>(), nullptr);

    start();
    auto& sim = host.app().form<frmTrajectory>();
    sim.show();
    sim.cmdFire->userClick();  // its timers running
    ASSERT_TRUE(host.app().scheduler().nextDue().has_value());
    EXPECT_TRUE(k.unload(ui::UnloadMode::FormControlMenu));
    EXPECT_FALSE(sim.isLoaded());
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());
    EXPECT_TRUE(host.app().loadedForms().empty());
}

}  // namespace
