// The path preview that every bar change runs, and the scrub along the path.

#include <cstdlib>
#include <functional>

#include "common/Numbers.h"
#include "tests/trajectory/TrajectoryFixture.h"

namespace {

using fixtures::TrajectoryTest;

// A caption's number within `tolerance` of the expected one (0: exactly that text).
void expectFigure(const ui::Ref& label, const char* expected, double tolerance) {
    if (tolerance == 0)
        EXPECT_EQ(label->caption(), expected) << label.name();
    else
        EXPECT_NEAR(common::val(label->caption()), common::val(expected), tolerance) << label.name();
}

struct PathCase {
    const char* what;
    std::function<void()> moves;  // what the user does, in order
    int steps;                                   // steps of the last run
    // Range or x, height or y, impact speed or speed, time; "" where not checked.
    const char* x;
    const char* y;
    const char* speed;
    const char* t;
    double tolerance;
};

TEST_F(TrajectoryTest, PreviewsAndScrubsGiveTheKnownFigures) {
    const PathCase cases[] = {
        {"45 deg, 100 m/s, elevation bar last", [this] { elevation(45); },
         499, "1030", "251", "100.99", "15", 0},
        {"the drag bar back to 0 draws down to 20 m above the ground",
         [this] {
             elevation(45);
             drag(1);
             drag(0);
         },
         499, "989", "251", "96.95", "14", 0},
        {"45 deg, 300 m/s, no drag",
         [this] {
             elevation(45);
             velocity(300);
         },
         1499, "9174", "", "", "", 0},
        {"45 deg, 300 m/s, k 0.10, velocity bar last",
         [this] {
             drag(10);
             elevation(45);
             velocity(300);
         },
         1499, "4937", "", "", "", 0},
        {"45 deg, 300 m/s, k 0.10, drag bar last",
         [this] {
             elevation(45);
             velocity(300);
             drag(10);
         },
         1499, "4910", "", "", "", 0},
        {"scrub to 5 leaves before the step's height and time",
         [this] {
             elevation(45);
             slide(5);
         },
         119, "496.46", "250.76", "", "6.96", 0},
        {"scrub to 0: one step, still on the ground",
         [this] {
             elevation(45);
             slide(3);
             slide(0);
         },
         1, "4.17", "0.00", "", "0.00", 0},
        {"scrub beyond the range",
         [this] {
             elevation(45);
             slide(20);
         },
         0, "1982", "-1871", "", "", 1},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.app().form<trajectory::frmTrajectory>().unload();
        w.show();
        w.HScroll1->userSetValue(350);  // back to the design state, fields renewed by a preview
        w.HScroll2->userSetValue(100);
        w.HScroll3->userSetValue(0);
        c.moves();
        if (c.steps > 0) EXPECT_EQ(w.StepIndex, c.steps + 1);
        expectFigure(w.Label20, c.x, c.tolerance);
        if (*c.y) expectFigure(w.Label21, c.y, c.tolerance);
        if (*c.speed) expectFigure(w.Label27, c.speed, c.tolerance);
        if (*c.t) expectFigure(w.Label29, c.t, c.tolerance);
    }
}

}  // namespace
