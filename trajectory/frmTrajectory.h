#pragma once
// The trajectory simulator: three bars set elevation, launch speed and drag; each bar
// change previews the whole path, Fire animates the flight with a marker, drop lines,
// readouts and a velocity-vector diagram, and the slider steps along the path.
//
// Design data in frmTrajectoryDesign.cpp, handlers in frmTrajectory.cpp. The fields
// outlive unloading: the window object is kept by the application, and only its
// controls come and go.

#include <cstdint>

#include "common/Ballistics.h"
#include "ui/App.h"
#include "ui/Form.h"

namespace trajectory {

class frmTrajectory : public ui::Form {
public:
    explicit frmTrajectory(ui::App& app);

    // ---- fields (all 0 when the window is first created) ----
    float RateFactor = 0;               // VelX / PosX one second after a launch
    std::int16_t LoopIndex = 0;         // loop variable of Form_Load
    std::int16_t StepIndex = 0;         // step counter of the preview and scrub
    float TimeStep = 0;                 // s: 0.11 animating, 0.059 previewing and scrubbing
    float LaunchSpeed = 0;              // m/s, from Label6
    float VelX = 0;                     // m/s
    float VelY = 0;                     // m/s, upward
    float Speed = 0;                    // m/s after the last step
    float PosX = 0;                     // m downrange
    float PosY = 0;                     // m above the launch level
    float FlightTime = 0;               // s since launch
    float AccelX = 0;
    float AccelY = 0;
    float DragTerm = 0;                 // k when a caption is written from the drag bar; then D
    float ElevationRad = 0;
    float AngleBarValue = 0;            // HScroll1 as last read
    float ArrowAngle = 0;               // direction of the resultant's arrowhead, rad
    float ArrowAngleComplement = 0;
    std::int16_t Paused = 0;            // 0 running, 1 paused

    // ---- controls ----
    // the plot
    ui::Ref Line1{this, "Line1"};  // height axis
    ui::Ref Line2{this, "Line2"};  // distance axis
    ui::ArrayRef Line3{this, "Line3"};  // height ticks
    ui::ArrayRef Line4{this, "Line4"};  // distance ticks
    ui::ArrayRef Label1{this, "Label1"};  // km labels along the distance axis
    ui::ArrayRef Label2{this, "Label2"};  // km labels up the height axis
    ui::Ref Label3{this, "Label3"};
    ui::Ref Label4{this, "Label4"};
    ui::Ref Shape1{this, "Shape1"};  // the yellow marker
    ui::Ref Line8{this, "Line8"};    // drop line to the distance axis
    ui::Ref Line9{this, "Line9"};    // drop line to the height axis
    // the bars
    ui::Ref HScroll1{this, "HScroll1"};  // elevation = 370 - Value
    ui::Ref HScroll2{this, "HScroll2"};  // initial velocity
    ui::Ref HScroll3{this, "HScroll3"};  // drag, k = Value * 0.01
    ui::Ref Label5{this, "Label5"};      // elevation, degrees
    ui::Ref Label6{this, "Label6"};      // initial velocity
    ui::Ref Label11{this, "Label11"};    // drag coefficient
    ui::Ref Label7{this, "Label7"};
    ui::Ref Label8{this, "Label8"};
    ui::Ref Label12{this, "Label12"};
    ui::Ref Image6{this, "Image6"};  // theta over Label7
    ui::Ref Image1{this, "Image1"};  // v0 over Label8
    // the readouts: titles and values
    ui::Ref Label18{this, "Label18"};
    ui::Ref Label20{this, "Label20"};
    ui::Ref Label19{this, "Label19"};
    ui::Ref Label21{this, "Label21"};
    ui::Ref Label22{this, "Label22"};
    ui::Ref Label23{this, "Label23"};
    ui::Ref Label24{this, "Label24"};
    ui::Ref Label25{this, "Label25"};
    ui::Ref Label26{this, "Label26"};
    ui::Ref Label27{this, "Label27"};
    ui::Ref Label28{this, "Label28"};
    ui::Ref Label29{this, "Label29"};
    // buttons, timers, slider
    ui::Ref cmdFire{this, "cmdFire"};
    ui::Ref cmdStop{this, "cmdStop"};
    ui::Ref cmdCancel{this, "cmdCancel"};
    ui::Ref Timer1{this, "Timer1"};
    ui::Ref tmrEvent{this, "tmrEvent"};
    ui::Ref Slider1{this, "Slider1"};
    ui::Ref label9{this, "label9"};
    // the vector diagram
    ui::Ref picVector{this, "picVector"};
    ui::Ref Label10{this, "Label10"};
    ui::Ref Line5{this, "Line5"};    // horizontal component
    ui::Ref Line6{this, "Line6"};    // vertical component
    ui::Ref Line7{this, "Line7"};    // resultant
    ui::Ref Line10{this, "Line10"};  // head of the horizontal component
    ui::Ref Line11{this, "Line11"};
    ui::Ref Line12{this, "Line12"};  // head of the resultant
    ui::Ref Line13{this, "Line13"};
    ui::Ref Line14{this, "Line14"};  // head of the vertical component
    ui::Ref Line16{this, "Line16"};
    ui::Ref Image5{this, "Image5"};  // v beside the resultant's tip

    // ---- handlers: launch and animation ----
    void cmdFire_Click();
    void tmrEvent_Timer();
    void Timer1_Timer();
    void cmdStop_Click();
    void cmdCancel_Click();
    // ---- handlers: preview and scrub ----
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Slider1_Change();
    // ---- the vector diagram ----
    void DrawVelocityVectorsRising();
    void DrawVelocityVectorsFalling();

    // The plot's user scale, and where a point of the path lies in it.
    static constexpr float PlotScaleWidth = 90000;
    static constexpr float PlotScaleHeight = 70000;
    static double plotX(float x) { return 12000 + 7.54 * double(x); }
    static double plotY(float y) { return 45000 - 7.54 * double(y); }

protected:
    void design() override;
    void wire() override;
    void Form_Load() override;

private:
    // Which bar asked for a preview: they differ in the captions they rewrite first and
    // in the height above which the path is drawn and read out.
    enum class PreviewBar { Elevation, Velocity, Drag };

    void StartRateTimer();
    void PlotTrajectoryPreview(PreviewBar bar);
    // Pieces shared by Fire, the animation, the preview and the scrub.
    void SetLaunchState(float dt);
    void UsePlotScale();
    void WriteDragCaption();
    void WriteAngleCaption();
    void WriteVelocityCaption();
    void PlaceDropLines();
    void WriteMotionReadouts();
    void DrawVelocityVectors();
    // Pieces of the two vector procedures.
    void DrawComponents();
    void DrawHorizontalHead();
    void DrawVerticalHead(int opening);
    void PlaceResultantSymbol();
    common::BallisticState state();
};

}  // namespace trajectory
