// Reading RTF into the document model: text, escapes, code pages, Unicode, character and
// paragraph formatting, skipped destinations, and malformed input.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ui/LayoutWork.h"
#include "ui/RichText.h"

namespace {

using namespace std::string_literals;
using ui::parseRtf;

// A WordPad-style header: Arial is the default font, Symbol is \f1, and the colour
// table is auto, red, blue.
std::string doc(std::string_view body) {
    // Builds a complete RTF document around a body. The space after \fs24 is the delimiter the
    // parser eats, so the body's first character is text. \fs24 is in half-points, which is why
    // unformatted runs report size 12. The colour table starts with an empty entry, so \cf1 is red
    // and \cf2 is blue.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
           "{\\f1\\ftech\\fcharset2 Symbol;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs24 " +
           std::string(body) + "}\n";
}

// Parses the input and returns its plainText(), which the tests expect to join paragraphs with
// CRLF and to drop a final empty paragraph.
std::string textOf(std::string_view rtf) { return parseRtf(rtf).plainText(); }

// One line per run: text|font|size|bold italic underline|colour as 0xBBGGRR.
std::string describe(const ui::RichRun& r) {
    // The colour is printed as six hex digits in BBGGRR order, so red appears as 0000FF and blue
    // as FF0000. A 16-byte buffer holds even a full 32-bit value with its terminator.
    char colour[16];
    std::snprintf(colour, sizeof colour, "%06X", unsigned(r.colour));
    // Flags always appear in b, i, u order. With none set the field is empty, which gives the "||"
    // seen in the expectations.
    std::string flags =
        std::string(r.bold ? "b" : "") + (r.italic ? "i" : "") + (r.underline ? "u" : "");
    char size[16];
    // %g drops trailing zeros, so 12.0 prints as 12 and 15.0 as 15; \fs30 (half-points) therefore
    // reads as 15.
    std::snprintf(size, sizeof size, "%g", double(r.sizePt));
    return r.text + "|" + r.fontName + "|" + size + "|" + flags + "|" + colour;
}

// Flattens the runs of every paragraph into one list. Paragraph breaks are not visible here, so
// neighbouring paragraphs' runs simply follow one another.
std::vector<std::string> runsOf(const ui::RichDocument& d) {
    std::vector<std::string> out;
    for (const auto& p : d.paragraphs)
        for (const auto& r : p.runs) out.push_back(describe(r));
    return out;
}

// One line per paragraph: text|alignment|left indent|first indent|before|after.
std::string describe(const ui::RichParagraph& p) {
    std::string text;
    for (const auto& r : p.runs) text += r.text;
    // Indexed by int(p.alignment), so this relies on left, right and centre being 0, 1 and 2. The
    // tests expect \qj to come out as L.
    const char* align[] = {"L", "R", "C"};
    char rest[96];
    std::snprintf(rest, sizeof rest, "|%s|%g|%g|%g|%g", align[int(p.alignment)],
                  double(p.leftIndentTw), double(p.firstIndentTw), double(p.spaceBeforeTw),
                  double(p.spaceAfterTw));
    return text + rest;
}

// Gives one line per paragraph in document order, so a comparison also checks how many paragraphs
// there are.
std::vector<std::string> paragraphsOf(const ui::RichDocument& d) {
    std::vector<std::string> out;
    for (const auto& p : d.paragraphs) out.push_back(describe(p));
    return out;
}

// Checks for strict UTF-8, the form the mutation test requires of every output. Example: C3 A9 has
// lead 0xC3, so len is 2 and c starts as 0xC3 & 0x1F = 0x03; then (0x03 << 6) | 0x29 = 0xE9, which
// passes the 0x80 minimum.
bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // Continuation bytes (80–BF), C0 and C1 (which could only start overlong forms) and F5 and
        // above all give len 0 and are rejected.
        const std::size_t len = lead < 0x80                   ? 1
                                : lead >= 0xC2 && lead < 0xE0 ? 2
                                : lead >= 0xE0 && lead < 0xF0 ? 3
                                : lead >= 0xF0 && lead < 0xF5 ? 4
                                                              : 0;
        // Rejects a sequence cut off by the end of the view before any of its continuation bytes
        // are read.
        if (len == 0 || s.size() - i < len) return false;
        // 0x7F >> len keeps the lead byte's payload bits: 5 for two-byte, 4 for three-byte and 3
        // for four-byte sequences.
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            c = (c << 6) | (b & 0x3F);
        }
        // The smallest code point allowed for each length rejects overlong encodings such as E0 80
        // 80, which decodes to 0 (below 0x800). Surrogates and values above 0x10FFFF are rejected
        // too.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

// One plain-text expectation. what names the case in failure traces, rtf is the input and text is
// the expected plainText().
struct TextCase {
    const char* what;
    std::string rtf;
    std::string text;
};

