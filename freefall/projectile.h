#pragma once
// The linear motion and free fall demonstrator: ball 1 rolls at constant speed, ball 2
// falls freely and ball 3 does both, against a stopwatch dial, a distance scale, a height
// scale, speed readouts and a panel of velocity vectors.
//
// The design is in projectileDesign.cpp; the window's handlers in projectile.cpp; one
// file for each step of the motion: projectileLinearMotion.cpp (ball 1),
// projectileFreeFall.cpp (ball 2) and projectileCombined.cpp (ball 3).
//
// The object, with its fields, lives as long as the program; unloading the window
// destroys its controls but keeps the fields, and the next load starts from them.

#include <cstdint>

#include "ui/App.h"
#include "ui/Form.h"

namespace freefall {

class projectile : public ui::Form {
public:
    explicit projectile(ui::App& app);

    // ---- fields, in their declared order ----
    std::int16_t LoopIndex = 0;        // counter of the control-array loops
    std::int16_t ScreenSpeedX = 0;     // twips per second that a step adds to OffsetX
    float VelY = 0;                    // ball 2's vertical velocity, m/s, up positive
    float ShownSpeedY = 0;             // the vertical speed the readout shows, m/s
    float DialStep = 0;                // one second on the stopwatch: 45 degrees, radians
    float ArrowAngle = 0;              // direction of ball 3's velocity below the horizontal
    float ArrowAngleComplement = 0;
    float DialCenterX = 0;
    float DialCenterY = 0;
    float DialRadius = 0;
    std::int16_t BallMode = 0;         // 0 none, 1 ball 1, 2 ball 2, 3 all three balls
    float OffsetX = 0;                 // horizontal travel of the moving balls, twips
    float FallY = 0;                   // ball 2's height against its start, metres, up positive
    float Paused = 0;                  // 1 while Stop holds the run timer

    // ---- handlers ----
    void cmdBall1_Click();
    void cmdBall2_Click();
    void cmdBall3_Click();
    void tmrStart_Timer();
    void cmdStop_Click();
    void cmdReset_Click();
    void cmdCancel_Click();

    // ---- controls on the window ----
    ui::Ref Shape1{this, "Shape1"};  // ball 1 and its number
    ui::Ref Label1{this, "Label1"};
    ui::Ref Shape2{this, "Shape2"};  // ball 2
    ui::Ref Label2{this, "Label2"};
    ui::Ref Shape3{this, "Shape3"};  // ball 3
    ui::Ref Label3{this, "Label3"};
    ui::Ref Shape4{this, "Shape4"};  // ball 1's track
    ui::Ref Line6{this, "Line6"};    // arm beside ball 1
    ui::Ref Line5{this, "Line5"};    // arm between balls 2 and 3
    ui::Ref Line4{this, "Line4"};    // ledge under ball 2
    ui::Ref Image1{this, "Image1"};  // the ground
    ui::Ref Line1{this, "Line1"};    // dotted guide through ball 2's centre
    ui::Ref Line2{this, "Line2"};    // dotted guide from ball 1 down to ball 3
    ui::ArrayRef Line7{this, "Line7"};    // distance scale ticks
    ui::ArrayRef Label8{this, "Label8"};  // distance scale numbers
    ui::ArrayRef Line9{this, "Line9"};    // height scale ticks
    ui::ArrayRef Label4{this, "Label4"};  // height scale numbers
    ui::Ref Label9{this, "Label9"};  // "m"
    ui::Ref cmdStop{this, "cmdStop"};
    ui::Ref tmrStart{this, "tmrStart"};
    // ---- the stopwatch (Picture1) ----
    ui::Ref Picture1{this, "Picture1"};
    ui::ArrayRef Label6{this, "Label6"};  // dial numbers
    ui::Ref Line8{this, "Line8"};         // the hand; its end (X2, Y2) moves
    // ---- the velocity vectors (Picture3), origin (500, 780) ----
    ui::Ref Picture3{this, "Picture3"};
    ui::Ref Line10{this, "Line10"};  // horizontal vector and its arrowhead
    ui::Ref Line15{this, "Line15"};
    ui::Ref Line16{this, "Line16"};
    ui::Ref Line12{this, "Line12"};  // vertical vector: (X1, Y1) its head
    ui::Ref Line19{this, "Line19"};
    ui::Ref Line20{this, "Line20"};
    ui::Ref Line11{this, "Line11"};  // resultant: (X1, Y1) its head
    ui::Ref Line17{this, "Line17"};
    ui::Ref Line18{this, "Line18"};
    ui::Ref Line21{this, "Line21"};  // construction lines of the parallelogram
    ui::Ref Line22{this, "Line22"};
    ui::Ref Image2{this, "Image2"};    // v with subscript x
    ui::Ref Label12{this, "Label12"};  // "= 70 m/s"
    ui::Ref Image3{this, "Image3"};    // v with subscript y
    ui::Ref Label14{this, "Label14"};  // vertical speed
    ui::Ref Shape10{this, "Shape10"};  // badges of balls 1, 2 and 3
    ui::Ref Label15{this, "Label15"};
    ui::Ref Shape11{this, "Shape11"};
    ui::Ref Label16{this, "Label16"};
    ui::Ref Shape12{this, "Shape12"};
    ui::Ref Label17{this, "Label17"};
    // ---- the button bar (Picture2) ----
    ui::Ref Picture2{this, "Picture2"};
    ui::Ref cmdBall1{this, "cmdBall1"};
    ui::Ref cmdBall2{this, "cmdBall2"};
    ui::Ref cmdBall3{this, "cmdBall3"};
    ui::Ref cmdReset{this, "cmdReset"};
    ui::Ref cmdCancel{this, "cmdCancel"};
    ui::Ref Label7{this, "Label7"};  // "Click Reset"

protected:
    void design() override;
    void wire() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void StartRun(std::int16_t mode);
    void StopRunTimer();
    void SetStopwatchHand(int k);
    void StepLinearMotion();
    void StepFreeFall();
    void StepProjectile();
    // The vertical vector's arrowhead at the vector's head (Line12's X1, Y1).
    void SetVerticalArrowhead();
    // Ends a run: the hand back at 0, the timer stopped, and the way back by Reset open.
    void EndRun();
};

}  // namespace freefall
