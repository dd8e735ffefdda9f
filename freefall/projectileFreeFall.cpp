// Ball 2: one step of 0.05 s of free fall under 9.8 m/s², with the vertical velocity
// vector and its readout, the height scale set second by second, and the end of the run
// on the ground.

#include <array>
#include <string>

#include "common/Numbers.h"
#include "common/Single.h"
#include "freefall/projectile.h"
#include "ui/LineEnds.h"

namespace freefall {

using common::sng;
using ui::setLine;

namespace {

// A whole second of fall, told by the velocity: VelY strictly between `upper` and `lower`
// (decimal constants rounded to single). Its number gives the distance fallen at the
// start of the second, its readout the speed then.
struct FallSecond {
    float upper, lower;
    const char* text;  // null: the number keeps its design "0"
};
constexpr std::array<FallSecond, 7> Seconds{{
    {0.0f, -9.8f, nullptr},
    {-9.8f, -19.6f, "4.9"},
    {-19.6f, -29.4f, "19.6"},
    {-29.4f, -39.2f, "44.1"},
    {-39.2f, -49.0f, "78.4"},
    {-49.0f, -58.8f, "122.5"},
    {-58.8f, -68.6f, "176.4"},
}};
constexpr float SpeedAtGround = -68.6f;
constexpr float GroundTop = 3800;

// The beep windows on the horizontal clock: about once a second.
constexpr std::array<float, 8> BeepFrom{825, 1550, 2275, 3000, 3725, 4450, 5175, 5800};
constexpr float BeepWidth = 50;

}  // namespace

void projectile::StepFreeFall() {
    for (ui::Ref* c : {&Line12, &Line19, &Line20, &Label14, &Image3, &Shape11, &Label16}) (*c)->setVisible(true);
    Shape11->move(370, 650);
    Label16->move(440, 690);

    // The horizontal clock runs on in both modes: 37.5 twips a tick.
    if (BallMode == 2) ScreenSpeedX = 750;
    OffsetX = sng(double(OffsetX) + double(ScreenSpeedX) * 0.05);
    VelY = sng(double(VelY) - 0.49);
    FallY = sng(double(FallY) + double(VelY) * 0.05 + 0.5 * -9.8 * 0.05 * 0.05);
    // Line2 keeps the clock, hidden; the combined step shows it again as a guide.
    Line2->setVisible(false);
    Line2->setX2(sng(double(OffsetX) + 500));

    Shape2->setLeft(0);
    Shape2->setTop(sng(480 - 12.8 * double(FallY)));
    Label2->setLeft(60);
    Label2->setTop(sng(520 - 12.8 * double(FallY)));
    // The ledge hangs down.
    Line4->setX1(300);
    Line4->setY1(960);
    // The guide through the ball's centre, across to the height scale when ball 2 runs alone.
    Line1->setX1(sng(double(Shape2->left()) + double(Shape2->width())));
    if (BallMode == 2) {
        Line1->setX2(6500);
        Label9->setVisible(true);
    }
    Line1->setY1(sng(double(Shape2->top()) + double(Shape2->width()) / 2));
    Line1->setY2(Line1->y1());

    // The vertical vector grows with the drop; readout and symbol travel with its end.
    const double drop = double(Shape2->top()) - 480;
    Line12->setY1(sng(double(Line12->y2()) + 0.26 * drop));
    Label14->setTop(sng(870 + 0.26 * drop));
    Image3->setTop(sng(870 + 0.26 * drop));
    SetVerticalArrowhead();

    const float clock = Line2->x2();
    for (float from : BeepFrom)
        if (clock > from && clock < from + BeepWidth) app().host().beep();

    for (int band = 1; band <= 7; ++band) {
        const FallSecond& s = Seconds[std::size_t(band - 1)];
        if (!(VelY < s.upper && VelY > s.lower)) continue;
        const int i = band - 1;
        if (BallMode == 2) {
            if (band == 2) {
                Line9[0].setVisible(true);
                Label4[0].setVisible(true);
            }
            if (band >= 2) {
                Line9[i].setVisible(true);
                Label4[i].setVisible(true);
            }
        }
        Line9[i].setY1(sng(640 - 12.8 * double(FallY)));
        Line9[i].setY2(sng(640 - 12.8 * double(FallY)));
        Label4[i].setTop(sng(520 - 12.8 * double(FallY)));
        if (s.text != nullptr) Label4[i].setCaption(s.text);
        SetStopwatchHand(band);
        ShownSpeedY = s.upper;
        Label14->setCaption("= " + common::str(ShownSpeedY) + " m/s");
        if (band == 7) {
            Label7->setVisible(true);
            cmdReset->setEnabled(true);
        }
        return;
    }
    if (Shape2->top() > GroundTop) {
        SetStopwatchHand(8);
        ShownSpeedY = SpeedAtGround;
        Label14->setCaption("= " + common::str(ShownSpeedY) + " m/s");
        EndRun();
    }
}

// The point 60 twips beyond the head, the barbs 60 to either side at the head's height.
void projectile::SetVerticalArrowhead() {
    const double x = Line12->x1(), y = Line12->y1();
    setLine(*Line19, x, y + 60, x + 60, y);
    setLine(*Line20, x, y + 60, x - 60, y);
}

}  // namespace freefall
