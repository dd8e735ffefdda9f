// The trajectory simulator: the longest path preview (45 degrees, 300 m/s: 1499 steps
// and their dots), alone and with the view's sync and repaint, and one animation tick
// with its repaint.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "testing/TestHost.h"
#include "trajectory/frmTrajectory.h"

namespace {

using trajectory::frmTrajectory;

// Each change of the elevation bar between 45 and 44 degrees runs a whole preview.
void togglePreview(frmTrajectory& w) { w.HScroll1->setValue(w.HScroll1->value() == 325 ? 324 : 325); }

void BM_TrajectoryPreview300(benchmark::State& state) {
    testhost::TestHost host;
    auto& w = host.app().form<frmTrajectory>();
    w.show();
    w.HScroll2->setValue(300);
    for (auto _ : state) {
        togglePreview(w);
        benchmark::DoNotOptimize(w.points().size());
    }
    state.counters["steps"] = w.StepIndex - 1;
    state.counters["dots"] = double(w.points().size());
}
BENCHMARK(BM_TrajectoryPreview300)->Unit(benchmark::kMicrosecond);

struct Scene {
    qtview::QtHost host;
    ui::App app{host, testhost::TestHost::defaultAssetsDir()};
    qtview::View view{app, host};
    frmTrajectory& w = app.form<frmTrajectory>();
    QWidget* window = nullptr;

    Scene() {
        host.dispatch([&] {
            w.show();
            w.HScroll2->setValue(300);
        });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        window = view.window(w);
    }
};

// The preview as the user gets it: the change, the sync after the event, a repaint of
// the whole window with its 1499 dots.
void BM_TrajectoryPreview300SyncRepaint(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.host.dispatch([&] { togglePreview(s.w); });
        s.window->repaint();
    }
    state.counters["dots"] = double(s.w.points().size());
}
BENCHMARK(BM_TrajectoryPreview300SyncRepaint)->Unit(benchmark::kMicrosecond);

// One animation tick over the preview's dots: marker, drop lines, readouts and vectors
// move; the sync, then the event loop paints what changed. The flight starts again
// whenever it has come down.
void BM_TrajectoryAnimationTick(benchmark::State& state) {
    Scene s;
    s.host.dispatch([&] { s.w.cmdFire->userClick(); });
    const float vx = s.w.VelX, vy = s.w.VelY;
    for (auto _ : state) {
        s.host.dispatch([&] {
            if (s.w.PosY < 0) {
                s.w.VelX = vx;
                s.w.VelY = vy;
                s.w.PosX = s.w.PosY = s.w.FlightTime = 0;
            }
            s.w.Timer1_Timer();
        });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TrajectoryAnimationTick)->Unit(benchmark::kMicrosecond);

}  // namespace
