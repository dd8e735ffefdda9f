// One velocity-bar change in bonus mode at 750 m/s: the 3749-step pre-run with its
// 7498 dots, alone and with the view's sync and a repaint of the terrain view.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "game/Korvane.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "testing/TestHost.h"

namespace {

void openBonusShot(game::Korvane& k) {
    k.show();
    k.TargetRangeKm = 24;
    k.cmdMagnify->setEnabled(true);
    k.cmdMagnify->userClick();
    k.PrepareBonusShot();
}

// The model's part: bar handler, pre-run, readout, instruction and dots.
void BM_BonusVelocityChange750(benchmark::State& state) {
    testhost::TestHost host;
    auto& k = host.app().form<game::Korvane>();
    openBonusShot(k);
    for (auto _ : state) {
        state.PauseTiming();
        k.VScroll2->setValue(740);
        state.ResumeTiming();
        k.VScroll2->setValue(750);
    }
    state.counters["dots"] = double(k.Picture5->points().size() + k.Picture11->points().size());
}
BENCHMARK(BM_BonusVelocityChange750)->Unit(benchmark::kMicrosecond);

// The same change as the user makes it on screen: the event, the view's sync and the
// repaint of the terrain view with its dots.
void BM_BonusVelocityChange750WithRepaint(benchmark::State& state) {
    const std::string folder = QDir::tempPath().toStdString() + "/korvane-bench-aiming";
    std::filesystem::remove_all(folder);
    std::filesystem::copy(testhost::TestHost::defaultAssetsDir(), folder, std::filesystem::copy_options::recursive);
    {
        qtview::QtHost host;
        ui::App app(host, folder);
        qtview::View view(app, host);
        auto& k = app.form<game::Korvane>();
        host.dispatch([&] { openBonusShot(k); });
        QCoreApplication::processEvents();
        QWidget* terrain = view.widget(*k.Picture5);
        for (auto _ : state) {
            state.PauseTiming();
            host.dispatch([&] { k.VScroll2->setValue(740); });
            QCoreApplication::processEvents();
            state.ResumeTiming();
            host.dispatch([&] { k.VScroll2->setValue(750); });
            terrain->repaint();
        }
        state.counters["dots"] = double(k.Picture5->points().size() + k.Picture11->points().size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BonusVelocityChange750WithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
