// What a burst of model changes costs on screen: property writes, one sync, one repaint.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "tests/view/TestWindow.h"

namespace {

struct Scene {
    qtview::QtHost host;
    ui::App app{host, QDir::tempPath().toStdString()};
    qtview::View view{app, host};
    viewtest::TestWindow& win = app.form<viewtest::TestWindow>();
    std::vector<ui::Control*> targets;

    Scene() {
        host.dispatch([&] {
            win.show();
            // Fifty controls to write to: the window's own plus label copies on the plot.
            ui::Control& first = win.add(ui::Kind::Label, "lblMark", win.control("picPlot"), 0);
            first.setGeometryTw(0, 0, 300, 200);
            first.setCaption("0");
            for (const char* name : {"lblTitle", "lblWrap", "shpRect", "shpOval", "shpCircle", "shpRound", "linSolid",
                                     "linDash", "linDot", "linDiag", "imgTarget", "shpBall", "cmdFire", "hsbReversed"})
                targets.push_back(&win.control(name));
            for (int i = 1; targets.size() < 50; ++i) {
                ui::Control& c = win.loadCopy("lblMark", i);
                c.setVisible(true);
                targets.push_back(&c);
            }
        });
        // Let the window be exposed, so that paints really draw.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // 200 writes over the 50 controls: positions, captions, line ends, bar values.
    void burst(int round) {
        host.dispatch([&] {
            for (int i = 0; i < 200; ++i) {
                ui::Control& c = *targets[std::size_t(i) % targets.size()];
                const float d = float((round + i) % 40);
                switch (c.kind()) {
                case ui::Kind::Line: c.setLineTw(120 + d, c.y1Tw(), 3720 - d, c.y2Tw()); break;
                case ui::Kind::HScrollBar: c.setValue(290 + (round + i) % 60); break;
                case ui::Kind::Label: c.setCaption(std::to_string(round + i)); break;
                case ui::Kind::CommandButton: c.setCaption(std::to_string(round)); break;
                default: c.setLeft(c.left() + (i % 2 == 0 ? d : -d)); break;
                }
            }
        });
    }
};

// The burst, the sync that follows it, and a repaint of the whole window.
void BM_PropertyBurstSyncRepaint(benchmark::State& state) {
    Scene s;
    QWidget* window = s.view.window(s.win);
    int round = 0;
    const auto before = s.view.stats().controlUpdates;
    for (auto _ : state) {
        s.burst(++round);
        window->repaint();
    }
    state.counters["controlUpdates"] =
        benchmark::Counter(double(s.view.stats().controlUpdates - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PropertyBurstSyncRepaint)->Unit(benchmark::kMicrosecond);

// The burst and sync, then the event loop paints what the sync marked dirty, as it does
// after every event of the program.
void BM_PropertyBurstSyncDirtyPaint(benchmark::State& state) {
    Scene s;
    int round = 0;
    for (auto _ : state) {
        s.burst(++round);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PropertyBurstSyncDirtyPaint)->Unit(benchmark::kMicrosecond);

// A sync that finds nothing changed.
void BM_IdleSync(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.view.sync();
}
BENCHMARK(BM_IdleSync);

// One full paint of the test window into a pixmap.
void BM_GrabWindow(benchmark::State& state) {
    Scene s;
    QWidget* window = s.view.window(s.win);
    for (auto _ : state) benchmark::DoNotOptimize(window->grab());
}
BENCHMARK(BM_GrabWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
