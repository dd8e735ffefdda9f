#include "ui/LayoutWork.h"

#include "common/Utf8.h"

namespace ui {
namespace {

// Scripts written without blanks, where a line may break after any character.
constexpr int Kana = 0x10001;
constexpr int Hangul = 0x10002;
constexpr int Han = 0x10003;

bool breaksAnywhere(int script) { return script >= Kana; }

// A rough script of a character, as far as the cost of laying it out goes: 0 for Latin
// letters, digits and their punctuation; one number for each block of other scripts and
// signs; the East Asian scripts one number each.
int scriptOf(char32_t c) {
    // Latin, its accents and the punctuation, small figures, currency signs and letter-like
    // signs that every text face has.
    if (c < 0x250 || (c >= 0x300 && c < 0x370) || (c >= 0x1E00 && c < 0x1F00) || (c >= 0x2000 && c < 0x20D0) ||
        (c >= 0x2100 && c < 0x2150))
        return 0;
    if (c >= 0x3040 && c < 0x3100) return Kana;
    if ((c >= 0xAC00 && c < 0xD7B0) || (c >= 0x1100 && c < 0x1200) || (c >= 0x3130 && c < 0x3190)) return Hangul;
    if ((c >= 0x2E80 && c < 0x3040) || (c >= 0x3400 && c < 0xA000) || (c >= 0xF900 && c < 0xFB00) ||
        (c >= 0x20000 && c < 0x40000))
        return Han;
    return int(c >> 7);
}

}  // namespace

void LayoutWork::run(const RichRun& r) {
    const auto key = std::make_tuple(r.fontName, r.sizePt, r.bold, r.italic, r.shift != VerticalShift::None);
    font_ = fonts_.try_emplace(key, int(fonts_.size())).first->second;
    runStarts_ = true;
    work_ += RunWork;
}

void LayoutWork::character(char32_t c) {
    const int script = scriptOf(c);
    const bool tab = c == '\t';
    // Qt lays a paragraph out in pieces of one format and one script, each tab a piece.
    const bool change = runStarts_ || script != script_ || tab || afterTab_;
    if (change) item();
    tabReach_ += tabs_;
    if (tab) {
        ++tabs_;
        tabPlaces_ += chars_;
    }
    ++chars_;
    work_ += CharWork;
    useFace(script);
    word(c == ' ' || tab || breaksAnywhere(script), change);
    runStarts_ = false;
    script_ = script;
    afterTab_ = tab;
}

// A new piece of the paragraph: every tab before it will measure it, from the tab on.
void LayoutWork::item() {
    tabItems_ += tabs_;
    tabReach_ += tabs_ * chars_ - tabPlaces_;
}

void LayoutWork::useFace(int script) {
    const std::pair<int, int> face{font_, script};
    if (face == lastFace_) return;
    lastFace_ = face;
    if (faces_.insert(face).second) work_ += FontWork;
}

// `breaks`: the character lets a line break around it, and ends the word.
void LayoutWork::word(bool breaks, bool change) {
    if (breaks) {
        wordChars_ = 0;
        wordChanges_ = 0;
        return;
    }
    if (change && wordChars_ > 0) {
        ++wordChanges_;
        work_ += WordChangeWork * wordChars_;
    }
    work_ += WordChangeWork * wordChanges_;
    ++wordChars_;
}

void LayoutWork::endParagraph(bool tabStops) {
    if (tabStops) work_ += tabWork();
    work_ += ParagraphWork;
    wordChars_ = wordChanges_ = 0;
    script_ = -1;
    afterTab_ = false;
    chars_ = tabs_ = tabPlaces_ = tabItems_ = tabReach_ = 0;
    tabStops_ = false;
}

std::size_t layoutWorkOf(const RichDocument& doc) {
    LayoutWork work;
    for (const RichParagraph& p : doc.paragraphs) {
        work.tabStops(!p.tabStopsTw.empty());
        for (const RichRun& r : p.runs) {
            work.run(r);
            for (std::size_t i = 0; i < r.text.size();) work.character(common::readUtf8(r.text, i).value_or(common::ReplacementChar));
        }
        work.endParagraph(!p.tabStopsTw.empty());
    }
    return work.total();
}

}  // namespace ui
