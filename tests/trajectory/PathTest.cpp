// The path preview that every bar change runs, and the scrub along the path.

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "common/Numbers.h"
#include "tests/trajectory/TrajectoryFixture.h"

namespace {

using fixtures::TrajectoryTest;

// A caption's number within `tolerance` of the expected one (0: exactly that text).
void expectFigure(const ui::Ref& label, const char* expected, double tolerance) {
    if (tolerance == 0) {
        EXPECT_EQ(label->caption(), expected) << label.name();
    } else {
        EXPECT_NEAR(common::val(label->caption()), common::val(expected), tolerance) << label.name();
    }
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
        w.unload();  // the bars back at their design values
        w.show();
        c.moves();
        if (c.steps > 0) {
            EXPECT_EQ(w.StepIndex, c.steps + 1);
        }
        expectFigure(w.Label20, c.x, c.tolerance);
        if (*c.y) expectFigure(w.Label21, c.y, c.tolerance);
        if (*c.speed) expectFigure(w.Label27, c.speed, c.tolerance);
        if (*c.t) expectFigure(w.Label29, c.t, c.tolerance);
        // The dots are those of the last run alone: each one further downrange.
        const auto& dots = w.points();
        EXPECT_TRUE(std::is_sorted(dots.begin(), dots.end(),
                                   [](const ui::PlottedPoint& a, const ui::PlottedPoint& b) { return a.x <= b.x; }));
    }
}

}  // namespace

namespace {

// The scrub shows the marker, drop lines and diagram above the ground only and hides
// them below; at height 0 it hides only the marker and leaves the rest as it was. A bar
// change afterwards puts the preview's titles back and hides the velocity components.
TEST_F(TrajectoryTest, ScrubShowsThePointAndABarChangeEndsIt) {
    elevation(45);
    struct Case {
        int p;
        bool marker, lines, diagram;
    } cases[] = {{5, true, true, true}, {0, false, true, true}, {20, false, false, false}, {0, false, false, false},
                 {3, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        slide(c.p);
        EXPECT_EQ(w.Shape1->visible(), c.marker);
        EXPECT_EQ(w.Line8->visible(), c.lines);
        EXPECT_EQ(w.Line9->visible(), c.lines);
        EXPECT_EQ(w.picVector->visible(), c.diagram);
        EXPECT_EQ(w.Label18->caption(), "x (m):");
        EXPECT_TRUE(w.Label23->visible());
        // The dots end at the point; none below the ground.
        for (const ui::PlottedPoint& dot : w.points()) EXPECT_LT(dot.y, 5160);
    }
    // The marker of a scrub stands 44600 units less the height down the plot.
    EXPECT_NEAR(w.Shape1->top(), 44600 - 7.54 * w.PosY, 0.5);

    velocity(110);  // the slider goes back to 0 inside the preview
    EXPECT_EQ(w.Slider1->value(), 0);
    EXPECT_FALSE(w.Shape1->visible());
    EXPECT_FALSE(w.picVector->visible());
    EXPECT_EQ(w.Label18->caption(), "Range (m):");
    EXPECT_EQ(w.Label19->caption(), "Height (m):");
    EXPECT_EQ(w.Label26->caption(), "Velocity at Impact (m/s):");
    EXPECT_EQ(w.Label22->caption(), "");
    EXPECT_FALSE(w.Label23->visible());
    EXPECT_FALSE(w.Label25->visible());
    EXPECT_EQ(w.StepIndex, 550);
}

}  // namespace
