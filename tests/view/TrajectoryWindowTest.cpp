// The trajectory simulator on the real view: screenshots of a preview with drag, of the
// animation in flight with its vectors and of a scrub, saved for a person to look at.

#include <gtest/gtest.h>

#include "tests/view/ProgramViewFixture.h"
#include "trajectory/frmTrajectory.h"

namespace {

class TrajectoryWindowTest : public viewtest::ProgramViewTest {
protected:
    void SetUp() override {
        ProgramViewTest::SetUp();
        host.dispatch([&] { w().show(); });
    }
    trajectory::frmTrajectory& w() { return app->form<trajectory::frmTrajectory>(); }
    QImage shot(const char* name) { return ProgramViewTest::shot(w(), name); }
    // The colour at the centre of a control, in twips of the window.
    static QColor centreOf(const QImage& image, const ui::Control& c, double offsetX = 0, double offsetY = 0) {
        return at(image, offsetX + c.leftTw() + c.widthTw() / 2, offsetY + c.topTw() + c.heightTw() / 2);
    }
};

TEST_F(TrajectoryWindowTest, PreviewAnimationAndScrub) {
    const QImage opened = shot("trajectory-opened.png");
    EXPECT_EQ(opened.width() / opened.devicePixelRatio(), 8895 / 15);

    // A preview at 45 degrees and 300 m/s with the drag bar at its right end.
    host.dispatch([&] {
        w().HScroll1->userSetValue(325);
        w().HScroll2->userSetValue(300);
        w().HScroll3->userSetValue(10);
    });
    const QImage preview = shot("trajectory-preview-drag.png");
    ASSERT_FALSE(w().points().empty());
    // A dot near the apex is drawn black, and the path shows no marker.
    const ui::PlottedPoint& apex = w().points()[w().points().size() / 2];
    EXPECT_EQ(at(preview, apex.x, apex.y), QColor(0, 0, 0));

    // Mid-flight, rising: the yellow marker, its drop lines and the vector diagram.
    host.dispatch([&] { w().cmdFire->userClick(); });
    for (int i = 0; i < 120; ++i) host.dispatch([&] { w().Timer1_Timer(); });
    const QImage flight = shot("trajectory-flight.png");
    EXPECT_EQ(centreOf(flight, *w().Shape1), QColor(255, 255, 0));
    const ui::Control& box = *w().picVector;
    ASSERT_TRUE(box.visible());
    // The origin dot of the diagram.
    EXPECT_EQ(centreOf(flight, w().control("Shape2"), box.leftTw(), box.topTw()), QColor(255, 255, 0));

    // A scrub to 4 km along the path: marker and falling vectors at that point.
    host.dispatch([&] { w().Slider1->userSetValue(40); });
    const QImage scrub = shot("trajectory-scrub.png");
    EXPECT_EQ(w().Label18->caption(), "x (m):");
    EXPECT_EQ(centreOf(scrub, *w().Shape1), QColor(255, 255, 0));
    EXPECT_NE(scrub, flight);
}

}  // namespace
