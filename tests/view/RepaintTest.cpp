// Repainting only what changed: a moved line repaints a thin band along itself; a
// container whose opaque picture covers it skips its background; and over a radar sweep
// of the main window the pieces repainted add up to what a full repaint shows.

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>

#include "game/Korvane.h"
#include "qtview/Painting.h"
#include "tests/view/ProgramViewFixture.h"
#include "tests/view/ViewFixture.h"
#include "ui/Picture.h"

namespace viewtest {
namespace {

using RepaintTest = ViewFixture;

long area(const QRegion& r) {
    long a = 0;
    for (const QRect& q : r) a += long(q.width()) * q.height();
    return a;
}

// Two drawings of a window agree when every pixel does, up to the last bits of an
// antialiased edge (the painter may round its coverage a little differently inside a
// clip); a stale piece of a moved line differs by far more.
bool sameDrawing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    constexpr int Rounding = 12;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > Rounding || std::abs(qGreen(p) - qGreen(q)) > Rounding ||
                std::abs(qBlue(p) - qBlue(q)) > Rounding)
                return false;
        }
    return true;
}

TEST_F(RepaintTest, LineBandHoldsEveryPixelTheLineDrawsAndStaysThin) {
    TestWindow& w = shown();
    ui::Control& line = w.control("linDiag");
    struct Case {
        float x1, y1, x2, y2;  // twips
        float width;
        ui::BorderStyle style;
    };
    const Case cases[] = {
        {300, 300, 14000, 9000, 1, ui::BorderStyle::Solid},   // the radar beam's kind of line
        {14000, 300, 307, 9000, 1, ui::BorderStyle::Solid},   // right to left, off the pixel grid
        {300, 300, 1500, 9000, 1, ui::BorderStyle::Solid},    // steep
        {300, 4000, 14000, 4100, 1, ui::BorderStyle::Dot},    // shallow, dotted
        {300, 300, 9000, 9000, 3, ui::BorderStyle::Solid},    // 45 degrees, wide: square ends
        {300, 7000, 14000, 200, 5, ui::BorderStyle::Solid},
        {600, 300, 600, 9000, 3, ui::BorderStyle::Solid},     // vertical, snapped to the grid
        {300, 607, 14000, 607, 1, ui::BorderStyle::Dash},     // horizontal
    };
    for (const Case& c : cases) {
        line.setLineTw(c.x1, c.y1, c.x2, c.y2);
        line.setBorderWidth(c.width);
        line.setBorderStyle(c.style);
        const QPointF origin(2, 2);  // a bordered box's client area
        QImage img(1000, 650, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.translate(origin);
            qtview::paintGraphical(p, line);
        }
        const QRegion band = qtview::graphicalArea(line, origin);
        long drawn = 0, outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(img.pixel(x, y)) == 0) continue;
                ++drawn;
                if (!band.contains(QPoint(x, y))) ++outside;
            }
        const std::string what = std::to_string(c.x1) + "," + std::to_string(c.y1) + " " + std::to_string(c.x2) + "," +
                                 std::to_string(c.y2) + " w" + std::to_string(c.width);
        EXPECT_GT(drawn, 0) << what;
        EXPECT_EQ(outside, 0) << what << ": pixels drawn outside the band";
        // Thin: a few pixels across per pixel of length, whatever the bounding box.
        const double length = std::max(1.0, QLineF(c.x1, c.y1, c.x2, c.y2).length() / 15);
        EXPECT_LT(double(area(band)), (24 + 4 * c.width) * length + 400) << what;
    }
}

TEST_F(RepaintTest, BackgroundShowsWhereAnOpaquePictureDoesNotCoverTheBox) {
    TestWindow& w = shown();
    QTemporaryDir dir;
    // 40 x 30 pixels: a green opaque picture, a smaller one, and one half transparent.
    QImage big(40, 30, QImage::Format_RGB32);
    big.fill(QColor(0, 160, 0));
    QImage small = big.copy(0, 0, 20, 10);
    QImage seeThrough(40, 30, QImage::Format_ARGB32);
    seeThrough.fill(QColor(0, 160, 0));
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x) seeThrough.setPixel(x, y, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(big.save(dir.filePath("big.bmp")));
    ASSERT_TRUE(small.save(dir.filePath("small.bmp")));
    ASSERT_TRUE(seeThrough.save(dir.filePath("see.png")));

    ui::Control& box = w.add(ui::Kind::PictureBox, "picSkip");
    box.setBackColor(ui::rgb(0, 0, 255));
    struct Case {
        const char* file;
        bool bordered;
        QPoint backAt;  // a client pixel that must show the back colour; (-1, -1): none
    };
    const Case cases[] = {
        {"big.bmp", false, {-1, -1}},
        {"big.bmp", true, {-1, -1}},  // the border stays out of the client area
        {"small.bmp", false, {30, 20}},
        {"see.png", false, {30, 5}},
    };
    for (const Case& c : cases) {
        box.setBorderStyle(c.bordered ? ui::BorderStyle::Solid : ui::BorderStyle::Transparent);
        // The box is 40 x 30 pixels of client area (plus its border).
        const float border = c.bordered ? 4 * 15.0f : 0;
        box.setGeometryTw(0, 0, 40 * 15 + border, 30 * 15 + border);
        box.setPicture(ui::loadPicture(dir.filePath(c.file).toStdString()));
        const QSize size(40 + int(border / 15), 30 + int(border / 15));
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(255, 0, 255));  // what was there before: must never show
        {
            QPainter p(&img);
            qtview::paintContainer(p, box, QSizeF(size), QRegion(img.rect()));
        }
        const QPoint origin = qtview::clientOrigin(box).toPoint();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_NE(img.pixelColor(x, y), QColor(255, 0, 255)) << c.file << " at " << x << "," << y;
        EXPECT_EQ(img.pixelColor(origin + QPoint(5, 5)), QColor(0, 160, 0)) << c.file;
        if (c.backAt.x() >= 0) {
            EXPECT_EQ(img.pixelColor(origin + c.backAt), QColor(0, 0, 255)) << c.file;
        }
    }
}

