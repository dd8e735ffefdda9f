#include "ui/RichText.h"

// An RTF reader for Help pages and the Readme: groups, character and paragraph
// formatting, the font and colour tables, escapes, code pages and Unicode. Anything else
// is read past. Choices worth knowing:
//  - Input that does not start with "{\rtf" is plain text: UTF-8 where it is valid, each
//    other byte as Windows-1252; CR LF, CR and LF each end a paragraph.
//  - \line, \page and \sect end the paragraph like \par; \row ends one too, and \cell
//    separates cells with a tab (none after a row's last cell).
//  - A paragraph takes the paragraph formatting in effect at its \par; the last
//    paragraph, which has none, keeps what was in effect at its last character.
//  - A final paragraph left empty by a closing \par is dropped, so "Text\par" is one
//    paragraph; a document with nothing in it still has one empty paragraph.
//  - \_ is a plain hyphen, \~ a no-break space, \- and hidden (\v) text are dropped.
//  - \super and \up raise text, \sub and \dn lower it, \nosupersub (or \up0, \dn0)
//    puts it back on the line; the amount of \up and \dn is not kept.
//  - Tab stops (\tx) are kept as left-aligned stops; their kinds and leaders are not.
//  - Text in the Symbol font is mapped to Unicode (Greek letters, bullet, maths signs).
//  - Code pages 1252 (the default, also used for any page not listed here), 28591 and
//    65001 are decoded; an unassigned byte becomes U+FFFD, as does a lone surrogate.
//  - Control characters other than tab are no text; source CR and LF are ignored.
//  - Text after the document group closes is still read; a stray '}' is ignored.
//  - Groups nest at most MaxDepth deep; deeper groups share the innermost state.
//  - Spacing before and after a paragraph and its indents are capped, as font sizes
//    are, at the largest values a word processor writes.
//  - A paragraph longer than a view can lay out quickly is broken into pieces, after a
//    blank where one comes in time: the pieces read as one paragraph with a line break.
//  - Reading stops once the document holds as much work as a view is given to lay out
//    (ui/LayoutWork.h); the document then says it was cut, if any text was left.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>

#include "common/CodePage.h"
#include "common/Utf8.h"
#include "ui/LayoutWork.h"

