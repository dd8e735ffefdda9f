// Windows and control arrays: loading, unloading, single instances, misuse.

#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"

using fixtures::Other;
using fixtures::Probe;

namespace {

// Each test gets a fresh host; the Probe is created here but not loaded, so each test loads or
// shows it itself.
class FormTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    Probe& probe = host.app().form<Probe>();
};

TEST_F(FormTest, OneInstancePerWindowCreatedOnFirstUse) {
    // existing<>() only looks the window up and returns null before the first form<>(). form<>()
    // creates the window once, unloaded, and returns that same object afterwards.
    EXPECT_EQ(host.app().existing<Other>(), nullptr);
    Other& other = host.app().form<Other>();
    EXPECT_EQ(&host.app().form<Other>(), &other);
    EXPECT_EQ(host.app().existing<Other>(), &other);
    EXPECT_FALSE(other.isLoaded());
}

TEST_F(FormTest, LoadBuildsTheDesignAndRunsFormLoadOnce) {
    probe.show();
    // A second show of a loaded window doesn't load it again, so Form_Load is logged once.
    probe.show();
    EXPECT_EQ(probe.log, std::vector<std::string>{"Form_Load"});
    EXPECT_TRUE(probe.visible());
    EXPECT_EQ(probe.Bar->value(), 15);
    EXPECT_FLOAT_EQ(probe.width(), 6000 + ui::FrameWidthTw);  // outer size in screen twips
    EXPECT_FLOAT_EQ(probe.clientWidthTw(), 6000);
}

TEST_F(FormTest, ShowBringsAnOpenWindowToTheFront) {
    Other& other = host.app().form<Other>();
    probe.show();
    other.show();
    // frontStamp grows each time a window comes to the front, so the later show has the larger
    // stamp.
    EXPECT_GT(other.frontStamp(), probe.frontStamp());
    probe.show();
    EXPECT_GT(probe.frontStamp(), other.frontStamp());
}

// Unloading destroys controls, copies and timers but keeps the window object's fields;
// the next use loads it afresh from its design.
TEST_F(FormTest, UnloadKeepsFieldsAndReloadStartsFromDesign) {
    probe.load();
    probe.keptField = 42;
    probe.Bar->setValue(3);
    probe.Marks.load(1);
    probe.TimerA->setInterval(50);
    probe.TimerA->setEnabled(true);
    // An enabled timer with an interval gives the scheduler a due tick.
    ASSERT_TRUE(host.app().scheduler().nextDue().has_value());

    EXPECT_TRUE(probe.unload());
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());  // its timer is gone
    EXPECT_EQ(probe.keptField, 42);
    // Unloading asks Form_QueryUnload first, which logs and lets the unload proceed.
    EXPECT_EQ(probe.log.back(), "Form_QueryUnload");

    probe.load();
    // Reloaded controls come from design(): the bar's 3 reverts to 15 and copy 1 is gone.
    EXPECT_EQ(probe.Bar->value(), 15);
    EXPECT_FALSE(probe.Marks.exists(1));
}

TEST_F(FormTest, QueryUnloadMayRefuse) {
    probe.load();
    probe.cancelUnload = 1;
    // A nonzero cancel makes unload return false and keeps the window loaded.
    EXPECT_FALSE(probe.unload());
    EXPECT_TRUE(probe.isLoaded());
}

TEST_F(FormTest, ControlsOfAnUnloadedWindowAreAnErrorNamingThem) {
    probe.load();
    // The Ref copy outlives the unload and still names its window and control in the error.
    ui::Ref bar = probe.Bar;
    probe.unload();
    try {
        bar->setValue(3);
        FAIL() << "no error";
    } catch (const ui::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Probe.Bar"), std::string::npos) << e.what();
    }
    EXPECT_THROW(probe.Marks[0], ui::Error);
}

