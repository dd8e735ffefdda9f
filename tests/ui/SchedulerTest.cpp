// Timers on the virtual clock: starting, stopping, order of ties, no nesting.

#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"

using fixtures::Probe;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    Probe& probe = host.app().form<Probe>();
    std::vector<std::string> ticks;
    void SetUp() override {
        probe.load();
        probe.TimerA->onTimer = [this] { ticks.push_back("A@" + std::to_string(int(host.now()))); };
        probe.TimerB->onTimer = [this] { ticks.push_back("B@" + std::to_string(int(host.now()))); };
    }
    void start(ui::Ref& t, int interval) {
        t->setInterval(interval);
        t->setEnabled(true);
    }
};

TEST_F(SchedulerTest, TicksEveryIntervalUntilStopped) {
    start(probe.TimerA, 50);
    host.advance(120);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A@50", "A@100"}));
    probe.TimerA->setInterval(0);  // Interval 0 stops it as Enabled false does
    host.advance(500);
    EXPECT_EQ(ticks.size(), 2u);
}

// A tick that ends the program and runs longer than its interval is not followed by
// another, though its timer is due again by the time it returns.
TEST_F(SchedulerTest, NoTickAfterTheProgramEnds) {
    probe.TimerA->onTimer = [this] {
        ticks.push_back("A");
        host.app().end();
        host.spend(25);  // the end took longer than an interval
    };
    start(probe.TimerA, 10);
    start(probe.TimerB, 30);
    host.advance(10);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value());
    host.advance(100);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(SchedulerTest, WritingIntervalOrEnabledRestartsTheCount) {
    start(probe.TimerA, 100);
    host.advance(60);
    probe.TimerA->setEnabled(true);  // restarts from 60
    host.advance(60);
    EXPECT_TRUE(ticks.empty());
    host.advance(40);
    EXPECT_EQ(ticks, std::vector<std::string>{"A@160"});
}

// Ticks due together run in creation order; a tick that changes timers affects only
// later ticks: a timer it stops does not run even though it was due.
TEST_F(SchedulerTest, TiesRunInCreationOrderAndChangesAffectOnlyLaterTicks) {
    start(probe.TimerB, 50);
    start(probe.TimerA, 50);
    host.advance(50);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A@50", "B@50"}));

    ticks.clear();
    probe.TimerA->onTimer = [this] {
        ticks.push_back("A@" + std::to_string(int(host.now())));
        probe.TimerB->setEnabled(false);
    };
    host.advance(50);
    EXPECT_EQ(ticks, std::vector<std::string>{"A@100"});
}

TEST_F(SchedulerTest, HandOverBetweenTwoTimersStartsTheOtherAnIntervalLater) {
    probe.TimerA->onTimer = [this] {
        ticks.push_back("A@" + std::to_string(int(host.now())));
        probe.TimerA->setInterval(0);
        probe.TimerA->setEnabled(false);
        probe.TimerB->setEnabled(true);
        probe.TimerB->setInterval(50);
    };
    start(probe.TimerA, 50);
    host.advance(150);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A@50", "B@100", "B@150"}));
}

TEST_F(SchedulerTest, TicksNeverNest) {
    int depth = 0, deepest = 0;
    probe.TimerA->onTimer = [&] {
        deepest = std::max(deepest, ++depth);
        host.app().scheduler().runDue();  // as a message box's event loop would
        --depth;
    };
    start(probe.TimerA, 10);
    start(probe.TimerB, 10);
    host.advance(30);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticks.size(), 3u);  // B still ran after each A
}

// A tick or a click whose handler unloads the handler's own window: the handler runs to
// its end although its control is destroyed inside it (a sanitizer build sees any read
// of the destroyed handler's captures).
TEST_F(SchedulerTest, AHandlerMayUnloadItsOwnWindow) {
    const std::string tag(64, 't');  // captured by value: held outside the handler's small buffer
    probe.TimerA->onTimer = [this, tag] {
        probe.unload();
        ticks.push_back(tag);
    };
    start(probe.TimerA, 10);
    host.advance(50);
    EXPECT_EQ(ticks, std::vector<std::string>{tag});
    EXPECT_FALSE(probe.isLoaded());

    probe.load();
    probe.Bar->onClick = [this, tag] {
        probe.unload();
        ticks.push_back(tag);
    };
    probe.Bar->userClick();
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_FALSE(probe.isLoaded());
}

TEST_F(SchedulerTest, AnUnloadedWindowsTimersStop) {
    start(probe.TimerA, 10);
    probe.unload();
    host.advance(100);
    EXPECT_TRUE(ticks.empty());
}

}  // namespace
