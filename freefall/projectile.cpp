// The demonstrator window: loading, the stopwatch hand, the ball buttons, the run timer,
// Stop/Go, Reset, Cancel and unloading.

#include "freefall/projectile.h"

#include <cmath>

#include "common/Numbers.h"
#include "common/Pi.h"
#include "common/Single.h"

namespace freefall {

using common::Pi;
using common::sng;

projectile::projectile(ui::App& app) : ui::Form(app, "projectile") {}

void projectile::wire() {
    cmdBall1->onClick = [this] { cmdBall1_Click(); };
    cmdBall2->onClick = [this] { cmdBall2_Click(); };
    cmdBall3->onClick = [this] { cmdBall3_Click(); };
    tmrStart->onTimer = [this] { tmrStart_Timer(); };
    cmdStop->onClick = [this] { cmdStop_Click(); };
    cmdReset->onClick = [this] { cmdReset_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void projectile::Form_Load() {
    // The opener moves the window right afterwards.
    setLeft(5000);
    setTop(4000);
    StopRunTimer();
    // The copies of the scales and the dial numbers; only the dial numbers show.
    for (LoopIndex = 1; LoopIndex <= 7; ++LoopIndex) {
        Label4.load(LoopIndex);
        Label6.load(LoopIndex).setVisible(true);
        Line7.load(LoopIndex);
        Line9.load(LoopIndex);
    }
    for (LoopIndex = 1; LoopIndex <= 7; ++LoopIndex) Label8.load(LoopIndex);
    // 45 degrees a second.
    DialStep = sng(45 * Pi / 180);
    DialCenterX = 500;
    DialCenterY = 500;
    DialRadius = 200;
    Picture1->setVisible(true);
    Line8->setVisible(true);
    // Numbers 1 to 7 clockwise from the top on radius 400; each label's width serves as
    // its offset both ways, so the number's box is centred on the point.
    for (int k = 1; k <= 7; ++k) {
        ui::Control& number = Label6[k];
        const double half = double(number.width()) / 2;
        const double angle = double(float(k)) * double(DialStep);
        number.setLeft(sng(double(DialCenterX) - half + (double(DialRadius) + 200) * std::sin(angle)));
        number.setTop(sng(double(DialCenterY) - half - (double(DialRadius) + 200) * std::cos(angle)));
        number.setCaption(common::str(k));
    }
    // The 0 stands a little lower than the rule would put it.
    Label6[0].setLeft(sng(double(DialCenterX) - 80));
    Label6[0].setTop(sng(double(DialCenterY) - 460));
    Label6[0].setCaption("0");
    Label6[0].setVisible(true);
}

// Points the hand at dial number k (k = 8 is the 0 again), 280 twips long.
void projectile::SetStopwatchHand(int k) {
    const double angle = double(k) * double(DialStep);
    Line8->setX2(sng(double(DialCenterX) + (double(DialRadius) + 80) * std::sin(angle)));
    Line8->setY2(sng(double(DialCenterY) - (double(DialRadius) + 80) * std::cos(angle)));
}

void projectile::cmdBall1_Click() { StartRun(1); }
void projectile::cmdBall2_Click() { StartRun(2); }
void projectile::cmdBall3_Click() { StartRun(3); }

// A run goes on from whatever the last load or Reset left; the steps do the rest.
void projectile::StartRun(std::int16_t mode) {
    BallMode = mode;
    cmdBall1->setEnabled(false);
    cmdBall2->setEnabled(false);
    cmdBall3->setEnabled(false);
    tmrStart->setInterval(50);
    tmrStart->setEnabled(true);
}

// One step of 0.05 s of the chosen motion, whatever the real interval.
void projectile::tmrStart_Timer() {
    switch (BallMode) {
    case 1: StepLinearMotion(); break;
    case 2: StepFreeFall(); break;
    case 3:
        StepLinearMotion();
        StepFreeFall();
        StepProjectile();
        break;
    default: break;
    }
}

void projectile::StopRunTimer() {
    tmrStart->setInterval(0);
    tmrStart->setEnabled(false);
}

void projectile::EndRun() {
    StopRunTimer();
    // A run ends with the way back open, even one that ended at its first step after the
    // window was reopened on the offsets of an earlier run.
    cmdReset->setEnabled(true);
    Label7->setVisible(true);
}

// Pause and resume; the toggle is independent of the run, so Go while idle runs a timer
// whose ticks do nothing.
void projectile::cmdStop_Click() {
    if (Paused == 0) {
        cmdStop->setCaption("Go");
        StopRunTimer();
        Paused = 1;
    } else if (Paused == 1) {
        cmdStop->setCaption("Stop");
        tmrStart->setInterval(50);
        tmrStart->setEnabled(true);
        Paused = 0;
    }
}

// Back to the start scene. The pause state, the scale captions and the arrowheads stay as
// the last run left them: the next run sets them before it shows them.
void projectile::cmdReset_Click() {
    cls();
    StopRunTimer();
    OffsetX = 0;
    FallY = 0;
    VelY = 0;
    // The three balls and their numbers.
    Shape1->move(480, 120);
    Shape1->setVisible(true);
    Label1->setVisible(true);
    Label1->move(540, 160);
    Shape2->move(0, 480);
    Label2->move(60, 520);
    Shape3->move(480, 480);
    Label3->move(540, 520);
    // The guides, from the places just set.
    Line1->setX1(Shape2->left());
    Line1->setX2(Shape3->left());
    Line1->setY1(sng(double(Shape3->top()) + double(Shape3->width()) / 2));
    Line1->setY2(Line1->y1());
    Line2->setX1(sng(double(Shape1->left()) + double(Shape1->width()) / 2));
    Line2->setX2(Line2->x1());
    Line2->setY1(sng(double(Shape1->top()) + double(Shape1->width())));
    Line2->setY2(Shape3->top());
    // The rig swung back.
    Line4->setX1(0);
    Line4->setY1(720);
    Line5->setX1(360);
    Line5->setX2(440);
    Line6->setX1(360);
    Line6->setX2(440);
    // The hand at rest on the 0.
    Line8->setX2(500);
    Line8->setY2(230);
    // The vectors shrink to the origin and hide.
    for (ui::Ref* line : {&Line2, &Line10, &Line11, &Line12}) (*line)->setVisible(false);
    Line11->setY1(Line12->y2());
    Line12->setY1(Line12->y2());
    for (ui::Ref* line : {&Line15, &Line16, &Line17, &Line18, &Line19, &Line20, &Line21, &Line22})
        (*line)->setVisible(false);
    // The scales.
    for (LoopIndex = 0; LoopIndex <= 7; ++LoopIndex) {
        Line7[LoopIndex].setVisible(false);
        Line9[LoopIndex].setVisible(false);
        if (LoopIndex >= 1) Label8[LoopIndex].setVisible(false);
        Label4[LoopIndex].setVisible(false);
    }
    Label9->setVisible(false);
    // Readouts, buttons, prompt and badges.
    for (ui::Ref* c : {&Label12, &Label14, &Label16, &Image2, &Image3}) (*c)->setVisible(false);
    cmdReset->setEnabled(false);
    cmdBall1->setEnabled(true);
    cmdBall2->setEnabled(true);
    cmdBall3->setEnabled(true);
    Label7->setVisible(false);
    Label8[0].setVisible(false);
    for (ui::Ref* c : {&Shape10, &Label15, &Shape11, &Shape12, &Label17}) (*c)->setVisible(false);
    BallMode = 0;
}

void projectile::cmdCancel_Click() { unload(); }

void projectile::Form_QueryUnload(int& /*cancel*/, ui::UnloadMode /*mode*/) {
    for (LoopIndex = 1; LoopIndex <= 7; ++LoopIndex) Label8.unload(LoopIndex);
}

}  // namespace freefall