// A copy takes element 0's properties (as they stand) into the same container, hidden.
TEST_F(FormTest, LoadingACopyClonesElementZeroHidden) {
    probe.load();
    probe.Marks[0].setVisible(true);
    probe.Marks[0].setY1(99);
    // The copy is taken after element 0 was changed, so it carries y1 99 rather than the design's
    // value. It still starts hidden, although element 0 is visible.
    ui::Control& copy = probe.Marks.load(3);
    EXPECT_FALSE(copy.visible());
    EXPECT_EQ(copy.parent(), probe.Marks[0].parent());
    EXPECT_FLOAT_EQ(copy.y1(), 99);
    EXPECT_FLOAT_EQ(copy.x2(), 30);
    EXPECT_EQ(copy.borderWidth(), 2);
    EXPECT_EQ(copy.index(), 3);
    EXPECT_EQ(&probe.Marks[3], &copy);
    probe.Marks.unload(3);
    EXPECT_FALSE(probe.Marks.exists(3));
}

TEST_F(FormTest, ControlArrayMisuseIsAnErrorNamingTheElement) {
    probe.load();
    probe.Marks.load(1);
    struct Case {
        const char* what;
        std::function<void()> misuse;
        const char* named;
    } cases[] = {
        {"load an existing copy", [&] { probe.Marks.load(1); }, "Probe.Marks(1)"},
        {"unload a missing copy", [&] { probe.Marks.unload(2); }, "Probe.Marks(2)"},
        {"unload the design element", [&] { probe.Marks.unload(0); }, "Probe.Marks(0)"},
        {"use a missing copy", [&] { probe.Marks[5].setVisible(true); }, "Probe.Marks(5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.misuse();
            ADD_FAILURE() << "no error";
        } catch (const ui::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // The refused misuses leave the existing copy 1 in place.
    EXPECT_TRUE(probe.Marks.exists(1));
}

// The menu pops up at a point given in the window's own scale.
TEST_F(FormTest, PopupMenuAtAPointInTheWindowsScale) {
    probe.load();
    probe.setScaleWidth(6000);
    // 4500 twips over 9000 units is half a twip per unit, so y 3000 becomes 1500 twips; 6000 twips
    // over 6000 units leaves x 1200 unchanged.
    probe.setScaleHeight(9000);  // 4500 twips high
    // The choice is scripted before the popup opens, so the host picks mnuOne during popupMenu and
    // its click handler logs before the call returns.
    host.scriptMenuChoice("mnuOne");
    probe.popupMenu(*probe.mnuTop, 1200, 3000);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_FLOAT_EQ(host.popups[0].xTw, 1200);
    EXPECT_FLOAT_EQ(host.popups[0].yTw, 1500);
    EXPECT_EQ(probe.log.back(), "mnuOne_Click");
}

TEST_F(FormTest, EndStopsTheProgramWithoutUnloadHandlers) {
    probe.load();
    // end() doesn't unload: the window stays loaded and no Form_QueryUnload is logged.
    host.app().end();
    EXPECT_TRUE(host.ended);
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.log, std::vector<std::string>{"Form_Load"});
}

}  // namespace

namespace {
// A window's outer size written from code carries its client area and user scale along.
TEST_F(FormTest, OuterSizeWrittenFromCodeResizesTheClientArea) {
    probe.load();
    // 6120 is the design's outer width (6000 client plus frame), so adding 1000 gives a client
    // width of 7000; the height works the same way.
    probe.setWidth(6120 + 1000);
    probe.setHeight(4500 + ui::FrameHeightTw + 500);
    EXPECT_FLOAT_EQ(probe.clientWidthTw(), 7000);
    EXPECT_FLOAT_EQ(probe.clientHeightTw(), 5000);
    // 700 units over 7000 twips is 10 twips per unit, so x1 70 lands at 700 twips.
    probe.setScaleWidth(700);
    probe.Marks[0].setX1(70);
    EXPECT_FLOAT_EQ(probe.Marks[0].x1Tw(), 700);
}
}  // namespace