// EXPECT rather than ASSERT lets every case run, and SCOPED_TRACE tags each failure with the
// case's name.
void expectTexts(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(textOf(c.rtf), c.text);
    }
}

// "\b  two" keeps one space because only the first space delimits the word. In "\b0x" the
// parameter stops at the letter. The 40-letter word is treated as unknown and dropped along with
// its delimiting space.
TEST(RichTextEscapes, ControlSymbolsAndWordsGiveTheirCharacters) {
    expectTexts({
        {"escaped backslash and braces", doc(R"(a\\b\{c\})"), R"(a\b{c})"},
        {"no-break space", doc(R"(a\~b)"), "a\u00A0b"},
        {"optional hyphen is dropped", doc(R"(co\-op)"), "coop"},
        {"non-breaking hyphen", doc(R"(e\_mail)"), "e-mail"},
        {"tab", doc(R"(x\tab y)"), "x\ty"},
        {"typographic words", doc(R"(\emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet)"),
         "\u2014\u2013\u2018\u2019\u201C\u201D\u2022"},
        {"one delimiting space is eaten", doc(R"(\b  two)"), " two"},
        {"a parameter ends at a letter", doc(R"(\b0x)"), "x"},
        {"a hyphen without digits is text", doc(R"(\b-x)"), "-x"},
        {"unknown words and symbols are dropped", doc(R"(a\foo123 b\|c)"), "abc"},
        {"overlong word is unknown", doc(R"(a\)" + std::string(40, 'p') + " b"), "ab"},
        {"source line breaks are no text", doc("one\r\ntwo\nthree\rfour"), "onetwothreefour"},
        {"literal tab is kept", doc("a\tb"), "a\tb"},
        {"embedded NUL is dropped", doc("a"s + '\0' + "b"), "ab"},
    });
}

// Hex and raw high bytes are decoded through the document's code page, which the "no code page
// given" case shows defaults to Windows-1252. Under 65001, bytes that form valid UTF-8 are joined,
// while stray ones come out as the code point equal to the byte.
TEST(RichTextEscapes, CodePageBytesBecomeUtf8) {
    expectTexts({
        {"hex byte, either case", doc(R"(caf\'e9 caf\'E9)"), "caf\u00E9 caf\u00E9"},
        {"Windows-1252 punctuation", doc(R"(\'80 \'93q\'94 \'96)"), "\u20AC \u201Cq\u201D \u2013"},
        {"raw high byte", doc("caf\xE9"), "caf\u00E9"},
        {"unassigned byte", doc(R"(\'81)"), "\uFFFD"},
        {"control byte from hex", doc(R"(a\'00\'0db)"), "ab"},
        {"no code page given", "{\\rtf1 \\'80}", "\u20AC"},
        {"UTF-8 pages, hex and raw", "{\\rtf1\\ansi\\ansicpg65001 \\'c3\\'a9 \xC3\xA9}",
         "\u00E9 \u00E9"},
        {"UTF-8 page, stray byte", "{\\rtf1\\ansicpg65001 \\'ff\\'c3}", "\u00FF\u00C3"},
        {"Latin-1 page", "{\\rtf1\\ansicpg28591 \\'e9\\'80}", "\u00E9\u0080"},
    });
}

TEST(RichTextEscapes, UnicodeWithFallbackCharacters) {
    expectTexts({
        {"fallback skipped", doc(R"(\u233?)"), "\u00E9"},
        {"negative means above 32767", doc(R"(\u-255?)"), "\uFF01"},
        {"surrogate pair", doc(R"(\u-10179?\u-8704?)"), "\U0001F600"},
        {"lone high surrogate", doc(R"(\u-10179?x)"), "\uFFFDx"},
        {"lone low surrogate", doc(R"(\u-8704?x)"), "\uFFFDx"},
        {"beyond Unicode", doc(R"(\u2000000?\u-70000?)"), "\uFFFD\uFFFD"},
        {"huge number", doc(R"(\u999999999999999999999999999999?)"), "\uFFFD"},
        {"code point zero", doc(R"(\u0?x)"), "x"},
        {"negative uc is none", doc(R"(\uc-1\u233 ab)"), "\u00E9ab"},
        {"no fallback with uc0", doc(R"(\uc0\u233 x)"), "\u00E9x"},
        {"two fallback bytes", doc(R"(\uc2\u233 ab c)"), "\u00E9 c"},
        {"hex byte is one fallback character", doc(R"(\u233\'e9x)"), "\u00E9x"},
        {"control word is one fallback character", doc(R"(\u233\tab x)"), "\u00E9x"},
        {"a closing brace ends the fallback", doc(R"({\uc3\u233 a}b)"), "\u00E9b"},
        {"an opening brace ends the fallback", doc(R"(\uc2\u233{a}b)"), "\u00E9ab"},
        {"uc belongs to its group", doc(R"({\uc0 x}\u233?)"), "x\u00E9"},
    });
}

