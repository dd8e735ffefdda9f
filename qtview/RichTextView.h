#pragma once
// Turns the model's rich document into a Qt text document, run by run through a text
// cursor, so nothing in the text is ever read as markup; and maps selections between
// the two (the model counts characters with CR LF between paragraphs, Qt counts UTF-16
// units with one separator; the note that ends a document cut short is none of its text).

#include <QTextDocument>

#include "ui/RichText.h"

namespace qtview {

// Past MaxShownHeightPx, laid out at MeasureWidthPx, the document is cut after the last
// line that fits, and a note at the end of the part shown says that the rest is missing;
// the same note ends a document that the reader cut. The reader bounds the text; this
// bounds the height, which large letters and spacing reach with little text. Qt's layout
// never ends on text taller than about 8.4 million pixels (the height of the one page
// it lays a text box out on), while a million pixels of such text take it milliseconds.
// No box the program shows a document in is narrower than the measuring width, so the
// height shown stays under the limit.
constexpr double MaxShownHeightPx = 1'000'000;
constexpr double MeasureWidthPx = 300;

void fillDocument(QTextDocument& doc, const ui::RichDocument& rich);

// Whether the document shown is cut short, and ends in the note that says so.
bool shownCut(const QTextDocument& doc);

// Positions: Qt document position <-> the model's character index into plainText().
int modelPosition(const QTextDocument& doc, int qtPosition);
int qtPosition(const QTextDocument& doc, int modelPosition);

}  // namespace qtview
