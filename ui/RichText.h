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

// A paragraph longer than a view lays out quickly is broken in pieces: laying out a line
// takes time in proportion to the whole run of text without a blank it stands in. It
// breaks after a blank once it holds BreakAfterBlankChars characters, and anywhere at
// MaxParagraphChars.
constexpr std::size_t BreakAfterBlankChars = 1500;
constexpr std::size_t MaxParagraphChars = 2000;

struct RichDocument {
    std::vector<RichParagraph> paragraphs;
    // Text followed that was not read: the document held all the layout work a view is
    // given (ui/LayoutWork.h).
    bool cut = false;
    // The document's text, paragraphs separated by CR LF, as a rich text box reports it.
    std::string plainText() const;
};

// Reads RTF. Malformed input (unbalanced groups, truncated escapes, bad numbers, plain
// text) never fails: whatever can be read is kept.
RichDocument parseRtf(std::string_view rtf);

}  // namespace ui
