// The explosion after a hit: five debris shapes thrown from the target along parabolic
// arcs, one step per tick of tmrExplode, and the end-of-turn prompt once the fifth has
// come down. The timer runs on until Reset stops it.

#include <cmath>

#include "common/Numbers.h"
#include "common/Single.h"
#include "game/Korvane.h"

namespace game {

namespace {
using common::sng;

constexpr double Gravity = 9.8;
constexpr double StepTwips = 50;    // distance along the arc per tick
constexpr double StartLine = 9040;  // a shape's Top at height 0
constexpr double RiseScale = 0.2;   // twips of Top per unit of height
constexpr float ThrowAngle = 80;    // handed to the sine as it stands, i.e. in radians

struct Throw {
    float speed;     // m/s
    double sideways; // twips of Left per unit of distance
};
constexpr Throw Throws[] = {{260, 0.1}, {300, 0.1}, {280, -0.1}, {290, -0.1}, {270, -0.05}};
}  // namespace

void Korvane::tmrExplode_Timer() {
    Module1& g = m();
    ui::Ref* shapes[] = {&shpExplode1, &shpExplode2, &shpExplode3, &shpExplode4, &shpExplode5};
    for (std::size_t i = 0; i < 5; ++i) {
        ui::Control& shape = **shapes[i];
        shape.setVisible(true);
        if (i == 0) g.ElevationScroll = ThrowAngle;
        g.MuzzleVelocity = Throws[i].speed;
        const double v = g.MuzzleVelocity;
        // The angles are the game's elevation numbers taken as radians: sin 160 is
        // 0.2194 and sin 80 is -0.9939, which gives the arcs their lengths and heights.
        FlatRange = sng(v * v * std::sin(2 * double(g.ElevationScroll)) / Gravity);
        const double rise = v * std::sin(double(g.ElevationScroll));
        DebrisPeak = sng(rise * rise / 19.6);
        DebrisDist[i] = sng(double(DebrisDist[i]) + StepTwips);
        const double d = DebrisDist[i], r = FlatRange, h = DebrisPeak;
        // A parabola through 0 at d = 0 and d = R, peaking at H / 2.
        DebrisHeight[i] = sng((2 * h / r) * d - d * d * (2 * h / (r * r)));
        shape.setLeft(sng(DebrisBaseX[i] + Throws[i].sideways * d));
        shape.setTop(sng(StartLine - RiseScale * double(DebrisHeight[i])));
    }
    // The turn ends once the fifth shape is below its starting line, and again at every
    // later tick.
    if (shpExplode5->top() > StartLine) {
        const double fired = common::val(Label25->caption());
        if (fired < 6) Label4->setCaption(" Click Reset to continue the game");
        if (fired == 6) Label4->setCaption(" Click Reset to start a new game");
        cmdReset->setEnabled(true);
        for (ui::Ref* c : {&Image7, &VScroll1, &VScroll2, &cmdAdvanced}) (*c)->setEnabled(false);
    }
}

}  // namespace game
