/*
 * Reads a document through readWholeFile, capped at MaxDocumentBytes, and turns a missing file
 * into a FileError like the other faults. It also shows any such fault in a message box.
 */
#include "documents/DocumentFile.h"

#include "common/WholeFile.h"

namespace documents {

std::string readDocument(const std::string& path) {
    auto bytes = common::readWholeFile(path, MaxDocumentBytes);
    if (!bytes) throw common::FileError(path, "file not found");
    return std::move(*bytes);
}

void reportDocumentFault(ui::Host& host, const common::FileError& fault) {
    host.msgBox("The document " + fault.path() + " cannot be shown: " + fault.fault() + ".",
                ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
}

}  // namespace documents
