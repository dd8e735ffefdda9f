// The trajectory simulator's handlers: set-up, launch and animation; the path preview
// and the scrub along it; the velocity-vector diagram.
//
// Every quantity is a single-precision field of the window; each statement is worked
// out in double precision and stored back as single (common::sng). Numbers shown in
// captions are read back leniently, so what the captions say is what the flight uses.

#include "trajectory/frmTrajectory.h"

#include <cmath>

#include "common/Numbers.h"
#include "common/Pi.h"
#include "common/Single.h"
#include "ui/LineEnds.h"

namespace trajectory {

using common::Pi;
using common::sng;
using ui::setLine;

namespace {

constexpr ui::Colour DotColour = 0;  // black
// Time steps of the animation and of the preview and scrub, stored as singles.
constexpr float AnimationStep = 0.11f;
constexpr float PathStep = 0.059f;

}  // namespace

frmTrajectory::frmTrajectory(ui::App& app) : ui::Form(app, "frmTrajectory") {}

common::BallisticState frmTrajectory::state() {
    return {VelX, VelY, PosX, PosY, FlightTime, DragTerm, AccelX, AccelY, Speed};
}

void frmTrajectory::wire() {
    cmdFire->onClick = [this] { cmdFire_Click(); };
    cmdStop->onClick = [this] { cmdStop_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    tmrEvent->onTimer = [this] { tmrEvent_Timer(); };
    HScroll1->onChange = [this] { HScroll1_Change(); };
    HScroll2->onChange = [this] { HScroll2_Change(); };
    HScroll3->onChange = [this] { HScroll3_Change(); };
    Slider1->onChange = [this] { Slider1_Change(); };
}

// ---- set-up, launch and animation ----

void frmTrajectory::Form_Load() {
    // 1. The hidden marker centred on the axes' corner (twips: no scale yet).
    Shape1->setLeft(sng(1200 - double(Shape1->height()) / 2));
    Shape1->setTop(sng(5160 - double(Shape1->height()) / 2));
    // 2. No retune of the animation pending.
    tmrEvent->setEnabled(false);
    // 3.-6. Ticks every 440 twips up and 373 across; a kilometre label every 870 up and
    // 746 across.
    for (LoopIndex = 1; LoopIndex <= 10; ++LoopIndex) {
        ui::Control& tick = Line3.load(LoopIndex);
        tick.setVisible(true);
        tick.setY1(float(5160 - 440 * LoopIndex));
        tick.setY2(float(5160 - 440 * LoopIndex));
    }
    for (LoopIndex = 1; LoopIndex <= 20; ++LoopIndex) {
        ui::Control& tick = Line4.load(LoopIndex);
        tick.setVisible(true);
        tick.setX1(float(1200 + 373 * LoopIndex));
        tick.setX2(float(1200 + 373 * LoopIndex));
    }
    for (LoopIndex = 1; LoopIndex <= 5; ++LoopIndex) {
        ui::Control& km = Label2.load(LoopIndex);
        km.setVisible(true);
        km.setTop(float(5030 - 870 * LoopIndex));
        km.setCaption(common::str(LoopIndex));
    }
    for (LoopIndex = 1; LoopIndex <= 10; ++LoopIndex) {
        ui::Control& km = Label1.load(LoopIndex);
        km.setVisible(true);
        km.setLeft(float(1110 + 746 * LoopIndex));
        km.setCaption(common::str(LoopIndex));
    }
}

void frmTrajectory::cmdFire_Click() {
    // 1.-2. A beep, and the retune of the animation's pace due one second from now.
    app().host().beep();
    StartRateTimer();
    // 3. The marker and the velocity readouts shown, with their titles.
    Shape1->setVisible(true);
    for (ui::Ref* r : {&Label22, &Label23, &Label24, &Label25}) (*r)->setVisible(true);
    Label22->setCaption("Velocity in x-dir (m/s):");
    Label24->setCaption("Velocity in y-dir (m/s):");
    // 4. The drag coefficient from its bar.
    WriteDragCaption();
    // 5. The drop lines and the velocity-vector box shown.
    Line8->setVisible(true);
    Line9->setVisible(true);
    picVector->setVisible(true);
    // 6. The elevation and velocity captions from their bars.
    WriteAngleCaption();
    WriteVelocityCaption();
    // 7.-8. Launch from the gun at the captions' elevation and speed.
    SetLaunchState(AnimationStep);
    // 9. The last preview's dots stay.
    UsePlotScale();
    // 10. With the interval as the last retune left it.
    Timer1->setEnabled(true);
    // 11. Paused and Stop's caption are left as they are.
    cmdFire->setEnabled(false);
    cmdStop->setEnabled(true);
}

void frmTrajectory::StartRateTimer() {
    tmrEvent->setEnabled(true);
    tmrEvent->setInterval(1000);
}

void frmTrajectory::tmrEvent_Timer() {
    // 1. Once per launch.
    tmrEvent->setInterval(0);
    tmrEvent->setEnabled(false);
    // The ratio is the flight's own only while the fields hold the flight that Fire
    // launched: a bar moved or the slider scrubbed since then has put a run of its own
    // there, with its own step, and that run says nothing of the animation's pace (a
    // preview's end, far downrange, would give a few milliseconds or none). Then, and
    // with no distance yet (paused before the first tick), the animation keeps the pace
    // and the factor it has.
    if (TimeStep != AnimationStep || PosX == 0) return;
    // 2.-3. About ten ticks of 0.11 s have run, so the interval comes close to 91 ms.
    RateFactor = sng(double(VelX) / double(PosX));
    const int interval = common::roundHalfEven(100 * double(RateFactor));
    // An interval of 0 would stop the animation for good; a flight's own ratio never
    // comes that low, but the pace stays as it is should one ever do.
    if (interval >= 1) Timer1->setInterval(interval);
}

void frmTrajectory::Timer1_Timer() {
    // 1. The first tick after launch (PosY = 0) neither shows nor hides.
    if (PosY < 0) {
        app().host().beep();
        Timer1->setEnabled(false);
        Shape1->setVisible(false);
        Line8->setVisible(false);
        Line9->setVisible(false);
    } else if (PosY > 0) {
        Shape1->setVisible(true);
        picVector->setVisible(true);
        Line8->setVisible(true);
        Line9->setVisible(true);
    }
    // 2. One step of the flight.
    common::ballisticStep(state(), TimeStep, Label11->caption());
    // 3. The marker's width in plot units serves for both offsets.
    const double half = double(Shape1->width()) / 2;
    Shape1->setLeft(sng(plotX(PosX) - half));
    Shape1->setTop(sng(plotY(PosY) - half));
    // 4.-6. Drop lines, readouts and velocity vectors at the new point.
    PlaceDropLines();
    WriteMotionReadouts();
    DrawVelocityVectors();
}

void frmTrajectory::cmdStop_Click() {
    if (Paused == 0) {
        Paused = 1;
        cmdStop->setCaption("Go");
        Timer1->setEnabled(false);
    } else if (Paused == 1) {
        Paused = 0;
        cmdStop->setCaption("Stop");
        Timer1->setEnabled(true);
    }
}

void frmTrajectory::cmdCancel_Click() { unload(); }

// The shared launch state: elevation and launch speed read back from their captions.
void frmTrajectory::SetLaunchState(float dt) {
    ElevationRad = sng(common::val(Label5->caption()) * Pi / 180);
    LaunchSpeed = sng(common::val(Label6->caption()));
    VelX = sng(double(LaunchSpeed) * std::cos(double(ElevationRad)));
    VelY = sng(double(LaunchSpeed) * std::sin(double(ElevationRad)));
    TimeStep = dt;
    PosX = 0;
    PosY = 0;
    FlightTime = 0;
}

void frmTrajectory::UsePlotScale() {
    setScaleWidth(PlotScaleWidth);
    setScaleHeight(PlotScaleHeight);
}

void frmTrajectory::WriteDragCaption() {
    DragTerm = sng(HScroll3->value() * 0.01);
    Label11->setCaption(common::str(DragTerm));
}

void frmTrajectory::WriteAngleCaption() {
    AngleBarValue = float(HScroll1->value());
    Label5->setCaption(common::str(sng(370 - double(AngleBarValue))));
}

void frmTrajectory::WriteVelocityCaption() { Label6->setCaption(common::str(HScroll2->value())); }

// The drop lines from the marker as it stands: Line8's foot and Line9's end on the axes
// never move.
void frmTrajectory::PlaceDropLines() {
    const double left = Shape1->left();
    const double top = Shape1->top();
    const double height = Shape1->height();
    Line8->setX1(sng(left + height / 2));
    Line8->setX2(sng(left + height / 2));
    Line8->setY1(sng(top + height));
    Line9->setX2(sng(left));
    Line9->setY1(sng(top + height / 2));
    Line9->setY2(sng(top + height / 2));
}

void frmTrajectory::WriteMotionReadouts() {
    Label20->setCaption(common::format00(PosX));
    Label21->setCaption(common::format00(PosY));
    Label23->setCaption(common::format00(VelX));
    Label25->setCaption(common::format00(VelY));
    Label27->setCaption(common::format00(Speed));
    Label29->setCaption(common::format00(FlightTime));
}

void frmTrajectory::DrawVelocityVectors() {
    if (VelY > 0)
        DrawVelocityVectorsRising();
    else if (VelY < 0)
        DrawVelocityVectorsFalling();
}

// ---- path preview and scrub ----

void frmTrajectory::HScroll1_Change() { PlotTrajectoryPreview(PreviewBar::Elevation); }
void frmTrajectory::HScroll2_Change() { PlotTrajectoryPreview(PreviewBar::Velocity); }
void frmTrajectory::HScroll3_Change() { PlotTrajectoryPreview(PreviewBar::Drag); }

void frmTrajectory::PlotTrajectoryPreview(PreviewBar bar) {
    if (bar == PreviewBar::Drag) WriteDragCaption();
    // 1.-2. Moving the slider back to 0 may run a scrub here; what it shows is hidden or
    // overwritten below.
    Shape1->setVisible(false);
    Line8->setVisible(false);
    Line9->setVisible(false);
    picVector->setVisible(false);
    Slider1->setValue(0);
    // 3. The moved bar's caption; the drag bar's preview writes both gauges' captions.
    if (bar != PreviewBar::Velocity) WriteAngleCaption();
    if (bar != PreviewBar::Elevation) WriteVelocityCaption();
    // 4.-5. Launch from the gun, on the plot's scale and a cleared plot.
    SetLaunchState(PathStep);
    StepIndex = 1;
    UsePlotScale();
    cls();
    // 6. The whole run, well past the impact. The drag bar's preview stops drawing and
    // reading out 20 m above the ground, the others 20 m below it. Range, time and
    // impact speed are those of the last step above that line, the apex height that of
    // the last step still rising faster than 0.01 m/s. Nothing is shown or reads these
    // captions during the run, so each is written once, from its last qualifying step,
    // which spares formatting some 6000 numbers that no one would see.
    const float threshold = bar == PreviewBar::Drag ? 20.0f : -20.0f;
    struct Readout {
        bool due = false;
        float value = 0;
        void keep(float v) {
            due = true;
            value = v;
        }
    } time, range, impactSpeed, apex;
    while (sng(5 * double(LaunchSpeed)) > StepIndex) {
        ++StepIndex;
        common::ballisticStep(state(), TimeStep, Label11->caption());
        if (PosY > threshold) {
            pset(sng(plotX(PosX)), sng(plotY(PosY)), DotColour);
            time.keep(FlightTime);
            range.keep(PosX);
            impactSpeed.keep(Speed);
        }
        if (VelY > 0.01f) apex.keep(PosY);
    }
    if (time.due) {
        Label29->setCaption(common::format0(time.value));
        Label20->setCaption(common::format0(range.value));
        Label27->setCaption(common::format00(impactSpeed.value));
    }
    if (apex.due) Label21->setCaption(common::format0(apex.value));
    // 7. The preview's result titles; the flight's readouts cleared; Fire ready, Stop off.
    Label18->setCaption("Range (m):");
    Label19->setCaption("Height (m):");
    Label26->setCaption("Velocity at Impact (m/s):");
    Label22->setCaption("");
    Label24->setCaption("");
    Label23->setVisible(false);
    Label25->setVisible(false);
    cmdFire->setEnabled(true);
    cmdStop->setEnabled(false);
    Paused = 0;
    cmdStop->setCaption("Stop");
}

void frmTrajectory::Slider1_Change() {
    // 1.-3. The marker hidden; the drag, elevation and velocity captions from their bars.
    WriteDragCaption();
    Shape1->setVisible(false);
    WriteAngleCaption();
    WriteVelocityCaption();
    // 4.-5. Launch from the gun, on the plot's scale and a cleared plot.
    SetLaunchState(PathStep);
    StepIndex = 1;
    UsePlotScale();
    cls();
    // 6. Along the path until it passes 99 m per slider position. The step that passes
    // it leaves before its height and time: those stay at the step before.
    const int p = Slider1->value();
    while (sng(5 * double(LaunchSpeed)) > StepIndex) {
        ++StepIndex;
        common::ballisticStepThroughX(state(), TimeStep, Label11->caption());
        if (PosX > 99 * p) break;
        common::ballisticStepRest(state(), TimeStep);
        if (PosY > 0) pset(sng(plotX(PosX)), sng(plotY(PosY)), DotColour);
    }
    // 7. At height 0 the marker stays hidden where it was.
    if (PosY < 0) {
        Shape1->setVisible(false);
        Line8->setVisible(false);
        Line9->setVisible(false);
        picVector->setVisible(false);
    } else if (PosY > 0) {
        Shape1->setVisible(true);
        picVector->setVisible(true);
        Line8->setVisible(true);
        Line9->setVisible(true);
        Shape1->setLeft(sng(plotX(PosX) - double(Shape1->height()) / 2));
        Shape1->setTop(sng(44600 - 7.54 * double(PosY)));
    }
    // 8.-9. Drop lines and velocity vectors at the point reached.
    PlaceDropLines();
    DrawVelocityVectors();
    // 10.-11. The flight's titles and readouts at the point reached.
    Label18->setCaption("x (m):");
    Label19->setCaption("y (m):");
    Label26->setCaption("Velocity (m/s):");
    Label22->setCaption("Velocity in x-dir (m/s):");
    Label24->setCaption("Velocity in y-dir (m/s):");
    Label23->setVisible(true);
    Label25->setVisible(true);
    WriteMotionReadouts();
}

// ---- the velocity-vector diagram ----
//
// Three arrows from the origin of picVector, 2 units per m/s: the horizontal component
// (Line5), the vertical one (Line6) and the resultant (Line7), with heads 10 units in
// size and the resultant's symbol 40 units off its tip. The box is y-down, so a rising
// velocity points up the screen.

void frmTrajectory::DrawVelocityVectorsRising() {
    DrawComponents();
    // 4.-5. The resultant's direction, negative while rising (y grows downward).
    ArrowAngle = sng(std::atan((double(Line7->y1()) - Line5->y1()) / (double(Line5->x2()) - Line5->x1())));
    ArrowAngleComplement = sng(Pi / 2 - double(ArrowAngle));
    DrawHorizontalHead();
    // 7. Point 10 units beyond the tip along the arrow, barbs 10 units either side.
    const double tx = Line7->x1(), ty = Line7->y1();
    const double ca = std::cos(double(ArrowAngle)), sa = std::sin(double(ArrowAngle));
    const double cb = std::cos(double(ArrowAngleComplement)), sb = std::sin(double(ArrowAngleComplement));
    setLine(*Line12, tx + 10 * ca, ty + 10 * sa, tx + 10 * sa, ty - 10 * ca);
    setLine(*Line13, tx + 10 * ca, ty + 10 * sa, tx - 10 * cb, ty + 10 * sb);
    // 8. The vertical component's head opens downward, back toward the origin.
    DrawVerticalHead(+1);
    PlaceResultantSymbol();
}

void frmTrajectory::DrawVelocityVectorsFalling() {
    DrawComponents();
    // 4.-5. The angle is the one the rising procedure stored last (0 since loading
    // if it has not run).
    ArrowAngleComplement = sng(Pi / 2 - double(ArrowAngle));
    DrawHorizontalHead();
    // 7. The resultant's head, built from the stored angle.
    const double tx = Line7->x1(), ty = Line7->y1();
    const double ca = std::cos(double(ArrowAngle)), sa = std::sin(double(ArrowAngle));
    const double cb = std::cos(double(ArrowAngleComplement)), sb = std::sin(double(ArrowAngleComplement));
    setLine(*Line12, tx + 10 * ca, ty - 10 * sa / 2, tx - 10 * sa, ty - 10 * ca);
    setLine(*Line13, tx + 10 * ca, ty + 10 * sa / 2, tx - 10 * cb, ty + 10 * sb);
    // 8. Opening upward, back toward the origin.
    DrawVerticalHead(-1);
    PlaceResultantSymbol();
}

// Steps 1 to 3: the components' tips from the velocity, the resultant's tip on both.
void frmTrajectory::DrawComponents() {
    Line6->setY2(sng(double(Line6->y1()) - 2 * double(VelY)));
    Line5->setX2(sng(double(Line5->x1()) + 2 * double(VelX)));
    Line7->setX1(Line5->x2());
    Line7->setY1(Line6->y2());
}

// Step 6: point 10 units right of the tip, barbs 10 units above and below it.
void frmTrajectory::DrawHorizontalHead() {
    const double xx = Line5->x2(), yx = Line5->y2();
    setLine(*Line10, xx + 10, yx, xx, yx - 10);
    setLine(*Line11, xx + 10, yx, xx, yx + 10);
}

// Step 8: point on the tip, barbs 10 units to either side and 10 units toward the
// origin: below the tip (opening = +1) or above it (-1).
void frmTrajectory::DrawVerticalHead(int opening) {
    const double xy = Line6->x1(), yy = Line6->y2();
    setLine(*Line14, xy, yy, xy + 10, yy + 10 * opening);
    setLine(*Line16, xy - 10, yy + 10 * opening, xy, yy);
}

// Step 9: the resultant's symbol 40 units right of and above its tip.
void frmTrajectory::PlaceResultantSymbol() {
    Image5->setLeft(sng(double(Line7->x1()) + 40));
    Image5->setTop(sng(double(Line7->y1()) - 40));
}

}  // namespace trajectory
