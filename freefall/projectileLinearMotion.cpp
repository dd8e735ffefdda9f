// Ball 1: one step of 0.05 s of uniform horizontal motion along the track, with the
// horizontal velocity vector, the distance scale built second by second and the
// stopwatch counting seconds of travel.

#include <array>

#include "common/Single.h"
#include "freefall/projectile.h"

namespace freefall {

using common::sng;

namespace {

// A second of travel: ball 1's Left strictly between `from` and `to`, the beep window at
// its start, and the number the scale shows at its tick.
struct TravelSecond {
    float from, to;
    float beepTo;
    const char* text;
};
// 725 twips of track per second, like the scale's ticks (70 m each).
constexpr std::array<TravelSecond, 7> Seconds{{
    {825, 1550, 850, "70"},
    {1550, 2275, 1600, "140"},
    {2275, 3000, 2325, "210"},
    {3000, 3725, 3050, "280"},
    {3725, 4450, 3775, "350"},
    {4450, 5175, 4500, "420"},
    {5175, 5900, 5225, "490"},
}};
constexpr float TrackEnd = 5940;

float tickX(int i) { return float(1025 + 725 * i); }

}  // namespace

void projectile::StepLinearMotion() {
    // The horizontal vector and its readout, as they stand.
    Line10->setVisible(true);
    Line15->setVisible(true);
    Line16->setVisible(true);
    if (BallMode == 1) Label9->setVisible(true);
    Label12->setVisible(true);
    Image2->setVisible(true);
    Shape10->setVisible(true);
    Label15->setVisible(true);
    // The arm beside ball 1 swings out.
    Line6->setX1(420);
    Line6->setX2(560);
    // In the combined run the free-fall step adds the other half of the tick's advance.
    if (BallMode == 1) ScreenSpeedX = 750;
    if (BallMode == 3) ScreenSpeedX = 375;
    OffsetX = sng(double(OffsetX) + double(ScreenSpeedX) * 0.05);
    Shape1->setLeft(sng(double(OffsetX) + 500));
    Shape1->setTop(105);
    Label1->setLeft(sng(double(OffsetX) + 560));
    Label1->setTop(145);
    for (int i = 0; i <= 7; ++i) {
        Line7[i].setX1(tickX(i));
        Line7[i].setX2(tickX(i));
    }

    const float L = Shape1->left();
    // One beep at the start of each second, in the run of ball 1 alone.
    if (BallMode == 1)
        for (const TravelSecond& s : Seconds)
            if (L > s.from && L < s.beepTo) app().host().beep();

    for (int n = 1; n <= 7; ++n) {
        const TravelSecond& s = Seconds[std::size_t(n - 1)];
        if (!(L > s.from && L < s.to)) continue;
        const int i = n - 1;
        if (BallMode == 1) {
            Line7[i].setVisible(true);
            Label8[i].setVisible(true);
        }
        SetStopwatchHand(n);
        Label8[i].setLeft(sng(double(Line7[i].x1()) - 120));
        Label8[i].setCaption(s.text);
        if (n == 7) {
            Label7->setVisible(true);
            cmdReset->setEnabled(true);
        }
        return;
    }
    if (L > TrackEnd) {
        if (BallMode == 1) {
            Line7[7].setVisible(true);
            Label8[7].setVisible(true);
        }
        SetStopwatchHand(8);
        Label8[7].setCaption("560");
        Label8[7].setLeft(sng(double(Line7[7].x1()) - 120));
        app().host().beep();
        EndRun();
    }
}

}  // namespace freefall
