// The Help menu's document commands, the document window's buttons and the readme box,
// driven through the main window's menu items as a user chooses them.

#include <filesystem>
#include <fstream>

#include "documents/Analysis.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentLayout.h"
#include "freefall/projectile.h"
#include "trajectory/frmTrajectory.h"
#include "tests/game/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using documents::Analysis;

class DocumentsTest : public fixtures::GameTest {
protected:
    void SetUp() override { start(); }
    Analysis& a() { return host.app().form<Analysis>(); }
    bool placeNamesShown() { return k.Label28->visible() && k.Label29->visible(); }
    bool placeNamesHidden() { return !k.Label28->visible() && !k.Label29->visible(); }
};

TEST_F(DocumentsTest, EachCommandSizesPlacesTitlesAndLaysOutTheOneWindow) {
    ASSERT_EQ(k.width(), 15345);  // outer size of the main window
    ASSERT_EQ(k.height(), 11205);
    const struct {
        ui::Ref* item;
        const char* title;
        float w, h, textW, textH, cancelL, cancelT, copyL, copyT;
        bool besideMain;
        float midLeft, midTop;  // where PlaceMidMain and its Scenario form put it
        bool demonstrators, placeNames;
        const char* firstWords;
    } rows[] = {
        {&k.mnuIntro, "Introduction", 6040, 9615, 6000, 8640, 3240, 8745, 1610, 8745, true, 0, 0, false, false, "Korvane"},
        // Scenario and Rules are 10 and 60 twips taller than their rows, so that their
        // client areas reach the buttons' lower edge; Rules is centred by that height.
        {&k.mnuScenario, "Scenario", 5830, 4260, 5830, 3285, 3575, 3400, 1300, 3400, false, 4757.5f, 5602.5f, false, true, "Scenario"},
        {&k.mnuRules, "Rules", 5730, 6960, 5730, 6030, 3495, 6100, 1260, 6100, false, 4807.5f, 2122.5f, false, false, "Rules of the Game"},
        {&k.mnuPhysics, "Analysis", 6040, 9615, 6000, 8640, 3240, 8745, 1610, 8745, true, 0, 0, true, false, "The Physics"},
        {&k.mnuCodeSegment, "Computer Code", 6850, 9615, 6800, 8640, 4175, 8745, 1610, 8745, true, 0, 0, false, false, "The Computer Code"},
        {&k.mnuPrint, "Print", 5730, 4500, 5730, 3430, 3495, 3600, 1260, 3600, false, 4807.5f, 3352.5f, false, false, "Printing"},
    };
    // The rules that place the window by the main window's size alone give the same
    // place wherever the main window stands; the others follow its corner.
    for (const auto& [mainLeft, mainTop] : {std::pair{0.0f, 0.0f}, std::pair{3000.0f, 2000.0f}}) {
        k.move(mainLeft, mainTop);
        for (const auto& r : rows) {
            SCOPED_TRACE(r.title);
            (*r.item)->userClick();
            ASSERT_TRUE(a().isLoaded());
            EXPECT_TRUE(a().visible());
            EXPECT_EQ(a().caption(), r.title);
            EXPECT_EQ(a().width(), r.w);
            EXPECT_EQ(a().height(), r.h);
            EXPECT_EQ(a().left(), r.besideMain ? mainLeft + 80 : r.midLeft);
            EXPECT_EQ(a().top(), r.besideMain ? mainTop + 340 : r.midTop);
            EXPECT_EQ(a().rtbMath->width(), r.textW);
            EXPECT_EQ(a().rtbMath->height(), r.textH);
            EXPECT_EQ(a().cmdCancel->left(), r.cancelL);
            EXPECT_EQ(a().cmdCancel->top(), r.cancelT);
            EXPECT_EQ(a().cmdCopy->left(), r.copyL);
            EXPECT_EQ(a().cmdCopy->top(), r.copyT);
            // The demonstrator buttons are only shown or hidden, never moved.
            EXPECT_EQ(a().cmdFreeFall->visible(), r.demonstrators);
            EXPECT_EQ(a().cmdTrajectory->visible(), r.demonstrators);
            EXPECT_EQ(a().cmdFreeFall->left(), 120);
            EXPECT_EQ(a().cmdTrajectory->left(), 4800);
            EXPECT_EQ(a().cmdTrajectory->top(), 8745);
            EXPECT_EQ(placeNamesShown(), r.placeNames);
            EXPECT_EQ(placeNamesHidden(), !r.placeNames);
            EXPECT_NE(a().rtbMath->text().find(r.firstWords), std::string::npos);
            // The client area holds every control shown; the main window keeps its size.
            for (const auto& c : a().children()) {
                if (c->visible()) {
                    EXPECT_LE(c->top() + c->height(), a().height() - ui::FrameHeightTw) << c->name();
                }
            }
            EXPECT_EQ(k.width(), 15345);
            EXPECT_EQ(k.height(), 11205);
        }
    }
    // One document window, reused by every command.
    EXPECT_EQ(std::count(host.app().loadedForms().begin(), host.app().loadedForms().end(), &a()), 1);
    EXPECT_TRUE(host.messageBoxes.empty());
}

