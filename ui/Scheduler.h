#pragma once
// One scheduler for every timer of every window, on the Host's clock.
//
// A timer runs while it is enabled with an Interval above 0; writing either restarts its
// count from the moment of the write. A tick is one call of the timer's handler; ticks
// never overlap and never nest (a tick that is due while another runs waits for it).
// Ticks due at the same moment run in the order the timers were created: windows in the
// order they were loaded, and within a window in design order. A tick that starts,
// stops or retunes timers affects only ticks after it: a timer started in a tick is due
// an interval later, a timer stopped in a tick does not run even if it was due.

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

class Control;
class Host;

class Scheduler {
public:
    explicit Scheduler(Host& host) : host_(host) {}

    void add(Control& timer);     // a timer control was created
    void remove(Control& timer);  // a timer control is being destroyed
    void restart(Control& timer); // its Interval or Enabled was written

    std::optional<double> nextDue() const;
    // Runs every tick due at the Host's clock, earliest first. Does nothing when called
    // from inside a tick.
    void runDue();
    // The program ended: no timer ticks again, not even one already due again because
    // the tick that ended the program ran longer than its interval.
    void stopAll();

private:
    bool running(const Control& t) const;
    void notify();
    Host& host_;
    std::vector<Control*> timers_;
    std::uint64_t nextSeq_ = 1;
    bool inTick_ = false;
    bool stopped_ = false;
};

}  // namespace ui