namespace ui {
namespace {

using common::appendUtf8;
using common::readUtf8;

using Byte = unsigned char;

constexpr char32_t Replacement = common::ReplacementChar;
constexpr std::size_t MaxDepth = 1000;
constexpr std::size_t MaxWordLength = 32;
constexpr std::int64_t ParamSaturation = 10'000'000'000;  // more than any int
constexpr int MaxHalfPoints = 3276;
constexpr int MaxFallbackChars = 16;
constexpr int DefaultHalfPoints = 24;
constexpr std::size_t MaxTabStops = 64;
constexpr int MaxSpacingTw = 31680;  // 1584 pt before or after a paragraph
constexpr int MaxIndentTw = 31680;   // 22 inches either way

// ---- Characters --------------------------------------------------------------------

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isControl(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// An unassigned Windows-1252 byte is no character in a document.
char32_t fromCp1252(Byte b) { return common::cp1252Char(b, common::Cp1252Undefined::Replace); }

// The Symbol font puts Greek letters and mathematical signs on Latin codes.
constexpr std::u16string_view SymbolUpper = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr std::u16string_view SymbolLower = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
struct SymbolSign {
    Byte code;
    char16_t ch;
};
constexpr SymbolSign SymbolSigns[] = {
    {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245},
    {0x5C, 0x2234}, {0x5E, 0x22A5}, {0x7E, 0x223C}, {0xA1, 0x03D2}, {0xA2, 0x2032}, {0xA3, 0x2264},
    {0xA5, 0x221E}, {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193},
    {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D},
    {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248},
    {0xBC, 0x2026}, {0xC6, 0x2205}, {0xC7, 0x2229}, {0xC8, 0x222A}, {0xCE, 0x2208}, {0xD0, 0x2220},
    {0xD1, 0x2207}, {0xD5, 0x220F}, {0xD6, 0x221A}, {0xD7, 0x22C5}, {0xD8, 0x00AC}, {0xDB, 0x21D4},
    {0xDE, 0x21D2}, {0xE5, 0x2211}, {0xF2, 0x222B}};
static_assert(SymbolUpper.size() == 26 && SymbolLower.size() == 26);

char32_t fromSymbol(Byte b) {
    if (b >= 'A' && b <= 'Z') return SymbolUpper[b - 'A'];
    if (b >= 'a' && b <= 'z') return SymbolLower[b - 'a'];
    for (const auto& s : SymbolSigns)
        if (s.code == b) return s.ch;
    return fromCp1252(b);
}

// ---- Limits --------------------------------------------------------------------------

// Counts the characters of the paragraph being read and the layout work of the whole
// document. The break of a long paragraph waits for its next character, so that a
// paragraph that ends right at the limit gains no empty piece.
class TextBudget {
public:
    bool breakDue() const {
        return chars_ >= MaxParagraphChars || (chars_ >= BreakAfterBlankChars && afterBlank_);
    }
    bool full() const { return work_.full(); }
    void tabStops(bool has) { work_.tabStops(has); }
    bool countsTabStops() const { return work_.countsTabStops(); }
    void runAdded(const RichRun& run) { work_.run(run); }
    void add(char32_t c) {
        ++chars_;
        work_.character(c);
        afterBlank_ = c == ' ' || c == '\t';
    }
    void paragraphAdded(bool tabStops) {
        work_.endParagraph(tabStops);
        chars_ = 0;
        afterBlank_ = false;
    }

private:
    LayoutWork work_;
    std::size_t chars_ = 0;
    bool afterBlank_ = false;
};

// ---- Plain text ----------------------------------------------------------------------

// A line end that comes once the document holds all the work it keeps is held back: the
// document is cut only when more text follows it.
RichDocument readPlainText(std::string_view s) {
    RichDocument doc;
    TextBudget budget;
    std::string text;
    bool heldBack = false;
    auto addParagraph = [&] {
        RichParagraph p;
        if (!text.empty()) p.runs.emplace_back().text = std::move(text);
        text.clear();
        doc.paragraphs.push_back(std::move(p));
        budget.paragraphAdded(false);
    };
    auto endParagraph = [&] {
        if (heldBack)
            doc.cut = true;
        else if (budget.full())
            heldBack = true;
        else
            addParagraph();
    };
    std::size_t i = s.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < s.size() && !doc.cut) {
        if (s[i] == '\r' || s[i] == '\n') {
            i += (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
            endParagraph();
            continue;
        }
        const std::size_t at = i;
        const char32_t c = readUtf8(s, i).value_or(fromCp1252(Byte(s[at])));
        if (isControl(c)) continue;
        if (budget.breakDue()) endParagraph();
        if (heldBack || budget.full()) doc.cut = true;
        if (doc.cut) break;
        if (text.empty()) budget.runAdded(RichRun{});
        appendUtf8(text, c);
        budget.add(c);
    }
    if (!text.empty() || heldBack || doc.paragraphs.empty()) addParagraph();
    return doc;
}

// ---- Tokens --------------------------------------------------------------------------

struct Token {
    enum Type { End, Open, Close, Word, Symbol, Hex, Text };
    Type type = End;
    std::string_view text;  // a control word's name (empty when overlong), or plain text
    bool hasParam = false;
    int param = 0;
    Byte byte = 0;  // a control symbol, or the byte of \'hh
};

Token token(Token::Type type, std::string_view text = {}, Byte byte = 0) {
    Token t;
    t.type = type;
    t.text = text;
    t.byte = byte;
    return t;
}

bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
int hexValue(int c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Lexer {
public:
    explicit Lexer(std::string_view in) : in_(in) {}
    Token next();

private:
    int peek(std::size_t ahead = 0) const {
        return pos_ + ahead < in_.size() ? Byte(in_[pos_ + ahead]) : -1;
    }
    std::optional<Token> escape();
    std::optional<Token> word();
    std::optional<Token> hex();
    void readParam(Token& t);

    std::string_view in_;
    std::size_t pos_ = 0;
};

Token Lexer::next() {
    while (pos_ < in_.size()) {
        const char c = in_[pos_];
        if (c == '\r' || c == '\n') {
            ++pos_;
        } else if (c == '{' || c == '}') {
            ++pos_;
            return token(c == '{' ? Token::Open : Token::Close);
        } else if (c == '\\') {
            ++pos_;
            if (auto t = escape()) return *t;
        } else {
            const std::size_t start = pos_;
            pos_ = std::min(in_.find_first_of("\\{}\r\n", pos_), in_.size());
            return token(Token::Text, in_.substr(start, pos_ - start));
        }
    }
    return {};
}

// After a backslash. Nothing comes of a lone backslash at the end, a broken \'hh or \bin.
std::optional<Token> Lexer::escape() {
    const int c = peek();
    if (c < 0) return std::nullopt;
    if (isLetter(c)) return word();
    ++pos_;
    if (c == '\'') return hex();
    return token(Token::Symbol, {}, Byte(c));
}

std::optional<Token> Lexer::word() {
    const std::size_t start = pos_;
    while (isLetter(peek())) ++pos_;
    Token t =
        token(Token::Word, pos_ - start <= MaxWordLength ? in_.substr(start, pos_ - start) : "");
    readParam(t);
    if (peek() == ' ') ++pos_;
    if (t.text != "bin") return t;
    // Binary data follows; nothing here reads it.
    if (t.hasParam && t.param > 0) pos_ += std::min(std::size_t(t.param), in_.size() - pos_);
    return std::nullopt;
}

// Digits past the tenth cannot change the clamped value, so they are read and dropped.
void Lexer::readParam(Token& t) {
    const bool negative = peek() == '-' && isDigit(peek(1));
    if (negative) ++pos_;
    if (!isDigit(peek())) return;
    std::int64_t v = 0;
    for (; isDigit(peek()); ++pos_)
        if (v < ParamSaturation) v = v * 10 + (peek() - '0');
    t.hasParam = true;
    t.param = int(std::clamp<std::int64_t>(negative ? -v : v, INT_MIN, INT_MAX));
}

std::optional<Token> Lexer::hex() {
    int v = 0;
    for (int k = 0; k < 2; ++k, ++pos_) {
        const int d = hexValue(peek());
        if (d < 0) return std::nullopt;
        v = v * 16 + d;
    }
    return token(Token::Hex, {}, Byte(v));
}

// ---- Control words -------------------------------------------------------------------

// clang-format off
enum class Op {
    Document, Ansi, CodePage, DefaultFont, FontTable, ColourTable, Skip, Font, FontSize, Bold,
    Italic, Underline, UnderlineOff, Hidden, Colour, Plain, Par, Pard, Align, Spacing, Char,
    Unicode, UnicodeSkip, Channel, Cell, Row, Shift, ShiftBy, TabStop
};
// clang-format on
enum Spacing { LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter };

struct Keyword {
    std::string_view name;
    Op op;
    int arg = 0;
};

constexpr int Left = int(Alignment::Left), Right = int(Alignment::Right);
constexpr int Center = int(Alignment::Center);

// clang-format off
constexpr Keyword Keywords[] = {
    {"annotation", Op::Skip},      {"ansi", Op::Ansi},
    {"ansicpg", Op::CodePage},     {"atnauthor", Op::Skip},
    {"atnid", Op::Skip},           {"b", Op::Bold},
    {"bkmkend", Op::Skip},         {"bkmkstart", Op::Skip},
    {"blue", Op::Channel, 2},      {"bullet", Op::Char, 0x2022},
    {"cell", Op::Cell},            {"cf", Op::Colour},
    {"colortbl", Op::ColourTable}, {"datastore", Op::Skip},
    {"deff", Op::DefaultFont},     {"dn", Op::ShiftBy, int(VerticalShift::Sub)},
    {"emdash", Op::Char, 0x2014},
    {"emspace", Op::Char, 0x2003}, {"endash", Op::Char, 0x2013},
    {"enspace", Op::Char, 0x2002}, {"f", Op::Font},
    {"fi", Op::Spacing, FirstIndent}, {"filetbl", Op::Skip},
    {"fldinst", Op::Skip},         {"fonttbl", Op::FontTable},
    {"footer", Op::Skip},          {"footerf", Op::Skip},
    {"footerl", Op::Skip},         {"footerr", Op::Skip},
    {"footnote", Op::Skip},        {"fs", Op::FontSize},
    {"green", Op::Channel, 1},     {"header", Op::Skip},
    {"headerf", Op::Skip},         {"headerl", Op::Skip},
    {"headerr", Op::Skip},         {"i", Op::Italic},
    {"info", Op::Skip},            {"latentstyles", Op::Skip},
    {"ldblquote", Op::Char, 0x201C}, {"li", Op::Spacing, LeftIndent},
    {"line", Op::Par},             {"listoverridetable", Op::Skip},
    {"listtable", Op::Skip},       {"lquote", Op::Char, 0x2018},
    {"nestcell", Op::Cell},        {"nestrow", Op::Row},
    {"nonshppict", Op::Skip},      {"nosupersub", Op::Shift, int(VerticalShift::None)},
    {"object", Op::Skip},
    {"page", Op::Par},             {"par", Op::Par},
    {"pard", Op::Pard},            {"pict", Op::Skip},
    {"plain", Op::Plain},          {"pn", Op::Skip},
    {"qc", Op::Align, Center},     {"qd", Op::Align, Left},
    {"qj", Op::Align, Left},       {"ql", Op::Align, Left},
    {"qr", Op::Align, Right},      {"rdblquote", Op::Char, 0x201D},
    {"red", Op::Channel, 0},       {"revtbl", Op::Skip},
    {"ri", Op::Spacing, RightIndent},
    {"row", Op::Row},              {"rquote", Op::Char, 0x2019},
    {"rsidtbl", Op::Skip},         {"rtf", Op::Document},
    {"sa", Op::Spacing, SpaceAfter}, {"sb", Op::Spacing, SpaceBefore},
    {"sect", Op::Par},             {"shpinst", Op::Skip},
    {"stylesheet", Op::Skip},      {"sub", Op::Shift, int(VerticalShift::Sub)},
    {"super", Op::Shift, int(VerticalShift::Super)},
    {"tab", Op::Char, '\t'},
    {"tc", Op::Skip},              {"template", Op::Skip},
    {"themedata", Op::Skip},       {"tx", Op::TabStop},
    {"u", Op::Unicode},
    {"uc", Op::UnicodeSkip},       {"ul", Op::Underline},
    {"uld", Op::Underline},        {"uldash", Op::Underline},
    {"uldashd", Op::Underline},    {"uldashdd", Op::Underline},
    {"uldb", Op::Underline},       {"ulhwave", Op::Underline},
    {"ulldash", Op::Underline},    {"ulnone", Op::UnderlineOff},
    {"ulth", Op::Underline},       {"ulthd", Op::Underline},
    {"ulthdash", Op::Underline},   {"ulthdashd", Op::Underline},
    {"ulthdashdd", Op::Underline}, {"ulthldash", Op::Underline},
    {"ululdbwave", Op::Underline}, {"ulw", Op::Underline},
    {"ulwave", Op::Underline},     {"up", Op::ShiftBy, int(VerticalShift::Super)},
    {"v", Op::Hidden},
    {"xe", Op::Skip},              {"xmlnstbl", Op::Skip},
};
// clang-format on
static_assert(std::ranges::is_sorted(Keywords, {}, &Keyword::name));

const Keyword* findKeyword(std::string_view name) {
    const auto it = std::ranges::lower_bound(Keywords, name, {}, &Keyword::name);
    return it != std::end(Keywords) && it->name == name ? it : nullptr;
}

// ---- Reader --------------------------------------------------------------------------

enum class Dest { Text, FontTable, ColourTable, Skip };

struct CharFormat {
    int font = -1;  // the default font
    int halfPoints = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    int colour = 0;
    VerticalShift shift = VerticalShift::None;
};

struct Group {
    CharFormat chr;
    RichParagraph para;  // formatting only; never holds runs
    Dest dest = Dest::Text;
    int fallbackChars = 1;  // \uc
    bool isDocument = false;
};

struct FontEntry {
    std::string name;
    bool symbol = false;
};

class RtfReader {
public:
    RichDocument read(std::string_view rtf);

private:
    Group& top() { return groups_.back(); }
    void openGroup();
    void closeGroup();
    void controlWord(const Token& t);
    void controlSymbol(Byte b);
    void literal(Byte b);
    void hexByte(Byte b);
    bool skippedAsFallback();
    void enterDestination(Op op);
    void textWord(const Keyword& k, const Token& t);
    void fontTableWord(const Keyword& k, const Token& t);
    void colourTableWord(const Keyword& k, const Token& t);
    void unicode(int n);
    void commitFont();
    void commitColour();
    void flushBytes();
    void emit(char32_t c);
    void dropLoneSurrogate();
    void put(char32_t c);
    void appendText(char32_t c);
    RichRun& runFor(const CharFormat& f);
    const FontEntry& fontOf(int n) const;
    Colour colourOf(int n) const;
    void takeParagraphFormat();
    void endParagraph();
    void breakParagraph();
    void closeParagraph();
    void settleTabStops();
    RichDocument finish();

    std::vector<Group> groups_{Group{}};  // groups_[0] is outside any group
    std::size_t overflow_ = 0;            // groups opened past MaxDepth
    RichDocument doc_;
    RichParagraph paragraph_;
    std::size_t pendingCells_ = 0;
    TextBudget budget_;
    bool continued_ = false;  // the paragraph goes on from a piece broken off before it
    bool heldBack_ = false;   // a paragraph ended with the budget spent; the next one is cut
    bool cut_ = false;
    int fallbackLeft_ = 0;
    char32_t highSurrogate_ = 0;
    std::string bytes_;  // text bytes not yet decoded
    int codePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    FontEntry noFont_;
    int fontNumber_ = 0;
    std::string fontName_;
    std::vector<Colour> colours_;
    std::array<int, 3> channels_{};
    bool channelsSet_ = false;
};

RichDocument RtfReader::read(std::string_view rtf) {
    Lexer lexer(rtf);
    for (Token t = lexer.next(); t.type != Token::End && !cut_; t = lexer.next()) {
        if (t.type != Token::Text && t.type != Token::Hex) flushBytes();
        switch (t.type) {
            case Token::Open: openGroup(); break;
            case Token::Close: closeGroup(); break;
            case Token::Word: controlWord(t); break;
            case Token::Symbol: controlSymbol(t.byte); break;
            case Token::Hex: hexByte(t.byte); break;
            case Token::Text:
                for (char c : t.text) literal(Byte(c));
                break;
            case Token::End: break;
        }
    }
    flushBytes();
    return finish();
}

void RtfReader::openGroup() {
    fallbackLeft_ = 0;
    if (overflow_ > 0 || groups_.size() > MaxDepth) {
        ++overflow_;
        return;
    }
    groups_.push_back(top());
    top().isDocument = false;
}

void RtfReader::closeGroup() {
    fallbackLeft_ = 0;
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (groups_.size() <= 1) return;
    if (top().dest == Dest::FontTable) commitFont();
    if (top().dest == Dest::ColourTable && channelsSet_) commitColour();
    groups_.pop_back();
}

// The characters after \uN stand in for it where Unicode is not read; each text byte,
// \'hh, control word or symbol counts as one, and a brace ends them.
bool RtfReader::skippedAsFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
}

void RtfReader::controlWord(const Token& t) {
    if (top().dest == Dest::Skip || skippedAsFallback()) return;
    const Keyword* k = findKeyword(t.text);
    if (!k) return;
    if (k->op == Op::Skip || k->op == Op::FontTable || k->op == Op::ColourTable)
        return enterDestination(k->op);
    switch (top().dest) {
        case Dest::Text: return textWord(*k, t);
        case Dest::FontTable: return fontTableWord(*k, t);
        case Dest::ColourTable: return colourTableWord(*k, t);
        case Dest::Skip: return;
    }
}

void RtfReader::controlSymbol(Byte b) {
    if (top().dest == Dest::Skip) return;
    if (b == '*') return enterDestination(Op::Skip);
    if (skippedAsFallback()) return;
    switch (b) {
        case '\\':
        case '{':
        case '}':
            if (top().dest != Dest::ColourTable) bytes_ += char(b);
            break;
        case '~': emit(0xA0); break;
        case '_': emit('-'); break;
        case '\r':
        case '\n':
            if (top().dest == Dest::Text) endParagraph();
            break;
        default: break;  // \- and the index and formula marks show nothing
    }
}

void RtfReader::literal(Byte b) {
    const Dest dest = top().dest;
    if (dest == Dest::Skip || skippedAsFallback()) return;
    if (dest == Dest::ColourTable) {
        if (b == ';') commitColour();
    } else if (dest == Dest::FontTable && b == ';') {
        flushBytes();
        commitFont();
    } else {
        bytes_ += char(b);
    }
}

void RtfReader::hexByte(Byte b) {
    const Dest dest = top().dest;
    if (dest == Dest::Skip || dest == Dest::ColourTable || skippedAsFallback()) return;
    bytes_ += char(b);
}

// Only a group inside the document group can become a destination.
void RtfReader::enterDestination(Op op) {
    Group& g = top();
    if (groups_.size() <= 1 || g.isDocument) return;
    if (op == Op::FontTable) {
        g.dest = Dest::FontTable;
        fontNumber_ = 0;
        fontName_.clear();
    } else if (op == Op::ColourTable) {
        g.dest = Dest::ColourTable;
        colours_.clear();
        channels_ = {};
        channelsSet_ = false;
    } else {
        g.dest = Dest::Skip;
    }
}

void RtfReader::textWord(const Keyword& k, const Token& t) {
    Group& g = top();
    const int p = t.param;
    const bool on = !t.hasParam || p != 0;
    switch (k.op) {
        case Op::Document: g.isDocument = true; break;
        case Op::Ansi: codePage_ = 1252; break;
        case Op::CodePage: codePage_ = t.hasParam ? p : codePage_; break;
        case Op::DefaultFont: defaultFont_ = t.hasParam ? p : defaultFont_; break;
        case Op::Font: g.chr.font = t.hasParam ? p : g.chr.font; break;
        case Op::FontSize:
            if (t.hasParam && p > 0) g.chr.halfPoints = std::min(p, MaxHalfPoints);
            break;
        case Op::Bold: g.chr.bold = on; break;
        case Op::Italic: g.chr.italic = on; break;
        case Op::Underline: g.chr.underline = on; break;
        case Op::UnderlineOff: g.chr.underline = false; break;
        case Op::Hidden: g.chr.hidden = on; break;
        case Op::Colour: g.chr.colour = t.hasParam ? p : 0; break;
        case Op::Plain: g.chr = CharFormat{}; break;
        case Op::Par:
        case Op::Row: endParagraph(); break;
        case Op::Pard: g.para = RichParagraph{}; break;
        case Op::Align: g.para.alignment = Alignment(k.arg); break;
        case Op::Spacing: {
            float* field[] = {&g.para.leftIndentTw, &g.para.rightIndentTw, &g.para.firstIndentTw,
                              &g.para.spaceBeforeTw, &g.para.spaceAfterTw};
            const bool space = k.arg == SpaceBefore || k.arg == SpaceAfter;
            if (t.hasParam)
                *field[k.arg] = float(space ? std::clamp(p, 0, MaxSpacingTw) : std::clamp(p, -MaxIndentTw, MaxIndentTw));
            break;
        }
        case Op::Char: emit(char32_t(k.arg)); break;
        case Op::Unicode:
            if (t.hasParam) unicode(p);
            break;
        case Op::UnicodeSkip:
            g.fallbackChars = t.hasParam ? std::clamp(p, 0, MaxFallbackChars) : 1;
            break;
        case Op::Cell: ++pendingCells_; break;
        case Op::Shift: g.chr.shift = VerticalShift(k.arg); break;
        case Op::ShiftBy:  // \up and \dn: half points, default 6; 0 is back on the line
            g.chr.shift = t.hasParam && p == 0 ? VerticalShift::None : VerticalShift(k.arg);
            break;
        case Op::TabStop:
            if (t.hasParam && p > 0 && g.para.tabStopsTw.size() < MaxTabStops)
                g.para.tabStopsTw.push_back(float(p));
            break;
        default: break;
    }
}

void RtfReader::fontTableWord(const Keyword& k, const Token& t) {
    if (k.op == Op::Font) {
        commitFont();
        if (t.hasParam) fontNumber_ = t.param;
    } else if (k.op == Op::Unicode || k.op == Op::UnicodeSkip) {
        textWord(k, t);
    }
}

void RtfReader::colourTableWord(const Keyword& k, const Token& t) {
    if (k.op != Op::Channel || !t.hasParam) return;
    channels_[std::size_t(k.arg)] = std::clamp(t.param, 0, 255);
    channelsSet_ = true;
}

// \uN gives a UTF-16 unit as a signed 16-bit number; pairs of surrogates are joined.
void RtfReader::unicode(int n) {
    fallbackLeft_ = top().fallbackChars;
    const std::int64_t v = n < 0 ? std::int64_t(n) + 65536 : n;
    if (v < 0 || v > 0x10FFFF) return emit(Replacement);
    char32_t c = char32_t(v);
    if (isHighSurrogate(c)) {
        dropLoneSurrogate();
        highSurrogate_ = c;
        return;
    }
    if (isSurrogate(c) && highSurrogate_) {
        c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
        highSurrogate_ = 0;
    }
    // Symbol characters are written in the private-use area from U+F000.
    if (c >= 0xF020 && c <= 0xF0FF && top().dest == Dest::Text && fontOf(top().chr.font).symbol)
        c = fromSymbol(Byte(c - 0xF000));
    emit(c);
}

void RtfReader::commitFont() {
    const auto first = fontName_.find_first_not_of(' ');
    if (first == std::string::npos) {
        fontName_.clear();
        return;
    }
    std::string name = fontName_.substr(first, fontName_.find_last_not_of(' ') - first + 1);
    const bool symbol = std::ranges::equal(name, std::string_view("symbol"),
                                           [](char a, char b) { return (a | 0x20) == b; });
    fonts_.insert_or_assign(fontNumber_, FontEntry{std::move(name), symbol});
    fontName_.clear();
    if (fontNumber_ < INT_MAX) ++fontNumber_;  // an entry without \f takes the next number
}

// An entry with no colour given is "auto", shown black.
void RtfReader::commitColour() {
    colours_.push_back(channelsSet_ ? rgb(channels_[0], channels_[1], channels_[2]) : 0);
    channels_ = {};
    channelsSet_ = false;
}

void RtfReader::flushBytes() {
    if (bytes_.empty()) return;
    const std::string bytes = std::move(bytes_);
    bytes_.clear();
    if (top().dest == Dest::Text && fontOf(top().chr.font).symbol) {
        for (char b : bytes) emit(fromSymbol(Byte(b)));
    } else if (codePage_ == 65001) {
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t at = i;
            emit(readUtf8(bytes, i).value_or(fromCp1252(Byte(bytes[at]))));
        }
    } else {
        for (char b : bytes) emit(codePage_ == 28591 ? Byte(b) : fromCp1252(Byte(b)));
    }
}

void RtfReader::emit(char32_t c) {
    dropLoneSurrogate();
    put(isSurrogate(c) ? Replacement : c);
}

void RtfReader::dropLoneSurrogate() {
    if (!highSurrogate_) return;
    highSurrogate_ = 0;
    put(Replacement);
}

void RtfReader::put(char32_t c) {
    if (isControl(c)) return;
    if (top().dest == Dest::FontTable) appendUtf8(fontName_, c);
    if (top().dest == Dest::Text) appendText(c);
}

void RtfReader::appendText(char32_t c) {
    const CharFormat& f = top().chr;
    if (f.hidden || cut_) return;
    if (budget_.breakDue()) breakParagraph();
    if (heldBack_ || budget_.full()) cut_ = true;
    if (cut_) return;
    takeParagraphFormat();
    budget_.tabStops(!paragraph_.tabStopsTw.empty());
    std::string& text = runFor(f).text;
    for (; pendingCells_ > 0; --pendingCells_) {
        text += '\t';
        budget_.add('\t');
    }
    appendUtf8(text, c);
    budget_.add(c);
}

// The last run when it has the format, else a new one.
RichRun& RtfReader::runFor(const CharFormat& f) {
    const std::string& font = fontOf(f.font).name;
    const float size = float(f.halfPoints) / 2;
    const Colour colour = colourOf(f.colour);
    auto& runs = paragraph_.runs;
    if (!runs.empty()) {
        const RichRun& r = runs.back();
        if (r.fontName == font && r.sizePt == size && r.bold == f.bold && r.italic == f.italic &&
            r.underline == f.underline && r.colour == colour && r.shift == f.shift)
            return runs.back();
    }
    RichRun& run = runs.emplace_back(RichRun{{}, font, size, f.bold, f.italic, f.underline, colour, f.shift});
    budget_.runAdded(run);
    return run;
}

// An unknown font number falls back to the default font; no font table, no name.
const FontEntry& RtfReader::fontOf(int n) const {
    for (int key : {n < 0 ? defaultFont_ : n, defaultFont_})
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    return noFont_;
}

Colour RtfReader::colourOf(int n) const {
    return n >= 0 && std::size_t(n) < colours_.size() ? colours_[std::size_t(n)] : 0;
}

// A piece that goes on from a broken-off one starts where a wrapped line would: with no
// first-line indent and no space before.
void RtfReader::takeParagraphFormat() {
    std::vector<RichRun> runs = std::move(paragraph_.runs);
    paragraph_ = top().para;
    paragraph_.runs = std::move(runs);
    if (continued_) {
        paragraph_.firstIndentTw = 0;
        paragraph_.spaceBeforeTw = 0;
    }
}

void RtfReader::endParagraph() {
    dropLoneSurrogate();
    takeParagraphFormat();
    closeParagraph();
    continued_ = false;
    pendingCells_ = 0;
}

// Ends the piece read so far of a paragraph too long to lay out whole, with no space
// after it; the paragraph goes on in the next piece with the same format.
void RtfReader::breakParagraph() {
    takeParagraphFormat();
    paragraph_.spaceAfterTw = 0;
    closeParagraph();
    continued_ = true;
}

// A paragraph that ends once the document holds all the work it keeps is held back as
// the last one: whatever follows it, text or another paragraph, is cut.
void RtfReader::closeParagraph() {
    if (heldBack_) {
        cut_ = true;
        return;
    }
    settleTabStops();
    if (budget_.full()) {
        heldBack_ = true;
        return;
    }
    budget_.paragraphAdded(!paragraph_.tabStopsTw.empty());
    doc_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RichParagraph{};
}

// Tab stops set after a paragraph's text were not counted while it was read: where their
// work would take the document past what it keeps, the paragraph goes without them.
void RtfReader::settleTabStops() {
    const bool has = !paragraph_.tabStopsTw.empty();
    const bool late = has && !budget_.countsTabStops();
    budget_.tabStops(has);
    if (late && budget_.full()) {
        paragraph_.tabStopsTw.clear();
        budget_.tabStops(false);
    }
}

RichDocument RtfReader::finish() {
    dropLoneSurrogate();
    if (!paragraph_.runs.empty() || heldBack_ || doc_.paragraphs.empty())
        doc_.paragraphs.push_back(std::move(paragraph_));
    doc_.cut = cut_;
    return std::move(doc_);
}

// "{\rtf", after any byte-order mark and white space.
std::optional<std::string_view> rtfBody(std::string_view s) {
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    s.remove_prefix(std::min(s.find_first_not_of(" \t\r\n"), s.size()));
    if (!s.starts_with("{\\rtf")) return std::nullopt;
    return s;
}

}  // namespace

std::string RichDocument::plainText() const {
    std::string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) out += "\r\n";
        for (const auto& r : paragraphs[i].runs) out += r.text;
    }
    return out;
}

RichDocument parseRtf(std::string_view rtf) {
    if (const auto body = rtfBody(rtf)) return RtfReader().read(*body);
    return readPlainText(rtf);
}

}  // namespace ui