TEST(RichTextEscapes, SymbolFontTextIsMappedToUnicode) {
    expectTexts({
        {"Greek letters", doc(R"({\f1 qa} = 90{\f1 \'b0})"), "\u03B8\u03B1 = 90\u00B0"},
        {"private-use code", doc(R"({\f1\u-3984?})"), "\u03C0"},
        {"other fonts untouched", doc(R"(qa\'b0)"), "qa\u00B0"},
    });
    // WordPad writes a bullet list item with its bullet in Symbol.
    const auto d = parseRtf(doc(
        R"({\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-720\li720 Item\par)"));
    EXPECT_EQ(paragraphsOf(d), std::vector<std::string>{"\u2022\tItem|L|720|-720|0|0"});
}

// In the first case, E in Symbol becomes Ε at 15 pt in blue, and \plain returns to Arial 12 with
// no flags and auto colour. Out-of-range and negative \cf fall back to auto (000000), so b and c
// merge into one run.
TEST(RichTextFormat, RunsCarryCharacterFormatting) {
    const struct {
        const char* what;
        std::string rtf;
        std::vector<std::string> runs;
    } cases[] = {
        {"toggles, groups and plain",
         doc(R"(\fs20 A{\b B\i C}D\f1\fs30\cf2 E\plain F)"),
         {"A|Arial|10||000000", "B|Arial|10|b|000000", "C|Arial|10|bi|000000", "D|Arial|10||000000",
          "\u0395|Symbol|15||FF0000", "F|Arial|12||000000"}},
        {"underline forms",
         doc(R"(\ul a\ul0 b\uldb c\ulnone d)"),
         {"a|Arial|12|u|000000", "b|Arial|12||000000", "c|Arial|12|u|000000",
          "d|Arial|12||000000"}},
        {"colour numbers: auto, red, out of range",
         doc(R"(\cf1 a\cf0 b\cf9 c\cf1 d\cf-1 e)"),
         {"a|Arial|12||0000FF", "bc|Arial|12||000000", "d|Arial|12||0000FF", "e|Arial|12||000000"}},
        {"identical formats merge",
         doc(R"({\b a}{\b b}\b c\b0\b d\i0 e)"),
         {"abcde|Arial|12|b|000000"}},
        {"hidden text is dropped", doc(R"(a{\v secret}b\v c\v0 d)"), {"abd|Arial|12||000000"}},
        {"bad sizes",
         doc(R"(\fs0 a\fs-4 b\fs99999999999 c)"),
         {"ab|Arial|12||000000", "c|Arial|1638||000000"}},
        {"unknown font is the default", doc(R"(\f7 a)"), {"a|Arial|12||000000"}},
        {"default font by number",
         "{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}a\\f0 b\\plain c}",
         {"a|Times New Roman|12||000000", "b|Arial|12||000000", "c|Times New Roman|12||000000"}},
        {"no font table", "{\\rtf1 a}", {"a||12||000000"}},
        {"font table without groups, padded names, nested extras",
         "{\\rtf1{\\fonttbl\\f0\\fnil  Courier New ;"
         "\\f1{\\*\\panose 02020603}Caf\\'e9{\\*\\falt X};}"
         "a\\f1 b}",
         {"a|Courier New|12||000000", "b|Caf\u00E9|12||000000"}},
        {"font entries without semicolons or numbers",
         "{\\rtf1{\\fonttbl{\\f0 Arial}{\\f1 Times}Courier;}a\\f1 b\\f2 c}",
         {"a|Arial|12||000000", "b|Times|12||000000", "c|Courier|12||000000"}},
        {"colour table without the auto entry, unterminated last entry",
         "{\\rtf1{\\colortbl\\red0\\green128\\blue0;\\red300\\green-5}\\cf0 a\\cf1 b}",
         {"a||12||008000", "b||12||0000FF"}},
        {"tables inside a skipped group are not read",
         doc(R"({\*\x{\fonttbl{\f0 Wrong;}}{\colortbl;\red9;}}\cf1 a)"),
         {"a|Arial|12||0000FF"}},
    };
    // Each case is checked independently; the trace names the failing one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runsOf(parseRtf(c.rtf)), c.runs);
    }
}

