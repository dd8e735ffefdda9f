#pragma once
// The main window with a target magnified, ready to aim.

#include "tests/game/GameFixture.h"

namespace fixtures {

class AimingTest : public GameTest {
protected:
    void SetUp() override {
        start();
        k.TargetRangeKm = 20;
        k.cmdMagnify->setEnabled(true);
        k.cmdMagnify->userClick();
    }
    // A user's click on a bar's arrow: towards the bar's top end (Min) or bottom end.
    static void arrowUp(ui::Ref& bar) { bar->userStep(-1, false); }
    static void arrowDown(ui::Ref& bar) { bar->userStep(1, false); }
    // The number the readout shows, or -1 when it shows no number.
    int readout() const {
        const std::string& c = k.Label31->caption();
        const std::string head = "Real time to impact " + std::string(11, ' ');
        if (c.rfind(head, 0) != 0 || c.size() < head.size() + 6 || c.substr(c.size() - 6) != " (sec)") return -1;
        return std::stoi(c.substr(head.size(), c.size() - head.size() - 6));
    }
};

}  // namespace fixtures
