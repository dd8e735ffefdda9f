// One tick of the demonstrator's combined run (all three balls, the vectors and the
// trail) with the view's sync and a repaint of the window: the work of one 50 ms tick.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <string>

#include "freefall/projectile.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"

namespace {

struct Demonstrator {
    qtview::QtHost host;
    // The data folder beside the benchmarks' build folder, so the pictures are drawn too.
    ui::App app{host, QCoreApplication::applicationDirPath().toStdString() + "/../data"};
    qtview::View view{app, host};
    freefall::projectile& win = app.form<freefall::projectile>();
    int step = 0;

    Demonstrator() {
        host.dispatch([&] { win.show(); });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        restart();
    }
    // A new combined run whose ticks the benchmark takes itself.
    void restart() {
        host.dispatch([&] {
            if (win.cmdReset->enabled()) win.cmdReset->userClick();
            win.cmdBall3->userClick();
            win.tmrStart->setEnabled(false);
        });
        step = 0;
    }
};

void BM_CombinedRunTickSyncRepaint(benchmark::State& state) {
    Demonstrator d;
    QWidget* window = d.view.window(d.win);
    for (auto _ : state) {
        if (d.step == 140) {  // the run ends at 145: start again, untimed
            state.PauseTiming();
            d.restart();
            state.ResumeTiming();
        }
        ++d.step;
        d.host.dispatch([&] { d.win.tmrStart_Timer(); });
        window->repaint();
    }
}
BENCHMARK(BM_CombinedRunTickSyncRepaint)->Unit(benchmark::kMicrosecond);

// The tick alone, without the view.
void BM_CombinedRunTick(benchmark::State& state) {
    Demonstrator d;
    for (auto _ : state) {
        if (d.step == 140) {
            state.PauseTiming();
            d.restart();
            state.ResumeTiming();
        }
        ++d.step;
        d.win.tmrStart_Timer();
    }
}
BENCHMARK(BM_CombinedRunTick)->Unit(benchmark::kMicrosecond);

}  // namespace
