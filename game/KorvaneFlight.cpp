// The shell's flight: one integration step per tick of tmrShell, drawn in the terrain
// view and the magnified mountain window, then tested against the ground near the gun,
// the mountain outline, the target window and the overshoot limit; and the target hit.

#include <cmath>

#include "common/AppPath.h"
#include "common/Ballistics.h"
#include "common/Numbers.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "game/frmMasters.h"
#include "ui/App.h"

namespace game {

namespace {
using common::sng;
using common::val;

// Metres to twips of the terrain view: across, and up from its line 9250.
constexpr double TwipsPerMetreX = 0.438;
constexpr double TwipsPerMetreY = 0.55;
constexpr double ViewBaseline = 9250;
constexpr double MountainWindowLeft = 790;  // Picture11's Left inside Picture5
constexpr double OvershootMetres = 10000;
}  // namespace

void Korvane::wireFlight() {
    tmrShell->onTimer = [this] { tmrShell_Timer(); };
    tmrExplode->onTimer = [this] { tmrExplode_Timer(); };
    cmdReset->onClick = [this] { cmdReset_Click(); };
}

void Korvane::tmrShell_Timer() {
    Module1& g = m();
    // 1. A Reset during the flight leaves the timer running with nothing to fly.
    if (!(val(Label1->caption()) > 0 && ShotFired == 1)) return;
    // 2. Below the gun's level since the last tick: this tick is the last, but it still
    // steps, draws and tests once more.
    if (g.PosY < 0) {
        tmrShell->setEnabled(false);
        tmrShell->setInterval(0);
        Shape1[0].setVisible(false);
    }
    // 3.-4. The bar and the drag caption are read afresh, so changes apply from this tick.
    g.TimeStep = sng(HScroll1->value() * 0.059);
    common::ballisticStep(g.flight(), g.TimeStep, Label15->caption());

    // 5. Both shells, the distance marker, and the height marker while still climbing.
    ui::Control& shell = Shape1[0];
    ui::Control& shellInMountain = Shape1[1];
    shell.setLeft(sng(TwipsPerMetreX * g.PosX));
    shell.setTop(sng(ViewBaseline - TwipsPerMetreY * g.PosY));
    shellInMountain.setVisible(true);
    shellInMountain.setLeft(sng(TwipsPerMetreX * g.PosX - MountainWindowLeft));
    const std::int16_t mountainBase = std::int16_t(MountainHeight + 640);
    shellInMountain.setTop(sng(mountainBase - TwipsPerMetreY * g.PosY));
    Line8->setX1(sng(double(shell.left()) + 380));
    Line8->setVisible(true);
    Line9->setVisible(true);
    if (g.VelocityY > 0) Line9->setY2(shell.top());
    shell.setVisible(true);

    // 6. The near-ground band. Its right bound is Line35.X2 as the mountain window holds
    // it, taken unshifted as a terrain-view position.
    const float cx = sng(double(shell.left()) + double(shell.width()) / 2);
    const float bottom = sng(double(shell.top()) + double(shell.width()));
    if (cx > Line13->x1() && cx < Line35->x2() && bottom > Line13->y1()) {
        ShellHitsGround();
        return;
    }
    // 7. The mountain.
    if (MountainStruck()) {
        ShellHitsMountain();
        return;
    }
    // 8. The target window, in metres.
    const double targetMetres = double(TargetRangeKm) * 1000;
    if (g.PosY < 0 && sng(targetMetres - 400) < g.PosX && g.PosX < sng(targetMetres + 200)) {
        TargetHit();
        return;
    }
    // 9. Down beyond 10 km: an overshoot.
    if (g.PosY < 0 && g.PosX > OvershootMetres) ShellOvershoots();
}

// Tests the mountain-window shell's centre against the outline, segment by segment from
// the left; on the first strike sets SlopeAngle to that segment's inclination. A centre
// on a segment's box edge or on the line itself is no strike.
bool Korvane::MountainStruck() {
    ui::Control& shell = Shape1[1];
    const double half = double(shell.width()) / 2;
    const float cx = sng(double(shell.left()) + half);
    const float cy = sng(double(shell.top()) + half);
    struct Segment {
        ui::Ref* line;
        bool rising;
    };
    const Segment outline[] = {{&Line27, true},  {&Line31, true},  {&Line32, true},
                               {&Line33, false}, {&Line34, false}, {&Line35, false}};
    for (const Segment& s : outline) {
        const ui::Control& line = **s.line;
        const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
        bool struck;
        if (s.rising) {
            // The inside of a rising flank lies right of it.
            const float xs = sng(x2 - (cy - y2) * (x2 - x1) / (y1 - y2));
            struck = xs < cx && x1 < cx && cx < x2 && y2 < cy && cy < y1;
        } else {
            // ... and of a falling flank left of it.
            const float xs = sng(x2 + (cy - y2) * (x2 - x1) / (y2 - y1));
            struck = xs > cx && x1 < cx && cx < x2 && y1 < cy && cy < y2;
        }
        if (struck) {
            SlopeAngle = sng(std::atan((y1 - y2) / (x2 - x1)));
            return true;
        }
    }
    return false;
}

// The hit: score, the title for the next shot, the Masters offer after a qualifying
// bonus hit, the burst in place of the target, and the debris thrown from it.
void Korvane::TargetHit() {
    // 1.-2. A drag shot scores double and uses the drag up.
    Label23->setVisible(false);
    if (DragShot == 0) {
        Label17->setCaption(common::str(val(Label17->caption()) + 5));
    } else if (DragShot == 1) {
        Label17->setCaption(common::str(val(Label17->caption()) + 10));
        DragShot = 0;
    }
    // 3. A hit with the fifth round makes the sixth the bonus shot, without drag.
    if (Label25->caption() == "5") {
        ShowBonusTitle(" Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click     the red Fire button.");
        cmdAdvanced->setCaption("OFF");
        cmdAdvanced->setEnabled(false);
        Label15->setCaption("0");
        BonusMode = 1;
    } else {
        ShowNormalTitle();
    }
    // 4. The Masters offer: a bonus hit with 35 points or more (the hit's included).
    if (val(Label25->caption()) == 6 && val(Label17->caption()) >= 35 && BonusMode == 1)
        app().form<frmMasters>().OpenForName();
    // 5. The burst replaces the target.
    Line8->setVisible(false);
    Line9->setVisible(false);
    Label11->setVisible(false);
    Image5->setVisible(false);
    Image7->setEnabled(false);
    Image8->setVisible(true);
    Image8->setLeft(Image5->left());
    // 6. The hit sound.
    if (shared().SoundOff == 0) app().host().playSound(common::appFile(shared().AppPath, "bombex~2.wav"));
    // 7. Where each debris shape starts: within 300 twips right of the burst's left edge.
    app().randomize();
    for (std::size_t i = 0; i < DebrisBaseX.size(); ++i) {
        const float r = app().rnd();
        DebrisBaseX[i] = std::int16_t(common::floorInt(double(r) * 300 + double(Image8->left())));
    }
    // 8.-10. The burst goes after 400 ms; the explosion takes over from the flight.
    Timer1->setEnabled(true);
    Timer1->setInterval(400);
    tmrShell->setEnabled(false);
    tmrShell->setInterval(0);
    tmrExplode->setEnabled(true);
}

}  // namespace game
