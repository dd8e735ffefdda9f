// What the player watches: one flight tick (step, both shells, the markers and the
// collision tests) and one explosion tick, each with the view's sync and the repaint
// of what it moved. The flight tick comes every 17 ms, the explosion tick every 100 ms.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <filesystem>

#include "game/Korvane.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "testing/TestHost.h"

namespace {

// The main window on the real view with the terrain view of a 20 km target open.
struct Scene {
    std::string folder = QDir::tempPath().toStdString() + "/korvane-bench-flight";
    qtview::QtHost host;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<qtview::View> view;
    game::Korvane* k = nullptr;

    Scene() {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(testhost::TestHost::defaultAssetsDir(), folder,
                              std::filesystem::copy_options::recursive);
        app = std::make_unique<ui::App>(host, folder);
        view = std::make_unique<qtview::View>(*app, host);
        k = &app->form<game::Korvane>();
        host.dispatch([&] {
            k->show();
            k->TargetRangeKm = 20;
            k->cmdMagnify->setEnabled(true);
            k->cmdMagnify->userClick();
            k->HScroll1->setValue(3);  // a slow flight, so that it stays over the mountain
        });
        QCoreApplication::processEvents();
    }
    ~Scene() {
        view.reset();
        app.reset();
        std::filesystem::remove_all(folder);
    }
    // A steep shell that climbs over the mountain window for a hundred ticks and more.
    void launch() {
        auto& g = app->global<game::Module1>();
        g.PosX = 2500;
        g.PosY = 2500;
        g.VelocityX = 40;
        g.VelocityY = 180;
        g.FlightTime = 0;
        k->ShotFired = 1;
        k->tmrShell->setInterval(17);
        k->tmrShell->setEnabled(true);
    }
};

void BM_FlightTickWithRepaint(benchmark::State& state) {
    Scene s;
    QWidget* terrain = s.view->widget(*s.k->Picture5);
    QWidget* mountain = s.view->widget(*s.k->Picture11);
    int ticks = 0;
    for (auto _ : state) {
        if (ticks++ % 100 == 0) s.launch();  // a fresh flight before the shell can land
        s.host.dispatch([&] { s.k->tmrShell_Timer(); });
        terrain->repaint();
        mountain->repaint();
    }
    if (!s.k->tmrShell->enabled()) state.SkipWithError("the shell landed during the measurement");
}
BENCHMARK(BM_FlightTickWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_ExplosionTickWithRepaint(benchmark::State& state) {
    Scene s;
    QWidget* terrain = s.view->widget(*s.k->Picture5);
    s.host.dispatch([&] {
        s.k->DebrisBaseX = {8700, 8750, 8800, 8850, 8900};
        s.k->Image8->setLeft(8700);
        s.k->Image8->setVisible(true);
        s.k->tmrExplode->setEnabled(true);
    });
    int ticks = 0;
    for (auto _ : state) {
        if (ticks++ % 40 == 0) s.k->DebrisDist.fill(0);  // the arcs again, while they are in view
        s.host.dispatch([&] { s.k->tmrExplode_Timer(); });
        terrain->repaint();
    }
}
BENCHMARK(BM_ExplosionTickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
