#pragma once
// Reading a document whole, and telling the user when it cannot be read.
//
// What keeps any document, and the Masters list, from holding the program up: each limit
// is explained where it lives.
//  - A document or the readme is read only up to MaxDocumentBytes (8 MiB), here.
//  - What is read is kept up to MaxLayoutWork units of layout work (ui/LayoutWork.h), the
//    most a view fills in and lays out in a few tenths of a second; a paragraph is broken
//    into pieces past MaxParagraphChars (ui/RichText.h).
//  - What is kept is shown up to MaxShownHeightPx (a million pixels) of page, past which
//    Qt's layout would not end (qtview/RichTextView.h). A document cut by either of these
//    two limits ends in a note that says so.
//  - A row of a list box (the Masters list) shows at most MaxShownCharacters (4000)
//    characters, then "…" (qtview/Widgets.h); the Masters list itself is at most
//    MastersListLimit (1 MiB) of file (game/frmMastersFile.h).

#include <cstddef>
#include <string>

#include "common/FileError.h"
#include "ui/Host.h"

namespace documents {

// The largest document shown. The Help pages are a few dozen kilobytes; a larger file
// would take seconds to read, and the program would stop answering.
constexpr std::size_t MaxDocumentBytes = std::size_t(8) << 20;

// The whole file, byte for byte. Throws common::FileError naming the file and the
// fault: missing, a folder or a device in its place, unreadable, or larger than
// MaxDocumentBytes (also when it grows past that while it is read).
std::string readDocument(const std::string& path);

// A message box that names the file and the fault; the game goes on.
void reportDocumentFault(ui::Host& host, const common::FileError& fault);

}  // namespace documents
