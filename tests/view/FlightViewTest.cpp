// One turn on the real view: a shell over the mountain, a mountain strike with its
// impact mark, and a hit with its burst and debris; screenshots for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "game/Korvane.h"
#include "tests/view/ProgramViewFixture.h"

namespace {

class FlightViewTest : public viewtest::ProgramViewTest {
protected:
    game::Korvane& k() { return app->form<game::Korvane>(); }
    game::Module1& g() { return app->global<game::Module1>(); }

    QImage shot(const char* name) { return ProgramViewTest::shot(k(), name); }
    // Whether some pixel within 3 pixels of a point (twips of the window's client area)
    // has the colour `want` says it has.
    static bool near(const QImage& image, double xTw, double yTw, const std::function<bool(QColor)>& want) {
        const double scale = image.devicePixelRatio();
        const int cx = int(xTw / 15 * scale), cy = int(yTw / 15 * scale);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (image.valid(cx + dx, cy + dy) && want(image.pixelColor(cx + dx, cy + dy))) return true;
        return false;
    }
    static bool yellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; }
    static bool dark(QColor c) { return c.lightness() < 80; }
    // A control's position in the window's client area: Picture5 stands at 400, 0.
    double viewX(const ui::Control& c, double x) {
        return 400 + (c.parent() == &*k().Picture11 ? k().Picture11->left() : 0) + x;
    }
    double viewY(const ui::Control& c, double y) { return (c.parent() == &*k().Picture11 ? k().Picture11->top() : 0) + y; }
};

TEST_F(FlightViewTest, ShellOverTheMountainStrikeAndExplosion) {
    host.dispatch([&] {
        k().show();
        k().TargetRangeKm = 15;
        k().cmdMagnify->setEnabled(true);
        k().cmdMagnify->userClick();
        // Aim low and fast enough to reach the mountain's flank.
        k().VScroll1->userSetValue(370 - 40);
        k().VScroll2->userSetValue(450);
        k().HScroll1->userSetValue(4);
        k().Image7->userClick();
    });
    // The shell above the mountain window, still in flight.
    const ui::Control& mountainShell = k().Shape1[1];
    int ticks = 0;
    while (k().tmrShell->enabled() && mountainShell.left() < 300 && ticks < 2000) {
        host.dispatch([&] { k().tmrShell_Timer(); });
        ++ticks;
    }
    ASSERT_TRUE(k().tmrShell->enabled());
    const QImage flying = shot("flight-shell-over-mountain.png");
    const ui::Control& shell = k().Shape1[0];
    EXPECT_TRUE(near(flying, viewX(shell, shell.left() + 37), viewY(shell, shell.top() + 37), dark));

    while (k().tmrShell->enabled() && ticks < 4000) {
        host.dispatch([&] { k().tmrShell_Timer(); });
        ++ticks;
    }
    ASSERT_TRUE(k().Line28->visible()) << "the shell did not strike the mountain";
    const QImage strike = shot("flight-mountain-strike.png");
    // The mark's rays, yellow, halfway out from the point of impact.
    for (ui::Ref* ray : {&k().Line28, &k().Line29, &k().Line30}) {
        const ui::Control& r = **ray;
        EXPECT_TRUE(near(strike, viewX(r, (r.x1() + r.x2()) / 2), viewY(r, (r.y1() + r.y2()) / 2), yellow))
            << ray->name();
    }
    EXPECT_FALSE(mountainShell.visible());

    // A hit: the shell put straight into the target window, then the debris thrown.
    host.dispatch([&] {
        k().Timer1_Timer();
        k().VScroll1->userSetValue(370 - 70);
        k().Image7->userClick();
        g().PosX = 15000;
        g().PosY = 0.01f;
        g().VelocityX = 0;
        g().VelocityY = 0;
        k().tmrShell_Timer();
    });
    ASSERT_TRUE(k().tmrExplode->enabled());
    for (int i = 0; i < 12; ++i) host.dispatch([&] { k().tmrExplode_Timer(); });
    const QImage explosion = shot("flight-explosion.png");
    EXPECT_TRUE(k().Image8->visible());
    EXPECT_NE(explosion, strike);
    // 400 ms after the hit the burst goes; the debris flies on where the model has it.
    host.dispatch([&] { k().Timer1_Timer(); });
    const QImage debris = shot("flight-debris.png");
    // Each shape shows where the model has it: the scene there differs from the one
    // before the hit.
    for (ui::Ref* shape : {&k().shpExplode1, &k().shpExplode2, &k().shpExplode3, &k().shpExplode4, &k().shpExplode5}) {
        const ui::Control& d = **shape;
        const double x = viewX(d, d.left() + d.width() / 2), y = viewY(d, d.top() + d.height() / 2);
        const QColor before = strike.pixelColor(int(x / 15 * strike.devicePixelRatio()), int(y / 15 * strike.devicePixelRatio()));
        auto changed = [&](QColor c) {
            return std::abs(c.red() - before.red()) + std::abs(c.green() - before.green()) + std::abs(c.blue() - before.blue()) > 90;
        };
        EXPECT_TRUE(near(debris, x, y, changed)) << shape->name();
    }
}

}  // namespace
