// Rich text as the view shows it: any bytes parse, fill the view's text document and lay
// out in a read-only text box as narrow as the narrowest document box, on the offscreen
// platform. The page laid out stays under the height the view allows, and a document
// the reader cut ends in the note that says so. What the view is given stays within the
// layout work a document keeps, and laying it out takes the processor no longer than
// MaxSeconds: a shape of text that costs Qt more than the reader counts fails the run.
// An input whose layout does not end at all is a timeout: scripts/fuzz.sh gives each
// input a time limit.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextEdit>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "FuzzFile.h"
#include "qtview/RichTextView.h"
#include "ui/LayoutWork.h"
#include "ui/RichText.h"

namespace {

// The most processor time an input may take. Under the sanitizers Qt's layout runs up to
// ten times slower than in the program: the costliest documents the reader keeps (0.3 s
// in the program) take 1-3.5 s here on an idle machine, while a document that takes the
// program a couple of seconds takes this target well over the limit.
constexpr double MaxSeconds = 15;

double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The Rules window's text box, 5730 twips wide, less its frame.
constexpr int BoxWidthPx = 382 - 4;
constexpr int BoxHeightPx = 402;

QTextEdit& textBox() {
    static QTextEdit* box = [] {
        auto* e = new QTextEdit;
        e->setReadOnly(true);
        e->setAcceptRichText(false);
        e->setUndoRedoEnabled(false);
        e->resize(BoxWidthPx, BoxHeightPx);
        e->show();
        return e;
    }();
    return *box;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt is given no arguments of the fuzzer's to read.
    static int argc = 1;
    static char name[] = "fuzz_layout";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double start = processorSeconds();
    const ui::RichDocument rich = ui::parseRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::check(ui::layoutWorkOf(rich) <= ui::MaxLayoutWork + ui::MaxStepWork, "the document keeps no more work than a view is given");
    QTextDocument& doc = *textBox().document();
    qtview::fillDocument(doc, rich);
    const double height = doc.documentLayout()->documentSize().height();
    fuzz::check(height <= qtview::MaxShownHeightPx, "the page laid out stays under the height the view allows");
    fuzz::check(!rich.cut || qtview::shownCut(doc), "a document cut by the reader ends in the note");
    textBox().repaint();
    fuzz::check(processorSeconds() - start <= MaxSeconds, "laying the document out takes no longer than its work allows");
    return 0;
}
