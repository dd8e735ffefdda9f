#include "documents/DocumentFile.h"

#include <filesystem>
#include <system_error>

#include "common/WholeFile.h"

namespace documents {

namespace {

common::FileError tooLarge(const std::string& path, std::uintmax_t bytes) {
    return common::FileError(path, "too large (" + std::to_string(bytes) + " bytes, more than 8 MiB)");
}

}  // namespace

// The size is asked first, so that a huge file is refused without being read; a file
// that grows past the limit while it is read is refused all the same.
std::string readDocument(const std::string& path) {
    std::error_code fault;
    const std::uintmax_t size = std::filesystem::file_size(path, fault);
    if (!fault && size > MaxDocumentBytes) throw tooLarge(path, size);
    auto bytes = common::readWholeFile(path);
    if (!bytes) throw common::FileError(path, "file not found");
    if (bytes->size() > MaxDocumentBytes) throw tooLarge(path, bytes->size());
    return std::move(*bytes);
}

void reportDocumentFault(ui::Host& host, const common::FileError& fault) {
    host.msgBox("The document " + fault.path() + " cannot be shown: " + fault.fault() + ".",
                ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
}

}  // namespace documents
