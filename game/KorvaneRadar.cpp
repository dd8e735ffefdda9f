// Laser-radar target acquisition: the Search button and the sweep ticks of the spot
// over the terrain map, ending in the target's range.

#include <cmath>
#include <iostream>

#include "common/AppPath.h"
#include "common/FileError.h"
#include "common/Numbers.h"
#include "common/Pi.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "ui/App.h"

namespace game {

namespace {
using common::sng;

constexpr float SpeedTurnX = 7360;  // where the spot's speed profile peaks
constexpr float RightWall = 14500;
constexpr float LeftWall = 0;
constexpr float SpotDrawOffset = 2000;  // the spot is drawn this far below its depth
constexpr float NearLeftWall = 200;     // no target this close to the left edge

// The thumbnail band of a spot position; 0 on a bound or at x <= 0.
int profileBand(float x) {
    static constexpr float bounds[] = {0, 2500, 3250, 4750, 6250, 7750, 9250, 10750, 12250, 13750};
    for (int n = 9; n >= 0; --n) {
        if (x > bounds[n]) return n == 9 || x < bounds[n + 1] ? n + 1 : 0;
    }
    return 0;
}
}  // namespace

void Korvane::cmdSearch_Click() {
    Module1& g = m();
    g.TimeStep = 0.05f;
    Line2->setX1(1800);
    Line2->setY1(2040);
    Shape2->setLeft(1560);
    Shape2->setTop(1920);
    Shape2->setVisible(true);
    Line2->setVisible(true);
    app().randomize();
    StopDepth = std::int16_t(common::floorInt(double(app().rnd()) * 6000 + 1));
    Label4->setCaption("  Target aquisition in progress");
    g.PosX = 0;
    g.PosY = 0;
    Line6->setVisible(true);
    Line17->setVisible(true);
    Image2->setVisible(true);
    tmrBounce->setInterval(50);
    tmrBounce->setEnabled(true);
    cmdSearch->setEnabled(false);
}

void Korvane::tmrBounce_Timer() { SweepTick(+1); }

void Korvane::tmrBounce2_Timer() { SweepTick(-1); }

// One tick of the sweep; `direction` +1 moves the spot right (tmrBounce), -1 left.
void Korvane::SweepTick(int direction) {
    Module1& g = m();
    // 1. Speed from the position before the step; at exactly the turn it is kept.
    if (g.PosX < SpeedTurnX) {
        SweepSpeed = sng((4 * double(g.PosX) + 3000) * 3);
    } else if (g.PosX > SpeedTurnX) {
        SweepSpeed = sng((58880 - 4 * double(g.PosX)) * 3);
    }
    // 2.-3. Step and move the spot.
    g.PosX = sng(double(g.PosX) + direction * (double(g.TimeStep) * SweepSpeed));
    g.PosY = sng(double(g.PosY) + double(g.TimeStep) * 500);
    Shape2->setLeft(g.PosX);
    Shape2->setTop(sng(double(g.PosY) + SpotDrawOffset));
    // 4. At a wall the other timer takes over; the tick goes on.
    const bool atWall = direction > 0 ? Shape2->left() > RightWall : Shape2->left() < LeftWall;
    if (atWall) {
        app().host().beep();
        ui::Ref& running = direction > 0 ? tmrBounce : tmrBounce2;
        ui::Ref& other = direction > 0 ? tmrBounce2 : tmrBounce;
        running->setInterval(0);
        running->setEnabled(false);
        other->setEnabled(true);
        other->setInterval(50);
    }
    // 5. The terrain profile under the spot.
    LoadProfile();
    // 6.-8. Draw the spot while above its stop depth; else acquire, away from the left edge.
    if (g.PosY <= StopDepth) {
        Shape2->setVisible(true);
        Shape2->setLeft(g.PosX);
        Shape2->setTop(sng(double(g.PosY) + SpotDrawOffset));
        Shape2->setWidth(sng((500 - (12000 - double(g.PosX)) / 60) * (double(g.PosY) / 4800 + 5.0 / 8)));
        Shape2->setHeight(sng(double(Shape2->width()) / 2));
        Line2->setX1(sng(double(Shape2->left()) + double(Shape2->width()) / 2));
        Line2->setY1(sng(double(Shape2->top()) + double(Shape2->height()) / 2));
        return;
    }
    if (g.PosX <= NearLeftWall) return;
    AcquireTarget();
}

// Loads the band's profile into the thumbnail. A picture that cannot be read leaves the
// last one in place and the sweep goes on. The player is told once per run, naming the
// first file and its fault (a missing Graphics folder fails ten files in one sweep);
// each later file is named once on stderr.
void Korvane::LoadProfile() {
    const int band = profileBand(m().PosX);
    if (band == 0) return;
    const std::string path = common::appFile(shared().AppPath, "Graphics\\Profile" + std::to_string(band) + ".bmp");
    try {
        Picture4->setPicture(ui::loadPicture(path));
    } catch (const common::FileError& e) {
        const bool first = ReportedProfiles.empty();
        if (!ReportedProfiles.insert(path).second) return;
        if (!first) {
            std::cerr << "korvane: the terrain profile picture " << path << " cannot be loaded: " << e.fault()
                      << "\n";
            return;
        }
        app().host().msgBox("Terrain profiles cannot be loaded: " + path + ": " + e.fault() +
                                ".\r\nThe radar goes on with the picture it shows.",
                            ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
    }
}

void Korvane::AcquireTarget() {
    Module1& g = m();
    // 1. The acquisition beep.
    if (shared().SoundOff == 0) app().host().beep();
    // 2.-3. Bearing from the radar point, and where the drawn line is divided.
    const double rx = Line6->x1(), ry = Line6->y1();
    TargetBearing = sng(std::atan((double(g.PosX) - rx) / (double(g.PosY) - ry)) * 180 / common::Pi);
    SplitRatio = sng((double(TargetBearing) + 101.6) / 458.6);
    // 4. The target point.
    Line2->setX1(g.PosX);
    Line2->setY1(sng(double(g.PosY) + SpotDrawOffset));
    Line3->setX1(g.PosX);
    Line3->setY1(sng(double(g.PosY) + SpotDrawOffset));
    // 5. The split point S on the gun-to-target segment.
    const double tx = Line2->x1(), ty = Line2->y1();
    const double gx = Line6->x2(), gy = Line6->y2();
    const double r = SplitRatio;
    const float sx = sng((tx * r + gx) / (r + 1));
    // A target straight below the gun has no slope to follow: S lies at r / (1 + r) along it.
    const float sy = tx == gx ? sng((ty * r + gy) / (r + 1))
                              : sng(((double(sx) - gx) * ty + (tx - double(sx)) * gy) / (tx - gx));
    Line5->setX1(sx);
    Line5->setY1(sy);
    Line3->setX2(sx);
    Line3->setY2(sy);
    // 6.-8. The target mark centred on the target, the beam red, the gun-to-target line
    // shown and the spot hidden.
    Shape3->setLeft(sng(tx - double(Shape3->width()) / 2));
    Shape3->setTop(sng(ty - double(Shape3->height()) / 2));
    Line2->setBorderColor(255);
    Line3->setVisible(true);
    Line5->setVisible(true);
    Shape3->setVisible(true);
    Shape2->setVisible(false);
    // 9. Range in km, never below 10.7.
    TargetRangeKm = sng(std::sqrt((ty - gy) * (ty - gy) + (tx - gx) * (tx - gx)));
    TargetRangeKm = sng(double(TargetRangeKm) * 0.00182 + 7.45);
    if (TargetRangeKm < 10.7f) TargetRangeKm = 10.7f;
    // 10. The caption cuts the range's text after four characters.
    Label5->setLeft(sng(double(Shape3->left()) - 200));
    Label5->setTop(sng(double(Shape3->top()) + 120));
    Label5->setCaption(" Target at " + common::str(TargetRangeKm).substr(0, 4) + " km");
    Label5->setVisible(true);
    // 11.-13. Magnify armed, the sweep stopped, and the next instruction.
    cmdMagnify->setEnabled(true);
    tmrBounce->setInterval(0);
    tmrBounce->setEnabled(false);
    tmrBounce2->setInterval(0);
    tmrBounce2->setEnabled(false);
    Label4->setCaption(" Click Magnify (M) to display the     Terrain Profile and start the           Ballistic Simulator");
}

}  // namespace game
