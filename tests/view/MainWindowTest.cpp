// The main window on the real view: screenshots of its start, a sweep in progress and
// the terrain view, saved for a person to look at.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <set>
#include <string>

#include "qtview/Look.h"
#include "tests/view/GameViewFixture.h"
#include "tests/view/QtMessages.h"

namespace {

using MainWindowTest = viewtest::GameViewTest;

TEST_F(MainWindowTest, StartSweepAndTerrainView) {
    host.dispatch([&] { korvane().show(); });
    QImage start = shot("main-window.png");
    EXPECT_EQ(start.width() / start.devicePixelRatio(), 15225 / 15);
    EXPECT_EQ(start.height() / start.devicePixelRatio(), 10695 / 15);

    // A sweep: the spot and the beam over the map, the profile thumbnail in the strip.
    app->random().script(0.9f);
    host.dispatch([&] { korvane().cmdSearch->userClick(); });
    for (int i = 0; i < 24; ++i) host.dispatch([&] { korvane().tmrBounce_Timer(); });
    ASSERT_FALSE(korvane().cmdMagnify->enabled());
    QImage sweep = shot("main-window-sweep.png");
    EXPECT_NE(sweep, start);

    // Acquire at once and open the terrain view.
    korvane().StopDepth = 1;
    host.dispatch([&] {
        korvane().tmrBounce_Timer();
        korvane().tmrBounce2_Timer();
    });
    ASSERT_TRUE(korvane().cmdMagnify->enabled());
    host.dispatch([&] { korvane().cmdMagnify->userClick(); });
    QImage terrain = shot("main-window-terrain.png");
    // The title bar of the view in the inactive-title colour, at the view's top left.
    const QColor title = at(terrain, 400 + 60, 60);
    EXPECT_EQ(title, QColor(128, 128, 128)) << title.name().toStdString();
}

// The map is drawn from the picture made for the screen's density: pixel for pixel, so
// that a screen at 200% shows the 2x picture unscaled and the layout keeps its size.
// Runs once at the normal density and once with QT_SCALE_FACTOR=2.
TEST_F(MainWindowTest, MapPictureMatchesTheScreensDensity) {
    host.dispatch([&] { korvane().show(); });
    QWidget* map = view->widget(*korvane().Picture2);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 15255 / 15);
    const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = map->devicePixelRatioF();
    const QString file = QString::fromStdString(korvane().Picture2->picture().path);
    const QImage expected = QImage(dpr >= 2 ? qtview::highDensityPath(file) : file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(expected.width(), int(std::lround(1017 * (dpr >= 2 ? 2 : 1))));
    // An open stretch of country, away from every control shown at the start.
    const QRect area(int(560 * dpr), int(300 * dpr), int(60 * dpr), int(40 * dpr));
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "at device pixel ratio " << dpr;
}

// The gun emblem, one of the small pictures, is drawn from the picture made for the
// screen's density pixel for pixel, as the map is: at 200% from its @2x copy, unscaled.
// The emblem is partly transparent, so what the panel should show is the panel without
// it with the file laid over.
TEST_F(MainWindowTest, GunEmblemMatchesTheScreensDensity) {
    host.dispatch([&] { korvane().show(); });
    host.dispatch([&] {
        korvane().TargetRangeKm = 21.5f;
        korvane().cmdMagnify->setEnabled(true);
        korvane().cmdMagnify->userClick();
    });
    QWidget* panel = view->widget(*korvane().Picture8);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    shot(panel, "gun-panel.png");
    ui::Control& emblem = *korvane().Image3;
    // The needle crosses the emblem: out of the way for the comparison.
    host.dispatch([&] {
        korvane().Line16->setVisible(false);
        emblem.setVisible(false);
    });
    QImage expected = panel->grab().toImage();
    host.dispatch([&] { emblem.setVisible(true); });
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shown.devicePixelRatio();

    const QString file = QString::fromStdString(emblem.picture().path);
    QImage picture = QImage(dpr >= 2 ? qtview::highDensityPath(file) : file);
    ASSERT_FALSE(picture.isNull());
    picture.setDevicePixelRatio(1);  // laid over pixel for pixel (an @2x name reads as ratio 2)
    const QRect area(int(emblem.leftTw() / 15 * dpr), int(emblem.topTw() / 15 * dpr),
                     int(std::lround(emblem.widthTw() / 15 * dpr)), int(std::lround(emblem.heightTw() / 15 * dpr)));
    ASSERT_EQ(picture.size(), area.size()) << "at device pixel ratio " << dpr;
    expected.setDevicePixelRatio(1);
    {
        QPainter p(&expected);
        p.drawImage(area.topLeft(), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0, drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) ++differing;
            if (picture.pixelColor(x - area.left(), y - area.top()).alpha() > 0) ++drawn;
        }
    EXPECT_GT(drawn, area.width() * area.height() / 4);  // the emblem is there to compare
    EXPECT_EQ(differing, 0) << "at device pixel ratio " << dpr;
}

// Start-up and a whole first sweep read every picture they show without Qt warning of
// a file it could not open: at 200% the program looks for a picture's @2x copy only
// where there is one (the window icon and the radar's profiles have none).
TEST_F(MainWindowTest, StartAndSweepReadOnlyPicturesThatExist) {
    const viewtest::QtMessages messages;
    host.dispatch([&] { korvane().show(); });
    QWidget* window = view->window(korvane());
    ASSERT_NE(window, nullptr);
    window->grab();
    QWidget* profile = view->widget(*korvane().Picture4);
    ASSERT_NE(profile, nullptr);

    app->random().script(0.9f);  // deep enough for the spot to cross the map and back
    host.dispatch([&] { korvane().cmdSearch->userClick(); });
    std::set<std::string> profilesShown;
    for (int tick = 0; tick < 400 && profilesShown.size() < 10; ++tick) {
        ASSERT_TRUE(korvane().tmrBounce->enabled() || korvane().tmrBounce2->enabled()) << "the sweep stopped";
        host.dispatch([&] {
            if (korvane().tmrBounce->enabled()) korvane().tmrBounce_Timer();
            else korvane().tmrBounce2_Timer();
        });
        if (!korvane().Picture4->picture().empty()) profilesShown.insert(korvane().Picture4->picture().path);
        profile->grab();
    }
    window->grab();
    EXPECT_EQ(profilesShown.size(), 10u) << "the sweep showed only some of the profiles";
    QStringList unopened;
    for (const QString& m : messages.all())
        if (m.contains(QLatin1String("device not open")) || m.contains(QLatin1String("@2x"))) unopened << m;
    EXPECT_TRUE(unopened.isEmpty()) << unopened.size() << " messages, the first: " << unopened.value(0).toStdString();
}

// The Scenario command's place names each stand on one line inside their labels: no
// word wraps onto a second line below the label's edge, none is cut off at its right.
TEST_F(MainWindowTest, PlaceNamesFitTheirLabelsOnOneLine) {
    host.dispatch([&] { korvane().show(); });
    QWidget* map = view->widget(*korvane().Picture2);
    ASSERT_NE(map, nullptr);
    const QImage bare = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    host.dispatch([&] { korvane().mnuScenario->userClick(); });
    ASSERT_TRUE(korvane().Label29->visible());
    const QImage named = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    save(named, "main-window-place-names-map.png");
    const qreal dpr = named.devicePixelRatio();
    for (const ui::Control* label : {&*korvane().Label28, &*korvane().Label29}) {
        SCOPED_TRACE(label->caption());
        const QFont font = qtview::toQFont(label->font());
        const QFontMetricsF metrics(font);
        // The rows and columns the label's text inked, against the map without it.
        const QRect box(int(label->leftTw() / 15 * dpr), int(label->topTw() / 15 * dpr),
                        int(label->widthTw() / 15 * dpr), int(label->heightTw() / 15 * dpr));
        int lowest = -1, leftmost = box.width(), rightmost = -1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (named.pixel(x, y) != bare.pixel(x, y)) {
                    lowest = std::max(lowest, y - box.top());
                    leftmost = std::min(leftmost, x - box.left());
                    rightmost = std::max(rightmost, x - box.left());
                }
        ASSERT_GE(lowest, 0) << "no text drawn";
        EXPECT_LT(lowest, metrics.height() * dpr) << "a second line below the first";
        // The whole name is there: its ink is nearly as wide as the name set in the font.
        const double nameWidth = metrics.horizontalAdvance(QString::fromStdString(label->caption())) * dpr;
        EXPECT_GT(rightmost - leftmost + 1, 0.9 * nameWidth);
    }
}

// No rock is drawn outside the outline that decides a mountain strike: at every range,
// each pixel of the mountain window that lies more than a pixel and a half above the
// outline shows the window's own haze, whatever the picture is stretched to.
class MountainOutlineTest : public MainWindowTest, public ::testing::WithParamInterface<float> {};

TEST_P(MountainOutlineTest, RockStaysInsideTheOutline) {
    host.dispatch([&] { korvane().show(); });
    host.dispatch([&] {
        korvane().TargetRangeKm = GetParam();
        korvane().cmdMagnify->setEnabled(true);
        korvane().cmdMagnify->userClick();
    });
    ui::Control& window = *korvane().Picture11;
    QWidget* widget = view->widget(window);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->height(), int(std::lround(window.height() / 15)));
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double dpr = shown.devicePixelRatio();

