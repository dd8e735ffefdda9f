#include "ui/Scheduler.h"

#include <algorithm>

#include "ui/Control.h"
#include "ui/Host.h"

namespace ui {

void Scheduler::add(Control& timer) {
    timer.timerSeq = nextSeq_++;
    timers_.push_back(&timer);
    restart(timer);
}

void Scheduler::remove(Control& timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
    notify();
}

void Scheduler::restart(Control& timer) {
    timer.dueAt = host_.now() + timer.interval();
    notify();
}

bool Scheduler::running(const Control& t) const { return !stopped_ && t.enabled() && t.interval() > 0; }

void Scheduler::stopAll() {
    stopped_ = true;
    notify();
}

std::optional<double> Scheduler::nextDue() const {
    std::optional<double> due;
    for (const Control* t : timers_)
        if (running(*t) && (!due || t->dueAt < *due)) due = t->dueAt;
    return due;
}

void Scheduler::runDue() {
    if (inTick_) return;
    for (;;) {
        const double now = host_.now();
        Control* next = nullptr;
        for (Control* t : timers_) {
            if (!running(*t) || t->dueAt > now) continue;
            if (next == nullptr || t->dueAt < next->dueAt || (t->dueAt == next->dueAt && t->timerSeq < next->timerSeq))
                next = t;
        }
        if (next == nullptr) break;
        // The next tick is an interval after this one was due; a tick that ran late
        // (the real clock fell behind) is not caught up with a burst.
        double due = next->dueAt + next->interval();
        if (due <= now) due = now + next->interval();
        next->dueAt = due;
        inTick_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{inTick_};
        // The handler may unload its window and destroy `next`: the next round looks
        // the timers up afresh.
        next->tick();
    }
    notify();
}

void Scheduler::notify() {
    const auto due = nextDue();
    host_.timersChanged(due ? *due : -1.0);
}

}  // namespace ui
