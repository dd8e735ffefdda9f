#pragma once
// Reading a document whole, and telling the user when it cannot be read.

#include <string>

#include "common/FileError.h"
#include "ui/Host.h"

namespace documents {

// The whole file, byte for byte. Throws common::FileError naming the file and the
// fault: missing, a folder or a device in its place, or unreadable.
std::string readDocument(const std::string& path);

// A message box that names the file and the fault; the game goes on.
void reportDocumentFault(ui::Host& host, const common::FileError& fault);

}  // namespace documents
