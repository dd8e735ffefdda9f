#pragma once
// The trajectory simulator on the test host, opened as the Analysis window opens it.

#include <gtest/gtest.h>

#include <string>

#include "common/Numbers.h"
#include "testing/TestHost.h"
#include "trajectory/frmTrajectory.h"

namespace fixtures {

class TrajectoryTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    trajectory::frmTrajectory& w = host.app().form<trajectory::frmTrajectory>();

    void SetUp() override { w.show(); }

    // The user moves a bar or the slider.
    void elevation(int degrees) { w.HScroll1->userSetValue(370 - degrees); }
    void velocity(int ms) { w.HScroll2->userSetValue(ms); }
    void drag(int bar) { w.HScroll3->userSetValue(bar); }
    void slide(int p) { w.Slider1->userSetValue(p); }
    void fire() { w.cmdFire->userClick(); }
    void stop() { w.cmdStop->userClick(); }

    // Lets time pass until the animation has run one more tick (at most 5 s).
    void nextTick() {
        const float t = w.FlightTime;
        ASSERT_TRUE(host.advanceUntil([&] { return w.FlightTime != t; }, 1, 5000)) << "no animation tick came";
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) nextTick();
    }

    // Adds `item` to a list of items parted by blanks. (Not " " + item: GCC 12 at -O3
    // warns of an overlapping copy in it, -Wrestrict.)
    static void append(std::string& list, const std::string& item) {
        if (!list.empty()) list += ' ';
        list += item;
    }
    // The six readouts: x, y, vx, vy, speed, time.
    std::string readouts() const {
        std::string s;
        for (const ui::Ref* r : {&w.Label20, &w.Label21, &w.Label23, &w.Label25, &w.Label27, &w.Label29})
            append(s, (*r)->caption());
        return s;
    }
    // The fields those readouts show, in that order, as the motion writes them.
    std::string fields() const {
        std::string s;
        for (float v : {w.PosX, w.PosY, w.VelX, w.VelY, w.Speed, w.FlightTime})
            append(s, common::format00(v));
        return s;
    }
};

}  // namespace fixtures