// The main window during a sweep: after each tick only the changed pieces are repainted
// into the window's backing store; it must then hold what a repaint of the whole window
// draws, pixel for pixel (a band too thin leaves pieces of the old beam behind).
using SweepRepaintTest = ProgramViewTest;

TEST_F(SweepRepaintTest, PartialRepaintsEqualAFullRepaintPixelForPixel) {
    auto& k = app->form<game::Korvane>();

    // What the map repaints, and how often any widget paints: the window's update comes
    // after the event that changed it, on a timer of the platform. A full repaint for
    // comparison paints too, and is not counted.
    bool grabbing = false;
    struct PaintLog : QObject {
        const bool& grabbing;
        long painted = 0;
        int paints = 0;
        explicit PaintLog(const bool& g) : grabbing(g) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && !grabbing) {
                painted += area(static_cast<QPaintEvent*>(e)->region());
                ++paints;
            }
            return false;
        }
    } log(grabbing), anyWidget(grabbing);
    QCoreApplication::instance()->installEventFilter(&anyWidget);
    // Runs `event` and waits for the map's repaint that follows it.
    auto repaintAfter = [&](const std::function<void()>& event) {
        const int before = log.paints;
        host.dispatch(event);
        return runUntil([&] { return log.paints > before; });
    };

    host.dispatch([&] { k.show(); });
    // The test steps the sweep itself, one tick at a time: the timers' own ticks would
    // come at the pace of the machine and add steps of their own between two looks.
    k.tmrBounce->onTimer = nullptr;
    k.tmrBounce2->onTimer = nullptr;
    QWidget* win = view->window(k);
    ASSERT_NE(win, nullptr);
    QWidget* map = view->widget(*k.Picture2);
    ASSERT_NE(map, nullptr);
    map->installEventFilter(&log);
    ASSERT_TRUE(runUntil([&] { return log.paints > 0; })) << "the window was never painted";

    auto onScreen = [&] { return win->screen()->grabWindow(win->winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    auto full = [&] {
        grabbing = true;
        const QImage image = win->grab().toImage().convertToFormat(QImage::Format_RGB32);
        grabbing = false;
        return image;
    };
    // Whether the window's backing store holds what a full repaint draws. An update may
    // come in more than one pass: a few further passes are waited for; stale pixels stay
    // stale, and no further pass comes.
    auto matches = [&](const std::string& what) {
        QImage shown = onScreen(), drawn = full();
        for (int pass = 0; pass < 10 && !sameDrawing(shown, drawn); ++pass) {
            const int before = anyWidget.paints;
            if (!runUntil([&] { return anyWidget.paints > before; })) break;
            shown = onScreen();
            drawn = full();
        }
        if (sameDrawing(shown, drawn)) return true;
        shown.save(QString(KORVANE_SCREENSHOT_DIR) + "/sweep-partial.png");
        drawn.save(QString(KORVANE_SCREENSHOT_DIR) + "/sweep-full.png");
        ADD_FAILURE() << what << ": the repainted window differs from a full repaint";
        return false;
    };
    ASSERT_TRUE(matches("the first frame"));

    app->random().script(0.7f);
    ASSERT_TRUE(repaintAfter([&] {
        k.cmdSearch->userClick();
        k.StopDepth = 32000;  // sweeps on without acquiring
    })) << "the search did not repaint the map";
    ASSERT_TRUE(matches("the search"));
    long painted = 0, boxes = 0;
    bool turned = false;
    for (int tick = 0; tick < 60; ++tick) {  // across the map, back from the right wall and further
        const QRectF before = QRectF(QPointF(k.Line2->x1Tw(), k.Line2->y1Tw()), QPointF(k.Line2->x2Tw(), k.Line2->y2Tw()));
        log.painted = 0;
        ASSERT_TRUE(repaintAfter([&] {
            if (k.tmrBounce->enabled())
                k.tmrBounce_Timer();
            else
                k.tmrBounce2_Timer();
        })) << "tick " << tick << " did not repaint the map";
        ASSERT_TRUE(matches("tick " + std::to_string(tick)));
        const QRectF after = QRectF(QPointF(k.Line2->x1Tw(), k.Line2->y1Tw()), QPointF(k.Line2->x2Tw(), k.Line2->y2Tw()));
        painted += log.painted;
        turned = turned || k.tmrBounce2->enabled();
        boxes += long((before.normalized().width() * before.normalized().height() +
                       after.normalized().width() * after.normalized().height()) / 225);
    }
    EXPECT_TRUE(turned) << "the sweep should have turned at the right wall";
    // Bands, not bounding boxes: a small part of what the beam's boxes cover.
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, boxes / 4) << painted << " pixels repainted; the beam's boxes cover " << boxes;
}

}  // namespace
}  // namespace viewtest