// The way a user gets there: the Help button's pop-up menu.
TEST_F(DocumentsTest, HelpPopUpItemsOpenTheirDocuments) {
    for (const auto& [item, caption] : {std::pair{"mnuScenario", "Scenario"}, std::pair{"mnuRules", "Rules"},
                                        std::pair{"mnuCodeSegment", "Computer Code"}}) {
        host.scriptMenuChoice(item);
        k.cmdHelp->userClick();
        ASSERT_TRUE(a().isLoaded()) << item;
        EXPECT_EQ(a().caption(), caption);
    }
    host.scriptMenuChoice("mnuReadme");
    k.cmdHelp->userClick();
    EXPECT_TRUE(k.txtReadme->visible());
}

TEST_F(DocumentsTest, CopyFollowsTheFirstSelectionAndCopiesItAsPlainText) {
    k.mnuRules->userClick();
    EXPECT_FALSE(a().cmdCopy->enabled());
    const std::string text = a().rtbMath->text();
    const int at = int(text.find("Rounds."));
    ASSERT_GE(at, 0);

    host.clipboard = "before";
    a().rtbMath->userSelect(at, 0);  // a caret move selects nothing
    EXPECT_FALSE(a().cmdCopy->enabled());
    a().cmdCopy->userClick();
    EXPECT_EQ(host.clipboard, "before");

    a().rtbMath->userSelect(at, 6);
    EXPECT_TRUE(a().cmdCopy->enabled());
    a().cmdCopy->userClick();
    EXPECT_EQ(host.clipboard, "Rounds");

    // Clicking elsewhere empties the selection: Copy stays enabled and does nothing.
    a().rtbMath->userSelect(at + 2, 0);
    EXPECT_TRUE(a().cmdCopy->enabled());
    host.clipboard = "kept";
    a().cmdCopy->userClick();
    EXPECT_EQ(host.clipboard, "kept");

    // Another document keeps Copy as it was; a selection over paragraphs copies their
    // text with the line ends the box reports.
    k.mnuScenario->userClick();
    EXPECT_TRUE(a().cmdCopy->enabled());
    const std::string scenario = a().rtbMath->text();
    a().rtbMath->userSelect(0, int(scenario.find("Your")) + 4);
    a().cmdCopy->userClick();
    EXPECT_EQ(host.clipboard, "Scenario\r\nYour");

    // A new window starts with Copy disabled again.
    a().cmdCancel->userClick();
    k.mnuScenario->userClick();
    EXPECT_FALSE(a().cmdCopy->enabled());
}

