// The end of a flight that missed: the shell struck the mountain, came down beyond
// 10 km, or came down near the gun. One procedure in three variants: the next shot's
// title, the lower reachable score, drag off after a drag shot, the bonus-shot
// adjustment, the miss sound and a three-ray impact mark shown for 400 ms.

#include <array>
#include <cmath>

#include "common/AppPath.h"
#include "common/Numbers.h"
#include "common/Pi.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "ui/App.h"

namespace game {

namespace {
using common::Pi;
using common::sng;
using common::val;

constexpr double RayLength = 100;
constexpr float GroundLine = 9200;  // the terrain view's ground, where an overshoot lands

// The instruction for the bonus shot, in the two wordings the misses use.
constexpr const char* BonusInstruction =
    " Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click     the red Fire button.";
constexpr const char* BonusInstructionAfterGround =
    " Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click    the red Fire button.";

// The first points of a mark's three rays, relative to its centre (twips, y down): the
// outward normal of a surface inclined at `a` and the normal turned 45 degrees either
// way. An upright mark has the same shape, written without the angle.
std::array<std::array<double, 2>, 3> rays(double a) {
    return {{{-RayLength * std::cos(Pi / 2 - a), -RayLength * std::sin(Pi / 2 - a)},
             {-RayLength * std::sin(a - Pi / 4), -RayLength * std::cos(a - Pi / 4)},
             {-RayLength * std::cos(a - Pi / 4), RayLength * std::sin(a - Pi / 4)}}};
}
std::array<std::array<double, 2>, 3> uprightRays() {
    return {{{0, -RayLength},
             {RayLength * std::sin(Pi / 4), -RayLength * std::cos(Pi / 4)},
             {-RayLength * std::sin(Pi / 4), -RayLength * std::cos(Pi / 4)}}};
}

// Puts the three lines' common end at the centre, then each first point along its ray.
void placeMark(const std::array<ui::Control*, 3>& lines, float x, float y,
               const std::array<std::array<double, 2>, 3>& offsets) {
    for (ui::Control* line : lines) {
        line->setX2(x);
        line->setY2(y);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setX1(sng(double(lines[i]->x2()) + offsets[i][0]));
        lines[i]->setY1(sng(double(lines[i]->y2()) + offsets[i][1]));
    }
    for (ui::Control* line : lines) line->setVisible(true);
}
}  // namespace

void Korvane::ShowBonusTitle(const char* instruction) {
    Label24->setBackColor(TitleYellow);
    Label24->setForeColor(ui::sys::InactiveTitle);
    Label24->setCaption("Bonus Shot using Advanced Trajectory Simulator");
    Label4->setCaption(instruction);
}

void Korvane::ShowNormalTitle() {
    Label24->setBackColor(ui::sys::InactiveTitle);
    Label24->setForeColor(TitleYellow);
    Label24->setCaption("Terrain Profile and Ballistic Simulator");
}

void Korvane::ShellHitsMountain() { ShellMissed(Miss::Mountain); }
void Korvane::ShellOvershoots() { ShellMissed(Miss::Overshoot); }
void Korvane::ShellHitsGround() { ShellMissed(Miss::Ground); }

void Korvane::ShellMissed(Miss how) {
    const bool ground = how == Miss::Ground;
    // 1. After the fifth round the bonus title. Otherwise the normal title; the mountain
    // and the overshoot compare the rounds fired as text, so after the sixth round ("6")
    // they leave the title alone.
    const std::string& fired = Label25->caption();
    if (fired == "5") {
        ShowBonusTitle(ground ? BonusInstructionAfterGround : BonusInstruction);
    } else if (ground || fired < "5") {
        ShowNormalTitle();
    }
    // 2. A miss costs 10 of the reachable score, a drag shot 15; drag goes off.
    if (DragShot == 0) {
        Label23->setCaption(common::str(val(Label23->caption()) - 10));
    } else if (DragShot == 1) {
        Label23->setCaption(common::str(val(Label23->caption()) - 15));
        DragShot = 0;
        cmdAdvanced->setEnabled(true);
        cmdAdvanced->setCaption("OFF");
        Label15->setCaption("0");
    }
    // 3. The bonus shot ahead (or just fired) is worth 5 and takes no drag.
    if (val(Label21->caption()) == 6) {
        Label23->setCaption(common::str(val(Label23->caption()) + 5));
        cmdAdvanced->setEnabled(false);
    }
    // 4. Only the shell in the view that shows the impact goes.
    ui::Control& shell = how == Miss::Mountain ? Shape1[1] : Shape1[0];
    shell.setVisible(false);
    // 5. The miss sound.
    if (shared().SoundOff == 0) app().host().playSound(common::appFile(shared().AppPath, "bomb.wav"));
    // 6. The impact mark: on the mountain along the struck slope, else upright; an
    // overshoot is marked on the ground line under the shell.
    const double half = double(shell.width()) / 2;
    const float x = sng(double(shell.left()) + half);
    if (how == Miss::Mountain) {
        placeMark({&*Line28, &*Line29, &*Line30}, x, sng(double(shell.top()) + half), rays(SlopeAngle));
    } else {
        const float y = how == Miss::Overshoot ? GroundLine : sng(double(shell.top()) + half);
        placeMark({&*Line37, &*Line36, &*Line38}, x, y, uprightRays());
    }
    // 7.-9. The mark goes after 400 ms; the flight is over.
    Timer1->setInterval(400);
    Timer1->setEnabled(true);
    tmrShell->setEnabled(false);
    tmrShell->setInterval(0);
    m().StepCount = 0;
}

}  // namespace game
