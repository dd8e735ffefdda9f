// The velocity-vector diagram: three arrows from one origin, 2 units per m/s, with
// heads of 10 units; the falling head reuses the angle of the last rising one.

#include <cmath>

#include "common/Pi.h"
#include "common/Single.h"
#include "tests/trajectory/TrajectoryFixture.h"

namespace {

using fixtures::TrajectoryTest;

struct Point {
    double x, y;
};
Point start(const ui::Ref& line) { return {line->x1(), line->y1()}; }
Point end(const ui::Ref& line) { return {line->x2(), line->y2()}; }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

constexpr double Near = 0.05;  // units: what the twips round trip may leave

class VectorTest : public TrajectoryTest {
protected:
    Point origin() const { return {w.Line5->x1(), w.Line5->y1()}; }
    Point tip() const { return {w.Line7->x1(), w.Line7->y1()}; }
    // The components from the velocity, the resultant's tip on both.
    void expectComponents() {
        EXPECT_NEAR(w.Line5->x2() - origin().x, 2 * w.VelX, Near);
        EXPECT_NEAR(w.Line6->y2() - origin().y, -2 * w.VelY, Near);
        EXPECT_NEAR(tip().x, w.Line5->x2(), Near);
        EXPECT_NEAR(tip().y, w.Line6->y2(), Near);
        EXPECT_NEAR(w.Image5->left(), tip().x + 40, Near);
        EXPECT_NEAR(w.Image5->top(), tip().y - 40, Near);
    }
};

// Rising: the resultant's head has its point 10 units beyond the tip along the arrow
// and its barbs 10 units either side of the tip; the vertical head opens downward.
// At the bars' extremes the arrows stay inside the box.
TEST_F(VectorTest, RisingArrowsAtTheExtremes) {
    for (int degrees : {80, 20}) {
        SCOPED_TRACE(degrees);
        elevation(degrees);
        velocity(300);
        fire();
        nextTick();
        nextTick();
        ASSERT_GT(w.VelY, 0);
        expectComponents();
        const double speed = std::hypot(w.VelX, w.VelY);
        const Point along{w.VelX / speed, -w.VelY / speed};
        const Point t = tip();
        EXPECT_NEAR(start(w.Line12).x, t.x + 10 * along.x, Near);
        EXPECT_NEAR(start(w.Line12).y, t.y + 10 * along.y, Near);
        EXPECT_NEAR(distance(end(w.Line12), t), 10, Near);
        EXPECT_NEAR(distance(end(w.Line13), t), 10, Near);
        EXPECT_NEAR((end(w.Line12).x + end(w.Line13).x) / 2, t.x, Near);
        EXPECT_NEAR((end(w.Line12).y + end(w.Line13).y) / 2, t.y, Near);
        const Point vy = end(w.Line6);
        EXPECT_NEAR(end(w.Line14).y, vy.y + 10, Near);
        EXPECT_NEAR(start(w.Line16).y, vy.y + 10, Near);
        // The horizontal head: point 10 right of its tip, barbs 10 above and below.
        EXPECT_NEAR(start(w.Line10).x, w.Line5->x2() + 10, Near);
        EXPECT_NEAR(end(w.Line10).y, w.Line5->y2() - 10, Near);
        EXPECT_NEAR(end(w.Line11).y, w.Line5->y2() + 10, Near);
        // Inside the box, heads and symbol included.
        EXPECT_GT(vy.y - 10, 0);
        EXPECT_LT(w.Line5->x2() + 10, w.picVector->scaleWidth());
        stop();
        w.unload();
        w.show();
    }
}

// A falling call before any rising one since the window was created draws the head as
// for a horizontal arrow, pointing right; the vertical head opens upward.
TEST_F(VectorTest, FallingFirstDrawsAHorizontalHead) {
    slide(5);  // 495 m at 20 degrees and 100 m/s: past the apex
    ASSERT_LT(w.VelY, 0);
    expectComponents();
    EXPECT_EQ(w.ArrowAngle, 0);
    EXPECT_EQ(w.ArrowAngleComplement, common::sng(common::Pi / 2));
    const Point t = tip();
    EXPECT_NEAR(start(w.Line12).x, t.x + 10, Near);
    EXPECT_NEAR(start(w.Line12).y, t.y, Near);
    EXPECT_NEAR(end(w.Line12).x, t.x, Near);
    EXPECT_NEAR(end(w.Line12).y, t.y - 10, Near);
    EXPECT_NEAR(end(w.Line13).x, t.x, Near);
    EXPECT_NEAR(end(w.Line13).y, t.y + 10, Near);
    EXPECT_NEAR(end(w.Line14).y, end(w.Line6).y - 10, Near);
    EXPECT_NEAR(start(w.Line16).y, end(w.Line6).y - 10, Near);
}

// A scrub to a rising point and then to a falling one: the falling head is built from
// the rising point's angle.
TEST_F(VectorTest, FallingHeadUsesTheLastRisingAngle) {
    slide(2);
    ASSERT_GT(w.VelY, 0);
    const float rising = w.ArrowAngle;
    EXPECT_NEAR(rising, std::atan(-double(w.VelY) / w.VelX), 1e-4);
    slide(5);
    ASSERT_LT(w.VelY, 0);
    EXPECT_EQ(w.ArrowAngle, rising);
    const Point t = tip();
    EXPECT_NEAR(start(w.Line12).x, t.x + 10 * std::cos(rising), Near);
    EXPECT_NEAR(start(w.Line12).y, t.y - 10 * std::sin(rising) / 2, Near);
    EXPECT_NEAR(start(w.Line13).y, t.y + 10 * std::sin(rising) / 2, Near);
    EXPECT_NEAR(end(w.Line12).x, t.x - 10 * std::sin(rising), Near);
}

// A step that ends with VelY exactly 0 draws nothing: the diagram keeps its vectors.
TEST_F(VectorTest, VelYExactlyZeroKeepsTheDiagram) {
    fire();
    ticks(2);
    const Point resultant = tip(), vertical = end(w.Line6), head = start(w.Line12);
    // A state whose next step, without drag, stops the climb exactly: 0.5 s at 9.8 m/s².
    w.TimeStep = 0.5f;
    w.VelY = 9.8f * 0.5f;
    w.Timer1_Timer();
    ASSERT_EQ(w.VelY, 0);
    EXPECT_EQ(tip().x, resultant.x);
    EXPECT_EQ(tip().y, resultant.y);
    EXPECT_EQ(end(w.Line6).y, vertical.y);
    EXPECT_EQ(start(w.Line12).x, head.x);
}

}  // namespace