TEST_F(DocumentsTest, CancelClosesTheWindowAndHidesThePlaceNamesTheTitleBarDoesNot) {
    k.mnuScenario->userClick();
    ASSERT_TRUE(placeNamesShown());
    a().unload(ui::UnloadMode::FormControlMenu);  // the title bar's close
    EXPECT_FALSE(a().isLoaded());
    EXPECT_TRUE(placeNamesShown());

    k.mnuScenario->userClick();
    a().cmdCancel->userClick();
    EXPECT_FALSE(a().isLoaded());
    EXPECT_TRUE(placeNamesHidden());
    EXPECT_TRUE(k.isLoaded());
    EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(DocumentsTest, DemonstratorsOpenOverTheMainWindowAndReturnThereWhenClickedAgain) {
    const struct {
        const char* what;
        ui::Ref Analysis::*button;
        ui::Form& window;
    } cases[] = {
        {"Projectile", &Analysis::cmdFreeFall, host.app().form<freefall::projectile>()},
        {"Trajectory", &Analysis::cmdTrajectory, host.app().form<trajectory::frmTrajectory>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        k.move(2000, 1000);
        k.mnuPhysics->userClick();
        (a().*c.button)->userClick();
        ASSERT_TRUE(c.window.isLoaded());
        EXPECT_TRUE(c.window.visible());
        EXPECT_EQ(c.window.left(), 8200);
        EXPECT_EQ(c.window.top(), 2500);

        // Moved by the user, then the main window moves too: a second click brings the
        // window to the front at the main window's new corner.
        c.window.move(100, 100);
        k.move(500, 700);
        const auto before = c.window.frontStamp();
        (a().*c.button)->userClick();
        EXPECT_GT(c.window.frontStamp(), before);
        EXPECT_EQ(c.window.left(), 6700);
        EXPECT_EQ(c.window.top(), 2200);
    }
}

TEST_F(DocumentsTest, ProjectileThenTrajectoryLieAtOnePointTheLaterInFront) {
    auto& proj = host.app().form<freefall::projectile>();
    auto& traj = host.app().form<trajectory::frmTrajectory>();
    k.mnuPhysics->userClick();
    a().cmdFreeFall->userClick();
    a().cmdTrajectory->userClick();
    EXPECT_EQ(proj.left(), traj.left());
    EXPECT_EQ(proj.top(), traj.top());
    EXPECT_GT(traj.frontStamp(), proj.frontStamp());
}

TEST_F(DocumentsTest, CancelClosesTheOpenDemonstratorsTheTitleBarLeavesThem) {
    auto& proj = host.app().form<freefall::projectile>();
    auto& traj = host.app().form<trajectory::frmTrajectory>();
    k.mnuPhysics->userClick();
    a().cmdFreeFall->userClick();
    a().cmdTrajectory->userClick();
    a().unload(ui::UnloadMode::FormControlMenu);
    EXPECT_TRUE(proj.isLoaded());
    EXPECT_TRUE(traj.isLoaded());

    // One open, one not: Cancel closes the one and leaves the other alone.
    traj.unload();
    k.mnuPhysics->userClick();
    a().cmdCancel->userClick();
    EXPECT_FALSE(a().isLoaded());
    EXPECT_FALSE(proj.isLoaded());
    EXPECT_FALSE(traj.isLoaded());
    EXPECT_TRUE(k.isLoaded());
    EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(DocumentsTest, ClosingTheMainWindowClosesTheDocumentWindowAndTheDemonstrators) {
    k.mnuPhysics->userClick();
    a().cmdFreeFall->userClick();
    a().cmdTrajectory->userClick();
    ASSERT_TRUE(a().isLoaded());
    k.unload(ui::UnloadMode::FormControlMenu);
    EXPECT_FALSE(a().isLoaded());
    EXPECT_FALSE(host.app().form<freefall::projectile>().isLoaded());
    EXPECT_FALSE(host.app().form<trajectory::frmTrajectory>().isLoaded());
    EXPECT_FALSE(k.isLoaded());
}

TEST_F(DocumentsTest, ReadmeReloadsIntoTheSameBoxAndCloseHidesBoxAndButton) {
    k.mnuReadme->userClick();
    EXPECT_TRUE(k.txtReadme->visible());
    EXPECT_TRUE(k.cmdCloseReadme->visible());
    EXPECT_EQ(k.txtReadme->left(), 1000);
    EXPECT_EQ(k.txtReadme->top(), 400);
    EXPECT_EQ(k.txtReadme->width(), 8000);
    EXPECT_EQ(k.txtReadme->height(), 6000);
    EXPECT_EQ(k.cmdCloseReadme->left(), 8000);
    EXPECT_EQ(k.cmdCloseReadme->top(), 6000);
    EXPECT_NE(k.txtReadme->text().find("Read Me"), std::string::npos);

    writeFile(host.path("Readme.rtf"), "{\\rtf1 Changed}");
    k.mnuReadme->userClick();
    EXPECT_EQ(k.txtReadme->text(), "Changed");

    k.cmdCloseReadme->userClick();
    EXPECT_FALSE(k.txtReadme->visible());
    EXPECT_FALSE(k.cmdCloseReadme->visible());
    EXPECT_EQ(k.txtReadme->text(), "Changed");  // not cleared
    EXPECT_FALSE(host.app().existing<Analysis>());  // independent of the document window
}

// A document that cannot be read is reported by name and fault; the window stays as it
// was and the game goes on. Faults as root meets them: a missing file, a folder in its
// place, a path through a regular file.
TEST_F(DocumentsTest, UnreadableDocumentsAreReportedAndChangeNothing) {
    k.mnuScenario->userClick();
    ASSERT_TRUE(placeNamesShown());
    const std::string scenarioText = a().rtbMath->text();
    const struct {
        ui::Ref* item;
        const char* file;
        void (*spoil)(const std::string& path, const std::string& folder);
        const char* fault;
    } cases[] = {
        {&k.mnuRules, "Help/Rules.rtf", [](const std::string& p, const std::string&) { fs::remove(p); }, "file not found"},
        {&k.mnuPhysics, "Help/Analysis.rtf",
         [](const std::string& p, const std::string&) { fs::remove(p), fs::create_directory(p); }, "Is a directory"},
        // Refused by its size alone: the file is sparse and never read.
        {&k.mnuCodeSegment, "Help/Code.rtf",
         [](const std::string& p, const std::string&) { fs::resize_file(p, documents::MaxDocumentBytes + 1); },
         "too large: more than 8 MiB"},
        {&k.mnuPrint, "Help/Printing.rtf",
         [](const std::string&, const std::string& folder) {
             fs::remove_all(folder + "/Help");
             std::ofstream(folder + "/Help") << "a file";
         },
         "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        c.spoil(host.path(c.file), host.folder());
        host.messageBoxes.clear();
        (*c.item)->userClick();
        ASSERT_EQ(host.messageBoxes.size(), 1u);
        EXPECT_NE(host.messageBoxes[0].prompt.find(host.path(c.file)), std::string::npos) << host.messageBoxes[0].prompt;
        EXPECT_NE(host.messageBoxes[0].prompt.find(c.fault), std::string::npos) << host.messageBoxes[0].prompt;
        // The Scenario window is left as it was, place names and all.
        EXPECT_EQ(a().caption(), "Scenario");
        EXPECT_EQ(a().width(), 5830);
        EXPECT_EQ(a().rtbMath->text(), scenarioText);
        EXPECT_TRUE(placeNamesShown());
        EXPECT_TRUE(k.isLoaded());
        EXPECT_FALSE(host.ended);
    }
}

TEST_F(DocumentsTest, AFirstDocumentThatCannotBeReadOpensNoWindow) {
    fs::remove(host.path("Help/Introduction.rtf"));
    k.mnuIntro->userClick();
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_FALSE(host.app().existing<Analysis>() && host.app().existing<Analysis>()->isLoaded());
}

TEST_F(DocumentsTest, UnreadableReadmeIsReportedAndItsBoxHiddenAgain) {
    const struct {
        void (*spoil)(const std::string& path);
        const char* fault;
    } cases[] = {
        {[](const std::string& p) { fs::remove(p), fs::create_directory(p); }, "Is a directory"},
        {[](const std::string& p) {
             fs::remove_all(p);
             std::ofstream(p).close();
             fs::resize_file(p, 9 << 20);
         },
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        c.spoil(host.path("Readme.rtf"));
        host.messageBoxes.clear();
        k.mnuReadme->userClick();
        ASSERT_EQ(host.messageBoxes.size(), 1u);
        EXPECT_NE(host.messageBoxes[0].prompt.find(host.path("Readme.rtf")), std::string::npos);
        EXPECT_NE(host.messageBoxes[0].prompt.find(c.fault), std::string::npos) << host.messageBoxes[0].prompt;
        EXPECT_FALSE(k.txtReadme->visible());
        EXPECT_FALSE(k.cmdCloseReadme->visible());
        EXPECT_FALSE(host.ended);
    }
}

// A document of the largest size opens; what it holds past the most a view lays out at
// once is not read.
TEST_F(DocumentsTest, ADocumentOfTheLargestSizeOpensCut) {
    std::string text;
    while (text.size() < documents::MaxDocumentBytes) text += "One more line of a very long document.\r\n";
    text.resize(documents::MaxDocumentBytes);
    writeFile(host.path("Help/Code.rtf"), text);
    k.mnuCodeSegment->userClick();
    EXPECT_TRUE(host.messageBoxes.empty());
    ASSERT_TRUE(a().visible());
    EXPECT_TRUE(a().rtbMath->document().cut);
    EXPECT_EQ(a().rtbMath->text().substr(0, 40), "One more line of a very long document.\r\n");
}

TEST_F(DocumentsTest, AFileThatIsNotRtfIsShownAsPlainText) {
    writeFile(host.path("Help/Code.rtf"), "Line one\r\nLine two");
    k.mnuCodeSegment->userClick();
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(a().rtbMath->text(), "Line one\r\nLine two");
}

}  // namespace
