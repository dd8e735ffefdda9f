// The game's own figures: the longest flight pre-run and one radar sweep tick.

#include <benchmark/benchmark.h>

#include <cmath>

#include "common/Pi.h"
#include "common/Single.h"
#include "game/Korvane.h"
#include "testing/TestHost.h"

namespace {

// The pre-run behind the readout at 80 degrees and 750 m/s: 3749 steps, recording the
// whole seconds of each step above the gun's level as the aiming bars do.
void BM_PreRunFlight80deg750(benchmark::State& state) {
    testhost::TestHost host;
    auto& k = host.app().form<game::Korvane>();
    k.show();
    auto& g = host.app().global<game::Module1>();
    int steps = 0;
    for (auto _ : state) {
        g.MuzzleVelocity = 750;
        g.ElevationRad = common::sng(80 * common::Pi / 180);
        g.VelocityX = common::sng(double(g.MuzzleVelocity) * std::cos(double(g.ElevationRad)));
        g.VelocityY = common::sng(double(g.MuzzleVelocity) * std::sin(double(g.ElevationRad)));
        g.PosX = g.PosY = g.FlightTime = 0;
        g.TimeStep = 0.059f;
        k.PreRunFlight([&] {
            if (g.PosY > 0) k.ImpactSeconds = float(std::floor(g.FlightTime));
        });
        steps = g.StepCount - 1;
        benchmark::DoNotOptimize(k.ImpactSeconds);
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_PreRunFlight80deg750)->Unit(benchmark::kMicrosecond);

// One sweep tick of the radar, thumbnail load included (the spot stays inside band 5).
void BM_SweepTick(benchmark::State& state) {
    testhost::TestHost host;
    auto& k = host.app().form<game::Korvane>();
    k.show();
    auto& g = host.app().global<game::Module1>();
    host.scriptRandom({0.999f});
    k.cmdSearch->userClick();
    for (auto _ : state) {
        g.PosX = 6500;
        g.PosY = 100;
        k.tmrBounce_Timer();
        benchmark::DoNotOptimize(k.Picture4->picture());
    }
}
BENCHMARK(BM_SweepTick)->Unit(benchmark::kMicrosecond);

}  // namespace
