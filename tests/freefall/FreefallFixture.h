#pragma once
// The demonstrator window on the test host, driven tick by tick on the virtual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "freefall/projectile.h"
#include "testing/TestHost.h"

namespace fixtures {

class FreefallTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    freefall::projectile& w = host.app().form<freefall::projectile>();

    void open() { w.show(); }
    void press(ui::Ref& button) { button->userClick(); }
    // Lets n ticks of the 50 ms run timer pass.
    void ticks(int n) { host.advance(50.0 * n); }
    bool running() { return w.tmrStart->enabled() && w.tmrStart->interval() > 0; }

    // The dial number the stopwatch hand points at (0 to 7), or -1 when it points at
    // none. The line of the hand must pass within a few twips of that number's centre
    // (neighbouring numbers lie about 300 twips apart).
    int handNumber() {
        const double hx = double(w.Line8->x2()) - 500, hy = double(w.Line8->y2()) - 500;
        for (int k = 0; k <= 7; ++k) {
            const ui::Control& n = w.Label6[k];
            const double nx = n.left() + n.width() / 2 - 500, ny = n.top() + n.height() / 2 - 500;
            const double cross = hx * ny - hy * nx, dot = hx * nx + hy * ny;
            if (dot > 0 && std::abs(cross) / std::hypot(hx, hy) < 5.0) return k;
        }
        return -1;
    }
    double handLength() { return std::hypot(double(w.Line8->x2()) - 500, double(w.Line8->y2()) - 500); }

    // Runs mode `ball` from the start, calling `each(step)` after every tick until the
    // run timer stops (or `limit` ticks); returns the steps at which a beep sounded.
    template <class F>
    std::vector<int> run(ui::Ref& ball, F each, int limit = 400) {
        std::vector<int> beepSteps;
        press(ball);
        for (int step = 1; step <= limit && running(); ++step) {
            const int before = host.beeps;
            ticks(1);
            if (host.beeps != before) beepSteps.push_back(step);
            each(step);
        }
        return beepSteps;
    }
};

}  // namespace fixtures
