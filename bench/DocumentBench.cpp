// What a user waits for when choosing a Help document: reading the RTF, and the whole
// command with the view's sync, the rich text laid out into the window and a repaint.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "documents/Analysis.h"
#include "game/Korvane.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "ui/RichText.h"

namespace {

std::string dataFolder() { return QCoreApplication::applicationDirPath().toStdString() + "/../data"; }

void BM_ParseAnalysisDocument(benchmark::State& state) {
    std::ifstream in(dataFolder() + "/Help/Analysis.rtf", std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) benchmark::DoNotOptimize(ui::parseRtf(rtf));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
}
BENCHMARK(BM_ParseAnalysisDocument);

// Analysis and Code in turn, so every command replaces the window's whole document. The
// main window writes its settings file at start-up, so it runs on a copy of the data.
void BM_ShowDocumentWithView(benchmark::State& state) {
    QTemporaryDir folder;
    std::filesystem::copy(dataFolder(), folder.path().toStdString(), std::filesystem::copy_options::recursive);
    qtview::QtHost host;
    ui::App app{host, folder.path().toStdString()};
    qtview::View view{app, host};
    game::Korvane& k = app.form<game::Korvane>();
    host.dispatch([&] { k.show(); });
    bool analysis = false;
    for (auto _ : state) {
        analysis = !analysis;
        host.dispatch([&] { (analysis ? k.mnuPhysics : k.mnuCodeSegment)->userClick(); });
        QWidget* w = view.window(app.form<documents::Analysis>());
        w->repaint();
    }
}
BENCHMARK(BM_ShowDocumentWithView)->Unit(benchmark::kMillisecond);

}  // namespace
