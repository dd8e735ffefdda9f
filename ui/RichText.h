#pragma once
// A formatted document read from rich text (RTF), with no toolkit in it: the view turns
// it into its own text document, the model takes the plain text for selections.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

// Where a run stands against the line: raised (superscript) or lowered (subscript).
enum class VerticalShift { None, Super, Sub };

struct RichRun {
    std::string text;  // UTF-8
    std::string fontName;
    float sizePt = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = 0;  // RGB, black unless the document says otherwise
    VerticalShift shift = VerticalShift::None;
};

struct RichParagraph {
    std::vector<RichRun> runs;
    Alignment alignment = Alignment::Left;
    float leftIndentTw = 0;
    float rightIndentTw = 0;
    float firstIndentTw = 0;
    float spaceBeforeTw = 0;
    float spaceAfterTw = 0;
    std::vector<float> tabStopsTw;  // left-aligned stops, in the order given
};

// What a view is given to lay out, so that any document opens at once (the benchmark in
// bench/DocumentBench.cpp holds the worst cases).
//  - Laying out a line takes time in proportion to the whole run of text without a
//    blank it stands in, so a longer paragraph is broken in pieces: after a blank once it
//    holds BreakAfterBlankChars characters, and anywhere at MaxParagraphChars.
//  - Filling a view's document and laying it out costs, for each change of format, about
//    as much as RunWork characters, and for each paragraph as much as ParagraphWork. A
//    document keeps at most MaxLayoutWork of this work, a few tenths of a second's; the
//    rest is not read.
constexpr std::size_t BreakAfterBlankChars = 1500;
constexpr std::size_t MaxParagraphChars = 2000;
constexpr std::size_t RunWork = 32;
constexpr std::size_t ParagraphWork = 16;
constexpr std::size_t MaxLayoutWork = 500'000;

// The layout work of `characters` characters in `runs` runs of one format and
// `paragraphs` paragraphs.
constexpr std::size_t layoutWork(std::size_t characters, std::size_t runs, std::size_t paragraphs) {
    return characters + RunWork * runs + ParagraphWork * paragraphs;
}

struct RichDocument {
    std::vector<RichParagraph> paragraphs;
    bool cut = false;  // text followed that was not read, past MaxLayoutWork
    // The document's text, paragraphs separated by CR LF, as a rich text box reports it.
    std::string plainText() const;
};

// Reads RTF. Malformed input (unbalanced groups, truncated escapes, bad numbers, plain
// text) never fails: whatever can be read is kept.
RichDocument parseRtf(std::string_view rtf);

}  // namespace ui
