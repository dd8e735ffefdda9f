// What a player waits for when the Masters list opens from the Help menu with the
// largest list the window reads: the file read, the list filled, the real window shown
// and painted. Each shape of a 1 MiB file should take well under a second; a larger
// file is refused unread.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/Korvane.h"
#include "game/frmMasters.h"
#include "game/frmMastersFile.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"

namespace {

std::string dataFolder() { return QCoreApplication::applicationDirPath().toStdString() + "/../data"; }

// 0: one line of 1 MiB; 1: 1 MiB of empty lines (a lone CR each); 2: one byte more than
// 1 MiB, refused.
std::string listOfShape(std::int64_t shape) {
    const std::size_t limit = game::MastersListLimit;
    switch (shape) {
    case 0: return std::string(limit, 'M');
    case 1: return std::string(limit, '\r');
    default: return std::string(limit + 1, 'M');
    }
}

void BM_OpenLargestMastersList(benchmark::State& state) {
    QTemporaryDir folder;
    std::filesystem::copy(dataFolder(), folder.path().toStdString(), std::filesystem::copy_options::recursive);
    std::ofstream(folder.filePath("Masters.txt").toStdString(), std::ios::binary) << listOfShape(state.range(0));
    qtview::QtHost host;
    ui::App app{host, folder.path().toStdString()};
    qtview::View view{app, host};
    game::Korvane& k = app.form<game::Korvane>();
    game::frmMasters& masters = app.form<game::frmMasters>();
    host.dispatch([&] { k.show(); });
    for (auto _ : state) {
        // The refusal's message box is answered as soon as it shows.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        host.dispatch([&] { k.mnuMasters_Click(); });
        if (QWidget* w = view.window(masters)) w->repaint();
        state.PauseTiming();
        host.dispatch([&] {
            if (masters.isLoaded()) masters.cmdCancel_Click();
        });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargestMastersList)
    ->ArgName("shape")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
