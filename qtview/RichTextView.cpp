#include "qtview/RichTextView.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <tuple>

#include "qtview/Look.h"

namespace qtview {

namespace {

// Marks the block that says the document was cut; it is no part of the document's text.
constexpr int CutNoteProperty = QTextFormat::UserProperty + 1;

const char* const CutNoteText = "The rest of this document is too long to be shown.";

Qt::Alignment toQtAlignment(ui::Alignment a) {
    switch (a) {
    case ui::Alignment::Right: return Qt::AlignRight;
    case ui::Alignment::Center: return Qt::AlignHCenter;
    case ui::Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat::VerticalAlignment toQtShift(ui::VerticalShift s) {
    switch (s) {
    case ui::VerticalShift::Super: return QTextCharFormat::AlignSuperScript;
    case ui::VerticalShift::Sub: return QTextCharFormat::AlignSubScript;
    case ui::VerticalShift::None: break;
    }
    return QTextCharFormat::AlignNormal;
}

QTextBlockFormat blockFormatOf(const ui::RichParagraph& para) {
    QTextBlockFormat bf;
    bf.setAlignment(toQtAlignment(para.alignment));
    bf.setLeftMargin(px(para.leftIndentTw));
    bf.setRightMargin(px(para.rightIndentTw));
    bf.setTextIndent(px(para.firstIndentTw));
    bf.setTopMargin(px(para.spaceBeforeTw));
    bf.setBottomMargin(px(para.spaceAfterTw));
    // The document counts stops from the page's margin, Qt from where the first line
    // starts: a hanging indent's tab stop then lines the text up with the lines below.
    QList<QTextOption::Tab> tabs;
    const float firstLineTw = para.leftIndentTw + para.firstIndentTw;
    for (float stopTw : para.tabStopsTw) tabs.append(QTextOption::Tab(px(stopTw - firstLineTw), QTextOption::LeftTab));
    bf.setTabPositions(tabs);
    return bf;
}

// Documents repeat a few formats many times over; each is made once per fill.
class CharFormats {
public:
    const QTextCharFormat& of(const ui::RichRun& run) {
        const auto key = std::tie(run.fontName, run.sizePt, run.bold, run.italic, run.underline, run.colour, run.shift);
        auto it = formats_.find(key);
        if (it != formats_.end()) return it->second;
        QTextCharFormat cf;
        cf.setFont(toQFont(run.fontName, run.sizePt, run.bold, run.italic, run.underline), QTextCharFormat::FontPropertiesAll);
        cf.setForeground(toQColor(run.colour));
        cf.setVerticalAlignment(toQtShift(run.shift));
        return formats_.emplace(Key(key), cf).first->second;
    }

private:
    using Key = std::tuple<std::string, float, bool, bool, bool, ui::Colour, ui::VerticalShift>;
    std::map<Key, QTextCharFormat, std::less<>> formats_;
};

// One paragraph as Qt lays it out: its block format, its text and the formats of its runs.
struct QtParagraph {
    QTextBlockFormat block;
    QString text;
    QList<QTextLayout::FormatRange> runs;
};

QtParagraph toQt(const ui::RichParagraph& para, CharFormats& formats) {
    QtParagraph p{blockFormatOf(para), {}, {}};
    for (const ui::RichRun& run : para.runs) {
        QString text = QString::fromStdString(run.text);
        // A line break inside a paragraph stays a break within the paragraph.
        text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        text.replace(QLatin1Char('\r'), QChar::LineSeparator);
        p.runs.append({int(p.text.size()), int(text.size()), formats.of(run)});
        p.text += text;
    }
    return p;
}

// The note that ends a document cut short: a line of its own, one blank line below the
// text, in grey italics.
QtParagraph cutNote(const QFont& font) {
    QtParagraph p;
    p.block.setTopMargin(QFontMetricsF(font).lineSpacing());
    p.block.setProperty(CutNoteProperty, true);
    p.text = QString::fromLatin1(CutNoteText);
    QTextCharFormat cf;
    cf.setFont(font, QTextCharFormat::FontPropertiesAll);
    cf.setFontItalic(true);
    cf.setForeground(QColor(0x60, 0x60, 0x60));
    p.runs.append({0, int(p.text.size()), cf});
    return p;
}

// How much of a paragraph fits in `room` pixels, laid out as the document lays it out at
// `width` pixels: its height, the UTF-16 units of the whole lines that fit, and the part
// of its space after that fits below them.
struct Fit {
    double height = 0;
    int units = 0;
    bool whole = true;
    double spaceAfter = 0;
};

// `lineFont` is the font of a line without text.
Fit fitParagraph(const QtParagraph& p, const QFont& lineFont, const QTextOption& wrap, double width, double room) {
    const QTextBlockFormat& bf = p.block;
    QTextLayout layout(p.text, lineFont);
    layout.setFormats(p.runs);
    QTextOption option = wrap;
    option.setTabs(bf.tabPositions());
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    const double lineWidth = width - bf.leftMargin() - bf.rightMargin();
    Fit fit;
    fit.height = bf.topMargin();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(0.0, lineWidth - (line.lineNumber() == 0 ? bf.textIndent() : 0)));
        if (fit.height + line.height() > room) {
            fit.whole = false;
            break;
        }
        fit.height += line.height();
        fit.units = line.textStart() + line.textLength();
    }
    layout.endLayout();
    fit.spaceAfter = std::max(0.0, std::min(room - fit.height, bf.bottomMargin()));
    fit.height += fit.spaceAfter;
    return fit;
}

// Fills in the paragraph's first `units` UTF-16 units, with `spaceAfter` below them.
void insertParagraph(QTextCursor& cur, const QtParagraph& p, int units, double spaceAfter, bool first) {
    QTextBlockFormat block = p.block;
    block.setBottomMargin(spaceAfter);
    if (first)
        cur.setBlockFormat(block);
    else
        cur.insertBlock(block);
    for (const QTextLayout::FormatRange& r : p.runs) {
        if (r.start >= units) break;
        cur.insertText(p.text.mid(r.start, std::min(r.length, units - r.start)), r.format);
    }
}

bool isCutNote(const QTextBlock& b) { return b.isValid() && b.blockFormat().boolProperty(CutNoteProperty); }

}  // namespace

// Laid out at MeasureWidthPx, each paragraph is measured before it is filled in; the
// first that passes MaxShownHeightPx is cut after its last whole line that fits, and the
// note that says so takes the rest's place.
void fillDocument(QTextDocument& doc, const ui::RichDocument& rich) {
    doc.clear();
    doc.setUndoRedoEnabled(false);
    CharFormats formats;
    const QtParagraph note = cutNote(doc.defaultFont());
    const QTextOption wrap = doc.defaultTextOption();
    const double margins = 2 * doc.documentMargin();
    const double width = MeasureWidthPx - margins;
    double room = MaxShownHeightPx - margins - fitParagraph(note, doc.defaultFont(), wrap, width, MaxShownHeightPx).height;
    QFont emptyLineFont = doc.defaultFont();
    bool cut = rich.cut;
    QTextCursor cur(&doc);
    cur.beginEditBlock();
    bool first = true;
    for (const ui::RichParagraph& para : rich.paragraphs) {
        const QtParagraph p = toQt(para, formats);
        const Fit fit = fitParagraph(p, emptyLineFont, wrap, width, room);
        const int units = fit.whole ? int(p.text.size()) : fit.units;
        if (fit.whole || units > 0) {
            insertParagraph(cur, p, units, fit.spaceAfter, first);
            first = false;
        }
        if (!fit.whole) {
            cut = true;
            break;
        }
        room -= fit.height;
        if (!p.runs.isEmpty()) emptyLineFont = p.runs.back().format.font();
    }
    if (cut) insertParagraph(cur, note, int(note.text.size()), 0, first);
    cur.endEditBlock();
}

bool shownCut(const QTextDocument& doc) { return isCutNote(doc.lastBlock()); }

int modelPosition(const QTextDocument& doc, int pos) {
    QTextBlock block = doc.findBlock(pos);
    if (isCutNote(block)) {
        // The note is no text of the document: a place in it is the end of what is shown.
        block = block.previous();
        pos = block.isValid() ? block.position() + block.length() - 1 : 0;
    }
    if (!block.isValid()) return 0;
    // Characters of whole blocks before this one, each followed by CR LF in the model.
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && b != block; b = b.next()) n += codePoints(b.text()) + 2;
    const QString text = block.text();
    const int offset = std::clamp(pos - block.position(), 0, int(text.size()));
    return n + codePoints(QStringView(text).left(offset));
}

// A place past the text shown (in a document cut short) is the end of that text.
int qtPosition(const QTextDocument& doc, int model) {
    int remaining = std::max(0, model);
    for (QTextBlock b = doc.begin(); b.isValid() && !isCutNote(b); b = b.next()) {
        const QString text = b.text();
        const int chars = codePoints(text);
        const QTextBlock next = b.next();
        if (remaining <= chars || !next.isValid() || isCutNote(next)) return b.position() + unitsFor(text, remaining);
        remaining -= chars + 2;
        if (remaining < 0) return next.position();  // inside a CR LF pair
    }
    return 0;
}

}  // namespace qtview
