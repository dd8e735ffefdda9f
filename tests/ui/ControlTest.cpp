// Properties of single controls: user scales, bar values, text selections.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/Fixtures.h"

using fixtures::Probe;

namespace {

class ControlTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    Probe& probe = host.app().form<Probe>();
    void SetUp() override { probe.load(); }
};

struct ScaleCase {
    const char* what;
    float clientW, clientH, scaleW, scaleH;
    float left, top;        // written in user units
    float leftTw, topTw;    // what the container keeps
};

// A container with a user scale converts its children's positions between its units
// and twips on every write and every read.
TEST_F(ControlTest, UserScaleConvertsPositionsBothWays) {
    const ScaleCase cases[] = {
        {"trajectory plot", 8895, 8025, 90000, 70000, 45000, 35000, 4447.5f, 4012.5f},
        {"vector box", 2595, 2655, 1300, 1330, 650, 665, 1297.5f, 1327.5f},
        {"main window in bonus mode", 15225, 10695, 15225, 11100, 13200, 6680, 13200, 6436.2705f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Control& plot = *probe.Plot;
        plot.setGeometryTw(0, 0, c.clientW, c.clientH);
        plot.setScaleWidth(c.scaleW);
        plot.setScaleHeight(c.scaleH);
        ui::Control& dot = *probe.Dot;
        dot.setLeft(c.left);
        dot.setTop(c.top);
        EXPECT_FLOAT_EQ(dot.leftTw(), c.leftTw);
        EXPECT_FLOAT_EQ(dot.topTw(), c.topTw);
        EXPECT_NEAR(dot.left(), c.left, c.scaleW * 1e-6);
        EXPECT_NEAR(dot.top(), c.top, c.scaleH * 1e-6);
        plot.pset(c.left, c.top, 0x808000);
        EXPECT_FLOAT_EQ(plot.points().back().x, c.leftTw);
        EXPECT_FLOAT_EQ(plot.points().back().y, c.topTw);
    }
}

// The same control reads differently in width and height when the scale is not square.
TEST_F(ControlTest, WidthAndHeightUseTheirOwnAxis) {
    ui::Control& plot = *probe.Plot;
    plot.setGeometryTw(0, 0, 8895, 8025);
    plot.setScaleWidth(90000);
    plot.setScaleHeight(70000);
    probe.Dot->setGeometryTw(0, 0, 100, 100);
    EXPECT_NEAR(probe.Dot->width(), 1011.80, 0.01);
    EXPECT_NEAR(probe.Dot->height(), 872.27, 0.01);
}

// Dropping the user scale puts positions and points back in twips.
TEST_F(ControlTest, UserScaleCanBeDropped) {
    ui::Control& plot = *probe.Plot;
    probe.Dot->setLeft(650);
    ASSERT_FLOAT_EQ(probe.Dot->leftTw(), 1297.5f);
    plot.resetScale();
    EXPECT_FALSE(plot.hasUserScale());
    EXPECT_FLOAT_EQ(plot.scaleWidth(), 2595);
    EXPECT_FLOAT_EQ(probe.Dot->left(), 1297.5f);
    plot.pset(10, 20, 0);
    EXPECT_FLOAT_EQ(plot.points().back().y, 20);
}

TEST_F(ControlTest, PlottedPointsStayUntilCleared) {
    ui::Control& plot = *probe.Plot;
    plot.setDrawWidth(2);
    plot.pset(10, 10, 0);
    plot.pset(20, 20, 0x00FFFF);
    ASSERT_EQ(plot.points().size(), 2u);
    EXPECT_EQ(plot.points()[1].colour, 0x00FFFFu);
    EXPECT_EQ(plot.points()[1].width, 2);
    plot.cls();
    EXPECT_TRUE(plot.points().empty());
    EXPECT_THROW(probe.Dot->pset(1, 1, 0), ui::Error);  // a shape holds no points
}

// Writing a bar's value from code runs its change handler at once, inside the write,
// and only when the value differs.
TEST_F(ControlTest, CodeWriteOfBarValueRunsChangeOnlyWhenDifferent) {
    probe.log.clear();
    probe.Bar->setValue(15);
    EXPECT_TRUE(probe.log.empty());
    probe.Bar->setValue(7);
    ASSERT_EQ(probe.log.size(), 1u);
    EXPECT_EQ(probe.log[0], "Bar_Change 7");  // the handler saw the new value
    probe.Bar->setEnabled(false);
    probe.Bar->setValue(8);  // a disabled bar still raises its change from code
    EXPECT_EQ(probe.log.back(), "Bar_Change 8");
}

TEST_F(ControlTest, ValueOutsideTheRangeIsRefusedNamingTheControl) {
    struct Case {
        ui::Ref* bar;
        int value;
    } cases[] = {{&probe.Bar, 0}, {&probe.Bar, 16}, {&probe.Reversed, 249}, {&probe.Reversed, 751}};
    for (const auto& c : cases) {
        const int before = (*c.bar)->value();
        try {
            (*c.bar)->setValue(c.value);
            ADD_FAILURE() << "value " << c.value << " accepted";
        } catch (const ui::Error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Probe.") + c.bar->name() + ".Value"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ((*c.bar)->value(), before);
    }
    probe.Reversed->setValue(750);  // both ends of a reversed range are valid
    probe.Reversed->setValue(251);
    EXPECT_EQ(probe.Reversed->value(), 251);
}

// A user's arrow and page clicks step towards Max or Min, also on a reversed range.
TEST_F(ControlTest, UserStepsFollowTheRangeDirection) {
    struct Case {
        int from, steps;
        bool page;
        int to;
    } cases[] = {
        {250, -1, false, 260},  // towards Min 750: the value grows
        {250, 1, false, 250},   // already at Max 250
        {700, -1, true, 750},   // a page clamps at Min
        {500, 2, true, 400},
    };
    for (const auto& c : cases) {
        probe.Reversed->setValue(c.from);
        probe.log.clear();
        probe.Reversed->userStep(c.steps, c.page);
        EXPECT_EQ(probe.Reversed->value(), c.to) << c.from << " by " << c.steps;
        EXPECT_EQ(probe.log.size(), c.from == c.to ? 0u : 1u);
    }
}

TEST(TextBoxTest, KeyPressesEditTheTextAndTheHandlerMaySwallowThem) {
    testhost::TestHost host;
    auto& probe = host.app().form<Probe>();
    probe.load();
    ui::Control& box = probe.add(ui::Kind::TextBox, "Text1");
    std::vector<int> seen;
    box.onKeyPress = [&](int& key) {
        seen.push_back(key);
        if (key == '!') key = 0;
    };
    for (int k : std::vector<int>{'A', 'b', '!', 8, 'c', 13}) box.userKeyPress(k);
    EXPECT_EQ(box.text(), "Ac");
    EXPECT_EQ(seen, (std::vector<int>{'A', 'b', '!', 8, 'c', 13}));
    EXPECT_EQ(box.selStart(), 2);
}

TEST(RichTextBoxTest, SelectionTextCountsCharactersAndRaisesSelChange) {
    testhost::TestHost host;
    auto& probe = host.app().form<Probe>();
    probe.load();
    ui::Control& rtb = probe.add(ui::Kind::RichTextBox, "rtbMath");
    int changes = 0;
    rtb.onSelChange = [&] { ++changes; };
    rtb.setTextRTF("{\\rtf1 Gr\\'fc\\'dfe\\par Welt}");
    rtb.userSelect(1, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rtb.selLength(), 3);
    EXPECT_EQ(rtb.selText(), "r\xC3\xBC\xC3\x9F");
    rtb.userSelect(5, 100);  // clamped at the end of the text
    EXPECT_EQ(rtb.selText(), "\r\nWelt");
}

TEST_F(ControlTest, WritesMarkTheControlForRedrawOnlyWhenTheyChangeIt) {
    ui::Control& dot = *probe.Dot;
    const auto before = dot.revision();
    const auto appBefore = host.app().revision();
    dot.setLeft(dot.left());
    EXPECT_EQ(dot.revision(), before);
    dot.setVisible(!dot.visible());
    EXPECT_GT(dot.revision(), before);
    EXPECT_GT(host.app().revision(), appBefore);
}

TEST_F(ControlTest, BringToFrontPutsTheControlAboveItsSiblingsAndRedraws) {
    ui::Control& first = probe.Marks[0];
    ui::Control& copy = probe.Marks.load(1);
    auto order = [&] {
        std::vector<const ui::Control*> v;
        for (const auto& c : probe.children()) v.push_back(c.get());
        return v;
    };
    ASSERT_EQ(order().back(), &copy);  // a loaded copy goes on top
    const std::vector<const ui::Control*> before = order();
    const auto revision = probe.revision();
    first.bringToFront();
    std::vector<const ui::Control*> expected = before;
    expected.erase(std::find(expected.begin(), expected.end(), &first));
    expected.push_back(&first);
    EXPECT_EQ(order(), expected);
    EXPECT_GT(probe.revision(), revision);
    // Already on top: nothing moves.
    first.bringToFront();
    EXPECT_EQ(order(), expected);
}

}  // namespace
