#include "documents/DocumentFile.h"

#include "common/WholeFile.h"

namespace documents {

std::string readDocument(const std::string& path) {
    if (auto bytes = common::readWholeFile(path)) return std::move(*bytes);
    throw common::FileError(path, "file not found");
}

void reportDocumentFault(ui::Host& host, const common::FileError& fault) {
    host.msgBox("The document " + fault.path() + " cannot be shown: " + fault.fault() + ".",
                ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
}

}  // namespace documents