    // The outline's height at x: the lowest (largest) y of the segments over x would
    // let rock through between them, so the highest one counts, as a strike does.
    std::vector<const ui::Control*> segments;
    for (ui::Ref* r : {&korvane().Line27, &korvane().Line31, &korvane().Line32, &korvane().Line33, &korvane().Line34,
                       &korvane().Line35})
        segments.push_back(&r->get());
    auto outlineAt = [&](double x) {
        double top = 1e9;
        for (const ui::Control* l : segments) {
            const double x1 = l->x1(), x2 = l->x2(), y1 = l->y1(), y2 = l->y2();
            if (x < std::min(x1, x2) || x > std::max(x1, x2)) continue;
            top = std::min(top, y1 + (y2 - y1) * (x - x1) / (x2 - x1));
        }
        return top;
    };
    // Distance from a point to the nearest segment, for a margin across the edge
    // (a steep flank moves far up or down for a small step sideways).
    auto distanceToOutline = [&](double x, double y) {
        double best = 1e9;
        for (const ui::Control* l : segments) {
            const double ax = l->x1(), ay = l->y1(), dx = l->x2() - ax, dy = l->y2() - ay;
            const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
        }
        return best;
    };
    const QColor haze(214, 226, 228);
    // Smooth scaling leaves a faint fringe of a unit or two round the picture's edge;
    // rock (brown, grey or snow) differs from the haze by far more.
    auto nearly = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
    };
    const double margin = 1.5 * 15;  // twips across the edge: its anti-aliasing and smooth scaling
    int rockOutside = 0, checked = 0;
    for (int py = 0; py < shown.height(); ++py)
        for (int px = 0; px < shown.width(); ++px) {
            const double x = (px + 0.5) / dpr * 15, y = (py + 0.5) / dpr * 15;
            if (y >= outlineAt(x) || distanceToOutline(x, y) <= margin) continue;
            ++checked;
            if (!nearly(shown.pixelColor(px, py), haze) && ++rockOutside < 6)
                ADD_FAILURE() << "rock at (" << x << ", " << y << ") twips, outline at " << outlineAt(x) << ": "
                              << shown.pixelColor(px, py).name().toStdString();
        }
    EXPECT_GT(checked, shown.width() * shown.height() / 4);
    EXPECT_EQ(rockOutside, 0) << "at " << GetParam() << " km";
    // And the rock is there: half way down under the summit (below the snow).
    const int summitX = int(1320 / 15.0 * dpr);
    const int midway = int(0.5 * window.height() / 15 * dpr);
    EXPECT_FALSE(nearly(shown.pixelColor(summitX, midway), haze));
}

INSTANTIATE_TEST_SUITE_P(Ranges, MountainOutlineTest, ::testing::Values(10.7f, 14.0f, 21.5f, 30.0f, 33.3f));

}  // namespace
