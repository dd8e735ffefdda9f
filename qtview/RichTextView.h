#pragma once
// Turns the model's rich document into a Qt text document, run by run through a text
// cursor, so nothing in the text is ever read as markup; and maps selections between
// the two (the model counts characters with CR LF between paragraphs, Qt counts UTF-16
// units with one separator).

#include <QTextDocument>

#include "ui/RichText.h"

namespace qtview {

void fillDocument(QTextDocument& doc, const ui::RichDocument& rich);

// Positions: Qt document position <-> the model's character index into plainText().
int modelPosition(const QTextDocument& doc, int qtPosition);
int qtPosition(const QTextDocument& doc, int modelPosition);

}  // namespace qtview
