// Firing: the red Fire image launches a shell, flashes the muzzle, plays the gun and
// counts the round; the one-shot Timer1 hides the flash, burst and impact marks; and
// the ring round the Fire image lights while the pointer is on it.

#include <cmath>

#include "common/AppPath.h"
#include "common/Numbers.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "ui/App.h"

namespace game {

namespace {
using common::val;

// The ring is grey, as the design gives it, and white while the pointer is on Fire.
using ui::colours::Grey;
using ui::colours::White;
constexpr int FlightTickMs = 17;
constexpr int FlashMs = 400;
}  // namespace

void Korvane::Image7_Click() {
    // 1.-3. The ring grey, the shot fired, the barrel guide hidden.
    Shape5->setBorderColor(Grey);
    ShotFired = 1;
    Line24->setVisible(false);
    // 4.-5. A fresh launch from the gun, whatever a flying shell or a pre-run left.
    LaunchFromGauges();
    // 6.-7. The flight ticks begin after this click has run to its end.
    tmrShell->setInterval(FlightTickMs);
    tmrShell->setEnabled(true);
    Line12->setVisible(true);
    Timer1->setInterval(FlashMs);
    Timer1->setEnabled(true);
    // 8. The gun's sound.
    if (shared().SoundOff == 0) app().host().playSound(common::appFile(shared().AppPath, "biggun.wav"));
    // 9. Count the round: the markers go from the top of the column down.
    if (Label21->caption() == "6") {
        Label21->setVisible(false);
        Label25->setCaption("6");
        Image6->setVisible(false);
        Picture5->cls();
        Picture11->cls();
        cmdReset->setEnabled(true);
        Label4->setCaption(" Click Reset to start a new game");
        for (ui::Ref* c : {&Image7, &VScroll1, &VScroll2, &cmdAdvanced}) (*c)->setEnabled(false);
    } else {
        const double round = val(Label21->caption());
        if (round >= 1 && round <= 5 && round == std::floor(round)) {
            const int n = int(round);
            Label21->setCaption(common::str(n + 1));
            Label25->setCaption(common::str(n));
            Shape6[5 - n].setVisible(false);
        }
    }
    // 10. After the fifth round the coming shot is the bonus shot.
    if (val(Label25->caption()) == 5) PrepareBonusShot();
}

void Korvane::Timer1_Timer() {
    for (ui::Ref* c : {&Line12, &Image8, &Line28, &Line29, &Line30, &Line37, &Line36, &Line38})
        (*c)->setVisible(false);
    Timer1->setEnabled(false);
}

void Korvane::Image7_MouseMove(int, int, float, float) { Shape5->setBorderColor(White); }

void Korvane::Picture8_MouseMove(int, int, float, float) { Shape5->setBorderColor(Grey); }

void Korvane::cmdReset_MouseMove(int, int, float, float) { Shape5->setBorderColor(Grey); }

}  // namespace game
