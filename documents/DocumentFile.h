#pragma once
// Reading a document whole, and telling the user when it cannot be read.

#include <cstdint>
#include <string>

#include "common/FileError.h"
#include "ui/Host.h"

namespace documents {

// The largest document shown. The Help pages are a few dozen kilobytes; a larger file
// would take seconds to read and lay out, and the program would stop answering.
constexpr std::uintmax_t MaxDocumentBytes = std::uintmax_t(8) << 20;

// The whole file, byte for byte. Throws common::FileError naming the file and the
// fault: missing, a folder or a device in its place, unreadable, or larger than
// MaxDocumentBytes.
std::string readDocument(const std::string& path);

// A message box that names the file and the fault; the game goes on.
void reportDocumentFault(ui::Host& host, const common::FileError& fault);

}  // namespace documents
