#pragma once
// What a document costs a view to fill in and lay out, counted in units of work of about
// a microsecond each, so that a document can be kept within what a view lays out at once
// (the reader stops at MaxLayoutWork). The weights below come from timing Qt 6.4's text
// layout on the offscreen platform: a paragraph is measured once before it is filled in
// and laid out again by the text box, and both passes are counted. What the weights cost,
// measured (bench/DocumentBench.cpp holds the worst cases):
//  - A character: about 1 us. 500,000 units of plain text took 0.37-0.62 s in all.
//  - A change of format: about 30 characters' worth; a paragraph about 15.
//  - A font not used before in the document, or a script not used before in that font:
//    fontconfig finds the face, and a character the face lacks makes Qt try every
//    installed family in turn: 0.5 ms for a face with the letters, 6-10 ms with fallbacks.
//    Past about a hundred fonts in one pass Qt's font cache evicts and reloads faces on
//    every lookup (600 sizes in one word took 5-40 s); the weight keeps a document far
//    below that.
//  - A word (letters between blanks) that changes format or script as it goes: Qt
//    measures the rest of the word again for every line it breaks, 0.5-1.3 us for each
//    piece of it, so a word costs about its characters times its changes. 2,000 letters
//    of 48 sizes in one word took 1 s.
//  - A tab in a paragraph with tab stops: Qt sums the widths of everything after it in
//    the paragraph, about 0.4 us for each later piece of text or tab and 1.6 ns for each
//    character between them, so 1,400 tabs in one paragraph took 1.3 s, 20,000 tabs
//    (broken into paragraphs of 1,500) 40 s. Without tab stops a tab costs a character.

#include <cstddef>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "ui/RichText.h"

namespace ui {

constexpr std::size_t CharWork = 1;
constexpr std::size_t RunWork = 32;
constexpr std::size_t ParagraphWork = 16;
constexpr std::size_t FontWork = 8000;
constexpr std::size_t WordChangeWork = 1;  // for each character of a word and each change in it
constexpr std::size_t TabItemWork = 1;     // for each tab and each later piece of its paragraph
constexpr unsigned TabReachShift = 9;      // characters between them: one unit for each 512
constexpr std::size_t MaxLayoutWork = 500'000;

// The most that one character adds to the work, with the run and the paragraph it
// starts: how far past MaxLayoutWork the work of a document cut short may reach.
constexpr std::size_t MaxStepWork = CharWork + RunWork + ParagraphWork + FontWork + 2 * WordChangeWork * MaxParagraphChars +
                                    TabItemWork * MaxParagraphChars +
                                    ((MaxParagraphChars * MaxParagraphChars) >> TabReachShift);

// Counts the work of a document as it is built: paragraph by paragraph, run by run,
// character by character, in the order the view will lay them out.
class LayoutWork {
public:
    // Whether the paragraph being read has tab stops so far; they may change until it ends.
    void tabStops(bool has) { tabStops_ = has; }
    bool countsTabStops() const { return tabStops_; }
    // A run of a new format starts: the font of `run` is what counts.
    void run(const RichRun& run);
    void character(char32_t c);
    // The paragraph ends, with or without tab stops: its tabs' work counts only with them.
    // The next paragraph starts.
    void endParagraph(bool tabStops);

    std::size_t total() const { return work_ + (tabStops_ ? tabWork() : 0); }
    bool full() const { return total() >= MaxLayoutWork; }

private:
    std::size_t tabWork() const { return TabItemWork * tabItems_ + (tabReach_ >> TabReachShift); }
    void item();
    void useFace(int script);
    void word(bool breaks, bool change);

    std::size_t work_ = 0;
    // The fonts of the document, and the (font, script) pairs used so far.
    std::map<std::tuple<std::string, float, bool, bool, bool>, int> fonts_;
    std::set<std::pair<int, int>> faces_;
    int font_ = -1;
    std::pair<int, int> lastFace_{-1, -1};
    // The word being read: its characters, and the changes of format or script in it.
    std::size_t wordChars_ = 0;
    std::size_t wordChanges_ = 0;
    bool runStarts_ = false;
    int script_ = -1;
    bool afterTab_ = false;
    // The paragraph's tabs: how many, the sum of their places, and their work so far.
    std::size_t chars_ = 0;
    std::size_t tabs_ = 0;
    std::size_t tabPlaces_ = 0;
    std::size_t tabItems_ = 0;
    std::size_t tabReach_ = 0;
    bool tabStops_ = false;
};

// The work of a whole document, as the reader counted it while reading.
std::size_t layoutWorkOf(const RichDocument& doc);

}  // namespace ui
