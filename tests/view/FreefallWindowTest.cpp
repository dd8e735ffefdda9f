// The demonstrator on the real view: screenshots of the idle window and of each run
// halfway and at its end, saved for a person to look at, with the balls found where the
// model has them.

#include "freefall/projectile.h"
#include "qtview/Look.h"
#include "tests/view/ProgramViewFixture.h"

namespace {

class FreefallWindowTest : public viewtest::ProgramViewTest {
protected:
    freefall::projectile& win() { return app->form<freefall::projectile>(); }

    // Starts a run with its timer held, so that the steps are taken here one by one.
    void start(ui::Ref& ball) {
        host.dispatch([&] {
            ball->userClick();
            win().tmrStart->setEnabled(false);
        });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) host.dispatch([&] { win().tmrStart_Timer(); });
    }
    // Steps until the run ends by itself (its end stops the timer: Interval 0).
    void stepsToEnd() {
        for (int i = 0; i < 400 && win().tmrStart->interval() != 0; ++i) steps(1);
        EXPECT_EQ(win().tmrStart->interval(), 0);
    }
    void reset() { host.dispatch([&] { win().cmdReset->userClick(); }); }

    using ProgramViewTest::shot;
    QImage shot(const char* name) { return shot(win(), name); }
    // The colour inside a ball (a 255-twip disc), below the label with its number.
    QColor ballAt(const QImage& image, ui::Ref& ball) {
        return at(image, ball->left() + 127.5, ball->top() + 210);  // below its number
    }
};

const QColor Yellow(255, 255, 0), Blue(0, 0, 255), Red(255, 0, 0);

TEST_F(FreefallWindowTest, IdleWindowAndEachRunHalfwayAndAtItsEnd) {
    host.dispatch([&] { win().show(); });
    QImage idle = shot("freefall-idle.png");
    EXPECT_EQ(idle.width() / idle.devicePixelRatio(), 7155 / 15);
    EXPECT_EQ(idle.height() / idle.devicePixelRatio(), 5085 / 15);
    EXPECT_EQ(at(idle, 30, 30), QColor(192, 192, 255));  // the window's background
    EXPECT_EQ(at(idle, 60, 4300), qtview::toQColor(ui::sys::ButtonFace));  // the button bar's
    EXPECT_EQ(ballAt(idle, win().Shape1), Yellow);
    EXPECT_EQ(ballAt(idle, win().Shape2), Blue);
    EXPECT_EQ(ballAt(idle, win().Shape3), Red);

    // Ball 1 alone: halfway along its track with the scale and the horizontal vector.
    start(win().cmdBall1);
    steps(70);
    QImage linear = shot("freefall-linear-motion-halfway.png");
    EXPECT_EQ(ballAt(linear, win().Shape1), Yellow);
    EXPECT_NE(at(linear, 607, 247), Yellow);  // gone from its start
    stepsToEnd();
    QImage linearEnd = shot("freefall-linear-motion-end.png");
    EXPECT_EQ(ballAt(linearEnd, win().Shape1), Yellow);
    EXPECT_NE(linearEnd, linear);
    reset();

    // Ball 2 alone: falling past the height scale, then on the ground.
    start(win().cmdBall2);
    steps(70);
    QImage fall = shot("freefall-free-fall-halfway.png");
    EXPECT_EQ(ballAt(fall, win().Shape2), Blue);
    stepsToEnd();
    QImage fallEnd = shot("freefall-free-fall-end.png");
    EXPECT_EQ(ballAt(fallEnd, win().Shape2), Blue);
    reset();

    // All three: ball 3 on its parabola, with the dotted trail and the resultant.
    start(win().cmdBall3);
    steps(70);
    QImage combined = shot("freefall-combined-halfway.png");
    EXPECT_EQ(ballAt(combined, win().Shape3), Red);
    EXPECT_EQ(ballAt(combined, win().Shape1), Yellow);
    EXPECT_EQ(ballAt(combined, win().Shape2), Blue);
    stepsToEnd();
    QImage combinedEnd = shot("freefall-combined-end.png");
    EXPECT_EQ(ballAt(combinedEnd, win().Shape3), Red);
    // A trail point, dark yellow, where ball 3 passed at its 40th step.
    const ui::PlottedPoint& p = win().points()[39];
    EXPECT_EQ(at(combinedEnd, p.x, p.y), QColor(128, 128, 0));

    // Reset clears the trail and brings the balls back.
    reset();
    QImage again = shot("freefall-after-reset.png");
    EXPECT_NE(at(again, p.x, p.y), QColor(128, 128, 0));
    EXPECT_EQ(ballAt(again, win().Shape3), Red);
    EXPECT_EQ(ballAt(again, win().Shape2), Blue);
}

}  // namespace
