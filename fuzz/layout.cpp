// Rich text as the view shows it: any bytes parse, fill the view's text document and lay
// out in a read-only text box as narrow as the narrowest document box, on the offscreen
// platform. The page laid out stays under the height the view allows, and a document
// the reader cut ends in the note that says so. An input whose layout does not end is a
// timeout: scripts/fuzz.sh gives each input a time limit.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextEdit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzFile.h"
#include "qtview/RichTextView.h"
#include "ui/RichText.h"

namespace {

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
    const ui::RichDocument rich = ui::parseRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    QTextDocument& doc = *textBox().document();
    qtview::fillDocument(doc, rich);
    const double height = doc.documentLayout()->documentSize().height();
    fuzz::check(height <= qtview::MaxShownHeightPx, "the page laid out stays under the height the view allows");
    fuzz::check(!rich.cut || qtview::shownCut(doc), "a document cut by the reader ends in the note");
    textBox().repaint();
    return 0;
}
