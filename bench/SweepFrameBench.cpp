// One frame of the radar sweep on screen: the real main window (tick, sync, repaint of
// what the tick changed) beside a bare Qt widget that draws the same map, spot and beam.
// main.cpp prints the ratio of the two when both ran. The processor time counts every
// thread: the raster engine may spread a large repaint over worker threads.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/Korvane.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "testing/TestHost.h"
#include "ui/App.h"

namespace {

// The sweep starts again from the top before the spot would reach its stop depth.
constexpr float SweepDepthLimit = 6000;

// One tick of whichever sweep timer runs, kept sweeping for ever.
void sweepTick(game::Korvane& k) {
    auto& g = k.m();
    if (g.PosY > SweepDepthLimit) g.PosY = 0;
    if (k.tmrBounce->enabled())
        k.tmrBounce_Timer();
    else
        k.tmrBounce2_Timer();
}

void startSweep(game::Korvane& k, ui::App& app) {
    app.random().script(0.5f);
    k.cmdSearch->userClick();
    k.StopDepth = 32000;  // never acquires
}

struct MainWindow {
    QTemporaryDir folder;
    qtview::QtHost host;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<qtview::View> view;

    MainWindow() {
        std::filesystem::copy(KORVANE_ASSETS_DIR, folder.path().toStdString(), std::filesystem::copy_options::recursive);
        app = std::make_unique<ui::App>(host, folder.path().toStdString());
        view = std::make_unique<qtview::View>(*app, host);
        auto& k = app->form<game::Korvane>();
        host.dispatch([&] { k.show(); });
        settle();
        host.dispatch([&] { startSweep(k, *app); });
        settle();
    }
    ~MainWindow() {
        view.reset();
        app.reset();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

void BM_SweepFrameMainWindow(benchmark::State& state) {
    MainWindow w;
    auto& k = w.app->form<game::Korvane>();
    const auto before = w.view->stats();
    for (auto _ : state) {
        w.host.dispatch([&] { sweepTick(k); });
        QCoreApplication::processEvents();  // paints what the sync marked dirty
    }
    state.counters["fullRepaints"] =
        benchmark::Counter(double(w.view->stats().fullRepaints - before.fullRepaints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SweepFrameMainWindow)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Where the spot and the beam are after each tick of the same sweep, taken from the game
// run headless, in pixels of the map.
struct SweepFrame {
    QLineF beam;
    QRectF spot;
};

struct Sweep {
    QPixmap map;
    std::vector<SweepFrame> frames;
};

Sweep recordSweep(int ticks) {
    testhost::TestHost th;
    auto& k = th.app().form<game::Korvane>();
    k.show();
    Sweep sweep;
    sweep.map = QPixmap(QString::fromStdString(k.Picture2->picture().path));
    startSweep(k, th.app());
    for (int i = 0; i < ticks; ++i) {
        sweepTick(k);
        const ui::Control& line = *k.Line2;
        const ui::Control& spot = *k.Shape2;
        sweep.frames.push_back({QLineF(line.x1Tw() / 15.0, line.y1Tw() / 15.0, line.x2Tw() / 15.0, line.y2Tw() / 15.0),
                          QRectF(spot.leftTw() / 15.0, spot.topTw() / 15.0, spot.widthTw() / 15.0, spot.heightTw() / 15.0)});
    }
    return sweep;
}

// What a plain Qt program would write: the map, the spot's outline and the beam, and on
// each tick an update of the old and new places of the spot and the beam.
class BareSweep : public QWidget {
public:
    explicit BareSweep(const QPixmap& map) : map_(map) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(map.deviceIndependentSize().toSize());
    }
    void moveTo(const SweepFrame& f) {
        update(dirty(frame_));
        frame_ = f;
        update(dirty(frame_));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, map_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 0), 2));
        p.drawEllipse(frame_.spot.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(255, 255, 0), 1));
        p.drawLine(frame_.beam);
    }

private:
    static QRect dirty(const SweepFrame& f) {
        return QRectF(f.beam.p1(), f.beam.p2()).normalized().united(f.spot).toAlignedRect().adjusted(-3, -3, 3, 3);
    }
    QPixmap map_;
    SweepFrame frame_;
};

void BM_SweepFrameBareQt(benchmark::State& state) {
    const Sweep sweep = recordSweep(400);
    const std::vector<SweepFrame>& frames = sweep.frames;
    if (sweep.map.isNull()) {
        state.SkipWithError("the terrain map cannot be read");
        return;
    }
    BareSweep w(sweep.map);
    w.show();
    MainWindow::settle();
    std::size_t i = 0;
    for (auto _ : state) {
        w.moveTo(frames[i++ % frames.size()]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SweepFrameBareQt)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
