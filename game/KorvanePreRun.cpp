// The fixed-length flight pre-run behind the real-time-to-impact readout.

#include "common/Ballistics.h"
#include "common/Single.h"
#include "game/Korvane.h"

namespace game {

// Runs ceil(5 v0) - 1 steps from the launch state the caller set, whatever happens on
// the way: the loop does not stop at impact, so its length depends on v0 alone.
void Korvane::PreRunFlight(const std::function<void()>& record) {
    Module1& g = m();
    g.StepCount = 1;
    while (float(g.StepCount) < common::sng(5.0 * g.MuzzleVelocity)) {
        ++g.StepCount;
        common::ballisticStep(g.flight(), g.TimeStep, Label15->caption());
        record();
    }
}

}  // namespace game