// A paragraph takes the paragraph formatting in force at its \par, even when that formatting comes
// after its text. When a group closes before the mark, its formatting is gone by then. Indents and
// spacing last until \pard.
TEST(RichTextFormat, ParagraphsTakeTheFormatAtTheirMark) {
    const struct {
        const char* what;
        std::string body;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"alignments",
         R"(\qc c\par \qr r\par \qj j\par \ql l\par)",
         {"c|C|0|0|0|0", "r|R|0|0|0|0", "j|L|0|0|0|0", "l|L|0|0|0|0"}},
        {"indents and spacing in twips, kept until pard",
         R"(\li720\fi-360\sb120\sa240 one\par two\par\pard three\par)",
         {"one|L|720|-360|120|240", "two|L|720|-360|120|240", "three|L|0|0|0|0"}},
        {"format given after the text", R"(Title\qc\par)", {"Title|C|0|0|0|0"}},
        {"format in a group around the mark",
         R"({\qc a\par}b\par)",
         {"a|C|0|0|0|0", "b|L|0|0|0|0"}},
        {"group closed before the mark", R"({\qc a}\par)", {"a|L|0|0|0|0"}},
        {"last paragraph without a mark", R"(a\par{\qr b})", {"a|L|0|0|0|0", "b|R|0|0|0|0"}},
        {"a final empty paragraph is dropped", R"(a\par)", {"a|L|0|0|0|0"}},
        {"earlier empty paragraphs stay",
         R"(\par a\par\par)",
         {"|L|0|0|0|0", "a|L|0|0|0|0", "|L|0|0|0|0"}},
        {"line, page and escaped newline break paragraphs",
         "a\\line b\\page c\\\nd",
         {"a|L|0|0|0|0", "b|L|0|0|0|0", "c|L|0|0|0|0", "d|L|0|0|0|0"}},
        {"indents and spacing are capped at a word processor's largest",
         R"(\li99999999999\fi-99999999999\sb10000000\sa-240 a)",
         {"a|L|31680|-31680|31680|0"}},
        {"negative spacing is none", R"(\li-31681\sb-1\sa31681 a)", {"a|L|-31680|0|0|31680"}},
        {"nothing at all", "", {"|L|0|0|0|0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(paragraphsOf(parseRtf(doc(c.body))), c.paragraphs);
    }
}

// Formulas: raised and lowered text, and paragraphs laid out with indents and tab stops.
TEST(RichTextFormat, SuperscriptSubscriptTabStopsAndRightIndent) {
    using ui::VerticalShift;
    const auto d = parseRtf(doc(
        R"(\li360\ri240\tx1440\tx2880 v{\sub x}\tab t{\super 2}\up6 u\up0 n\dn4 d\nosupersub e\par)"
        R"(\pard next\par)"));
    // ASSERT stops the test before index 0 can be read from an empty result.
    ASSERT_EQ(d.paragraphs.size(), 2u);
    const ui::RichParagraph& p = d.paragraphs[0];
    EXPECT_EQ(p.leftIndentTw, 360);
    EXPECT_EQ(p.rightIndentTw, 240);
    // Tab stops are kept in twips in the order they are given.
    EXPECT_EQ(p.tabStopsTw, (std::vector<float>{1440, 2880}));
    std::vector<std::pair<std::string, VerticalShift>> runs;
    for (const auto& r : p.runs) runs.emplace_back(r.text, r.shift);
    const std::vector<std::pair<std::string, VerticalShift>> expected = {
        {"v", VerticalShift::None}, {"x", VerticalShift::Sub},   {"\tt", VerticalShift::None},
        {"2u", VerticalShift::Super}, {"n", VerticalShift::None},
        {"d", VerticalShift::Sub},   {"e", VerticalShift::None}};
    EXPECT_EQ(runs, expected);
    // \pard clears the stops and indents; \plain puts text back on the line.
    EXPECT_TRUE(d.paragraphs[1].tabStopsTw.empty());
    EXPECT_EQ(d.paragraphs[1].rightIndentTw, 0);
    EXPECT_EQ(parseRtf(doc(R"(\super a\plain b)")).paragraphs[0].runs.back().shift, VerticalShift::None);
}

// The empty paragraph between One and Two gives an empty line, and the final \par adds no trailing
// CRLF.
TEST(RichTextFormat, PlainTextJoinsParagraphsWithCrLf) {
    EXPECT_EQ(textOf(doc(R"(One\par\par {\b Two}\par Three\par)")), "One\r\n\r\nTwo\r\nThree");
}

// Each \cell ends with a tab except the row's last, and each \row ends a paragraph. An empty cell
// therefore gives two tabs in a row.
TEST(RichTextFormat, TableCellsAreTabSeparatedAndRowsAreParagraphs) {
    const auto d = parseRtf(doc(
        R"(\trowd\trgaph108\cellx2000\cellx4000\cellx6000 \intbl Angle\cell Range\cell Time\cell\row )"
        R"(\trowd\cellx2000\cellx4000\cellx6000 \intbl 45\cell\cell 2.1\cell\row \pard After\par)"));
    EXPECT_EQ(d.plainText(), "Angle\tRange\tTime\r\n45\t\t2.1\r\nAfter");
}

// Only \fldrslt survives from a field, with or without a star on \fldinst. \bin6 takes the six
// bytes after its delimiting space ("x}{\}z") as data, so the braces inside do not change nesting.
// Outside a group, \* and destination words are ignored.
TEST(RichTextFormat, DestinationsAreSkipped) {
    expectTexts({
        {"info", doc(R"(a{\info{\title T}{\author X}}b)"), "ab"},
        {"stylesheet", doc(R"(a{\stylesheet{\s0 Normal;}}b)"), "ab"},
        {"ignorable", doc(R"(a{\*\generator Riched20 10.0;}b)"), "ab"},
        {"headers and footers", doc(R"(a{\header H}{\footerl F}b)"), "ab"},
        {"picture", doc(R"(a{\pict\wmetafile8\picw10 0102ff{\*\blipuid 0a}}b)"), "ab"},
        {"object", doc(R"(a{\object\objemb{\*\objdata 0102}}b)"), "ab"},
        {"field keeps its result only",
         doc(R"(a{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}b)"), "aLinkb"},
        {"field instruction without star", doc(R"(a{\field{\fldinst PAGE}{\fldrslt 3}}b)"), "a3b"},
        {"footnote", doc(R"(a{\footnote N}b)"), "ab"},
        {"binary data may hold braces", doc(R"(a{\pict\bin6 x}{\}z}b)"), "ab"},
        {"binary data running past the end", doc(R"(a\bin99999999999 xyz)"), "a"},
        {"star at document level is ignored", "{\\rtf1\\*\\x visible}", "visible"},
        {"destination word at document level is ignored", "{\\rtf1\\info visible}", "visible"},
    });
}

// Input without an {\rtf header, ignoring leading white space and a byte-order mark, is read as
// plain text. Each line ending becomes CRLF, and one trailing ending is dropped. Bytes that are
// not valid UTF-8 are decoded one by one as Windows-1252, so a lone 0x80 becomes €.
TEST(RichTextPlain, TextWithoutHeaderIsReadAsPlainText) {
    expectTexts({
        {"empty", "", ""},
        {"one line", "Hello", "Hello"},
        {"every line ending", "a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd"},
        {"final line ending", "a\n", "a"},
        {"blank last line", "a\n\n", "a\r\n"},
        {"UTF-8", "caf\xC3\xA9", "caf\u00E9"},
        {"Windows-1252 bytes", "caf\xE9 \x93q\x94", "caf\u00E9 \u201Cq\u201D"},
        {"truncated UTF-8", "a\xC3", "a\u00C3"},
        {"overlong and surrogate encodings", "\xC0\xAF\xED\xA0\x80",
         "\u00C0\u00AF\u00ED\u00A0\u20AC"},
        {"NUL and controls dropped", "a"s + '\0' + "b\x01" + "c\td", "abc\td"},
        {"byte-order mark", "\xEF\xBB\xBFtext", "text"},
        {"braces and backslashes are text", "x{\\b y}", "x{\\b y}"},
        {"header after white space is RTF", " \r\n{\\rtf1 \\b x}", "x"},
        {"header after a byte-order mark is RTF", "\xEF\xBB\xBF{\\rtf1 x}", "x"},
    });
    // A view that ends inside a character must not be read past its end.
    EXPECT_EQ(textOf(std::string_view("caf\xC3\xA9", 4)), "caf\u00C3");
    // Plain text runs get no font name, 12 pt, no flags and auto colour.
    const auto d = parseRtf("Plain\nText");
    ASSERT_EQ(d.paragraphs.size(), 2u);
    EXPECT_EQ(describe(d.paragraphs[0].runs.at(0)), "Plain||12||000000");
}

// In "text after the document", the text after the closing brace is still read as RTF, so \par
// there breaks the paragraph. An unclosed destination swallows everything to the end.
TEST(RichTextRobustness, MalformedInputKeepsWhatCanBeRead) {
    expectTexts({
        {"stray closing braces", "{\\rtf1 a}}b}", "ab"},
        {"text after the document", "{\\rtf1 a}\r\nb\\par c", "ab\r\nc"},
        {"missing closing brace", "{\\rtf1 {\\b a", "a"},
        {"lone backslash at the end", "{\\rtf1 ab\\", "ab"},
        {"truncated hex at the end", "{\\rtf1 ab\\'4", "ab"},
        {"broken hex", "{\\rtf1 a\\'4x\\'zz}", "axzz"},
        {"truncated word", "{\\rtf1 a\\u", "a"},
        {"sign without digits is text", "{\\rtf1 a\\u-", "a-"},
        {"destination never closed", "{\\rtf1 a{\\*\\x b", "a"},
        {"bare header", "{\\rtf", ""},
    });
}

// The nesting is far deeper than any cap. After the braces unwind, y must be italic but not bold,
// so the formatting saved outside the cap has to come back exactly.
TEST(RichTextRobustness, DeepNestingIsCappedAndUnwindsCleanly) {
    const int depth = 100000;
    const auto d = parseRtf("{\\rtf1\\i " + std::string(depth, '{') + "\\b x" +
                            std::string(depth, '}') + "y{\\b z}}");
    EXPECT_EQ(runsOf(d),
              (std::vector<std::string>{"x||12|bi|000000", "y||12|i|000000", "z||12|bi|000000"}));
}

// Paragraphs longer than a view lays out at once are broken in pieces that read as one
// paragraph: each piece but the last ends after a blank once it is long enough, or at
// the hard limit where no blank comes.
TEST(RichTextLimits, LongParagraphsAreBrokenInPieces) {
    // Expected piece sizes follow from the limits: a 2*hard+5 run with no blanks splits into hard,
    // hard and 5.
    constexpr std::size_t soft = ui::BreakAfterBlankChars, hard = ui::MaxParagraphChars;
    std::string words;  // a blank at the end of every piece
    while (words.size() < 6 * soft) words += "word ";
    ASSERT_EQ(soft % 5, 0u);
    const std::string run(2 * hard + 5, 'x');
    const struct {
        const char* what;
        std::string input;
        std::vector<std::size_t> pieces;  // characters in each paragraph
    } cases[] = {
        {"a run without a blank, plain", run, {hard, hard, 5}},
        {"a run without a blank, RTF", "{\\rtf1 " + run + "}", {hard, hard, 5}},
        {"words break after the first blank past the soft limit", words, std::vector<std::size_t>(words.size() / soft, soft)},
        {"a paragraph right at the limit gains no empty piece", std::string(hard, 'y') + "\r\nz", {hard, 1}},
        {"characters are counted, not bytes", std::string(2 * hard, '\xE9'), {hard, hard}},
        {"short paragraphs stay whole", "one\r\ntwo", {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = parseRtf(c.input);
        std::vector<std::size_t> pieces;
        std::string joined;
        for (const auto& p : d.paragraphs) {
            std::string text;
            for (const auto& r : p.runs) text += r.text;
            std::size_t chars = 0;
            // Counts only bytes that are not UTF-8 continuation bytes, so é counts as one
            // character even though it takes two bytes.
            for (unsigned char b : text) chars += (b & 0xC0) != 0x80;
            pieces.push_back(chars);
            joined += text;
        }
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_FALSE(d.cut);
        // Line breaks are dropped and the raw \xE9 bytes are re-encoded, so in those inputs the
        // joined text cannot be found verbatim; the check is skipped for them.
        if (c.input.find('\r') == std::string::npos && c.input[0] != '\xE9') {
            EXPECT_NE(c.input.find(joined), std::string::npos) << "no character lost or added";
        }
    }
    // The pieces keep the paragraph's format; only its first has the first-line indent
    // and the space before, only its last the space after.
    const auto d = parseRtf(doc(R"(\li720\fi-360\sb120\sa240 )" + run + R"(\par next)"));
    // The middle piece has neither the first-line indent nor any spacing. The next real paragraph
    // gets all of them back.
    EXPECT_EQ(paragraphsOf(d), (std::vector<std::string>{run.substr(0, hard) + "|L|720|-360|120|0",
                                                         run.substr(0, hard) + "|L|720|0|0|0", "xxxxx|L|720|0|0|240",
                                                         "next|L|720|-360|120|240"}));
}

// A document in a shape that is costly to lay out: `piece(i)` for each i, between a head
// and a tail.
struct CostlyShape {
    const char* what;
    std::string head;
    std::string (*piece)(int i);
    int pieces;  // enough for twice the work a document keeps
    const char* tail;

    // Builds head, then piece(0) through piece(count - 1), then tail. Doubling count only adds
    // more of the same pieces after the first set.
    std::string document(int count) const {
        std::string d = head;
        for (int i = 0; i < count; ++i) d += piece(i);
        return d + tail;
    }
};

// Sets 64 tab stops, at 100, 200, … 6400 twips.
std::string tabStops() {
    std::string stops;
    for (int i = 1; i <= 64; ++i) stops += "\\tx" + std::to_string(100 * i);
    return stops;
}

// A piece of text in the n-th of 16 scripts, from Latin to Hangul.
std::string inScript(int n) {
    static const int letters[] = {'x',    0x05D0, 0x0627, 0x0E01, 0x0416, 0x03A9, 0x10D0, 0x0531,
                                  0x2200, 0x2190, 0x25A0, 0x263A, 0x0905, 0x4E2D, 0xAC00, 0x0E81};
    return "\\u" + std::to_string(letters[n % 16]) + "?";
}

// Past the most a view is given to lay out, reading stops and the document says so, in
// each of the shapes that cost Qt the most: text, paragraphs and changes of format, but
// also many fonts and scripts, words that change as they go and tabs after tab stops.
// The same document is always cut at the same place, however much follows.
TEST(RichTextLimits, ReadingStopsAtTheLayoutWorkADocumentKeeps) {
    // The piece counts are sized so that each document needs about twice the work allowed.
    constexpr int twice = int(2 * ui::MaxLayoutWork);
    const CostlyShape shapes[] = {
        {"text in long paragraphs", "", [](int) -> std::string { return "words and words "; }, twice / 16, ""},
        {"short lines", "", [](int) -> std::string { return "line\r\n"; }, twice / 52, ""},
        {"empty paragraphs", "{\\rtf1 ", [](int) -> std::string { return "\\par "; }, twice / 16, "}"},
        {"a change of format with every letter", "{\\rtf1 ", [](int) -> std::string { return "\\b a\\b0 b "; },
         twice / 68, "}"},
        {"a new size with every letter of a word", "{\\rtf1 ",
         [](int i) { return "\\fs" + std::to_string(1 + (i * 7) % 3276) + " x"; }, 500, "}"},
        {"a new size with every letter", "{\\rtf1 ",
         [](int i) { return "\\fs" + std::to_string(20 + i % 600) + " x "; }, 600, "}"},
        {"a new script in every word, in many sizes", "{\\rtf1 ",
         [](int i) { return "\\fs" + std::to_string(20 + 2 * (i / 16 % 32)) + " " + inScript(i) + " "; }, 512, "}"},
        {"a change of script with every letter of a word", "{\\rtf1 ",
         [](int i) { return inScript(i % 2 * 4); }, 20000, "}"},
        {"tabs after tab stops", "{\\rtf1\\pard" + tabStops() + " ", [](int) -> std::string { return "\\tab "; },
         20000, "}"},
        {"tabs after tab stops, set at the paragraph's end", "{\\rtf1\\pard ",
         [](int i) -> std::string { return i % 1000 == 999 ? tabStops() + "\\par " : "\\tab "; }, 20000, "}"},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.what);
        const std::string input = s.document(s.pieces);
        const auto d = parseRtf(input);
        EXPECT_TRUE(d.cut);
        // Reading stops within one step's worth of work of the limit, on either side.
        EXPECT_LE(ui::layoutWorkOf(d), ui::MaxLayoutWork + ui::MaxStepWork);
        EXPECT_GT(ui::layoutWorkOf(d), ui::MaxLayoutWork - ui::MaxStepWork);
        // What is kept is the document's beginning, and the same whatever follows.
        EXPECT_EQ(d.plainText().substr(0, 4), parseRtf(input.substr(0, s.head.size() + 40)).plainText().substr(0, 4));
        // Doubling the input leaves the result unchanged, so where the cut falls depends only on
        // what comes before it.
        EXPECT_EQ(parseRtf(s.document(2 * s.pieces)).plainText(), d.plainText());
    }
}

// A tab costs Qt a character where the paragraph has no tab stops.
TEST(RichTextLimits, TabsWithoutTabStopsCostACharacter) {
    // 100000 tabs with no tab stops cost less than a quarter of the limit. Adding a single stop
    // (\tx720) makes the same tabs exceed it.
    std::string tabs;
    for (int i = 0; i < 100000; ++i) tabs += "\\tab ";
    const auto plain = parseRtf("{\\rtf1\\pard " + tabs + "}");
    EXPECT_FALSE(plain.cut);
    EXPECT_LT(ui::layoutWorkOf(plain), ui::MaxLayoutWork / 4);
    EXPECT_TRUE(parseRtf("{\\rtf1\\pard\\tx720 " + tabs + "}").cut);
}

// A document whose work runs out right at the end of its last paragraph is read whole
// and not marked as cut; anything after that paragraph, text or an empty one, is.
TEST(RichTextLimits, ADocumentIsCutOnlyWhenTextIsLeftUnread) {
    // The letters that a document without a blank or a line end keeps: the work runs out
    // right after the last one, not at a break between pieces.
    const std::string letters(2 * ui::MaxLayoutWork, 'x');
    const auto cut = parseRtf(letters);
    ASSERT_TRUE(cut.cut);
    std::size_t kept = 0;
    for (const auto& p : cut.paragraphs)
        for (const auto& r : p.runs) kept += r.text.size();
    // Makes sure the work ran out inside a piece, not exactly at a break between pieces.
    ASSERT_NE(kept % ui::MaxParagraphChars, 0u);
    const std::string text = letters.substr(0, kept);
    const struct {
        const char* what;
        std::string head, end, tail;
    } forms[] = {{"plain text", "", "\r\n", ""}, {"rich text", "{\\rtf1 ", "\\par ", "}"}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.what);
        // The kept text followed only by its paragraph end uses exactly the allowed work, so
        // nothing is unread and cut stays false.
        const auto whole = parseRtf(f.head + text + f.end + f.tail);
        EXPECT_FALSE(whole.cut);
        EXPECT_EQ(whole.plainText(), cut.plainText());
        // Either one more letter or one more empty paragraph after the kept text is left unread,
        // so the document is marked cut, with the same text as before.
        for (const std::string& more : {"x"s, f.end}) {
            const auto d = parseRtf(f.head + text + f.end + more + f.tail);
            EXPECT_TRUE(d.cut) << more;
            EXPECT_EQ(d.plainText(), cut.plainText()) << more;
        }
    }
}

// A sample in the shape of the game's Help pages, for mutation.
const char* const Sample =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang2057{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2\\fcharset2 Symbol;}{\\f2\\fmodern Courier New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "{\\*\\generator Riched20 5.50;}{\\info{\\title Help}}\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs32 "
    "Firing \\'96 the basics\\b0\\par\r\n\\pard\\li360\\sb120\\sa60\\fs20 Set the angle "
    "{\\f1 q} and speed {\\i v}, then press {\\cf1 Fire}.\\par\r\n"
    "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 "
    "Range \\u8776? v\\'b2 sin 2{\\f1 q} / g\\par\r\n"
    "{\\pict\\wmetafile8\\picw100\\pich100 010009000003\\bin4 \x01{}\x02}"
    "\\trowd\\cellx2000\\cellx4000\\intbl g\\cell 9.81 m/s\\'b2\\cell\\row\\pard "
    "{\\field{\\*\\fldinst HYPERLINK \"help.rtf\"}{\\fldrslt{\\ul\\cf2 More\\emdash here}}}"
    "\\line\\uc2\\u-10179\\'3f\\'3f\\u-8704??\\ldblquote end\\rdblquote\\par\r\n}\r\n";

// Applies 1 to 4 random edits. pick(n) returns a value from 0 to n inclusive, so pick(4) has five
// outcomes and the default branch is the fifth: it duplicates up to 60 bytes in place.
std::string mutate(std::string s, std::mt19937& rng) {
    static const std::string inserts[] = {
        "{",        "}",   "\\",    "\\'",    "\\'f",  "\\u-",    "\\u99999999999 ",    "\\uc9 ",
        "\\bin99 ", "\\*", "\\par", "\\cell", "\\f1 ", "\\cf99 ", std::string(1, '\0'), "\xC3",
        "\xFF",     "\r\n"};
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(rng);
    };
    const std::size_t edits = 1 + pick(3);
    // Stops once the string is empty: a truncation at 0 can empty it, and then s.size() - 1 would
    // wrap around.
    for (std::size_t e = 0; e < edits && !s.empty(); ++e) {
        const std::size_t at = pick(s.size() - 1);
        switch (pick(4)) {
            case 0: s.resize(at); break;
            case 1: s[at] = char(pick(255)); break;
            case 2: s.insert(at, inserts[pick(std::size(inserts) - 1)]); break;
            case 3: s.erase(at, pick(40)); break;
            default: s.insert(at, s.substr(at, pick(60))); break;
        }
    }
    return s;
}

TEST(RichTextRobustness, MutatedDocumentsGiveValidText) {
    // Checks the unmutated sample first: 23 bytes are "Firing ", a three-byte en dash, " the
    // basics" and CRLF.
    ASSERT_EQ(textOf(Sample).substr(0, 23), "Firing \u2013 the basics\r\n");
    // A fixed seed keeps the mutations the same on every run, so the n reported with a failure can
    // be reproduced.
    std::mt19937 rng(20240611);
    for (int n = 0; n < 4000; ++n) {
        const std::string input = mutate(Sample, rng);
        const auto d = parseRtf(input);
        const std::string text = d.plainText();
        // A result always has at least one paragraph, even for empty input.
        ASSERT_FALSE(d.paragraphs.empty()) << n;
        ASSERT_TRUE(isValidUtf8(text)) << n;
        // Bounds output growth at four UTF-8 bytes per input byte, plus a CRLF for each paragraph.
        ASSERT_LE(text.size(), 4 * input.size() + 2 * d.paragraphs.size()) << n;
        for (const auto& p : d.paragraphs)
            for (const auto& r : p.runs) {
                // Runs are never empty and never contain CR, LF or NUL; line breaks exist only
                // between paragraphs.
                ASSERT_FALSE(r.text.empty()) << n;
                ASSERT_EQ(r.text.find_first_of("\r\n"s + '\0'), std::string::npos) << n;
            }
    }
}

}  // namespace
