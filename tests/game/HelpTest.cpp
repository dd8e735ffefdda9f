// The main window's sound switch, Help pop-up, About box, uninstall note, and the
// windows that close with it.

#include <filesystem>

#include "game/About.h"
#include "game/frmMasters.h"
#include "tests/game/GameFixture.h"

namespace {

class HelpTest : public fixtures::GameTest {
protected:
    void SetUp() override { start(); }
    game::About& about() { return host.app().form<game::About>(); }
};

TEST_F(HelpTest, SoundSwitchAlternatesAndNamesTheState) {
    const struct {
        int soundOff;
        const char* caption;
    } after[] = {{1, "Sound OFF"}, {0, "Sound ON"}, {1, "Sound OFF"}};
    EXPECT_EQ(k.cmdSound->caption(), "Sound ON");
    for (const auto& a : after) {
        k.cmdSound->userClick();
        EXPECT_EQ(shared.SoundOff, a.soundOff);
        EXPECT_EQ(k.cmdSound->caption(), a.caption);
    }
}

// The same numbers in whatever scale the window is in: under the bonus shot's scale
// they land higher in twips.
TEST_F(HelpTest, PopupAtItsPointBeforeAndAfterTheBonusScale) {
    k.cmdHelp->userClick();
    k.setScaleWidth(15225);
    k.setScaleHeight(11100);
    k.cmdHelp->userClick();
    ASSERT_EQ(host.popups.size(), 2u);
    for (const auto& p : host.popups) {
        EXPECT_EQ(p.form, &k);
        EXPECT_EQ(p.menu, &*k.mnuHelp);
    }
    EXPECT_FLOAT_EQ(host.popups[0].xTw, 13200);
    EXPECT_FLOAT_EQ(host.popups[0].yTw, 6680);
    EXPECT_FLOAT_EQ(host.popups[1].xTw, 13200);
    EXPECT_NEAR(host.popups[1].yTw, 6680.0 * 10695 / 11100, 0.01);
}

TEST_F(HelpTest, AboutIsOneBoxCentredWhenItLoads) {
    host.scriptMenuChoice("mnuAbout");
    k.cmdHelp->userClick();
    ASSERT_TRUE(about().isLoaded());
    EXPECT_TRUE(about().visible());
    EXPECT_FLOAT_EQ(about().left(), 19200 / 2.0f - about().width() / 2);
    EXPECT_FLOAT_EQ(about().top(), 15360 / 2.0f - about().height() / 2);
    EXPECT_EQ(about().SSPanel1->caption().rfind("Korvane Version 1.0\r\n", 0), 0u);

    // Chosen again while open: the same box comes forward where the player put it.
    about().move(300, 400);
    const auto generation = about().loadGeneration();
    const auto front = about().frontStamp();
    k.mnuAbout_Click();
    EXPECT_EQ(about().loadGeneration(), generation);
    EXPECT_GT(about().frontStamp(), front);
    EXPECT_EQ(about().left(), 300);

    about().cmdOK->userClick();
    EXPECT_FALSE(about().isLoaded());
    k.mnuAbout_Click();
    EXPECT_FLOAT_EQ(about().left(), 19200 / 2.0f - about().width() / 2);
}

TEST_F(HelpTest, UninstallNoteOnly) {
    host.scriptMenuChoice("mnuUninstall");
    k.cmdHelp->userClick();
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].prompt,
              "To uninstall Korvane and all it's associated files from your computer, simply double click the "
              "Add/Remove Programs icon on Windows Control Panel, then select Korvane and click Add/Remove.");
    EXPECT_EQ(host.messageBoxes[0].title, "Uninstall Korvane");
    EXPECT_EQ(host.messageBoxes[0].buttons, ui::mb::OKOnly + ui::mb::Exclamation);
    EXPECT_EQ(shared.MsgText, host.messageBoxes[0].prompt);
    EXPECT_EQ(shared.MsgAnswer, "1");
    EXPECT_TRUE(k.isLoaded());
}

// Closing the main window closes the Masters list and the About box first, without
// writing the list; a window never opened is not created for the occasion.
TEST_F(HelpTest, ClosingTheMainWindowClosesItsSatellites) {
    auto& masters = host.app().form<game::frmMasters>();
    k.Label17->setCaption("40");
    masters.OpenForName();
    masters.Text1->setText("Unsaved");
    k.unload(ui::UnloadMode::FormControlMenu);
    EXPECT_FALSE(k.isLoaded());
    EXPECT_FALSE(masters.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(host.path("Masters.txt")));
    EXPECT_EQ(host.app().existing<game::About>(), nullptr);

    testhost::TestHost h;
    auto& main = h.app().form<game::Korvane>();
    main.show();
    main.mnuAbout_Click();
    main.mnuMasters_Click();
    main.unload(ui::UnloadMode::FormControlMenu);
    EXPECT_TRUE(h.app().loadedForms().empty());
}

}  // namespace
