// The aiming gauges: the elevation and velocity bars redraw the needle and barrel guide,
// set the launch state from the two gauge captions and run the flight pre-run for the
// real time to impact. On the bonus shot they also plot the predicted path as dots.

#include <cmath>

#include "common/ConsolePalette.h"
#include "common/Numbers.h"
#include "common/Pi.h"
#include "common/Single.h"
#include "game/Korvane.h"

namespace game {

namespace {
using common::Pi;
using common::sng;
using common::val;

// Pivot of the elevation gauge on the gun emblem.
constexpr double PivotX = 110;
constexpr double PivotY = 530;
// The flight-time bar's steps are multiples of this many seconds.
constexpr double TimeStepUnit = 0.059;

const char* const BonusInstruction =
    " Adjust Muzzle Elevation Angle       and Muzzle Velocity, then click      the red FIRE button. "
    "Be sure that   the trajectory clears the mountain";
}  // namespace

void Korvane::wireAiming() {
    VScroll1->onChange = [this] { VScroll1_Change(); };
    VScroll2->onChange = [this] { VScroll2_Change(); };
    cmdAdvanced->onClick = [this] { cmdAdvanced_Click(); };
    Image7->onClick = [this] { Image7_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Image7->onMouseMove = [this](int b, int s, float x, float y) { Image7_MouseMove(b, s, x, y); };
    Picture8->onMouseMove = [this](int b, int s, float x, float y) { Picture8_MouseMove(b, s, x, y); };
    cmdReset->onMouseMove = [this](int b, int s, float x, float y) { cmdReset_MouseMove(b, s, x, y); };
}

void Korvane::VScroll1_Change() { AimBars(false); }

void Korvane::VScroll2_Change() { AimBars(true); }

// The elevation bar's value through its caption and back, as the barrel's angle.
void Korvane::ReadElevation() {
    Module1& g = m();
    g.ElevationScroll = float(VScroll1->value());
    Label1->setCaption(common::str(sng(370 - double(g.ElevationScroll))));
    g.BarrelAngleRad = sng(val(Label1->caption()) * Pi / 180);
}

// The gauge's needle at the barrel's angle, from 100 to 300 twips out of its pivot.
void Korvane::PlaceNeedle() {
    const double a = m().BarrelAngleRad;
    Line16->setX1(sng(PivotX + 100 * std::cos(a)));
    Line16->setY1(sng(PivotY - 100 * std::sin(a)));
    Line16->setX2(sng(PivotX + 300 * std::cos(a)));
    Line16->setY2(sng(PivotY - 300 * std::sin(a)));
}

// The steps both bars run; the velocity bar adds its caption and the shell picture.
void Korvane::AimBars(bool velocityBar) {
    Module1& g = m();
    // 1.-3. Fire is armed; the elevation goes through its caption and back.
    Image7->setEnabled(true);
    ReadElevation();
    // 4. The shell's markers on the scales hidden.
    Line8->setVisible(false);
    Line9->setVisible(false);
    // 5. Needle and muzzle flash round the pivot; the flash ends where the needle does.
    PlaceNeedle();
    const double a = g.BarrelAngleRad;
    Line12->setX1(sng(PivotX + 400 * std::cos(a)));
    Line12->setY1(sng(PivotY - 400 * std::sin(a)));
    Line12->setX2(Line16->x2());
    Line12->setY2(Line16->y2());
    // 6. Barrel guide in the terrain view; on the bonus shot the dotted path replaces it.
    Line24->setX2(sng(1000 * std::cos(a)));
    Line24->setY2(sng(9200 - 1000 * std::sin(a)));
    if (BonusMode == 0) Line24->setVisible(true);
    // 7. The shell picture grows upward with the velocity, its bottom fixed at 870.
    if (velocityBar) {
        VelocityValue = float(VScroll2->value());
        Label6->setCaption(common::str(VelocityValue));
        Image6->setHeight(sng(val(Label6->caption()) + 330 - 250));
        Image6->setTop(sng(870 - double(Image6->height())));
    }
    // 8. On the bonus shot the view is cleared for a new dotted path.
    if (BonusMode == 1) BonusSetUp();
    // 9.-10. Launch from the gauges and run the flight ahead: the last step above the
    // gun gives the real time to impact; on the bonus shot every step is a dot of the path.
    LaunchFromGauges();
    PreRunFlight([this] {
        Module1& f = m();
        if (f.PosY > 0) {
            ImpactSeconds = float(common::floorInt(f.FlightTime));
            Label31->setCaption(ImpactReadout(common::floorInt(ImpactSeconds)));
        }
        if (BonusMode == 1) PlotPredictedStep();
    });
}

// The bonus shot's view: the sky panel up, the scales hidden, the window's own scale,
// and both pictures cleared for a new dotted path.
void Korvane::BonusSetUp() {
    Module1& g = m();
    Picture10->setTop(0);
    Label8->setVisible(false);
    Label26->setVisible(false);
    for (g.LoopCounter = 1; g.LoopCounter <= 33; ++g.LoopCounter) {
        Label3[g.LoopCounter].setVisible(false);
        Line10[g.LoopCounter].setVisible(false);
    }
    for (g.LoopCounter = 1; g.LoopCounter <= 16; ++g.LoopCounter) {
        Label7[g.LoopCounter].setVisible(false);
        Line11[g.LoopCounter].setVisible(false);
    }
    setScaleWidth(15225);
    setScaleHeight(11100);
    for (ui::Ref* view : {&Picture5, &Picture11}) {
        (*view)->setDrawWidth(2);
        (*view)->cls();
    }
}

// Launch from the gauges' captions, with the flight-time bar's time step.
void Korvane::LaunchFromGauges() {
    Module1& g = m();
    g.ElevationRad = sng(val(Label1->caption()) * Pi / 180);
    g.MuzzleVelocity = sng(val(Label6->caption()));
    SetLaunchState(sng(HScroll1->value() * TimeStepUnit));
}

// Launch from the gun with the elevation and muzzle velocity as they stand.
void Korvane::SetLaunchState(float timeStep) {
    Module1& g = m();
    g.VelocityX = sng(double(g.MuzzleVelocity) * std::cos(double(g.ElevationRad)));
    g.VelocityY = sng(double(g.MuzzleVelocity) * std::sin(double(g.ElevationRad)));
    g.PosX = 0;
    g.PosY = 0;
    g.FlightTime = 0;
    g.TimeStep = timeStep;
}

// One pre-run step of the bonus shot: the instruction, and a dot in each view at the
// flying shell's mapping from metres to twips.
void Korvane::PlotPredictedStep() {
    const Module1& g = m();
    Label4->setCaption(BonusInstruction);
    const std::uint32_t dotColour = common::consoleColour(6);
    Picture5->pset(sng(0.438 * g.PosX), sng(9250 - 0.55 * g.PosY), dotColour);
    const std::int16_t anchor = std::int16_t(MountainHeight + 640);
    Picture11->pset(sng(0.438 * g.PosX - 790), sng(double(anchor) - 0.55 * g.PosY), dotColour);
}

}  // namespace game
