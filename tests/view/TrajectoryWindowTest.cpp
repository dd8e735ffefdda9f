// The trajectory simulator on the real view: screenshots of a preview with drag, of the
// animation in flight with its vectors and of a scrub, saved for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "trajectory/frmTrajectory.h"
#include "ui/App.h"

namespace {

class TrajectoryWindowTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    qtview::QtHost host;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<qtview::View> view;
    std::vector<std::string> errors;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        std::filesystem::copy(KORVANE_ASSETS_DIR, folder.path().toStdString(),
                              std::filesystem::copy_options::recursive);
        app = std::make_unique<ui::App>(host, folder.path().toStdString());
        view = std::make_unique<qtview::View>(*app, host);
        host.setErrorReporter([this](const std::string& e) { errors.push_back(e); });
        host.dispatch([&] { w().show(); });
    }
    void TearDown() override {
        view.reset();
        app.reset();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    trajectory::frmTrajectory& w() { return app->form<trajectory::frmTrajectory>(); }

    QImage shot(const char* name) {
        QWidget* win = view->window(w());
        EXPECT_NE(win, nullptr);
        QImage image = win->grab().toImage();
        QDir().mkpath(KORVANE_SCREENSHOT_DIR);
        image.save(QString(KORVANE_SCREENSHOT_DIR) + "/" + name);
        return image;
    }
    // The colour at a point in twips of a container's client area.
    static QColor at(const QImage& image, double xTw, double yTw) {
        const double scale = image.devicePixelRatio();
        return image.pixelColor(int(xTw / 15 * scale), int(yTw / 15 * scale));
    }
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
