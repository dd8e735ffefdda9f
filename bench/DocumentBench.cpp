// What a user waits for when choosing a Help document: reading the RTF, and the whole
// command with the view's sync, the rich text laid out into the window and a repaint; the
// same for the worst documents a user could put in its place.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextEdit>
#include <QTimer>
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

// The worst documents a user could put in the Help folder, from the click on Code to the
// whole page laid out and painted: each must open, or be refused, within a second.
struct HostileDocument {
    const char* name;
    std::string (*make)();
};

std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string s;
    s.reserve(bytes + piece.size());
    while (s.size() < bytes) s += piece;
    s.resize(bytes);
    return s;
}

constexpr std::size_t Largest = std::size_t(8) << 20;  // the largest document opened

// Letters of one word, each in a new size of `sizes` half points from `smallest`: Qt
// loads a font for each.
std::string sizesInOneWord(int letters, int smallest, int sizes) {
    std::string s = "{\\rtf1 ";
    for (int i = 0; i < letters; ++i) s += "\\fs" + std::to_string(smallest + (i * 7) % sizes) + " x";
    return s + "}";
}

// Tabs in one paragraph with 64 tab stops: Qt measures the rest of the paragraph for each.
std::string tabsAfterStops(int tabs) {
    std::string s = "{\\rtf1\\pard";
    for (int i = 1; i <= 64; ++i) s += "\\tx" + std::to_string(100 * i);
    s += " ";
    for (int i = 0; i < tabs; ++i) s += "\\tab ";
    return s + "}";
}

// A letter of each of 16 scripts, some of which no installed face has.
constexpr int ScriptLetters[] = {'x',    0x05D0, 0x0627, 0x0E01, 0x0416, 0x03A9, 0x10D0, 0x0531,
                                 0x2200, 0x2190, 0x25A0, 0x263A, 0x0905, 0x4E2D, 0xAC00, 0x0E81};

const HostileDocument Hostile[] = {
    {"10 MB in one paragraph, refused", [] { return repeated("Words in one paragraph ", 10'000'000); }},
    {"8 MiB in one paragraph", [] { return repeated("Words in one paragraph ", Largest); }},
    {"500 KB without a blank", [] { return std::string(500'000, 'x'); }},
    {"8 MiB without a blank", [] { return std::string(Largest, 'x'); }},
    {"8 MiB of short lines", [] { return repeated("A short line.\r\n", Largest); }},
    {"8 MiB of empty paragraphs", [] { return "{\\rtf1 " + repeated("\\par ", Largest - 8) + "}"; }},
    {"8 MiB, a new format every letter",
     [] { return "{\\rtf1 " + repeated("\\b a\\b0\\i b\\i0 ", Largest - 8) + "}"; }},
    {"8 MiB of the smallest letters", [] { return "{\\rtf1\\fs1 " + repeated("tiny words ", Largest - 12) + "}"; }},
    {"4,500 paragraphs at the largest font", [] { return "{\\rtf1\\fs3276 " + repeated("Big\\par ", 4500 * 9) + "}"; }},
    {"15 paragraphs with a huge space before",
     [] { return "{\\rtf1 " + repeated("\\sb10000000 Rule\\par ", 15 * 21) + "}"; }},
    {"500 font sizes in one word (4 KB)", [] { return sizesInOneWord(500, 1, 3276); }},
    {"200,000 font sizes in one word (1.7 MB)", [] { return sizesInOneWord(200'000, 1, 3276); }},
    {"600 letters at 10-310 pt in one word", [] { return sizesInOneWord(600, 20, 601); }},
    {"20,000 tabs after 64 tab stops (100 KB)", [] { return tabsAfterStops(20'000); }},
    {"1.5 million tabs after 64 tab stops (7.5 MB)", [] { return tabsAfterStops(1'500'000); }},
    {"16 scripts in every size, a word each", [] {
         std::string s = "{\\rtf1 ";
         for (int size = 0; size < 32; ++size)
             for (int script = 0; script < 16; ++script)
                 s += "\\fs" + std::to_string(20 + 2 * size) + " \\u" + std::to_string(ScriptLetters[script]) + "? ";
         return s + "}";
     }},
    {"two scripts in turn in one word", [] {
         std::string s = "{\\rtf1 ";
         for (int i = 0; i < 40'000; ++i) s += i % 2 ? "x" : "\\u1488?";
         return s + "}";
     }},
};

void BM_OpenHostileDocument(benchmark::State& state) {
    const HostileDocument& d = Hostile[state.range(0)];
    state.SetLabel(d.name);
    QTemporaryDir folder;
    std::filesystem::copy(dataFolder(), folder.path().toStdString(), std::filesystem::copy_options::recursive);
    std::ofstream(folder.path().toStdString() + "/Help/Code.rtf", std::ios::binary) << d.make();
    qtview::QtHost host;
    ui::App app{host, folder.path().toStdString()};
    qtview::View view{app, host};
    game::Korvane& k = app.form<game::Korvane>();
    host.dispatch([&] { k.show(); });
    for (auto _ : state) {
        // Introduction first, so that every Code command fills the box anew.
        state.PauseTiming();
        host.dispatch([&] { k.mnuIntro->userClick(); });
        state.ResumeTiming();
        // A refusal's message box is closed as soon as it is shown.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        host.dispatch([&] { k.mnuCodeSegment->userClick(); });
        if (QWidget* w = view.window(app.form<documents::Analysis>())) {
            auto* edit = dynamic_cast<QTextEdit*>(view.widget(*app.form<documents::Analysis>().rtbMath));
            if (edit != nullptr) benchmark::DoNotOptimize(edit->document()->documentLayout()->documentSize());
            w->repaint();
        }
    }
}
BENCHMARK(BM_OpenHostileDocument)->DenseRange(0, std::size(Hostile) - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
