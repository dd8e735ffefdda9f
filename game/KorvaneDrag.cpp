// The drag option: one click switches air drag on for the coming shot, with a random
// coefficient, a higher reachable score and a readout rerun with drag. And the bonus
// shot's preparation after the fifth round.

#include "common/Numbers.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "ui/App.h"

namespace game {

namespace {
// The drag readout's time step, whatever the flight-time bar shows.
constexpr double DragTimeStep = 0.059;
}  // namespace

void Korvane::cmdAdvanced_Click() {
    // 1.-3. k is one of 0.001, 0.002, ..., 0.01, each as likely.
    DragShot = 1;
    app().randomize();
    const float r = app().rnd();
    Label15->setCaption(common::str(common::sng(common::floorInt(double(r) * 10 + 1) / 1000)));
    // 4.-5. The button shows ON and locks; the reachable maximum rises by 5.
    cmdAdvanced->setCaption("ON");
    cmdAdvanced->setEnabled(false);
    Label23->setCaption(common::str(common::val(Label23->caption()) + 5));
    // 6.-7. The gauges are not read: the launch uses the elevation and velocity of the
    // last bar change or shot. The readout changes; ImpactSeconds keeps the bars' figure.
    SetLaunchState(common::sng(DragTimeStep));
    PreRunFlight([this] {
        const Module1& f = m();
        if (f.PosY > 0) Label31->setCaption(ImpactReadout(common::floorInt(f.FlightTime)));
    });
}

void Korvane::PrepareBonusShot() { BonusMode = 1; }

}  // namespace game
