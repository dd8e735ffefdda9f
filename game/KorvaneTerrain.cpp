// The terrain profile view: Magnify turns the radar map into the ballistic simulator,
// scaled to the target's range; and the flight-time bar's readout.

#include <cmath>
#include <stdexcept>

#include "common/FileError.h"
#include "common/Numbers.h"
#include "common/RecordFile.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "ui/App.h"

namespace game {

namespace {
using common::sng;
using common::val;

constexpr int DefaultFlightTime = 15;
}  // namespace

std::string ImpactReadout(double wholeSeconds) {
    return "Real time to impact " + std::string(11, ' ') + common::str(wholeSeconds) + " (sec)";
}

void Korvane::cmdMagnify_Click() {
    // 1.-2. Fire disarmed until a bar moves; the aiming instruction.
    Image7->setEnabled(false);
    Image11->setVisible(true);
    Label4->setCaption(
        " Adjust Muzzle Elevation Angle       and Muzzle Velocity. If Drag is       desired, click the OFF button.  "
        "      Then, click the red Fire button.");
    // 3. The score board.
    for (ui::Ref* c : {&Label12, &Label17, &Label22, &Label23, &Line19, &Label25, &Line20}) (*c)->setVisible(true);
    // The view opens without the dots of an earlier path: a Reset after the bonus shot
    // moves the bars while the bonus mode still stands, and their pre-runs plot one.
    Picture5->cls();
    Picture11->cls();
    // 4.-8. The title's colours; the view, the scales, the gun panel and the drag button
    // shown (the drag button locked for the bonus round); Search and Magnify locked; the
    // shell picture and the round number shown.
    Label24->setBackColor(ui::sys::InactiveTitle);
    Label24->setForeColor(TitleYellow);
    for (ui::Ref* c : {&Picture5, &Picture6, &Picture7, &Picture8}) (*c)->setVisible(true);
    cmdAdvanced->setVisible(true);
    if (Label21->caption() == "6") cmdAdvanced->setEnabled(false);
    cmdMagnify->setEnabled(false);
    cmdSearch->setEnabled(false);
    Image6->setVisible(true);
    Label21->setVisible(true);
    // 9. The highest score still reachable.
    const double round = val(Label21->caption());
    if (round <= 5) {
        Label23->setCaption(common::str(val(Label17->caption()) + 50 - 10 * val(Label25->caption())));
    } else if (round == 6) {
        Label23->setCaption(common::str(val(Label17->caption()) + 5));
    }
    // 10.-17. The stored flight-time setting; sky, mountain, target and scales to the
    // target's range; the needle at the bar's elevation; the title.
    RestoreFlightTime();
    Picture10->setTop(480);
    const float skyHeight = sng((double(TargetRangeKm) + 18) / 0.0125);
    Picture10->setHeight(skyHeight);
    Image9->setHeight(skyHeight);
    PlaceMountain();
    Image5->setLeft(sng(double(TargetRangeKm) * 446 - 390));
    Image5->setVisible(true);
    Label11->setLeft(sng(double(Image5->left()) + 340));
    Label11->setVisible(true);
    ShowScales();
    ReadElevation();
    PlaceNeedle();
    TitleView();
}

// Puts the stored flight-time setting back into its bar. A record that cannot be read,
// or that does not give a setting of 1 to 15, leaves the bar at the start-up value 15
// and tells the player which file and why. Once the record could not be written, the
// file no longer holds the setting in force, and the bar keeps it.
void Korvane::RestoreFlightTime() {
    if (FlightTimeUnsaved) return;
    const std::string path = SettingsPath();
    int value = DefaultFlightTime;
    std::string fault;
    try {
        RecordBuffer = common::readRecord(path, FlightTimeRecordNo, RecordLength);
        const int rounded = common::roundHalfEven(val(RecordBuffer));
        if (rounded < 1 || rounded > 15) {
            fault = "holds the flight-time setting " + common::str(rounded) + ", not 1 to 15";
        } else {
            value = rounded;
        }
    } catch (const common::FileError& e) {
        fault = "cannot be read: " + e.fault();
    } catch (const std::overflow_error&) {
        fault = "holds a flight-time setting beyond any range";
    }
    HScroll1->setValue(value);
    if (!fault.empty()) ReportSettingsFault(fault);
}

// Mountain window, picture and the invisible outline that the shell collides with.
void Korvane::PlaceMountain() {
    MountainHeight = std::int16_t(common::roundHalfEven(double(TargetRangeKm) * 136 - 500));
    const double h = MountainHeight;
    Picture11->setHeight(float(MountainHeight));
    Image1->setHeight(float(MountainHeight + 20));
    Picture11->setTop(sng(8640 - double(Picture11->height())));

    Line27->setY2(sng(0.7 * h));
    Line27->setX1(Image1->left());
    Line27->setY1(sng(double(Image1->top()) + Image1->height()));
    ui::Ref* previous = &Line27;
    static constexpr double heights[] = {0.2, 0.12, 0.2, 0.75};
    ui::Ref* segments[] = {&Line31, &Line32, &Line33, &Line34};
    for (int i = 0; i < 4; ++i) {
        (*segments[i])->setY1((*previous)->y2());
        (*segments[i])->setY2(sng(heights[i] * h));
        previous = segments[i];
    }
    Line35->setY1(Line34->y2());
    Line35->setY2(sng(double(Image1->top()) + Image1->height()));
    Line35->setX2(sng(double(Image1->left()) + Image1->width()));
}

// The kilometre and height scales beside the view.
void Korvane::ShowScales() {
    Module1& g = m();
    for (ui::Ref* c : {&Label8, &Label26}) (*c)->setVisible(true);
    Label3[0].setVisible(true);
    Label7[0].setVisible(true);
    for (g.LoopCounter = 1; g.LoopCounter <= 33; ++g.LoopCounter) {
        const int i = g.LoopCounter;
        ui::Control& label = Label3.load(i);
        label.setLeft(float(438 * i + 240));
        label.setCaption(common::str(i));
        label.setVisible(true);
        ui::Control& tick = Line10.load(i);
        tick.setX1(float(438 * i + 350));
        tick.setX2(float(438 * i + 350));
        tick.setVisible(true);
    }
    for (g.LoopCounter = 1; g.LoopCounter <= 16; ++g.LoopCounter) {
        const int i = g.LoopCounter;
        ui::Control& label = Label7.load(i);
        label.setTop(float(9100 - 542 * i));
        label.setCaption(common::str(i));
        label.setVisible(true);
        ui::Control& tick = Line11.load(i);
        tick.setY1(float(9200 - 542 * i));
        tick.setY2(float(9200 - 542 * i));
        tick.setVisible(true);
    }
    Line10[0].setVisible(true);
    Line11[0].setVisible(true);
    // The "Target" caption over the kilometre ticks, so that none runs through it.
    Label11->bringToFront();
}

void Korvane::TitleView() {
    if (BonusMode == 1) {
        Label24->setBackColor(TitleYellow);
        Label24->setForeColor(ui::sys::InactiveTitle);
        Label24->setCaption("Bonus Shot using Advanced Trajectory Simulator");
        Label4->setCaption(
            " Adjust Muzzle Elevation Angle       and Muzzle Velocity. Then, click     the red Fire button.");
    } else if (BonusMode == 0) {
        Label24->setBackColor(ui::sys::InactiveTitle);
        Label24->setForeColor(TitleYellow);
        Label24->setCaption("Terrain Profile and Ballistic Simulator");
    }
}

void Korvane::HScroll1_Change() {
    Label31->setCaption(ImpactReadout(common::floorInt(ImpactSeconds)));
    m().StepCount = 0;
}

}  // namespace game
