// Handlers that unload their own window. Unloading destroys the control whose event is
// running, and the handler stored in it: the handler runs to its end all the same, and
// nothing of the control is touched afterwards. A sanitizer build sees any read of the
// destroyed control or of the handler's destroyed captures.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/Fixtures.h"

using fixtures::Probe;

namespace {

// The controls an event can come from: the probe's bar and shape, and boxes added to it.
struct Controls {
    ui::Control& bar;
    ui::Control& dot;
    ui::Control& box;
    ui::Control& rich;
};

using Handler = std::function<void()>;

// A timer's tick goes the same way; SchedulerTest holds it.
struct EventCase {
    const char* name;
    // Sets `handler` as the control's handler for the event.
    std::function<void(Controls&, const Handler& handler)> wire;
    // What the user or the code does to raise the event.
    std::function<void(Controls&)> raise;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class UnloadInHandlerTest : public ::testing::TestWithParam<EventCase> {
protected:
    testhost::TestHost host;
    Probe& probe = host.app().form<Probe>();
};

TEST_P(UnloadInHandlerTest, TheHandlerRunsToItsEndAndTheControlIsLeftAlone) {
    probe.load();
    ui::Control& box = probe.add(ui::Kind::TextBox, "Text1");
    box.setText("hello");
    ui::Control& rich = probe.add(ui::Kind::RichTextBox, "rtbDoc");
    rich.setTextRTF("{\\rtf1 Some words}");
    Controls controls{*probe.Bar, *probe.Dot, box, rich};

    std::vector<std::string> ran;
    const std::string tag(64, 'h');  // captured by value: kept outside the handler's small buffer
    GetParam().wire(controls, [this, tag, &ran] {
        probe.unload();
        ran.push_back(tag);  // reads the captures after the unload
    });
    GetParam().raise(controls);

    EXPECT_EQ(ran, std::vector<std::string>{tag});
    EXPECT_FALSE(probe.isLoaded());
    // The window comes back from its design.
    probe.load();
    EXPECT_EQ(probe.Bar->value(), 15);
}

// Each event's way in: how the handler is set, and what raises the event.
void onClick(Controls& c, const Handler& h) { c.bar.onClick = h; }
void onKeyPress(Controls& c, const Handler& h) { c.box.onKeyPress = [h](int&) { h(); }; }
void onBarChange(Controls& c, const Handler& h) { c.bar.onChange = h; }
void onTextChange(Controls& c, const Handler& h) { c.box.onChange = h; }
void onSelChange(Controls& c, const Handler& h) { c.rich.onSelChange = h; }
void onMouseMove(Controls& c, const Handler& h) { c.dot.onMouseMove = [h](int, int, float, float) { h(); }; }
void onMouseDown(Controls& c, const Handler& h) { c.dot.onMouseDown = [h](int, int, float, float) { h(); }; }

INSTANTIATE_TEST_SUITE_P(
    Events, UnloadInHandlerTest,
    ::testing::Values(
        EventCase{"Click", onClick, [](Controls& c) { c.bar.userClick(); }},
        EventCase{"KeyPress", onKeyPress, [](Controls& c) { c.box.userKeyPress('a'); }},
        EventCase{"ValueChangeFromCode", onBarChange, [](Controls& c) { c.bar.setValue(3); }},
        EventCase{"ValueChangeByTheUser", onBarChange, [](Controls& c) { c.bar.userStep(-1, true); }},
        EventCase{"TextChangeFromCode", onTextChange, [](Controls& c) { c.box.setText("bye"); }},
        EventCase{"TextChangeFromATypedKey", onTextChange, [](Controls& c) { c.box.userKeyPress('a'); }},
        EventCase{"TextChangeFromAnEdit", onTextChange, [](Controls& c) { c.box.userEdit("hell", 4, 0); }},
        EventCase{"SelectionChange", onSelChange, [](Controls& c) { c.rich.userSelect(1, 3); }},
        EventCase{"MouseMove", onMouseMove, [](Controls& c) { c.dot.userMouseMove(0, 0, 10, 10); }},
        EventCase{"MouseDown", onMouseDown, [](Controls& c) { c.dot.userMouseDown(1, 0, 10, 10); }}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

}  // namespace
