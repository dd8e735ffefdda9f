#include "qtview/RichTextView.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "qtview/Look.h"

namespace qtview {

namespace {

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

}  // namespace

void fillDocument(QTextDocument& doc, const ui::RichDocument& rich) {
    doc.clear();
    doc.setUndoRedoEnabled(false);
    QTextCursor cur(&doc);
    cur.beginEditBlock();
    bool first = true;
    for (const ui::RichParagraph& para : rich.paragraphs) {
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
        if (first) {
            cur.setBlockFormat(bf);
            first = false;
        } else {
            cur.insertBlock(bf);
        }
        for (const ui::RichRun& run : para.runs) {
            QTextCharFormat cf;
            cf.setFont(toQFont(run.fontName, run.sizePt, run.bold, run.italic, run.underline),
                       QTextCharFormat::FontPropertiesAll);
            cf.setForeground(toQColor(run.colour));
            cf.setVerticalAlignment(toQtShift(run.shift));
            QString text = QString::fromStdString(run.text);
            // A line break inside a paragraph stays a break within the paragraph.
            text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            text.replace(QLatin1Char('\r'), QChar::LineSeparator);
            cur.insertText(text, cf);
        }
    }
    cur.endEditBlock();
}

int modelPosition(const QTextDocument& doc, int pos) {
    const QTextBlock block = doc.findBlock(pos);
    if (!block.isValid()) return 0;
    // Characters of whole blocks before this one, each followed by CR LF in the model.
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && b != block; b = b.next()) n += codePoints(b.text()) + 2;
    const QString text = block.text();
    const int offset = std::clamp(pos - block.position(), 0, int(text.size()));
    return n + codePoints(QStringView(text).left(offset));
}

int qtPosition(const QTextDocument& doc, int model) {
    int remaining = std::max(0, model);
    QTextBlock b = doc.begin();
    for (; b.isValid(); b = b.next()) {
        const QString text = b.text();
        const int chars = codePoints(text);
        if (remaining <= chars || !b.next().isValid()) return b.position() + unitsFor(text, remaining);
        remaining -= chars + 2;
        if (remaining < 0) return b.next().position();  // inside a CR LF pair
    }
    return 0;
}

}  // namespace qtview
